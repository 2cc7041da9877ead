/*
 * Checks the recycling results window from the outside: its widgets are found by object name,
 * driven with simulated clicks and keys, and compared with figures worked out by hand. A test
 * builds a Scenario, hands it to a ResultsWindow on the stack, and reads the grid, the total boxes
 * and the labels back as text. Expected masses and rates are derived from route factors in the
 * data tables, then cut to three decimals in the way the window shows them. The copy tests go on
 * to the system clipboard, which the tests share, so it is emptied before each one. Texts found on
 * screen also serve as the expected content of a copied table.
 */
#include "model/cells.h"
#include "model/inventory.h"
#include "model/pack.h"
#include "model/recovery.h"
#include "model/routes.h"
#include "model/scenario.h"
#include "model/wording.h"
#include "payload.h"
#include "ui/desktop/scaling.h"
#include "ui/desktop/tablecopy.h"
#include "ui/look/texts.h"
#include "ui/widgets/grids.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

using namespace vantrelrec;

// Lets a test table carry a Scenario column, which saysItsScenario fetches. The macro has to stand
// outside any namespace, hence the fully qualified type name.
Q_DECLARE_METATYPE(vantrelrec::Scenario)

namespace {

// 26 modules of 98 cells.
constexpr double zoeCells = 2548;

// Cuts towards zero instead of rounding, and the expected texts depend on it: 25904.29296 becomes
// 25904.292, where rounding would give 25904.293.
double truncated3(double value) { return std::trunc(value * 1000.0) / 1000.0; }

// Fifteen significant digits hide the binary noise of a product such as 0.891 * 100, and the 'g'
// format drops trailing zeros, so 6370.0 gives "6370". The decimal separator is a point whatever
// the system locale.
QString shown(double value) { return QString::number(value, 'g', 15); }

// Lists the entries in menu order. A separator is an action too and would add an entry, so
// comparing the list checks the order and the absence of extras at once.
QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts.append(action->text());
    }
    return texts;
}

}  // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row, with init and cleanup
// around each run. A new test therefore needs nothing but a declaration here and a definition.
class ResultTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyBeforeAnyBattery();
    void totalsClearOfTheEdge_data();
    void totalsClearOfTheEdge();
    void windowControls_data();
    void windowControls();
    void headingsBoldUnderlined_data();
    void headingsBoldUnderlined();
    void totalBoxesReadOnly_data();
    void totalBoxesReadOnly();
    void gridColumns_data();
    void gridColumns();
    void gridHeaderFitsWrappedTexts();
    void gridIsReadOnlyWithWholeRowSelection();
    void recyclingProcess4Rows_data();
    void recyclingProcess4Rows();
    void recyclingProcess4Totals();
    void noRowForAnEmptyElement();
    void saysItsScenario_data();
    void saysItsScenario();
    void twoWindowsSideBySide();
    void ctrlCCopiesSelectedRow();
    void contextMenuCopiesSelectedRow_data();
    void contextMenuCopiesSelectedRow();
    void contextMenuShowsActionsAddedToTheGrid();
    void copyKeepsGridOrder();
    void copyDisabledWithoutSelection();
    void opensWithFirstRowSelected();
    void copyRowPayload();
    void copyTablePayload();
    void copyTableBeforeAnyBattery();
    void htmlUsesTheGivenDecimalSeparator();
    void arrowKeysMoveSelectedRow();
    void materialFlowOpensModalEachPress();
};

// Without this, a copy test could pass on text that an earlier test left on the clipboard.
void ResultTest::init() { QGuiApplication::clipboard()->clear(); }

// A failing QVERIFY or QCOMPARE returns from the test function at once and skips whatever follows
// it. Closing windows here instead of at the end of a test keeps a leftover popup or dialog from
// taking the input of the next test.
void ResultTest::cleanup()
{
    closeOpenWindows();
}

// A scenario without a pack: nothing to show, and no flow to open.
void ResultTest::emptyBeforeAnyBattery()
{
    // The braces matter: with Scenario() in their place, this line would declare a function
    // instead of a window.
    ResultsWindow window(Scenario{});
    QCOMPARE(gridOf(window)->rowCount(), 0);
    for (const char* name : {"textBoxIniweight", "textBoxRecweight", "textBoxIniweightEC", "textBoxrecycledEC"}) {
        QCOMPARE(boxText(window, name), QStringLiteral("0"));
    }
    // With an initial mass of zero the rate has to read 0%, not the outcome of dividing zero by
    // zero.
    QCOMPARE(labelText(window, "labelRE"), QStringLiteral("Total recovery rate:   0%"));
    QCOMPARE(labelText(window, "labelREEC"), QStringLiteral("Total recovery rate:   0%"));
    auto* flow = window.findChild<QPushButton*>(QStringLiteral("btn_materflow"));
    // The button stays in place but disabled, and its tooltip must hold some text in that state.
    QVERIFY(!flow->isEnabled());
    QVERIFY(!flow->toolTip().isEmpty());
}

