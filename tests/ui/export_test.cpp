// The ways results leave the windows: the PDF report, printing it to a PDF
// printer, and the CSV files, through the real buttons and the real file
// system; and what a file that cannot be written does to the window.

#include "model/cells.h"
#include "model/csv.h"
#include "model/flow.h"
#include "model/inventory.h"
#include "model/pack.h"
#include "model/routes.h"
#include "model/scenario.h"
#include "model/tables.h"
#include "ui/desktop/fileexport.h"
#include "ui/desktop/messages.h"
#include "ui/widgets/report.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/resultswindow.h"
#include "ui/windows/routecomparisonwindow.h"
#include "window_helpers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

using namespace vantrelrec;

// Makes the type known to Qt's meta-type system, through which a test's data table hands its
// values to QFETCH. The macro specialises a Qt template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(vantrelrec::Scenario)

namespace {

// The cell and the configuration are zero-based catalogue positions, while the process is its
// number as shown: (1, 1, 2, ...) is the Samsung INR21700 48G in the e. GO. on recycling process
// 2.
Scenario scenarioOf(std::size_t cell, std::size_t configuration, int process, bool slag, DismantlingLevel level)
{
    return {confirmPack(cell, configuration), {processRouteCode(process), slag, level}};
}

// An unreadable file gives a marker and not an empty array, so a missing file cannot pass for an
// empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces what the file held. A write that takes fewer bytes than given counts as a failure.
bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

// What a poppler tool prints for `arguments`; a failure to run it fails the
// test with its error output.
QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    // Waits at most 30 seconds. A tool that does not start, crashes, hangs or returns a nonzero
    // code yields a marker such as "<pdfinfo failed>", which holds none of the words the callers
    // look for.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return QStringLiteral("<%1 failed>").arg(tool);
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of the PDF's text, as pdftotext lays them out.
QStringList pdfWords(const QString& path)
{
    // The last argument "-" sends the text to standard output. Splitting at runs of white space
    // drops the column gaps of the layout, so a text of several words is never one entry here.
    return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Every figure the results window shows: each grid cell, each totals field
// and the rate after each "Total recovery rate:".
QStringList shownFigures(const QWidget& window)
{
    // Grid texts are split at spaces because pdfWords splits the report the same way; a cell of
    // two words would otherwise never be found.
    QStringList figures;
    const QTableWidget* grid = gridOf(window);
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (const QString& text : rowTexts(grid, row)) {
            figures.append(text.split(u' ', Qt::SkipEmptyParts));
        }
    }
    for (const char* field : {"textBoxIniweight", "textBoxRecweight", "textBoxIniweightEC", "textBoxrecycledEC"}) {
        figures.append(boxText(window, QString::fromLatin1(field)));
    }
    // The rate is the last word of its label, so the label's text must not be empty.
    for (const char* label : {"labelRE", "labelREEC"}) {
        figures.append(labelText(window, QString::fromLatin1(label)).split(u' ', Qt::SkipEmptyParts).last());
    }
    return figures;
}

}  // namespace

// The tests press the real buttons, but the file choice and the messages go through functions that
// initTestCase installs for the whole run. These record what they are given in the lists below,
// which init empties before each test. The folder is shared and not emptied, so a test that needs
// a file to be absent removes it first or uses a name of its own.
class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsStackAboveMaterialFlow();
    void dialogsStartInDocumentsOnTheScenariosName();
    void reportHoldsEveryFigureInEmbeddedFonts_data();
    void reportHoldsEveryFigureInEmbeddedFonts();
    void printingGivesTheReportsPages();
    void resultsCsvHoldsTheShownFigures();
    void flowsCsvHoldsEveryElementsBoxes();
    void nameWithoutExtensionGetsTheFilters();
    void cancelledChoiceWritesNothing();
    void failedSaveLeavesTheEarlierFileAndTheWindow_data();
    void failedSaveLeavesTheEarlierFileAndTheWindow();
    void failureBoxCarriesTheWindowsTitle();
    void comparisonReportAndCsvHoldTheGrid();

