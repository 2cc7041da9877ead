#pragma once

#include "model/comparison.h"
#include "model/scenario.h"

#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace vantrelrec {

// The report of a results window, as pages: the date, the pack (cell,
// configuration, total weight), the route in words and as its diagram, the
// results table as the grid shows it with both totals, and the flow of every
// listed element as a table of its boxes; each page numbered. The same
// routine paints the PDF file and the printed pages.
//
// Paints every page on `device`, which no painter may hold yet; false when
// no painter could begin on it.
bool paintReport(QPagedPaintDevice& device, const Scenario& scenario, const QDate& date);

// The pages of the report: A4 portrait with margins for binding.
QPageLayout reportPageLayout();

// The title of the report, for the document's metadata and the print job.
QString reportTitle(const Scenario& scenario);

// The report as the bytes of an A4 PDF file, with its title and creator;
// empty when it could not be painted.
QByteArray reportPdf(const Scenario& scenario, const QDate& date);

// A file name to start from, which names the pack and the route and ends in
// `ending` (".pdf", " - flows.csv"): "LG INR21700 M50 - Renault ZOE -
// Recycling process 4 - no dismantling.pdf", with every character that a
// common file system refuses replaced by "_".
QString suggestedFileName(const Scenario& scenario, const QString& ending);

// The comparison window's report: the date, the pack and choices, the table
// of the four processes as the grid shows it and the EU targets, numbered
// pages, as the results report is laid out.
bool paintComparisonReport(QPagedPaintDevice& device, const RouteComparison& comparison, const QDate& date);
QString comparisonReportTitle(const RouteComparison& comparison);
QByteArray comparisonReportPdf(const RouteComparison& comparison, const QDate& date);

// "LG INR21700 M50 - Renault ZOE - … - the four processes" and `ending`.
QString comparisonFileName(const RouteComparison& comparison, const QString& ending);

}  // namespace vantrelrec