// Rows pair an object name with the text shown for an empty scenario and a place in unscaled
// design units. The object names are the lookup keys used throughout these tests, so renaming a
// widget means changing it here and in the other tests.
void ResultTest::windowControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("design");  // an empty size: sized to the text
    QTest::newRow("grid") << "dataGridView1" << "" << QRect(35, 12, 338, 364);
    QTest::newRow("whole pack") << "label3" << "Based on whole battery pack:" << QRect(12, 383, 0, 0);
    QTest::newRow("initial") << "label17" << "Initial Total weight:" << QRect(33, 406, 0, 0);
    QTest::newRow("initial box") << "textBoxIniweight" << "0" << QRect(134, 402, 80, 20);
    QTest::newRow("recycled") << "label25" << "Recycled Total weight:" << QRect(12, 433, 0, 0);
    QTest::newRow("recycled box") << "textBoxRecweight" << "0" << QRect(134, 429, 80, 20);
    QTest::newRow("rate") << "labelRE" << "Total recovery rate:   0%" << QRect(29, 460, 0, 0);
    QTest::newRow("regulation") << "label1" << "Acc. to regulation 2012/493/EC:" << QRect(12, 487, 0, 0);
    QTest::newRow("initial EC") << "label4" << "Initial Total weight:" << QRect(33, 514, 0, 0);
    QTest::newRow("initial EC box") << "textBoxIniweightEC" << "0" << QRect(134, 510, 80, 20);
    QTest::newRow("recycled EC") << "label2" << "Recycled Total weight:" << QRect(12, 541, 0, 0);
    QTest::newRow("recycled EC box") << "textBoxrecycledEC" << "0" << QRect(134, 537, 80, 20);
    QTest::newRow("rate EC") << "labelREEC" << "Total recovery rate:   0%" << QRect(29, 568, 0, 0);
    QTest::newRow("material flow") << "btn_materflow" << "Material flow" << QRect(272, 473, 101, 41);
}

void ResultTest::windowControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, design);
    ResultsWindow window(Scenario{});
    // Design units become pixels through the application's scale, so the same table holds for
    // different fonts and screens.
    const LayoutScale scale = LayoutScale::application();
    QCOMPARE(window.windowTitle(), QStringLiteral("Recycling results: ") + toQString(scenarioDescription(Scenario{})));
    QCOMPARE(window.size(), scale.size(411, 640));
    QVERIFY(window.windowFlags().testFlag(Qt::Window));

    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    // The text is compared according to the widget's type. The grid matches none of the three
    // casts, so its empty text column goes unchecked and its position and size are what count.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(box->text(), text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
    }
    // QSize::isEmpty is true for the 0 by 0 rows. For label17 this checks the scaled point (33,
    // 406) and a size equal to the size hint, while textBoxIniweight must fill the scaled
    // rectangle 134, 402, 80, 20 exactly.
    if (design.size().isEmpty()) {
        QCOMPARE(control->pos(), scale.point(design.x(), design.y()));
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), scale.rect(design.x(), design.y(), design.width(), design.height()));
    }
}

void ResultTest::headingsBoldUnderlined_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("whole pack") << "label3";
    QTest::newRow("regulation") << "label1";
}

void ResultTest::headingsBoldUnderlined()
{
    QFETCH(QString, name);
    ResultsWindow window(Scenario{});
    const QFont font = window.findChild<QLabel*>(name)->font();
    QCOMPARE(font.pointSizeF(), 8.25);
    QVERIFY(font.bold());
    QVERIFY(font.underline());
    QVERIFY(!font.italic());
    // QFontInfo reports the face that is really used, whereas QFont::family would merely repeat
    // the one asked for.
    QCOMPARE(QFontInfo(font).family(), shownSansSerifFace());
    // An ordinary label is the counterexample: bold has to be set on the headings, not on the
    // window, from which the other labels would inherit it.
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("label17"))->font().bold());
}

void ResultTest::totalBoxesReadOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("initial") << "textBoxIniweight";
    QTest::newRow("recycled") << "textBoxRecweight";
    QTest::newRow("initial EC") << "textBoxIniweightEC";
    QTest::newRow("recycled EC") << "textBoxrecycledEC";
}

void ResultTest::totalBoxesReadOnly()
{
    QFETCH(QString, name);
    ResultsWindow window(lgZoe());
    // Keyboard focus needs an active window, so the hasFocus check below depends on this step.
    showActive(window);
    auto* box = window.findChild<QLineEdit*>(name);
    QVERIFY(box->isReadOnly());
    const QString before = box->text();
    // A click focuses it for copying; typing changes nothing.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("12"));
    // In an editable box the two typed digits and the Backspace would leave one extra digit
    // behind, so the comparison below would notice the edit.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), before);
}

// Columns are checked by index, so this table also fixes their order. Widths are design units.
void ResultTest::gridColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("width");
    QTest::newRow("element") << 0 << "Element" << "Element and/or component" << 105;
    QTest::newRow("initial") << 1 << "initial" << "Initial weight (g)" << 65;
    QTest::newRow("rate") << 2 << "overallRE" << "Element recovery rate (%)" << 60;
    QTest::newRow("recycled") << 3 << "recycle" << "Recycled weight (g)" << 65;
}