private:
    // Clicks `button` of `window` with the chooser answering `path`.
    void saveAs(QWidget& window, const char* button, const QString& path);

    // Deleted with its contents when the test object goes.
    QTemporaryDir folder;
    // The chooser's next answer; an empty one stands for a cancelled dialog. It keeps its value
    // from test to test, as init does not touch it.
    QString nextPath;
    // The suggested paths, in the order in which the chooser was asked.
    QStringList chosen;
    QStringList filters;
    // Texts the windows reported. As long as the recording presenter is installed, an empty list
    // means that no failure was announced.
    QStringList messages;
};

void ExportTest::initTestCase()
{
    QVERIFY(folder.isValid());
    // Looked for once at the start, so that a machine without the tool gets this hint and not a
    // row of missing words later.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext is needed (poppler-utils; scripts/setup.sh installs it)");
    // Answers at once in place of a dialog. It reads nextPath at the moment of the call, so the
    // path has to be set before the button is clicked.
    setSaveFileChooser([this](QWidget*, const QString&, const QString& suggested, const QString& filter) {
        chosen.append(suggested);
        filters.append(filter);
        return nextPath;
    });
    setMessagePresenter([this](QWidget*, const QString& text) { messages.append(text); });
}

void ExportTest::init()
{
    chosen.clear();
    filters.clear();
    messages.clear();
    // The choosers that the printing test installs capture its local variables by reference.
    // Dropping them here keeps a later test from calling one whose variables are gone.
    setPrintChooser({});
}

// Runs after a failed test too, where a QVERIFY has returned before the end of the body.
void ExportTest::cleanup() { closeOpenWindows(); }

// The path is set first because the chooser is called during the click. The callers check files
// and messages straight afterwards, so the export has to be finished when the click returns.
void ExportTest::saveAs(QWidget& window, const char* button, const QString& path)
{
    nextPath = path;
    click(window, QString::fromLatin1(button));
}

