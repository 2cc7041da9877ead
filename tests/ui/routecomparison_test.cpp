/*
 * Drives the route comparison window as a user would and holds what it shows against the model's
 * own results, the results window and the pixels of the painted chart. The helpers on top turn a
 * grid column into a list of strings and build the same list from a Scenario, so that a table is
 * checked by comparing two lists. Around each test a message presenter is installed that records
 * texts in a shared list, and afterwards the open windows are closed and the presenter is taken
 * away again. The figures grid exists only once its page has been opened, so tests that need it
 * ask comparisonFiguresGrid for it, while the targets grid and the chart are found by object name.
 * Tests that read focus or pixels first show the window and wait until it is active or exposed.
 */
#include "model/cells.h"
#include "model/comparison.h"
#include "model/inventory.h"
#include "model/pack.h"
#include "model/recovery.h"
#include "model/routes.h"
#include "model/targets.h"
#include "model/wording.h"
#include "ui/desktop/messages.h"
#include "ui/desktop/tablecopy.h"
#include "ui/look/texts.h"
#include "ui/widgets/chartgeometry.h"
#include "ui/widgets/recoverychart.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/processwindow.h"
#include "ui/windows/resultswindow.h"
#include "ui/windows/routecomparisonwindow.h"
#include "window_helpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace vantrelrec;