void ResultTest::gridColumns()
{
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, header);
    QFETCH(int, width);
    ResultsWindow window(Scenario{});
    QTableWidget* grid = gridOf(window);
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->horizontalHeaderItem(column)->text(), header);
    // The header item carries a column name under a role of its own, apart from the visible
    // heading.
    QCOMPARE(grid->horizontalHeaderItem(column)->data(gridColumnNameRole).toString(), name);
    QCOMPARE(grid->columnWidth(column), LayoutScale::application().x(width));
}

void ResultTest::gridHeaderFitsWrappedTexts()
{
    ResultsWindow window(Scenario{});
    // The header's height is settled by layout, so the window is shown before it is measured.
    window.show();
    QTableWidget* grid = gridOf(window);
    QHeaderView* header = grid->horizontalHeader();
    QVERIFY(int(header->defaultAlignment()) & Qt::TextWordWrap);
    const QFontMetrics metrics(header->font());
    // Every header text is wider than its column, so it takes more than one
    // line, and the header is high enough for all of its lines.
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QString text = grid->horizontalHeaderItem(column)->text();
        QVERIFY(metrics.horizontalAdvance(text) > grid->columnWidth(column));
        // Wraps the text in the column's width less 4 pixels for margins. The height of 1000 is
        // mere headroom: boundingRect returns the space the wrapped lines really take.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, grid->columnWidth(column) - 4, 1000),
                                                   int(Qt::AlignCenter) | Qt::TextWordWrap, text);
        QVERIFY2(wrapped.height() <= header->height(), qPrintable(text));
    }
    // Checks the minimum of two lines separately, so the test does not rest on the wrapped
    // rectangles alone.
    QVERIFY(header->height() >= 2 * metrics.height());
}

// Selects a row, tries the usual ways to extend the selection, then the usual ways to edit, and
// finally the header. The text of row 1 and the row count are taken beforehand, so a change made
// by any of these steps shows up.
void ResultTest::gridIsReadOnlyWithWholeRowSelection()
{
    ResultsWindow window(lgZoe());
    showActive(window);
    QTableWidget* grid = gridOf(window);
    QVERIFY(grid->verticalHeader()->isVisible());
    QVERIFY(!grid->isSortingEnabled());
    const int rows = grid->rowCount();
    const QStringList before = rowTexts(grid, 1);

    // Item views receive mouse events through their viewport, so clicks go there, while keys go to
    // the grid itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 1));
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 1);
    // One selected row counts as four items, one per column.
    QCOMPARE(grid->selectedItems().size(), 4);

    // A modifier neither clears the row nor adds another: one row stays.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(grid, 1));
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    // Where ranges are allowed, a Shift click on row 3 after row 1 would select rows 1 to 3. Here
    // the selection has to move to row 3 alone.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(grid, 3));
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 3);
    // Returns to row 1, because the editing attempts below are aimed at that row and compared with
    // its saved texts.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 1));

    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 1));
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(grid, QStringLiteral("99"));
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Delete);
    // A cell editor for text would be a QLineEdit somewhere below the grid, and findChildren
    // searches the whole subtree, so an empty list means that no editor is open.
    QVERIFY(grid->findChildren<QLineEdit*>().isEmpty());
    QCOMPARE(rowTexts(grid, 1), before);
    QCOMPARE(grid->rowCount(), rows);

    // Clicking a column header neither sorts nor selects a column.
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid->columnViewportPosition(2) + 5, 5));
    QCOMPARE(rowTexts(grid, 1), before);
    // The click above landed 5 pixels inside column 2, the rate column.
    QVERIFY(!grid->selectionModel()->isColumnSelected(2, {}));
}