// Positions come from geometry(), which counts from the parent widget, so the comparisons need all
// these controls to have the same parent.
void ExportTest::buttonsStackAboveMaterialFlow()
{
    ResultsWindow window(lgZoeOn(recyclingProcess4(false)));
    showActive(window);
    const auto geometry = [&](const char* name) {
        return window.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
    };
    // In the column of "Material flow", between the grid and it, clear of
    // every designed control.
    const QRect flow = geometry("btn_materflow");
    QRect above = geometry("dataGridView1");
    for (const char* name : {"btn_saveReport", "btn_print", "btn_exportCsv"}) {
        // QRect::bottom() is the last row inside the rectangle: a button at 100 with height 20
        // ends at 119, and the next may start at 120. Each button is measured against the one
        // before it, the first against the grid.
        const QRect button = geometry(name);
        QVERIFY2(button.top() > above.bottom(), name);
        QVERIFY2(button.bottom() < flow.top(), name);
        QCOMPARE(button.left(), flow.left());
        QCOMPARE(button.width(), flow.width());
        for (const char* designed : {"label3", "label17", "textBoxIniweight", "label25", "textBoxRecweight", "labelRE",
                                     "label1", "btn_compare"}) {
            QVERIFY2(!button.intersects(geometry(designed)), designed);
        }
        above = button;
    }
    const auto text = [&](const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(text("btn_saveReport"), QStringLiteral("Save report…"));
    QCOMPARE(text("btn_print"), QStringLiteral("Print…"));
    QCOMPARE(text("btn_exportCsv"), QStringLiteral("Export CSV…"));
}

void ExportTest::dialogsStartInDocumentsOnTheScenariosName()
{
    Route route = recyclingProcess4(true);
    route.dismantling = DismantlingLevel::ToModule;
    ResultsWindow window(lgZoeOn(route));
    showActive(window);
    // With an empty answer the clicks save nothing, yet the chooser still records the suggestion.
    // It is cleared here because an earlier test may have left a path.
    nextPath.clear();
    click(window, QStringLiteral("btn_saveReport"));
    click(window, QStringLiteral("btn_exportCsv"));
    // Declared after its parent and therefore destroyed first. In the other order the parent would
    // delete a child that lives on the stack.
    MaterialFlowWindow flow(lgZoeOn(route), &window);
    showActive(flow);
    click(flow, QStringLiteral("btn_exportCsv"));

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name =
        QStringLiteral("LG INR21700 M50 - Renault ZOE - Recycling process 4 - slag to hydrometallurgy - "
                       "dismantled to module");
    QCOMPARE(chosen, QStringList({QDir(documents).filePath(name + QStringLiteral(".pdf")),
                                  QDir(documents).filePath(name + QStringLiteral(" - results.csv")),
                                  QDir(documents).filePath(name + QStringLiteral(" - flows.csv"))}));
    QCOMPARE(filters, QStringList({QStringLiteral("PDF (*.pdf)"), QStringLiteral("CSV (*.csv)"),
                                   QStringLiteral("CSV (*.csv)")}));
    // "e. GO." keeps its points; nothing a file system refuses is left.
    const QString ego = suggestedFileName(scenarioOf(1, 1, 2, false, DismantlingLevel::ToCell), QStringLiteral(".pdf"));
    // Without the slag option its part is left out: four parts here against five in the names
    // above.
    QCOMPARE(ego, QStringLiteral("Samsung INR21700 48G - e. GO. - Recycling process 2 - dismantled to cell.pdf"));
    QVERIFY(messages.isEmpty());
}

void ExportTest::reportHoldsEveryFigureInEmbeddedFonts_data()
{
    // The rows take each process from 1 to 4 once, both configurations twice, and the slag option
    // twice on and twice off.
    QTest::addColumn<Scenario>("scenario");
    QTest::newRow("LG, ZOE, process 1") << scenarioOf(0, 0, 1, false, DismantlingLevel::None);
    QTest::newRow("Samsung 48G, e. GO., process 2, slag, cell") << scenarioOf(1, 1, 2, true, DismantlingLevel::ToCell);
    QTest::newRow("Sony 52EM, ZOE, process 3, module") << scenarioOf(3, 0, 3, false, DismantlingLevel::ToModule);
    QTest::newRow("Sony 50EL, e. GO., process 4, slag, module") << scenarioOf(4, 1, 4, true, DismantlingLevel::ToModule);
}

void ExportTest::reportHoldsEveryFigureInEmbeddedFonts()
{
    QFETCH(Scenario, scenario);
    ResultsWindow window(scenario);
    showActive(window);
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // The rows of the table share this file name. Without the removal, the report of an earlier
    // row could pass for one that was never written.
    QFile::remove(path);
    saveAs(window, "btn_saveReport", path);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QVERIFY(readAll(path).startsWith("%PDF-"));

    const QStringList words = pdfWords(path);
    const QStringList figures = shownFigures(window);
    // Guards the loop against passing on an almost empty list. Six of the figures come from the
    // fields and labels, so at least 15 must come from the grid.
    QVERIFY(figures.size() > 20);
    for (const QString& figure : figures) {
        QVERIFY2(words.contains(figure), qPrintable(figure));
    }
    // Every box of every element's flow, as the flow window shows it.
    for (int element : listedElements(scenario.pack)) {
        for (const TableRow& row : flowRows(materialFlow(scenario, element))) {
            // The figures start at the third cell: index 2 of the first row is what the flow
            // window shows in textBoxinput. Each text is looked up whole, so it has to be a single
            // word in the report.
            for (std::size_t c = 2; c < row.size(); ++c) {
                QVERIFY2(words.contains(QString::fromStdString(row[c].text)), row[c].text.c_str());
            }
        }
    }
    QVERIFY(words.contains(QDate::currentDate().toString(Qt::ISODate)));
    // Joined with single spaces, a label and its value can be found as one phrase, however far
    // apart the layout puts them.
    const QString text = words.join(u' ');
    const BatteryFields battery =
        batteryFields(cellCatalogue()[scenario.pack.cell], packConfigurations()[scenario.pack.configuration]);
    QVERIFY(text.contains(QStringLiteral("Total weight (g) ") + QString::fromStdString(battery.pack.total)));
    QVERIFY(text.contains(QString::fromStdString(std::string(cellCatalogue()[scenario.pack.cell].name))));

    // Every font embedded: pdffonts lists name, type, encoding, then "emb".
    const QStringList fonts = popplerOutput(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts);
    // The first two lines are the column names and a rule of dashes, so the fonts start at index 2
    // and at least one has to be listed.
    QVERIFY(fonts.size() > 2);
    // The column is found by its position in the heading, as a font type such as "CID TrueType"
    // contains spaces and would upset a count of words.
    const int emb = fonts[0].indexOf(QStringLiteral("emb"));
    for (const QString& line : fonts.mid(2)) {
        QVERIFY2(line.mid(emb, 3) == QStringLiteral("yes"), qPrintable(line));
    }

    // The title in the metadata, and every page numbered.
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
    // The title is escaped so that a point in it matches only a point. The line break after it
    // makes sure nothing follows the title.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+") +
                                              QRegularExpression::escape(reportTitle(scenario)) + u'\n')),
             qPrintable(info));
    // A4 is 210 x 297 mm, which is 595.28 x 841.89 points. The pattern accepts this rounded up,
    // cut off or with decimals.
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))));
    // Without a match this becomes 0, which the next check refuses.
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page) {
        // The total stands on each page, so page numbers can only be right if the number of pages
        // is known before the first is drawn: "Page 1 of 3" for a report of three.
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(text));
    }
    QVERIFY(window.isVisible() && window.isEnabled());
}