namespace {

// Indexed by the level numbers of the data tables. The same numbers serve as indexes of the
// dismantling combo box, so the order here, in the enum and in the box has to agree.
constexpr std::array<DismantlingLevel, 3> levels = dismantlingLevels;

// Returns the first visible comparison window that is a direct child of the opener, or null.
// Hidden ones are passed over, so a window that was closed but not yet deleted is not taken for an
// open one.
RouteComparisonWindow* comparisonOf(QWidget* opener)
{
    const auto windows = opener->findChildren<RouteComparisonWindow*>(Qt::FindDirectChildrenOnly);
    for (RouteComparisonWindow* window : windows) {
        if (window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Searches the whole widget tree under the window and gives null when no table has that name.
// Callers use the result at once, so a renamed grid shows up as a crash rather than as a failed
// comparison.
QTableWidget* gridNamed(QWidget* window, const char* name)
{
    return window->findChild<QTableWidget*>(QString::fromLatin1(name));
}

// What the window shows in one process's column, top to bottom.
QStringList columnTexts(QTableWidget* grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QTableWidgetItem* item = grid->item(row, column);
        // A cell without an item must not look like an empty one: the heading row of each basis is
        // expected as an empty string, and a missing item there would otherwise pass.
        texts.append(item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// Needs a vertical header item in every row, as the item is used without a check.
QStringList rowHeadings(QTableWidget* grid)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) {
        texts.append(grid->verticalHeaderItem(row)->text());
    }
    return texts;
}

// The column a results window would show for `scenario`, from the model's
// own texts.
QStringList expectedColumn(const Scenario& scenario)
{
    // The texts come from the model already formatted, so the comparison covers rounding and the
    // percent sign as well as the number.
    const Recovery recovered = recovery(scenario);
    QStringList texts;
    // Two rows to a material, weight first and rate second; the row of a material's rate is
    // therefore 2 * index + 1.
    for (const RecoveryRow& row : recovered.rows) {
        texts << toQString(row.recycledMassText) << toQString(row.rateText);
    }
    // Four rows to a basis: an empty one beside the heading, then initial weight, recycled weight
    // and rate. With the whole pack first, its rate is the fifth row from the end and the
    // regulation's rate is the last, which bestRateMarkedOnEachBasis counts on.
    for (const RecoveryBasis* basis : {&recovered.wholePack, &recovered.regulation}) {
        texts << QString() << toQString(basis->initialMassText) << toQString(basis->recycledMassText)
              << toQString(basis->percentText);
    }
    return texts;
}

// Has to stay in step with expectedColumn: two headings to a listed element, then four to a basis,
// in the same order. A row added to one needs its counterpart in the other.
QStringList expectedHeadings(const ConfirmedPack& pack)
{
    QStringList texts;
    for (int element : listedElements(pack)) {
        const QString label = toQString(elementLabel(element));
        texts << label + QStringLiteral(": Recycled weight (g)") << label + QStringLiteral(": Element recovery rate (%)");
    }
    for (const char* basis : {"Based on whole battery pack:", "Acc. to regulation 2012/493/EC:"}) {
        texts << QString::fromLatin1(basis) << QStringLiteral("Initial Total weight:")
              << QStringLiteral("Recycled Total weight:") << QStringLiteral("Total recovery rate:");
    }
    return texts;
}

// Works through the controls, not through a setter of the window, so the signal path is tested
// too. The slag box is set first, so the window may pass through the new slag choice with the old
// level; setting a control to the value it already has emits no change.
void choose(RouteComparisonWindow& window, bool slag, DismantlingLevel level)
{
    window.findChild<QCheckBox*>(QStringLiteral("checkSlag"))->setChecked(slag);
    window.findChild<QComboBox*>(QStringLiteral("comboDismantling"))->setCurrentIndex(static_cast<int>(level));
}

// Takes anything derived from QAbstractButton, so it also answers the radio buttons and check
// boxes of the process window. QVERIFY2 leaves only this helper when the button is missing; the
// test is marked as failed but its next lines may still run.
void clickButton(QWidget* window, const char* name)
{
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// Rows of column `x` of `image` drawn in `colour`.
QList<int> rowsIn(const QImage& image, int x, QRgb colour, int from, int to)
{
    // Both ends are included and rows come out from top to bottom, so first() is the highest match
    // and last() the lowest. The match is exact, which is why callers convert to RGB32: its pixels
    // carry full alpha, as QColor::rgb() does.
    QList<int> rows;
    for (int y = from; y <= to; ++y) {
        if (image.pixel(x, y) == colour) {
            rows.append(y);
        }
    }
    return rows;
}

}  // namespace

// QTest finds the tests as private slots, runs init and cleanup around each test and each data
// row, and pairs a slot ending in _data with the test of the same name.
class RouteComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyFigureAsTheModelGivesIt();
    void everyFigureAsAResultsWindowShowsIt_data();
    void everyFigureAsAResultsWindowShowsIt();
    void bestRateMarkedOnEachBasis();
    void targetsPerProcess();
    void noteOnTheRegulationsMethod();
    void barsAndMarksWhereTheirValuesSay_data();
    void barsAndMarksWhereTheirValuesSay();
    void valueOnHover();
    void chartDescribedForScreenReaders();
    void tableNamedForScreenReaders();
    void fitsALaptopScreen_data();
    void fitsALaptopScreen();
    void mainMenuEntryNeedsAPack();
    void mainMenuOpensOnTheLastConfirmedChoices();
    void resultsWindowOpensOnItsScenario();
    void tabReachesEveryControl();
    void figuresPageBuiltWhenOpened();
    void gridsRefitToTheDesktopFont();
    void closeKeys_data();
    void closeKeys();
    void copyTableWithThePackAbove();
    void copySelectedRow();
    void saveChart_data();
    void saveChart();
    void saveChartThroughTheDialog();
    void saveFailureSaysWhyAndKeepsTheWindow();

private:
    // Texts handed to the message presenter since init or the last clear. The save tests read it
    // to tell a silent success from a reported failure.
    QStringList messages;
};

// The presenter only records, so a message puts nothing on the screen that would have to be
// answered before the test goes on.
void RouteComparisonTest::init()
{
    messages.clear();
    setMessagePresenter([this](QWidget*, const QString& text) { messages.append(text); });
}

// Windows are closed while the recorder is still in place, so a message given on closing is still
// recorded. The presenter is then emptied because its lambda holds a pointer to this test object.
void RouteComparisonTest::cleanup()
{
    closeOpenWindows();
    setMessagePresenter({});
}

// The whole space: every cell and configuration, slag choice and level,
// chosen in the window itself, against the model's texts for every process.
void RouteComparisonTest::everyFigureAsTheModelGivesIt()
{
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        for (std::size_t configuration = 0; configuration < packConfigurations().size(); ++configuration) {
            const ConfirmedPack pack = confirmPack(cell, configuration);
            // One window serves the whole set of choices for a pack. Its opening choice is also
            // the first one the loops make, so the first pass checks the window as opened and the
            // later ones check how it updates.
            RouteComparisonWindow window(pack, false, DismantlingLevel::None);
            QTableWidget* grid = comparisonFiguresGrid(window);
            QTableWidget* targets = gridNamed(&window, "targetsGrid");
            for (bool slag : {false, true}) {
                for (DismantlingLevel level : levels) {
                    choose(window, slag, level);
                    QCOMPARE(rowHeadings(grid), expectedHeadings(pack));
                    QCOMPARE(grid->columnCount(), processCount);
                    // Processes are numbered from 1 and columns from 0, so process 1 is read from
                    // column 0.
                    for (int process = 1; process <= processCount; ++process) {
                        const Scenario scenario{pack, {processRouteCode(process), slag, level}};
                        QCOMPARE(grid->horizontalHeaderItem(process - 1)->text(),
                                 QStringLiteral("Recycling process %1").arg(process));
                        QCOMPARE(columnTexts(grid, process - 1), expectedColumn(scenario));
                        // The checks come in the order of the targets grid's rows, so the list can
                        // be compared with a column as it stands; a swapped pair of targets would
                        // fail.
                        QStringList checks;
                        for (const TargetCheck& check : checkTargets(scenario, recovery(scenario))) {
                            checks.append(toQString(check.text));
                        }
                        QCOMPARE(columnTexts(targets, process - 1), checks);
                    }
                    // The label above the tables has to follow the choices too, or copied figures
                    // would carry the wrong pack description.
                    const QString description = window.findChild<QLabel*>(QStringLiteral("labelPack"))->text();
                    QVERIFY2(description.contains(toQString(cellCatalogue()[cell].name)), qPrintable(description));
                    QVERIFY(description.contains(toQString(dismantlingDescription(level))));
                }
            }
        }
    }
}

void RouteComparisonTest::everyFigureAsAResultsWindowShowsIt_data()
{
    // Cell, configuration and level are indexes from 0, so the fifth cell is 4 and cell level is
    // 2. The rows vary all four inputs without trying each combination, as a results window is
    // built for every process of every row.
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("slag");
    QTest::addColumn<int>("level");
    QTest::newRow("first cell, ZOE, no slag, no dismantling") << 0 << 0 << false << 0;
    QTest::newRow("second cell, e.GO, slag, module level") << 1 << 1 << true << 1;
    QTest::newRow("third cell, ZOE, slag, cell level") << 2 << 0 << true << 2;
    QTest::newRow("fifth cell, e.GO, no slag, cell level") << 4 << 1 << false << 2;
}

// The same figures as real results windows, opened on each process.
void RouteComparisonTest::everyFigureAsAResultsWindowShowsIt()
{
    QFETCH(int, cell);
    QFETCH(int, configuration);
    QFETCH(bool, slag);
    QFETCH(int, level);
    const ConfirmedPack pack = confirmPack(static_cast<std::size_t>(cell), static_cast<std::size_t>(configuration));
    // at() throws on an index outside the table, so a bad data row cannot read past the array.
    const DismantlingLevel dismantling = levels.at(static_cast<std::size_t>(level));
    RouteComparisonWindow window(pack, slag, dismantling);
    QTableWidget* grid = comparisonFiguresGrid(window);
    for (int process = 1; process <= processCount; ++process) {
        // A new window for each process, since a results window shows a single scenario while the
        // comparison shows the processes side by side.
        ResultsWindow shown(Scenario{pack, {processRouteCode(process), slag, dismantling}});
        QCOMPARE(shown.objectName(), QStringLiteral("result"));
        auto* resultGrid = shown.findChild<QTableWidget*>(QStringLiteral("dataGridView1"));
        QStringList fromResults;
        for (int row = 0; row < resultGrid->rowCount(); ++row) {
            // The results grid has the rate in column 2 and the weight in column 3. They are taken
            // in reverse because the comparison lists the weight above the rate.
            fromResults << resultGrid->item(row, 3)->text() << resultGrid->item(row, 2)->text();
        }
        const auto field = [&shown](const char* name) {
            return shown.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
        };
        // Takes what follows the last space of the label: "Total recovery rate:   71.5%" gives
        // "71.5%". Without a space lastIndexOf gives -1 and the whole text is kept, which then
        // fails the comparison visibly.
        const auto rate = [&shown](const char* name) {
            const QString text = shown.findChild<QLabel*>(QString::fromLatin1(name))->text();
            return text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1);
        };
        // The empty string stands for the heading row of the basis, so the list has the same four
        // entries to a basis as the comparison's column.
        fromResults << QString() << field("textBoxIniweight") << field("textBoxRecweight") << rate("labelRE");
        fromResults << QString() << field("textBoxIniweightEC") << field("textBoxrecycledEC") << rate("labelREEC");
        QCOMPARE(columnTexts(grid, process - 1), fromResults);
        // rate() drops everything before the figure, so the whole label, with its three spaces, is
        // compared once here.
        QCOMPARE(shown.findChild<QLabel*>(QStringLiteral("labelREEC"))->text(),
                 QStringLiteral("Total recovery rate:   ") + columnTexts(grid, process - 1).last());
    }
}

// Works out the best rate anew from the model's numbers and expects the mark on exactly the cells
// that reach it, for each cell type and level.
void RouteComparisonTest::bestRateMarkedOnEachBasis()
{
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        for (DismantlingLevel level : levels) {
            RouteComparisonWindow window(confirmPack(cell, 0), true, level);
            QTableWidget* grid = comparisonFiguresGrid(window);
            const RouteComparison& comparison = window.comparison();
            // Pairs a grid row with its basis: fifth from the end is the whole pack's rate, the
            // last row is the regulation's. With 20 rows these are rows 15 and 19.
            for (const auto& [row, basis] : {std::pair{grid->rowCount() - 5, 0}, std::pair{grid->rowCount() - 1, 1}}) {
                double best = 0;
                for (const ComparedRoute& compared : comparison.routes) {
                    best = std::max(best, basis == 0 ? compared.recovered.wholePack.rate : compared.recovered.regulation.rate);
                }
                int marked = 0;
                for (int column = 0; column < processCount; ++column) {
                    const ComparedRoute& compared = comparison.routes[static_cast<std::size_t>(column)];
                    // Comparing doubles with == holds here because best is a copy of one of these
                    // very values, with no arithmetic in between. Routes that tie for the best are
                    // all expected to be marked.
                    const bool isBest =
                        (basis == 0 ? compared.recovered.wholePack.rate : compared.recovered.regulation.rate) == best;
                    const QTableWidgetItem* item = grid->item(row, column);
                    // The mark is given three ways, as bold type, as an icon and as words for
                    // screen readers, and the three have to agree in each cell, so none can be
                    // changed alone.
                    QCOMPARE(item->font().bold(), isBest);
                    QCOMPARE(!item->icon().isNull(), isBest);
                    QCOMPARE(item->data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral(", best on this basis")),
                             isBest);
                    marked += isBest ? 1 : 0;
                }
                // At least one and not exactly one, because of ties.
                QVERIFY(marked >= 1);
            }
            // No other cell is marked.
            for (int row = 0; row < grid->rowCount() - 5; ++row) {
                QVERIFY(!grid->item(row, 0)->font().bold());
            }
        }
    }
}