void ResultTest::recyclingProcess4Rows_data()
{
    // Each recovered mass R is the route term of thermal treatment, then
    // mechanical treatment, then pyrometallurgy with the slag going on to
    // mineral hydrometallurgy:
    // ((((slag × mineral recycled) + (metal recycled × metal phase)) × mechanical passed on) + mechanical recycled)
    //   × (thermal passed on × mass)
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("recovered");
    QTest::addColumn<QString>("initialText");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<QString>("recycledText");
    // Steel gets nothing from pyrometallurgy, as both products in the inner bracket are zero. What
    // remains is 0.91 * 0.98 = 0.8918, so the rate is cut to 89.1% and 29047.2 * 0.8918 =
    // 25904.29296 is cut to 25904.292.
    QTest::newRow("steel housing") << 0 << "steel housing" << 11.4 * zoeCells
                                   << ((((0.93 * 0.0) + (0.0 * 0.05)) * 0.03) + 0.91) * (0.98 * (11.4 * zoeCells))
                                   << "29047.2" << "89.1%" << "25904.292";
    // Both branches count here: 0.0099 from the slag plus 0.9702 from the metal phase gives
    // 0.9801. Times 0.05 plus 0.81 that is 0.859005, and times 0.99 it is 0.85041495. The rate cut
    // to 0.850 prints as "85%", without a trailing zero.
    QTest::newRow("Cu foil") << 1 << "Cu foil" << 5.7 * zoeCells
                             << ((((0.01 * 0.99) + (0.99 * 0.98)) * 0.05) + 0.81) * (0.99 * (5.7 * zoeCells))
                             << "14523.6" << "85%" << "12351.086";
    QTest::newRow("Al foil") << 2 << "Al foil" << 2.5 * zoeCells
                             << ((((0.99 * 0.0) + (0.0 * 0.0)) * 0.05) + 0.81) * (0.98 * (2.5 * zoeCells)) << "6370"
                             << "79.3%" << "5056.506";
    // Lithium is recovered through the slag alone: 0.99 * 0.79 * 0.88 * 0.94 = 0.64695312. Cutting
    // gives 64.6%, where rounding would give 64.7%.
    QTest::newRow("Li") << 3 << "Li" << 1.699 * zoeCells
                        << ((((0.99 * 0.79) + (0.0 * 0.0)) * 0.88) + 0.0) * (0.94 * (1.699 * zoeCells))
                        << "4329.052" << "64.6%" << "2800.693";
    QTest::newRow("Co") << 4 << "Co" << 0.569 * zoeCells
                        << ((((0.03 * 0.95) + (0.99 * 0.96)) * 0.88) + 0.0) * (0.99 * (0.569 * zoeCells))
                        << "1449.812" << "85.2%" << "1236.425";
    QTest::newRow("Ni") << 5 << "Ni" << 12.379 * zoeCells
                        << ((((0.02 * 0.95) + (0.99 * 0.97)) * 0.88) + 0.0) * (0.99 * (12.379 * zoeCells))
                        << "31541.692" << "85.3%" << "26910.304";
    // The slag takes up 0.99 of the manganese, but the mineral step recycles none of it, so the
    // product is zero. A row with mass and no recovery still appears, with "0%" and "0"; it is a
    // zero mass that removes a row.
    QTest::newRow("Mn") << 6 << "Mn" << 1.256 * zoeCells
                        << ((((0.99 * 0.0) + (0.0 * 0.0)) * 0.88) + 0.0) * (0.94 * (1.256 * zoeCells)) << "3200.288"
                        << "0%" << "0";
    QTest::newRow("C") << 7 << "C" << 12.6 * zoeCells
                       << ((((0.0 * 0.0) + (0.0 * 0.0)) * 0.9) + 0.0) * (0.93 * (12.6 * zoeCells)) << "32104.8"
                       << "0%" << "0";
    QTest::newRow("Si") << 8 << "Si" << 1.4 * zoeCells
                        << ((((0.99 * 0.0) + (0.0 * 0.0)) * 0.88) + 0.0) * (0.94 * (1.4 * zoeCells)) << "3567.2"
                        << "0%" << "0";
    // Module and pack materials: the pack's own part plus 26 modules.
    QTest::newRow("Al (module/pack)") << 9 << "Al (module/pack)" << 40.2 + 12.0 * 26
                                      << ((((0.99 * 0.0) + (0.0 * 0.0)) * 0.02) + 0.94) * (0.99 * (40.2 + 12.0 * 26))
                                      << "352.2" << "93%" << "327.757";
    // The pack's own part is zero, so the mass is 72 * 26 = 1872. The factors equal those of the
    // steel housing, hence the same 89.1%.
    QTest::newRow("Steel (module/pack)")
        << 10 << "Steel (module/pack)" << 0.0 + 72.0 * 26
        << ((((0.93 * 0.0) + (0.0 * 0.05)) * 0.03) + 0.91) * (0.98 * (0.0 + 72.0 * 26)) << "1872" << "89.1%"
        << "1669.449";
    // 43.1 * 26 = 1120.6, and with the copper foil's factor of 0.85041495 the recovered mass is
    // about 952.97499, which is cut to 952.974.
    QTest::newRow("Cu (module/pack)") << 11 << "Cu (module/pack)" << 0.0 + 43.1 * 26
                                      << ((((0.01 * 0.99) + (0.99 * 0.98)) * 0.05) + 0.81) * (0.99 * (0.0 + 43.1 * 26))
                                      << "1120.6" << "85%" << "952.974";
}

// Works in two stages: the numbers of the data row must first reproduce its texts, and then the
// window must show those texts. A failure in the first stage points to the table, one in the
// second to the window or the model behind it.
void ResultTest::recyclingProcess4Rows()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(double, mass);
    QFETCH(double, recovered);
    QFETCH(QString, initialText);
    QFETCH(QString, rateText);
    QFETCH(QString, recycledText);
    // The hand derivation, truncated to three decimals, gives the texts.
    QCOMPARE(shown(mass), initialText);
    // The fraction is cut to three decimals before it becomes a percentage, which leaves one
    // decimal: 0.8918 turns into 0.891 and then 89.1. Multiplying first would keep three decimals
    // of the percentage.
    QCOMPARE(shown(truncated3(recovered / mass) * 100) + QLatin1Char('%'), rateText);
    QCOMPARE(shown(truncated3(recovered)), recycledText);

    // The expected masses hold for this cell, this pack and this route, so these are confirmed
    // first. The route code 7 is not the number in its name, which is "Recycling process 4".
    QCOMPARE(toQString(cellCatalogue()[0].name), QStringLiteral("LG INR21700 M50"));
    QCOMPARE(toQString(packConfigurations()[0].name), QStringLiteral("Renault ZOE"));
    QCOMPARE(recyclingProcess4(true).code, 7);
    QCOMPARE(toQString(routeMessage(recyclingProcess4(true).code)), QStringLiteral("Recycling process 4"));
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    QTableWidget* grid = gridOf(window);
    QCOMPARE(grid->rowCount(), 12);
    // The row index is part of the check, so the order of the elements is fixed as well as their
    // figures.
    QCOMPARE(rowTexts(grid, row), QStringList({label, initialText, rateText, recycledText}));
}