void ExportTest::printingGivesTheReportsPages()
{
    const Scenario scenario = scenarioOf(2, 0, 4, true, DismantlingLevel::ToModule);
    ResultsWindow window(scenario);
    showActive(window);
    const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    // Only the printed file is removed beforehand, as its existence is what shows that the print
    // button did its work.
    QFile::remove(printed);
    saveAs(window, "btn_saveReport", saved);
    // Plays the user who accepts the dialog, with a PDF file as the printer. A wrong parent counts
    // as a refusal: nothing is printed, and the check of the file's first bytes fails.
    setPrintChooser([&](QWidget* parent, QPrinter& printer) {
        if (parent != &window) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    click(window, QStringLiteral("btn_print"));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QVERIFY(readAll(printed).startsWith("%PDF-"));
    // The extracted text is compared and not the bytes, since a PDF also carries data such as its
    // time of creation.
    QCOMPARE(popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printed, QStringLiteral("-")}),
             popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), saved, QStringLiteral("-")}));
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {printed});
    QVERIFY2(info.contains(reportTitle(scenario)), qPrintable(info));

    // A printer that cannot be opened is said so in the window.
    setPrintChooser([&](QWidget*, QPrinter& printer) {
        // The folder "missing" is never created, so the output file cannot be opened.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("missing/printed.pdf")));
        return true;
    });
    click(window, QStringLiteral("btn_print"));
    // The first print left the list empty, so this one message belongs to the failed print.
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("could not be printed")));
    QVERIFY(messages[0].contains(QStringLiteral("missing/printed.pdf")));

    // Cancelling the dialog prints nothing.
    QFile::remove(printed);
    setPrintChooser([&](QWidget*, QPrinter& printer) {
        // The printer is given a usable file before the refusal. If the window printed in spite of
        // the false, the file would appear.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return false;
    });
    click(window, QStringLiteral("btn_print"));
    QVERIFY(!QFile::exists(printed));
}