void RouteComparisonTest::targetsPerProcess()
{
    RouteComparisonWindow window(confirmPack(0, 0), true, DismantlingLevel::ToCell);
    QTableWidget* targets = gridNamed(&window, "targetsGrid");
    QCOMPARE(targets->rowCount(), static_cast<int>(targetCount));
    // Spot checks on three headings fix the order of the rows, which the checks by row number here
    // and in tableNamedForScreenReaders rely on.
    QCOMPARE(targets->verticalHeaderItem(0)->text(), QStringLiteral("Recycling efficiency 65% by 31 December 2025"));
    QCOMPARE(targets->verticalHeaderItem(5)->text(), QStringLiteral("Copper 95% by 31 December 2031"));
    QCOMPARE(targets->verticalHeaderItem(9)->text(), QStringLiteral("Lithium 80% by 31 December 2031"));
    for (int row = 0; row < targets->rowCount(); ++row) {
        for (int column = 0; column < processCount; ++column) {
            const QString text = targets->item(row, column)->text();
            // Anchored at both ends, so a cell holds the verdict and one percentage and nothing
            // more: "not met: 71.5%" passes, while "met: 71.5 %" with a space does not.
            QVERIFY2(QRegularExpression(QStringLiteral("^(met|not met): [0-9.]+%$")).match(text).hasMatch(),
                     qPrintable(text));
        }
    }
    // Copper is held against both copper entries together.
    const Scenario scenario{confirmPack(0, 0), {processRouteCode(2), true, DismantlingLevel::ToCell}};
    // Column 1 is process 2. Only the end of the text is compared, so this checks which rate is
    // used and leaves the verdict open.
    QVERIFY(targets->item(4, 1)->text().endsWith(QStringLiteral(": ") + toQString(copperRate(scenario).rateText)));
}

void RouteComparisonTest::noteOnTheRegulationsMethod()
{
    RouteComparisonWindow window(confirmPack(0, 0), false, DismantlingLevel::None);
    const QString note = window.findChild<QLabel*>(QStringLiteral("labelTargetsNote"))->text();
    QVERIFY(note.contains(QStringLiteral("Commission Delegated Regulation (EU) 2025/606")));
    QVERIFY(note.contains(QStringLiteral("this tool's")));
    // A single full stop keeps the note to one sentence. An abbreviation or a decimal point in the
    // wording would also count and fail here.
    QCOMPARE(note.count(QLatin1Char('.')), 1);
}

void RouteComparisonTest::barsAndMarksWhereTheirValuesSay_data()
{
    // The rows cross two font sizes with light and dark palettes, as the positions have to hold
    // when the legend and labels take more room and the colours to look for have to come from the
    // palette in force.
    QTest::addColumn<double>("fontScale");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("level");
    QTest::newRow("1x, light, first cell") << 1.0 << false << 0 << 0;
    QTest::newRow("1.5x, light, first cell") << 1.5 << false << 0 << 2;
    QTest::newRow("1x, dark, third cell") << 1.0 << true << 2 << 1;
    QTest::newRow("1.5x, dark, fifth cell") << 1.5 << true << 4 << 2;
}