void ResultTest::recyclingProcess4Totals()
{
    // The total of the recycled column adds up the masses already cut for display, not the exact
    // ones, so the sums below start from the shown texts.
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    // The recycled masses of the rows, first row first.
    const double wholePack = 0.0 + 25904.292 + 12351.086 + 5056.506 + 2800.693 + 1236.425 + 26910.304 + 0.0 + 0.0 +
                             0.0 + 327.757 + 1669.449 + 952.974;
    // The cell rows, then the carbon that reaches pyrometallurgy after
    // thermal and mechanical treatment.
    const double regulation = (0.0 + 25904.292 + 12351.086 + 5056.506 + 2800.693 + 1236.425 + 26910.304 + 0.0 + 0.0 +
                               0.0) +
                              ((0.93 * (12.6 * zoeCells)) * 0.9);
    // The initial totals are figures of their own, not sums of the initial column: the nine cell
    // rows come to 49.503 per cell, against 68.4 per cell in the line below.
    const double packTotal = 174328.4;
    const double cellsTotal = 68.4 * zoeCells;
    // Added in decimal, the row masses give 77209.486. The binary sum lands a hair below that, and
    // cutting makes it 77209.485, so the order of the additions matters: regrouping or sorting the
    // terms can change the last digit.
    QCOMPARE(shown(truncated3(wholePack)), QStringLiteral("77209.485"));
    QCOMPARE(shown(truncated3(wholePack / packTotal) * 100), QStringLiteral("44.2"));
    QCOMPARE(shown(truncated3(cellsTotal)), QStringLiteral("174283.2"));
    // The cell rows give 74259.306 and the carbon 32104.8 * 0.93 * 0.9 = 26871.7176, together
    // 101131.0236. This carbon counts in the regulation's total although its own grid row shows 0
    // recycled.
    QCOMPARE(shown(truncated3(regulation)), QStringLiteral("101131.023"));
    QCOMPARE(shown(truncated3(regulation / cellsTotal) * 100), QStringLiteral("58"));

    QCOMPARE(boxText(window, "textBoxIniweight"), QStringLiteral("174328.4"));
    QCOMPARE(boxText(window, "textBoxRecweight"), QStringLiteral("77209.485"));
    QCOMPARE(labelText(window, "labelRE"), QStringLiteral("Total recovery rate:   44.2%"));
    QCOMPARE(boxText(window, "textBoxIniweightEC"), QStringLiteral("174283.2"));
    QCOMPARE(boxText(window, "textBoxrecycledEC"), QStringLiteral("101131.023"));
    QCOMPARE(labelText(window, "labelREEC"), QStringLiteral("Total recovery rate:   58%"));
    auto* rate = window.findChild<QLabel*>(QStringLiteral("labelRE"));
    // The label has to fit its present text: a width meant for the shorter "0%" would cut off
    // "44.2%".
    QCOMPARE(rate->size(), rate->sizeHint());
}

void ResultTest::noRowForAnEmptyElement()
{
    // Al (NCA) of this cell is 0, so it has no row.
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    // rowOf answers -1 for a label that is not in the grid.
    QCOMPARE(rowOf(gridOf(window), QStringLiteral("Al (NCA)")), -1);
    // Row numbers count the rows shown, so a skipped element leaves no gap and the last of the
    // twelve rows is 11. The fixed indices used in other tests rely on this cell and pack.
    QCOMPARE(gridOf(window)->item(11, 0)->text(), QStringLiteral("Cu (module/pack)"));
}

void ResultTest::saysItsScenario_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("description");
    QTest::newRow("process 4, slag") << lgZoeOn(recyclingProcess4(true))
                                     << "LG INR21700 M50, Renault ZOE, Recycling process 4, slag to hydrometallurgy, "
                                        "no dismantling";
    // A second scenario that differs in cell, pack, route, slag and dismantling, so no part of the
    // description can be a constant. Route code 1 reads "Recycling process 3", another case where
    // code and name differ.
    QTest::newRow("e. GO., process 3, cell level")
        << Scenario{confirmPack(4, 1), Route{1, false, DismantlingLevel::ToCell}}
        << QString(toQString(cellCatalogue()[4].name) +
                   ", e. GO., Recycling process 3, slag not to hydrometallurgy, dismantling to cell level");
}

// Title, a line inside and a copied table all name the scenario, and the
// line stays inside the window, below the totals.
void ResultTest::saysItsScenario()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, description);
    ResultsWindow window(scenario);
    showActive(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Recycling results: ") + description);
    auto* line = window.findChild<QLabel*>(QStringLiteral("labelScenario"));
    QVERIFY(line);
    QCOMPARE(line->text(), description);
    QVERIFY(window.rect().contains(line->geometry()));
    QVERIFY(line->geometry().top() > window.findChild<QLabel*>(QStringLiteral("labelREEC"))->geometry().bottom());
    // A long description wraps, so the label must be at least as high as the wrapped text needs at
    // its width. Otherwise the lower lines would be cut off.
    QVERIFY(line->height() >= line->heightForWidth(line->width()));
    gridOf(window)->findChild<QAction*>(QStringLiteral("copyTableToolStripMenuItem"))->trigger();
    // Takes the part before the first line break, which is the first row of the copied table.
    QCOMPARE(QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0), description);
}