void ExportTest::resultsCsvHoldsTheShownFigures()
{
    Route route = recyclingProcess4(true);
    route.dismantling = DismantlingLevel::ToCell;
    ResultsWindow window(lgZoeOn(route));
    showActive(window);
    const QString path = folder.filePath(QStringLiteral("results.csv"));
    saveAs(window, "btn_exportCsv", path);
    QVERIFY(messages.isEmpty());

    const QString csv = QString::fromUtf8(readAll(path));
    // Each line ends in CR LF, the last one too. The split therefore leaves an empty piece at the
    // end, which is dropped before lines are counted.
    QVERIFY(csv.endsWith(QStringLiteral("\r\n")));
    QStringList lines = csv.split(QStringLiteral("\r\n"));
    lines.removeLast();
    QCOMPARE(lines.first(), QString::fromLatin1(resultsCsvHeader.data(), resultsCsvHeader.size()));
    // The five fields that begin each line after the header: cell, configuration, process, slag
    // and dismantling. None of the names contains a comma, so a plain join gives the expected
    // line.
    const QString scenario = QStringLiteral("LG INR21700 M50,Renault ZOE,4,yes,cell,");
    const QTableWidget* grid = gridOf(window);
    // One header, one line per grid row and two totals. A grid of 10 rows gives 13 lines: the
    // header at 0, the elements at 1 to 10, the totals at 11 and 12.
    QCOMPARE(lines.size(), 1 + grid->rowCount() + 2);
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QStringList cells = rowTexts(grid, row);  // element, initial, rate, recycled
        // The file puts the recycled weight before the rate, the grid after it; hence index 3
        // before index 2.
        QCOMPARE(lines[row + 1], scenario + QStringList({cells[0], cells[1], cells[3], cells[2]}).join(u','));
    }
    const auto rate = [&](const char* label) {
        return labelText(window, QString::fromLatin1(label)).split(u' ', Qt::SkipEmptyParts).last();
    };
    // The totals use the same order as the elements: initial weight, recycled weight, rate.
    QCOMPARE(lines[grid->rowCount() + 1],
             scenario + QStringList({QStringLiteral("Based on whole battery pack:"),
                                     boxText(window, QStringLiteral("textBoxIniweight")),
                                     boxText(window, QStringLiteral("textBoxRecweight")), rate("labelRE")})
                            .join(u','));
    QCOMPARE(lines[grid->rowCount() + 2],
             scenario + QStringList({QStringLiteral("Acc. to regulation 2012/493/EC:"),
                                     boxText(window, QStringLiteral("textBoxIniweightEC")),
                                     boxText(window, QStringLiteral("textBoxrecycledEC")), rate("labelREEC")})
                            .join(u','));
}

void ExportTest::flowsCsvHoldsEveryElementsBoxes()
{
    const Scenario scenario = scenarioOf(1, 1, 3, false, DismantlingLevel::ToModule);
    ResultsWindow results(scenario);
    showActive(results);
    click(results, QStringLiteral("btn_materflow"));
    MaterialFlowWindow* flow = visibleWindow<MaterialFlowWindow>();
    QVERIFY(flow);
    const QString path = folder.filePath(QStringLiteral("flows.csv"));
    saveAs(*flow, "btn_exportCsv", path);
    QVERIFY(messages.isEmpty());

    QStringList lines = QString::fromUtf8(readAll(path)).split(QStringLiteral("\r\n"));
    // Takes off the empty piece after the last CR LF, then the header, so that index 0 is the
    // first box of the first element.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeFirst(), QString::fromLatin1(flowsCsvHeader.data(), flowsCsvHeader.size()));
    // Row for row what the flow window copies of each element, selected in
    // its grid.
    QTableWidget* grid = gridOf(*flow);
    // Runs on across the elements and is not reset per grid row, because the file lists their
    // boxes one after another.
    int line = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Making the row current is what brings its element into the boxes of the window, so it
        // must come before textBoxinput is read.
        grid->setCurrentCell(row, 0);
        const QString element = grid->item(row, 0)->text();
        // Relies on the grid listing the elements in the order of listedElements: row n shows its
        // entry n.
        const FigureTable boxes = flowRows(materialFlow(scenario, listedElements(scenario.pack)[row]));
        QVERIFY(!boxes.empty());
        QCOMPARE(boxText(*flow, QStringLiteral("textBoxinput")), QString::fromStdString(boxes[0][2].text));
        for (const TableRow& box : boxes) {
            QStringList fields = {QStringLiteral("Samsung INR21700 48G"), QStringLiteral("e. GO."),
                                  QStringLiteral("3"), QStringLiteral("no"), QStringLiteral("module"), element};
            for (const TableCell& cell : box) {
                fields.append(QString::fromStdString(cell.text));
            }
            // A box of three cells is filled up with an empty field, so that its line has 6 + 3 +
            // 1 = 10 fields.
            if (box.size() == 3) {
                fields.append(QString());
            }
            // value() gives an empty string past the end, so a file with too few lines fails the
            // comparison instead of stopping the program.
            QCOMPARE(lines.value(line++), fields.join(u','));
        }
    }
    // Catches surplus lines, which the loop would not reach.
    QCOMPARE(line, lines.size());
}