// Read off the painted chart: the 0 % and 100 % ticks, then every bar's top
// and every target mark's row against the value it stands for.
void RouteComparisonTest::barsAndMarksWhereTheirValuesSay()
{
    QFETCH(double, fontScale);
    QFETCH(bool, dark);
    QFETCH(int, cell);
    QFETCH(int, level);
    // Declared ahead of the window, so the window is laid out with the scaled font from the start;
    // locals go in reverse order, so the window is also gone before this object is.
    const ScaledApplicationFont scaled(fontScale);
    RouteComparisonWindow window(confirmPack(static_cast<std::size_t>(cell), 0), true,
                                 levels.at(static_cast<std::size_t>(level)));
    if (dark) {
        window.setPalette(darkPalette());
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* chart = window.findChild<RecoveryChart*>(QStringLiteral("recoveryChart"));
    // Makes sure the chart has a useful height before its pixels are read; in a squeezed chart
    // many values would share a row.
    QVERIFY(chart->height() > chart->fontMetrics().height() * 12);
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Equal sizes mean one image pixel to one widget pixel. The rest of the test uses the chart's
    // coordinates as image coordinates and would look in the wrong places on a scaled display.
    QCOMPARE(image.size(), chart->size());
    const QRgb text = chart->palette().color(QPalette::Text).rgb();
    const QRgb base = chart->palette().color(QPalette::Base).rgb();
    // A pixel in the lower left corner shows that the palette reached the painting, so the colours
    // searched for below are the ones in use.
    QCOMPARE(QColor(image.pixel(1, image.height() - 2)).rgb(), base);
    const ChartGeometry& geometry = chart->geometry();

    // The ticks left of the axis: 0 % is the lowest, 100 % the highest.
    // (Looked for beside the plot only, below the legend and above the
    // group labels.)
    const QList<int> ticks = rowsIn(image, geometry.plot.left() - 3, text, geometry.plot.top() - 3,
                                    geometry.plot.bottom() + 3);
    // From 0 to 100 % there are 6 ticks in steps of 20 and 11 in steps of 10. Another count means
    // that something else in the text colour was caught, or that a tick was missed.
    QVERIFY2(ticks.size() == 6 || ticks.size() == 11,
             qPrintable(QStringLiteral("%1 ticks, first %2, last %3").arg(ticks.size()).arg(ticks.value(0)).arg(ticks.value(ticks.size() - 1))));
    const int hundred = ticks.first();
    const int zero = ticks.last();
    // More than 100 rows for 100 % puts values one percent apart on different rows, so a bar that
    // is off by a percent is noticed.
    QVERIFY(zero - hundred > 100);
    for (int i = 0; i < ticks.size(); ++i) {
        // Ticks run from top to bottom, so index 0 is 100 %. With six ticks, the first at row 50
        // and the last at row 250, index 1 stands for 80 % and is expected at 250 - 160 = 90.
        QCOMPARE(ticks[i], zero - qRound((100.0 - 100.0 * i / (ticks.size() - 1)) * (zero - hundred) / 100.0));
    }
    // Built on the painted ticks and not on the chart's own geometry, so bars and marks are
    // measured against the scale a reader sees. With rows 50 and 250 as above, 50 % lies at row
    // 150.
    const auto rowOf = [&](double percent) { return zero - qRound(percent * (zero - hundred) / 100.0); };

    const ChartFigures& figures = chart->figures();
    const RouteComparison& comparison = window.comparison();
    // One bar for each group and process, stored group by group; the lookups by group *
    // chartProcessCount here and in valueOnHover depend on that order.
    QCOMPARE(static_cast<std::size_t>(geometry.bars.size()), figures.groups.size() * chartProcessCount);
    // The groups begin with the materials in the model's order, and two more follow them.
    QCOMPARE(figures.groups.size(), comparison.routes[0].recovered.rows.size() + 2);
    int tallBars = 0;
    for (const ChartBar& bar : geometry.bars) {
        const ChartGroup& group = figures.groups[static_cast<std::size_t>(bar.group)];
        const double rate = group.rates[static_cast<std::size_t>(bar.process)];
        // Only the material groups have a row in the model's list; without this test the last two
        // groups would index past its end.
        if (static_cast<std::size_t>(bar.group) < comparison.routes[0].recovered.rows.size()) {
            QCOMPARE(rate, comparison.routes[static_cast<std::size_t>(bar.process)]
                               .recovered.rows[static_cast<std::size_t>(bar.group)]
                               .rate);
        }
        // The top is measured in the middle of the bar and its colour once more at the left edge.
        // A width of at least 2 keeps these two columns apart.
        const int x = bar.rect.left() + bar.rect.width() / 2;
        QVERIFY(bar.rect.width() >= 2);
        const QRgb colour = processColour(bar.process).rgb();
        // The search starts one row above the 100 % tick, so a bar that rises too far is caught
        // with its real top.
        const QList<int> painted = rowsIn(image, x, colour, hundred - 1, zero);
        // A rate too small to fill a row is expected to leave nothing painted. On a scale of 200
        // rows, 0.2 % is 0.4 rows and rounds to none.
        if (rowOf(rate) >= zero) {
            QVERIFY(painted.isEmpty());
            continue;
        }
        QVERIFY2(!painted.isEmpty(), qPrintable(bar.tip));
        QCOMPARE(painted.first(), rowOf(rate));
        // The bar ends above the row of the 0 % tick and does not paint over the base line.
        QVERIFY(painted.last() <= zero - 1);
        // The bar is its process's colour at its top, its pattern below.
        QCOMPARE(QColor(image.pixel(bar.rect.left(), rowOf(rate))).rgb(), colour);
        // The row right above the top must not have the bar's colour, which confirms that the top
        // is an edge.
        QVERIFY(image.pixel(x, rowOf(rate) - 1) != colour);
        tallBars += rate > 50 ? 1 : 0;
    }
    // The loop passes over bars without height, so this makes sure that enough tall ones were
    // really measured.
    QVERIFY(tallBars > 8);

    // Marks: across their groups, seen left of the first bar, where both
    // marks of a material start.
    QCOMPARE(figures.targets.size(), targetCount);
    QCOMPARE(geometry.targetMarks.size(), targetCount);
    for (std::size_t i = 0; i < figures.targets.size(); ++i) {
        const ChartTarget& target = figures.targets[i];
        // The first bar of a group sits at group * chartProcessCount: with four bars to a group,
        // group 2 starts at bar 8.
        const ChartBar& firstBar = geometry.bars[static_cast<std::size_t>(target.group * chartProcessCount)];
        // One pixel inside the line's left end. It has to lie left of the first bar, where no bar
        // can cover the mark or add pixels to the count.
        const int x = geometry.targetMarks[i].line.p1().x() + 1;
        QVERIFY(x < firstBar.rect.left());
        // Stops one row short of 0 %, so that the base line cannot be counted as a mark.
        const QList<int> rows = rowsIn(image, x, text, hundred, zero - 1);
        QVERIFY2(rows.contains(rowOf(target.percent)), qPrintable(target.text));
        // Two rows for two marks: a material has two targets, and each line is one pixel high at
        // this column. A thicker line or a third target for a material would need another count
        // here.
        QVERIFY(rows.size() == 2);
    }
}

void RouteComparisonTest::valueOnHover()
{
    RouteComparisonWindow window(confirmPack(0, 0), false, DismantlingLevel::None);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* chart = window.findChild<RecoveryChart*>(QStringLiteral("recoveryChart"));
    // Index 1 is process 2, which is also why the bar looked up below is the second of its group.
    const auto& rows = window.comparison().routes[1].recovered.rows;
    const auto cobalt = std::find_if(rows.begin(), rows.end(), [](const RecoveryRow& row) { return row.label == "Co"; });
    QVERIFY(cobalt != rows.end());
    // The position among the model's rows is also the group's number in the chart, since the
    // material groups come first and in the same order.
    const int group = static_cast<int>(cobalt - rows.begin());
    const ChartBar& bar = chart->geometry().bars.at(static_cast<std::size_t>(group * chartProcessCount + 1));
    const QString expected = QStringLiteral("Recycling process 2, Co: ") + toQString(cobalt->rateText);
    // Two rows below the 100 % line and in the bar's middle, so the tip has to answer near the top
    // of the plot even where the painted bar ends far lower. Short bars would otherwise be hard to
    // hit.
    const QPoint at(bar.rect.center().x(), chart->geometry().hundredY + 2);
    // The tooltip event is sent straight to the chart, so the test depends neither on the real
    // pointer nor on the hover delay.
    QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &help);
    QTRY_COMPARE(QToolTip::text(), expected);

    QToolTip::hideText();
    // hideText takes effect after a short delay. Waiting for it keeps the bar's tip from still
    // being up when the mark's tip is asked for.
    QTRY_VERIFY(!QToolTip::isVisible());
    const auto& marks = chart->geometry().targetMarks;
    const auto mark = std::find_if(marks.begin(), marks.end(), [](const ChartLine& line) {
        return line.tip == QStringLiteral("EU target: Cobalt 90% by 31 December 2027");
    });
    QVERIFY(mark != marks.end());
    // One pixel in from the left end of the line, where the mark lies clear of the bars; at a bar
    // the tip could be the bar's.
    const QPoint onMark(mark->line.p1().x() + 1, mark->line.p1().y());
    QHelpEvent helpMark(QEvent::ToolTip, onMark, chart->mapToGlobal(onMark));
    QApplication::sendEvent(chart, &helpMark);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("EU target: Cobalt 90% by 31 December 2027"));
    QToolTip::hideText();
}