// Both windows are alive when the first one is read, so figures shared between them would show up
// as the second scenario's numbers in the first window.
void ResultTest::twoWindowsSideBySide()
{
    ResultsWindow before(lgZoeOn(recyclingProcess4(true)));
    before.show();
    ResultsWindow after(lgZoeOn(recyclingProcess1(false)));
    after.show();
    QVERIFY(before.isVisible() && after.isVisible());
    QVERIFY(!before.isModal() && !after.isModal());

    // The row is looked up in one window and used in both. That works because the two scenarios
    // have the same cell and pack and differ just in the route.
    const int co = rowOf(gridOf(before), QStringLiteral("Co"));
    QCOMPARE(rowTexts(gridOf(before), co), QStringList({"Co", "1449.812", "85.2%", "1236.425"}));
    // Mechanical treatment, pyrometallurgy, metal hydrometallurgy; the slag is lost.
    const double recovered = (((0.88 * 0.96) * 0.99) + 0.0) * (0.569 * zoeCells);
    QCOMPARE(shown(truncated3(recovered)), QStringLiteral("1212.553"));
    QCOMPARE(rowTexts(gridOf(after), co), QStringList({"Co", "1449.812", "83.6%", "1212.553"}));
    QCOMPARE(boxText(before, "textBoxRecweight"), QStringLiteral("77209.485"));
    QVERIFY(boxText(after, "textBoxRecweight") != boxText(before, "textBoxRecweight"));
}

void ResultTest::ctrlCCopiesSelectedRow()
{
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    showActive(window);
    QTableWidget* grid = gridOf(window);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 4));
    QVERIFY(grid->hasFocus());
    QTest::keySequence(grid, QKeySequence(QKeySequence::Copy));
    // A copied row is plain text with tabs between the cells and a line break at its end.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Co\t1449.812\t85.2%\t1236.425\n"));
}

// The two reasons stand for the two ways to ask for the menu; they also decide which widget
// receives the event.
void ResultTest::contextMenuCopiesSelectedRow_data()
{
    QTest::addColumn<QContextMenuEvent::Reason>("reason");
    QTest::newRow("right mouse button") << QContextMenuEvent::Mouse;
    QTest::newRow("Menu key") << QContextMenuEvent::Keyboard;
}

void ResultTest::contextMenuCopiesSelectedRow()
{
    QFETCH(QContextMenuEvent::Reason, reason);
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    showActive(window);
    QTableWidget* grid = gridOf(window);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 11));

    const QPoint at = rowCentre(grid, 11);
    QContextMenuEvent event(reason, at, grid->viewport()->mapToGlobal(at));
    // A right click arrives at the viewport, the widget under the pointer, while the Menu key
    // arrives at the focused grid. Sending the event directly means that it has been handled when
    // the call returns.
    QApplication::sendEvent(reason == QContextMenuEvent::Mouse ? grid->viewport() : static_cast<QWidget*>(grid),
                            &event);
    // The menu is open once the event is handled: it waits in no loop of its own.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(actionTexts(menu), QStringList({"Copy", "Copy table"}));
    // Clicks the middle of the first entry, "Copy", as a user would, so the closing of the menu is
    // tested together with the action.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().first()).center());
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Cu (module/pack)\t1120.6\t85%\t952.974\n"));
}

// The menu has to reflect the grid's actions at the time it opens: one added after the window was
// built follows the two built-in entries.
void ResultTest::contextMenuShowsActionsAddedToTheGrid()
{
    ResultsWindow window(Scenario{});
    showActive(window);
    QTableWidget* grid = gridOf(window);
    grid->addAction(new QAction(QStringLiteral("Added later"), grid));
    const QPoint at = grid->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(actionTexts(menu), QStringList({"Copy", "Copy table", "Added later"}));
    // No entry is chosen in this test, so the popup would otherwise stay open.
    menu->close();
}