void ExportTest::nameWithoutExtensionGetsTheFilters()
{
    ResultsWindow window(lgZoeOn(recyclingProcess1(false)));
    showActive(window);
    const QString plain = folder.filePath(QStringLiteral("plain"));
    // Both buttons get the same bare path; only the extension keeps the two files apart.
    saveAs(window, "btn_saveReport", plain);
    saveAs(window, "btn_exportCsv", plain);
    QVERIFY(messages.isEmpty());
    QVERIFY(!QFile::exists(plain));
    QVERIFY(readAll(plain + QStringLiteral(".pdf")).startsWith("%PDF-"));
    QVERIFY(readAll(plain + QStringLiteral(".csv")).startsWith("cell,configuration,"));
}

void ExportTest::cancelledChoiceWritesNothing()
{
    ResultsWindow window(lgZoeOn(recyclingProcess1(false)));
    showActive(window);
    // Earlier tests may have left files in the shared folder, so the listing is compared with
    // itself and not with an empty one.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    saveAs(window, "btn_saveReport", QString());
    saveAs(window, "btn_exportCsv", QString());
    // Shows that both buttons did ask for a path; otherwise the unchanged folder would prove
    // nothing.
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
    QVERIFY(messages.isEmpty());
}

void ExportTest::failedSaveLeavesTheEarlierFileAndTheWindow_data()
{
    QTest::addColumn<QString>("button");  // results window button, or "flow"
    QTest::addColumn<QString>("place");   // where the file goes
    QTest::addColumn<QString>("reason");  // what the message says of it

    for (const char* button : {"btn_saveReport", "btn_exportCsv", "flow"}) {
        const QString b = QString::fromLatin1(button);
        // The reasons are the system's texts for ENOTDIR, ENOENT, EFBIG and ENOSPC. Three buttons
        // with four places each make 12 cases.
        QTest::addRow("%s: a folder that is a file", button) << b << "file" << "Not a directory";
        QTest::addRow("%s: a missing folder", button) << b << "missing" << "No such file or directory";
        QTest::addRow("%s: a full disk", button) << b << "full" << "File too large";
        QTest::addRow("%s: a full device", button) << b << "device" << "No space left on device";
    }
}

void ExportTest::failedSaveLeavesTheEarlierFileAndTheWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, place);
    QFETCH(QString, reason);

    const Scenario scenario = lgZoeOn(recyclingProcess4(true));
    ResultsWindow results(scenario);
    showActive(results);
    QWidget* window = &results;
    QString name = button;
    // "flow" names no button: it stands for the export button of the flow window, which has the
    // same name as the one in the results window and is reached through "Material flow".
    if (button == QStringLiteral("flow")) {
        click(results, QStringLiteral("btn_materflow"));
        window = visibleWindow<MaterialFlowWindow>();
        QVERIFY(window);
        name = QStringLiteral("btn_exportCsv");
    }

    // A folder of its own for each case, so that the listings below hold nothing but what this
    // case put there.
    QTemporaryDir scratch;
    const QDir dir(scratch.path());
    QString path;
    const QByteArray earlier = "an earlier file\n";
    if (place == QStringLiteral("file")) {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("notafolder")), earlier));
        path = dir.filePath(QStringLiteral("notafolder/out.file"));
    } else if (place == QStringLiteral("missing")) {
        path = dir.filePath(QStringLiteral("missing/out.file"));
    } else if (place == QStringLiteral("full")) {
        path = dir.filePath(QStringLiteral("out.file"));
        QVERIFY(writeFile(path, earlier));
    } else {
        // This Linux device can be opened, but each write to it fails for lack of space. The error
        // thus comes only after a successful open.
        path = QStringLiteral("/dev/full");
    }
    // Hidden entries are listed as well, so that a temporary file left behind by a failed save
    // would be noticed.
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    if (place == QStringLiteral("full")) {
        // A disk with room for a few hundred bytes more, for root too:
        // writing past the limit fails with EFBIG instead of a signal.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit again without special rights. The earlier file, 16 bytes long, fits below 256.
        small.rlim_cur = 256;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        saveAs(*window, name.toLatin1().constData(), path);
        // The limit applies to each file the process writes, a test log included, so it is lifted
        // before anything is checked. The signal gets its former handling back only afterwards.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        std::signal(SIGXFSZ, previous);
    } else {
        saveAs(*window, name.toLatin1().constData(), path);
    }

    // A device is written in place, never replaced by a file.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains(reason), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains(QStringLiteral("could not be saved")), qPrintable(messages[0]));
    // Nothing beside the earlier files, which are as they were.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // Where an earlier file exists it has the same contents in either case. For the missing folder
    // and the device the list is empty and there is nothing to compare.
    for (const QString& file : before) {
        QCOMPARE(readAll(dir.filePath(file)), earlier);
    }

    // The window goes on: the same button saves where it can.
    QVERIFY(window->isVisible() && window->isEnabled());
    // Drops the expected failure, so that the next check sees only what the second save reports.
    messages.clear();
    const QString good = dir.filePath(QStringLiteral("good.file"));
    saveAs(*window, name.toLatin1().constData(), good);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    // The size also rules out the marker that readAll gives for an unreadable file, which has 12
    // bytes.
    QVERIFY(readAll(good).size() > 100);
}

