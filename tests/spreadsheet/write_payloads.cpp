// Writes what the copy actions of the results and material flow windows put
// on the clipboard, each form to its own file, for a confirmed pack on the
// route with every step. The HTML form follows the locale of the process.

#include "model/routes.h"
#include "model/scenario.h"
#include "tests/ui/window_helpers.h"
#include "ui/desktop/fileexport.h"
#include "ui/desktop/startup.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/resultswindow.h"
#include "ui/windows/routecomparisonwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>

#include <cstdio>

using namespace vantrelrec;

namespace {

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(text.toUtf8()) >= 0;
}

// Triggers the grid action `action` of `window` and writes both forms of
// the clipboard as <name>.html and <name>.txt.
bool copyAndWrite(QWidget& window, const char* action, const QDir& folder, const QString& name)
{
    gridOf(window)->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasHtml() && writeFile(folder.filePath(name + QStringLiteral(".html")), data->html()) &&
           writeFile(folder.filePath(name + QStringLiteral(".txt")), data->text());
}

void selectRow(QWidget& window, const QString& label)
{
    QTableWidget* grid = gridOf(window);
    if (const int row = rowOf(grid, label); row >= 0) {
        grid->selectRow(row);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    prepareApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_payloads <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    // Thermal and mechanical treatment, pyrometallurgy with the slag going
    // on, dismantling to module level: every step of the diagram.
    Route everyStep = recyclingProcess4(true);
    everyStep.dismantling = DismantlingLevel::ToModule;
    const Scenario scenario = lgZoeOn(everyStep);

    ResultsWindow results(scenario);
    results.show();
    selectRow(results, QStringLiteral("Co"));
    MaterialFlowWindow flow(scenario, &results);
    flow.show();
    selectRow(flow, QStringLiteral("Al (module/pack)"));

    // The CSV files the windows' "Export CSV…" buttons save, where the
    // chooser answers at once in place of the dialog.
    QString next;
    setSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return next; });
    const auto save = [&](QWidget& window, const char* button, const QString& name) {
        next = folder.filePath(name);
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        return QFile::exists(next);
    };
    RouteComparisonWindow comparison(scenario.pack, true, DismantlingLevel::ToModule);
    const bool saved = save(results, "btn_exportCsv", QStringLiteral("results.csv")) &&
                       save(flow, "btn_exportCsv", QStringLiteral("flows.csv")) &&
                       save(comparison, "buttonExportCsv", QStringLiteral("comparison.csv"));

    const bool written = saved && copyAndWrite(results, "copyTableToolStripMenuItem", folder, QStringLiteral("results_table")) &&
                         copyAndWrite(results, "copyToolStripMenuItem", folder, QStringLiteral("results_row")) &&
                         copyAndWrite(flow, "copyTableToolStripMenuItem", folder, QStringLiteral("flow_table")) &&
                         copyAndWrite(flow, "copyToolStripMenuItem", folder, QStringLiteral("flow_rows"));
    return written ? 0 : 1;
}