void RouteComparisonTest::chartDescribedForScreenReaders()
{
    RouteComparisonWindow window(confirmPack(1, 1), true, DismantlingLevel::ToModule);
    auto* chart = window.findChild<RecoveryChart*>(QStringLiteral("recoveryChart"));
    QCOMPARE(chart->accessibleName(), QStringLiteral("Chart of the recovery rates"));
    const QString description = chart->accessibleDescription();
    const RouteComparison& comparison = window.comparison();
    for (std::size_t row = 0; row < comparison.routes[0].recovered.rows.size(); ++row) {
        // Builds the sentence expected for a material, such as "Co: process 1 90.0%, process 2
        // 85.0%" and so on; the comma goes before each process but the first.
        QString group = toQString(comparison.routes[0].recovered.rows[row].label) + QStringLiteral(": ");
        for (std::size_t process = 0; process < processCount; ++process) {
            group += QStringLiteral("%1process %2 %3")
                         .arg(process == 0 ? QString() : QStringLiteral(", "))
                         .arg(process + 1)
                         .arg(toQString(comparison.routes[process].recovered.rows[row].rateText));
        }
        QVERIFY2(description.contains(group), qPrintable(group));
    }
    QVERIFY(description.contains(QStringLiteral("Lithium 80% by 31 December 2031")));
    // Choosing again describes the new figures.
    choose(window, false, DismantlingLevel::None);
    // Both the slag choice and the level change, so the figures differ and an unchanged text means
    // that the description was not renewed.
    QVERIFY(chart->accessibleDescription() != description);
}

void RouteComparisonTest::tableNamedForScreenReaders()
{
    RouteComparisonWindow window(confirmPack(0, 0), false, DismantlingLevel::None);
    QTableWidget* grid = comparisonFiguresGrid(window);
    QVERIFY(!grid->accessibleName().isEmpty());
    QVERIFY(!gridNamed(&window, "targetsGrid")->accessibleName().isEmpty());
    // Row 1 is the rate of the first material, below its weight in row 0, and column 2 is process
    // 3. A screen reader gets process, row heading and value in one text, as a lone number in a
    // cell would say little.
    const QString spoken = grid->item(1, 2)->data(Qt::AccessibleTextRole).toString();
    QCOMPARE(spoken, QStringLiteral("Recycling process 3, ") + grid->verticalHeaderItem(1)->text() +
                         QLatin1Char(' ') + grid->item(1, 2)->text());
    QVERIFY(spoken.contains(QStringLiteral("recovery rate")));
    const QString target = gridNamed(&window, "targetsGrid")->item(2, 0)->data(Qt::AccessibleTextRole).toString();
    QVERIFY2(target.startsWith(QStringLiteral("Recycling process 1, Cobalt 90% by 31 December 2027: ")),
             qPrintable(target));
}

void RouteComparisonTest::fitsALaptopScreen_data()
{
    QTest::addColumn<double>("fontScale");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
}