void ExportTest::failureBoxCarriesTheWindowsTitle()
{
    // Without a presenter the window shows its real message box, which has to be found among the
    // top-level widgets. The box must not block: the search runs while it is still open.
    setMessagePresenter({});
    ResultsWindow window(lgZoeOn(recyclingProcess1(false)));
    showActive(window);
    const QString path = folder.filePath(QStringLiteral("missing/report.pdf"));
    saveAs(window, "btn_saveReport", path);
    QMessageBox* box = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<QMessageBox*>(widget); found && found->isVisible()) {
            box = found;
        }
    }
    // Put back before the first check, because a failed QVERIFY leaves the function at once and
    // the following tests would then record no messages.
    setMessagePresenter([this](QWidget*, const QString& text) { messages.append(text); });
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), window.windowTitle());
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QVERIFY(box->text().contains(path));
    QVERIFY(box->text().contains(QStringLiteral("No such file or directory")));
    box->accept();
    QVERIFY(window.isVisible() && window.isEnabled());
}

void ExportTest::comparisonReportAndCsvHoldTheGrid()
{
    // Cell 3 and configuration 1 are the Sony 52EM and the e. GO. of the report test's rows.
    RouteComparisonWindow window(confirmPack(3, 1), true, DismantlingLevel::ToModule);
    showActive(window);
    const QString pdf = folder.filePath(QStringLiteral("comparison.pdf"));
    const QString csv = folder.filePath(QStringLiteral("comparison.csv"));
    saveAs(window, "buttonSaveReport", pdf);
    saveAs(window, "buttonExportCsv", csv);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QVERIFY(chosen.value(0).endsWith(QStringLiteral(".pdf")) && chosen.value(1).endsWith(QStringLiteral(".csv")));

    const QStringList words = pdfWords(pdf);
    QStringList lines = QString::fromUtf8(readAll(csv)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.takeLast(), QString());
    const QTableWidget* grid = comparisonFiguresGrid(window);
    // More than ten rows are required so that the loops below cannot pass on an empty grid.
    QVERIFY(grid && grid->rowCount() > 10);
    // The header row: the processes as the grid's columns name them.
    QStringList header = {QString()};
    for (int column = 0; column < grid->columnCount(); ++column) {
        header.append(grid->horizontalHeaderItem(column)->text());
    }
    QCOMPARE(lines.value(0), header.join(u','));
    QCOMPARE(lines.size(), 1 + grid->rowCount());
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList fields = {grid->verticalHeaderItem(row)->text()};
        for (int column = 0; column < grid->columnCount(); ++column) {
            // A grid position may have no item. It counts as an empty field in the CSV file and is
            // not looked for in the report.
            const QTableWidgetItem* item = grid->item(row, column);
            const QString text = item ? item->text() : QString();
            fields.append(text);
            if (!text.isEmpty()) {
                QVERIFY2(words.contains(text), qPrintable(text));
            }
        }
        QCOMPARE(lines.value(row + 1), fields.join(u','));
    }
    const QStringList fonts = popplerOutput(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    // value(0) is used because the size is checked only on the next line; with no output it gives
    // an empty string instead of reading past the end.
    const int emb = fonts.value(0).indexOf(QStringLiteral("emb"));
    QVERIFY(fonts.size() > 2);
    for (const QString& line : fonts.mid(2)) {
        QVERIFY2(line.mid(emb, 3) == QStringLiteral("yes"), qPrintable(line));
    }
}

QTEST_MAIN(ExportTest)
#include "export_test.moc"