void ResultTest::copyKeepsGridOrder()
{
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    QTableWidget* grid = gridOf(window);
    QItemSelectionModel* selection = grid->selectionModel();
    // Goes through the selection model because clicks leave just one row selected. Row 6 is added
    // before row 0, yet the copied text must list row 0 first.
    selection->select(grid->model()->index(6, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(grid->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->findChild<QAction*>(QStringLiteral("copyToolStripMenuItem"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("steel housing\t29047.2\t89.1%\t25904.292\nMn\t3200.288\t0%\t0\n"));
}

void ResultTest::copyDisabledWithoutSelection()
{
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    QTableWidget* grid = gridOf(window);
    auto* copy = grid->findChild<QAction*>(QStringLiteral("copyToolStripMenuItem"));
    // No row has been clicked yet: the first row is selected on opening, and that is enough to
    // enable the action.
    QVERIFY(copy->isEnabled());
    grid->clearSelection();
    QVERIFY(!copy->isEnabled());
    QVERIFY(grid->findChild<QAction*>(QStringLiteral("copyTableToolStripMenuItem"))->isEnabled());
    // A known text makes "nothing was copied" visible: triggering a disabled action must leave it
    // on the clipboard. An empty clipboard could not be told from a copy of nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    // Without a pack there is no row to select.
    ResultsWindow empty(Scenario{});
    showActive(empty);
    QVERIFY(!gridOf(empty)->findChild<QAction*>(QStringLiteral("copyToolStripMenuItem"))->isEnabled());
    QTest::keySequence(gridOf(empty), QKeySequence(QKeySequence::Copy));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// Current row and selection are separate in Qt: the arrow keys start from the first, copying uses
// the second. Both have to be on row 0 for the keyboard to work without a click.
void ResultTest::opensWithFirstRowSelected()
{
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    showActive(window);
    QTableWidget* grid = gridOf(window);
    QCOMPARE(grid->currentRow(), 0);
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 0);
    QTest::keySequence(grid, QKeySequence(QKeySequence::Copy));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("steel housing\t29047.2\t89.1%\t25904.292\n"));
}

void ResultTest::copyRowPayload()
{
    ResultsWindow window(lgZoeOn(recyclingProcess1(false)));
    showActive(window);
    QTableWidget* grid = gridOf(window);
    const int co = rowOf(grid, QStringLiteral("Co"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, co));
    QTest::keySequence(grid, QKeySequence(QKeySequence::Copy));
    QCOMPARE(rowTexts(grid, co), QStringList({"Co", "1449.812", "83.6%", "1212.553"}));
    payload::checkPayload({rowTexts(grid, co)}, QLocale::system());
    // Index 0 is the copied row, since no header comes with it, and index 2 is the rate. The cell
    // reads 83.6%, but its sdval holds the plain fraction 0.836.
    QCOMPARE(payload::htmlRows(*QGuiApplication::clipboard()->mimeData())[0][2].sdval, QStringLiteral("0.836"));
}

namespace {

// Every text the results window shows, as the table rows it copies.
QList<QStringList> shownTable(const ResultsWindow& window)
{
    const QTableWidget* grid = gridOf(window);
    QList<QStringList> rows = {{labelText(window, "labelScenario")}};
    QStringList header;
    for (int column = 0; column < grid->columnCount(); ++column) {
        header.append(grid->horizontalHeaderItem(column)->text());
    }
    rows.append(header);
    for (int row = 0; row < grid->rowCount(); ++row) {
        rows.append(rowTexts(grid, row));
    }
    // Adds one set of totals: a heading alone in its row, two rows of label and box, and the rate.
    // The rate label holds both parts in one text, so it is split at the run of three spaces; the
    // single spaces inside the label do not split it.
    const auto basis = [&](const char* heading, const char* initial, const char* initialBox, const char* recycled,
                           const char* recycledBox, const char* rate) {
        rows.append({labelText(window, heading)});
        rows.append({labelText(window, initial), boxText(window, initialBox)});
        rows.append({labelText(window, recycled), boxText(window, recycledBox)});
        // "Total recovery rate:   44.2%": the label, then the rate.
        rows.append(labelText(window, rate).split(QStringLiteral("   ")));
    };
    basis("label3", "label17", "textBoxIniweight", "label25", "textBoxRecweight", "labelRE");
    basis("label1", "label4", "textBoxIniweightEC", "label2", "textBoxrecycledEC", "labelREEC");
    return rows;
}

}  // namespace

void ResultTest::copyTablePayload()
{
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    showActive(window);
    QTableWidget* grid = gridOf(window);
    // Selects one row first, so that the table copy has to ignore the selection.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 5));
    QTest::keySequence(grid, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    const QList<QStringList> shown = shownTable(window);
    // One scenario line, one heading row, twelve elements and two sets of four totals make 22
    // rows.
    QCOMPARE(shown.size(), 1 + 1 + 12 + 8);
    QCOMPARE(shown.first(), QStringList({"LG INR21700 M50, Renault ZOE, Recycling process 4, slag to hydrometallurgy, "
                                         "no dismantling"}));
    QCOMPARE(shown.last(), QStringList({"Total recovery rate:", "58%"}));
    payload::checkPayload(shown, QLocale::system());
}

// Copying the table needs no row, unlike copying a selection: scenario line, headings and totals
// still make 1 + 1 + 0 + 8 = 10 rows.
void ResultTest::copyTableBeforeAnyBattery()
{
    ResultsWindow window(Scenario{});
    auto* copyTable = gridOf(window)->findChild<QAction*>(QStringLiteral("copyTableToolStripMenuItem"));
    QVERIFY(copyTable->isEnabled());
    QVERIFY(!gridOf(window)->findChild<QAction*>(QStringLiteral("copyToolStripMenuItem"))->isEnabled());
    copyTable->trigger();
    payload::checkPayload(shownTable(window), QLocale::system());
}

void ResultTest::htmlUsesTheGivenDecimalSeparator()
{
    const Scenario scenario = lgZoeOn(recyclingProcess1(false));
    const QLocale german(QLocale::German, QLocale::Germany);
    // Builds the copy from the model instead of through the window's action, because the locale is
    // passed in here. The result then does not depend on the system's settings.
    const FigureTable table = recoveryTable(scenario, recovery(scenario));
    QMimeData* data = tableMimeData(table, german);
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    ResultsWindow window(scenario);
    payload::checkPayload(shownTable(window), german);
    // Row 0 is the scenario and row 1 the headings, so Co, at index 4 in the grid, is row 6.
    const auto co = payload::htmlRows(*QGuiApplication::clipboard()->mimeData())[6];
    QCOMPARE(co[1].text, QStringLiteral("1449,812"));
    // The visible text follows the German locale with a comma, while sdval keeps the point, so the
    // number reads the same under any locale.
    QCOMPARE(co[1].sdval, QStringLiteral("1449.812"));
    QCOMPARE(co[2].text, QStringLiteral("83,6%"));
    QCOMPARE(co[2].sdval, QStringLiteral("0.836"));
}

void ResultTest::arrowKeysMoveSelectedRow()
{
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    showActive(window);
    QTableWidget* grid = gridOf(window);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 2));
    // Returns -1 for no selection as well as for several rows, so a key press that extended the
    // selection would fail the comparisons below.
    const auto selectedRow = [grid] {
        const QModelIndexList rows = grid->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    };
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(selectedRow(), 3);
    QCOMPARE(grid->currentRow(), 3);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(selectedRow(), 4);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(selectedRow(), 3);
    QCOMPARE(grid->selectedItems().size(), 4);
    // Ctrl+End jumps to the last cell, and the row selection has to follow to row 11.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(selectedRow(), 11);
}

void ResultTest::materialFlowOpensModalEachPress()
{
    ResultsWindow window(lgZoeOn(recyclingProcess4(true)));
    showActive(window);
    auto* button = window.findChild<QPushButton*>(QStringLiteral("btn_materflow"));
    // The click returns although the window it opens is modal, so opening it does not block in a
    // loop of its own; otherwise the checks below could not run while it is visible.
    QTest::mouseClick(button, Qt::LeftButton);
    // A QPointer turns null when its object is destroyed, which is how the deletion is noticed
    // further down.
    QPointer<MaterialFlowWindow> first = window.findChild<MaterialFlowWindow*>();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowModality(), Qt::ApplicationModal);
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(first->parentWidget(), &window);
    QCOMPARE(gridOf(*first)->rowCount(), 12);

    first->close();
    // WA_DeleteOnClose deletes the window through a deferred event. Sending these events here
    // carries out the deletion now; without it the old window could still exist, and findChild
    // could return it in place of the second one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QTest::mouseClick(button, Qt::LeftButton);
    auto* second = window.findChild<MaterialFlowWindow*>();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(second->windowModality(), Qt::ApplicationModal);
}

// The larger font widens the texts, so a layout that fits just the default font fails in the
// second row.
void ResultTest::totalsClearOfTheEdge_data()
{
    QTest::addColumn<double>("fontFactor");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("font one and a half times larger") << 1.5;
}

// Below the grid no text comes near the window's left edge, and the two
// basis headings start in one column, as drawn.
void ResultTest::totalsClearOfTheEdge()
{
    QFETCH(double, fontFactor);
    // Comes before the window and the scale, so both are made under the changed font, and it is
    // destroyed after the window.
    const ScaledApplicationFont scaledFont(fontFactor);

    ResultsWindow window(lgZoeOn(Route{7, false, DismantlingLevel::None}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    // Scans column by column from the left and returns the x of the first dark pixel, with a grey
    // value below 128, or -1 if the area has none. It measures drawn glyphs, so a label's empty
    // margin does not count as text.
    const auto firstInk = [&](const QRect& area) {
        for (int x = area.left(); x <= area.right(); ++x) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    return x;
                }
            }
        }
        return -1;
    };
    const LayoutScale scale = LayoutScale::application();
    const int gridBottom = window.findChild<QWidget*>("dataGridView1")->geometry().bottom();
    // The strip from just under the grid to the bottom of the window. With a grid ending at 375 in
    // a window 640 high, it starts at 376, is 264 high and ends at 639.
    const QRect below(0, gridBottom + 1, window.width(), window.height() - gridBottom - 1);
    // A blank strip fails too, since -1 is below the scaled limit. The limit lies a little left of
    // the labels' leftmost design position of 12.
    QVERIFY(firstInk(below) >= scale.x(10));
    const auto headingInk = [&](const char* name) {
        // Starts 6 design units left of the label, so ink that reaches over its left edge is found
        // as well.
        return firstInk(window.findChild<QWidget*>(name)->geometry().adjusted(-scale.x(6), 0, 0, 0));
    };
    // Without this check two headings that were not drawn would both give -1 and pass as aligned.
    QVERIFY(headingInk("label3") >= 0);
    // One pixel of difference is allowed, as the headings begin with different letters.
    QVERIFY(qAbs(headingInk("label3") - headingInk("label1")) <= 1);
}

// Supplies main with a QApplication, which the widgets need. The class is declared in a source
// file, so its moc output has to be included after it, as the last line does.
QTEST_MAIN(ResultTest)

#include "result_test.moc"