void RouteComparisonTest::fitsALaptopScreen()
{
    QFETCH(double, fontScale);
    const ScaledApplicationFont scaled(fontScale);
    MainMenu menu;
    // Made on the heap as a child of the menu, which deletes it if it is still open when the test
    // ends.
    auto* window = new RouteComparisonWindow(confirmPack(0, 0), false, DismantlingLevel::None, &menu);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The screen limit holds at the normal font size only: 1366 by 768 with 40 rows kept back
    // leaves 728 in height. The frame is measured, so title bar and borders count. At 1.5x only
    // the chart's own room is checked.
    if (fontScale == 1.0) {
        QVERIFY2(window->frameGeometry().width() <= 1366 && window->frameGeometry().height() <= 768 - 40,
                 qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
    }
    // The chart keeps room for its texts.
    auto* chart = window->findChild<RecoveryChart*>(QStringLiteral("recoveryChart"));
    QVERIFY(chart->width() >= chart->minimumSizeHint().width());
    // The plot itself must stay higher than six lines of text, as legend and labels could take up
    // the room of a chart that is large enough as a whole.
    QVERIFY(chart->geometry().plot.height() > chart->fontMetrics().height() * 6);
}

void RouteComparisonTest::mainMenuEntryNeedsAPack()
{
    MainMenu menu;
    menu.show();
    auto* entry = menu.findChild<QPushButton*>(QStringLiteral("button6"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Compare routes"));
    // Without a confirmed pack there is nothing to compare, so the entry is disabled and its
    // tooltip says what to do first.
    QVERIFY(!entry->isEnabled());
    QCOMPARE(entry->toolTip(), QStringLiteral("Select a battery first"));
    // Below the logo, clear of every designed control.
    for (const char* name : {"button1", "button2", "button3", "button4", "button5", "textBox1", "pictureBox1"}) {
        QVERIFY2(!menu.findChild<QWidget*>(QString::fromLatin1(name))->geometry().intersects(entry->geometry()), name);
    }
    QVERIFY(menu.rect().contains(entry->geometry()));

    // Opens the battery window from the menu; the click on the button of the same name inside it
    // then confirms the selection offered, which is the first cell in the first configuration, as
    // the pack compared below shows.
    clickButton(&menu, "button1");
    QWidget* batteryWindow = visibleWindow<BatteryWindow>();
    QVERIFY(batteryWindow);
    clickButton(batteryWindow, "button1");
    QCoreApplication::processEvents();
    QVERIFY(entry->isEnabled());
    QCOMPARE(entry->toolTip(), QString());
    entry->click();
    RouteComparisonWindow* window = comparisonOf(&menu);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("routeComparison"));
    // Not modal, so the menu stays usable beside the comparison.
    QVERIFY(!window->isModal());
    QCOMPARE(window->comparison().pack, confirmPack(0, 0));
    // Only a pack has been confirmed and no process choices, so the window falls back to no slag
    // and the first level.
    QVERIFY(!window->findChild<QCheckBox*>(QStringLiteral("checkSlag"))->isChecked());
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("comboDismantling"))->currentIndex(), 0);
    // Closing the main menu takes it along.
    QPointer<RouteComparisonWindow> open(window);
    // The pointer turns null if closing deletes the window. Either outcome will do, deleted or
    // hidden, as long as it is no longer on the screen.
    menu.close();
    QVERIFY(!open || !open->isVisible());
}

void RouteComparisonTest::mainMenuOpensOnTheLastConfirmedChoices()
{
    MainMenu menu;
    menu.show();
    clickButton(&menu, "button1");
    clickButton(visibleWindow<BatteryWindow>(), "button1");
    clickButton(&menu, "button2");
    QWidget* processWindow = visibleWindow<ProcessWindow>();
    QVERIFY(processWindow);
    // Answers are clicked in the order listed and confirmed by the last one. Of these, the cell
    // level and the slag box are what the comparison has to take over.
    for (const char* answer : {"Dyes", "dismantcell", "Tno", "Myes", "Pyes", "Checkboxslag", "buttonOk"}) {
        clickButton(processWindow, answer);
    }
    QCoreApplication::processEvents();
    QVERIFY(menu.confirmedScenario().has_value());
    clickButton(&menu, "button6");
    RouteComparisonWindow* window = comparisonOf(&menu);
    QVERIFY(window);
    QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("checkSlag"))->isChecked());
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("comboDismantling"))->currentIndex(), 2);
    // These answers lead to process 1, so the confirmed scenario must equal the first route as a
    // whole, pack and choices included.
    QCOMPARE(window->comparison().routes[0].scenario, menu.confirmedScenario().value());
}

void RouteComparisonTest::resultsWindowOpensOnItsScenario()
{
    // Values away from the defaults throughout, so a comparison that opened on its standard
    // choices would fail.
    const Scenario scenario{confirmPack(3, 1), {processRouteCode(4), true, DismantlingLevel::ToModule}};
    ResultsWindow shown(scenario);
    shown.show();
    auto* entry = shown.findChild<QPushButton*>(QStringLiteral("btn_compare"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Compare routes"));
    QVERIFY(entry->isEnabled());
    // Looks at the visible direct children only, since the button shares its coordinates with
    // them; a hidden widget may lie in the same place.
    for (QWidget* other : shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != entry && other->isVisible() && !other->inherits("QAction")) {
            QVERIFY2(!other->geometry().intersects(entry->geometry()), qPrintable(other->objectName()));
        }
    }
    QVERIFY(shown.rect().contains(entry->geometry()));
    entry->click();
    RouteComparisonWindow* window = comparisonOf(&shown);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Process 4 stands at index 3. The whole scenario is compared, so the route a user came from
    // appears unchanged among the four.
    QCOMPARE(window->comparison().routes[3].scenario, scenario);
    QCOMPARE(window->comparison().pack, scenario.pack);
    QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("checkSlag"))->isChecked());
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("comboDismantling"))->currentIndex(), 1);
}

void RouteComparisonTest::tabReachesEveryControl()
{
    RouteComparisonWindow window(confirmPack(0, 0), false, DismantlingLevel::None);
    window.show();
    // Focus is only given within an active window; being exposed is not enough for the key events
    // below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The stops after the slag box, in tab order, up to the tab bar. Both pages share them; what
    // follows depends on the page in front.
    const QStringList choices = {"comboDismantling", "buttonCopyTable", "buttonSaveChart", "buttonSaveReport",
                                 "buttonExportCsv", "tabBarComparison"};
    // The names that Tab reaches one after another.
    const auto walk = [](int steps) {
        QStringList reached;
        for (int step = 0; step < steps; ++step) {
            // The key goes to whichever widget has the focus at that moment, so each step starts
            // where the last one ended. A widget that swallowed Tab would show as the same name
            // twice.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(QApplication::focusWidget()->objectName());
        }
        return reached;
    };
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("checkSlag"));
    // Nine steps make a full round: the six shared stops, the chart, the targets grid and back to
    // the slag box. A control added to the window changes both the count and the list.
    QCOMPARE(walk(9), choices + QStringList({"recoveryChart", "targetsGrid", "checkSlag"}));
    // The tab bar's arrow keys open the figures' page; Tab then reaches its
    // grid and no control of the page behind.
    QCOMPARE(walk(6), choices);
    // The walk before ended on the tab bar, which the arrow key needs to have the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(walk(2), (QStringList{"comparisonGrid", "checkSlag"}));
}

