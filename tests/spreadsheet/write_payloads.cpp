// Writes what the copy actions of the results and material flow windows put
// on the clipboard, each form to its own file, for a confirmed pack on the
// route with every step. The HTML form follows the locale of the process.

#include "model/cells.h"
#include "model/inventory.h"
#include "model/pack.h"
#include "model/state.h"
#include "ui/materflow.h"
#include "ui/result.h"
#include "ui/startup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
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
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("dataGridView1"));
    grid->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasHtml() && writeFile(folder.filePath(name + QStringLiteral(".html")), data->html()) &&
           writeFile(folder.filePath(name + QStringLiteral(".txt")), data->text());
}

void selectRow(QWidget& window, const QString& label)
{
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("dataGridView1"));
    const QList<QTableWidgetItem*> found = grid->findItems(label, Qt::MatchExactly);
    if (!found.isEmpty()) {
        grid->selectRow(found.first()->row());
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

    const Cell& cell = cellCatalogue()[0];
    const PackConfiguration& zoe = packConfigurations()[0];
    CalculationState state;
    state.packmetal = packComposition(cell[CellField::Total].text, zoe).packmetal;
    state = confirmBattery(state, batteryFields(cell, zoe), zoe);
    // Thermal and mechanical treatment, pyrometallurgy with the slag going
    // on, dismantling to module level: every step of the diagram.
    state.cas = 7;
    state.dismant = 1;
    state.hydrononmetal = true;
    calculationState() = state;

    result results;
    results.show();
    selectRow(results, QStringLiteral("Co"));
    materflow flow(&results);
    flow.show();
    selectRow(flow, QStringLiteral("Al (module/pack)"));

    const bool written = copyAndWrite(results, "copyTableToolStripMenuItem", folder, QStringLiteral("results_table")) &&
                         copyAndWrite(results, "copyToolStripMenuItem", folder, QStringLiteral("results_row")) &&
                         copyAndWrite(flow, "copyTableToolStripMenuItem", folder, QStringLiteral("flow_table")) &&
                         copyAndWrite(flow, "copyToolStripMenuItem", folder, QStringLiteral("flow_rows"));
    return written ? 0 : 1;
}