// The widths and header sizes a grid is fitted to, to hold a grid fitted
// again against one fitted once.
QList<int> fittedSizes(const QTableWidget* grid)
{
    // The order matters only in that two lists are compared entry by entry: row header width,
    // column header height, minimum width, then the columns.
    QList<int> sizes = {grid->verticalHeader()->sizeHint().width(), grid->horizontalHeader()->sizeHint().height(),
                        grid->minimumWidth()};
    for (int column = 0; column < grid->columnCount(); ++column) {
        sizes.append(grid->columnWidth(column));
    }
    return sizes;
}

// Follows the figures page through its life: not built at first, built on opening with the choices
// made meanwhile, then kept and fitted again after changes made while it was hidden.
void RouteComparisonTest::figuresPageBuiltWhenOpened()
{
    RouteComparisonWindow window(confirmPack(0, 0), true, DismantlingLevel::ToModule);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabsComparison"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("C&hart and EU targets"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("&Figures"));
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("pageChart"));
    QVERIFY(!window.findChild<QTableWidget*>(QStringLiteral("comparisonGrid")));
    // A choice made before the page is first opened shows on it, and the
    // grid takes the focus from the page it replaces.
    choose(window, false, DismantlingLevel::None);
    // The focus is put on the page about to be hidden, so it has to move somewhere, and the
    // figures grid is where it is expected.
    gridNamed(&window, "targetsGrid")->setFocus();
    // Alt+F is the mnemonic in the tab's text "&Figures". Renaming the tab can move the shortcut.
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("comparisonGrid"));
    QVERIFY(grid);
    QVERIFY(grid->isVisible());
    QCOMPARE(QApplication::focusWidget(), grid);
    for (int process = 1; process <= processCount; ++process) {
        const Scenario scenario{window.comparison().pack, {processRouteCode(process), false, DismantlingLevel::None}};
        QCOMPARE(columnTexts(grid, process - 1), expectedColumn(scenario));
    }
    // Changed behind the chart's page, the figures are fitted again when
    // their page comes back, as a window opened on the new choice fits them.
    tabs->setCurrentIndex(0);
    choose(window, true, DismantlingLevel::None);
    tabs->setCurrentIndex(1);
    // One grid after coming back means the page was kept and not built twice, so the pointer taken
    // earlier is still the grid on show.
    QCOMPARE(window.findChildren<QTableWidget*>(QStringLiteral("comparisonGrid")).size(), 1);
    // A window that was never fitted to other figures serves as the measure: leftover widths from
    // the earlier choice would make the sizes below differ.
    RouteComparisonWindow fresh(confirmPack(0, 0), true, DismantlingLevel::None);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QTableWidget* freshGrid = comparisonFiguresGrid(fresh);
    QCOMPARE(columnTexts(grid, 3), columnTexts(freshGrid, 3));
    QCOMPARE(fittedSizes(grid), fittedSizes(freshGrid));
    // Opened again from the chart's page, the grid takes the focus.
    window.activateWindow();
    // The fresh window may have become the active one, and both the shortcut and the focus need
    // this window in front again.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    tabs->setCurrentIndex(0);
    gridNamed(&window, "targetsGrid")->setFocus();
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), grid);
}

// Whether every text of `grid` fits its column and its row heading the row
// header, in the grid's present font.
bool textsFit(const QTableWidget* grid)
{
    // Measures in the grid's own font, so the widths have to belong to the font now in use and not
    // to the one the grid was built with.
    const QFontMetrics metrics(grid->font());
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->verticalHeader()->sizeHint().width() < metrics.horizontalAdvance(grid->verticalHeaderItem(row)->text())) {
            return false;
        }
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            // A cell that spans several columns has more room than its own column, so it is left
            // out rather than held against a single width.
            if (item && grid->columnSpan(row, column) == 1 &&
                grid->columnWidth(column) < metrics.horizontalAdvance(item->text())) {
                return false;
            }
        }
    }
    return true;
}

// Both grids follow the desktop's font while the window is open.
void RouteComparisonTest::gridsRefitToTheDesktopFont()
{
    RouteComparisonWindow window(confirmPack(0, 0), true, DismantlingLevel::ToCell);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget* figures = comparisonFiguresGrid(window);
    QTableWidget* targets = gridNamed(&window, "targetsGrid");
    // Taken before the font changes; they are needed afterwards to show that the grid really was
    // fitted again.
    const QList<int> figuresBefore = fittedSizes(figures);
    const int targetsHeightBefore = targets->height();
    // Here the font changes after the window is shown, unlike in the other tests, as the point is
    // that an open window follows.
    const ScaledApplicationFont scaled(2.0);
    // Lets the font change and the layout work it posts reach the grids before they are measured.
    QCoreApplication::processEvents();
    QCOMPARE(figures->font().pointSizeF(), QApplication::font().pointSizeF());
    QVERIFY(fittedSizes(figures) != figuresBefore);
    QVERIFY(textsFit(figures));
    // The targets, behind the figures' page, fit when they come back.
    window.findChild<QTabWidget*>(QStringLiteral("tabsComparison"))->setCurrentIndex(0);
    QVERIFY(textsFit(targets));
    // Fitting widths alone would not do: the rows need more height at twice the font size as well.
    QVERIFY(targets->height() > targetsHeightBefore);
}

void RouteComparisonTest::closeKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
}

void RouteComparisonTest::closeKeys()
{
    QFETCH(QKeySequence, keys);
    // On the heap and deleted on close, so the pointer turning null proves that the key closed the
    // window and did not merely hide it.
    auto* window = new RouteComparisonWindow(confirmPack(0, 0), false, DismantlingLevel::None);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> open(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // With the focus inside the grid the keys meet a widget that handles key presses of its own,
    // and they must close the window all the same.
    comparisonFiguresGrid(*window)->setFocus();
    QTest::keySequence(window, keys);
    // Deletion on close is deferred to the event loop, so the check has to wait for it.
    QTRY_VERIFY(!open);
}

void RouteComparisonTest::copyTableWithThePackAbove()
{
    RouteComparisonWindow window(confirmPack(0, 1), true, DismantlingLevel::ToModule);
    // Copied before the figures page has been opened, so copying cannot depend on the grid being
    // there.
    clickButton(&window, "buttonCopyTable");
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, tablePlainText(comparisonTable(window.comparison())));
    const QStringList lines = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Skips the first six characters of the label, its lead-in, which the copied text leaves out.
    QCOMPARE(lines[0], window.findChild<QLabel*>(QStringLiteral("labelPack"))->text().mid(6));
    // The line starts with a tab because the column of row headings has no heading of its own.
    QCOMPARE(lines[1], QStringLiteral("\tRecycling process 1\tRecycling process 2\tRecycling process 3\tRecycling process 4"));
    QTableWidget* grid = comparisonFiguresGrid(window);
    QStringList first = {grid->verticalHeaderItem(0)->text()};
    for (int column = 0; column < processCount; ++column) {
        first.append(columnTexts(grid, column)[0]);
    }
    QCOMPARE(lines[2], first.join(QLatin1Char('\t')));
    QVERIFY(QApplication::clipboard()->mimeData()->hasHtml());
    // The grid's own shortcut does the same.
    QApplication::clipboard()->clear();
    window.findChild<QAction*>(QStringLiteral("copyTableAction"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void RouteComparisonTest::copySelectedRow()
{
    RouteComparisonWindow window(confirmPack(0, 0), false, DismantlingLevel::None);
    QTableWidget* grid = comparisonFiguresGrid(window);
    auto* copy = window.findChild<QAction*>(QStringLiteral("copyAction"));
    // With no selection there is nothing to copy, so the action is off until a row is selected.
    QVERIFY(!copy->isEnabled());
    grid->selectRow(3);
    QVERIFY(copy->isEnabled());
    copy->trigger();
    QStringList expected = {grid->verticalHeaderItem(3)->text()};
    for (int column = 0; column < processCount; ++column) {
        expected.append(grid->item(3, column)->text());
    }
    // Trimmed because the copied text may end in a line break; the cells themselves are joined by
    // tabs.
    QCOMPARE(QApplication::clipboard()->text().trimmed(), expected.join(QLatin1Char('\t')));
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains(QStringLiteral("sdval")));
}

void RouteComparisonTest::saveChart_data()
{
    QTest::addColumn<QString>("name");
    // The file name's ending is the only thing that differs, so it alone has to decide the format.
    QTest::newRow("PNG") << QStringLiteral("chart.png");
    QTest::newRow("SVG") << QStringLiteral("chart.svg");
}

void RouteComparisonTest::saveChart()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    RouteComparisonWindow window(confirmPack(0, 0), false, DismantlingLevel::None);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString path = folder.filePath(name);
    // Success is told by the return value and by silence: no message may be presented.
    QVERIFY(window.saveChart(path));
    QVERIFY(messages.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    auto* chart = window.findChild<RecoveryChart*>(QStringLiteral("recoveryChart"));
    if (name.endsWith(QStringLiteral(".png"))) {
        // The escape ends at the P, which is no hexadecimal digit, so the bytes are 0x89 followed
        // by the letters of the PNG signature.
        QVERIFY(bytes.startsWith("\x89PNG"));
        const QImage saved = QImage::fromData(bytes, "PNG");
        QCOMPARE(saved.size(), chart->size());
        // What the window shows, pixel for pixel.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 chart->grab().toImage().convertToFormat(QImage::Format_RGB32));
    } else {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("</svg>"));
        // The legend must be stored as text that can be found in the file, not as drawn outlines.
        QVERIFY(bytes.contains(QStringLiteral("Recycling process 4").toUtf8()));
        // The view box has the chart's size in widget pixels, so the drawing keeps the proportions
        // on the screen.
        QVERIFY(bytes.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(chart->width()).arg(chart->height()).toUtf8()));
    }
    // Only the file itself: no temporary left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

void RouteComparisonTest::saveChartThroughTheDialog()
{
    QTemporaryDir folder;
    RouteComparisonWindow window(confirmPack(0, 0), false, DismantlingLevel::None);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickButton(&window, "buttonSaveChart");
    // Found right after the click returned, so the dialog is opened without blocking; a dialog run
    // in its own event loop would hold the test at the click.
    auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("saveChartDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->nameFilters().size(), 2);
    dialog->selectFile(folder.filePath(QStringLiteral("rates.svg")));
    // As the dialog's Save button does.
    QMetaObject::invokeMethod(dialog, "accept");
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("rates.svg"))));
    QVERIFY(messages.isEmpty());
}

void RouteComparisonTest::saveFailureSaysWhyAndKeepsTheWindow()
{
    QTemporaryDir folder;
    RouteComparisonWindow window(confirmPack(0, 0), false, DismantlingLevel::None);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The subfolder "missing" is never created, so neither format can be written; both go through
    // the same checks because each may fail in its own place.
    for (const QString& name : {QStringLiteral("missing/chart.png"), QStringLiteral("missing/chart.svg")}) {
        // Cleared on each pass, so the count of one below belongs to this save alone.
        messages.clear();
        const QString path = folder.filePath(name);
        QVERIFY(!window.saveChart(path));
        QCOMPARE(messages.size(), 1);
        // The message every failed save gives: what, where, why.
        QVERIFY2(messages[0].startsWith(QStringLiteral("The chart could not be saved as\n") +
                                        QDir::toNativeSeparators(path) + QStringLiteral("\n\n")),
                 qPrintable(messages[0]));
        QVERIFY2(messages[0].endsWith(QStringLiteral("Any earlier file of that name is unchanged.")),
                 qPrintable(messages[0]));
        QVERIFY(!QFile::exists(path));
    }
    // Nothing may be left in the folder: no half-written file, and no "missing" folder made on the
    // way.
    QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(window.isVisible());
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("buttonSaveChart"))->isEnabled());
    // The same window must still be able to save after two failures, which shows that no state of
    // the failed tries stays behind.
    QVERIFY(window.saveChart(folder.filePath(QStringLiteral("chart.png"))));
}

// Supplies main with a QApplication and runs the class. The include after it brings in the moc
// output, which is needed here because the Q_OBJECT class is declared in a source file and not in
// a header.
QTEST_MAIN(RouteComparisonTest)
#include "routecomparison_test.moc"
