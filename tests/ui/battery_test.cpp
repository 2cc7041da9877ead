/*
 * Drives the battery window as a user would and checks what it shows, how it is laid out and what
 * it confirms. Design positions go through LayoutScale before they are compared, so the checks
 * follow the scale in force instead of fixed pixels. Numbers are compared as the texts on screen.
 * The behaviour tests click radio buttons, read the fields back and press Ok, which delivers a
 * ConfirmedPack through a signal into a list shared by the test object; that list is emptied
 * before each run. A test has to start listening before it presses Ok, or the confirmation goes
 * unrecorded.
 */
#include "ui/windows/batterywindow.h"

#include "model/scenario.h"
#include "ui/desktop/scaling.h"
#include "ui/look/texts.h"
#include "window_helpers.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace vantrelrec;

namespace {

// The composition fields and their percentage labels, top to bottom.
const QStringList cellFieldNames = {"textBoxSteel", "textBoxCu",  "textBoxC",     "textBoxSi", "textBoxSep",
                                    "textBoxEle",   "textBoxSleeve", "textBoxAl", "textBoxCo", "textBoxNi",
                                    "textBoxAlnca", "textBoxMn",  "textBoxLi",    "textBoxTot"};
// Runs parallel to cellFieldNames: the same index means the same material in both lists.
// captionsLineUp() also pairs this list by index with the first fourteen rows of its own table, so
// a reordering here has to be made in all three places.
const QStringList percentageNames = {"labelSteel", "labelCu",    "labelC",  "labelSi", "labelSep",
                                     "labelEle",   "labelSleeve", "labelAl", "labelCo", "labelNi",
                                     "labelAlnca", "labelMn",    "labelLi", "labelTot"};
// The order matters: blocks() and initialTexts() compare these fields with lists written in the
// same order, cells first and total last.
const QStringList moduleFieldNames = {"textBoxmodbatt", "textBoxmodAl",  "textBoxmodplast", "textBoxmodCu",
                                      "textBoxmodSteel", "textBoxmodPCB", "textBoxmodTot"};
// The same kind of list for the pack. The expected values in initialTexts() and the pack lists
// built in blocks_data() follow this order by position.
const QStringList packFieldNames = {"textBoxpackMod",   "textBoxpackAl",  "textBoxpackPlast", "textBoxpackCu",
                                    "textBoxpackSteel", "textBoxpackPCB", "textBoxpackTot"};

// The multiplication sign, given as UTF-8. It has to be defined before the two captions below,
// because constants within one source file are initialised from top to bottom and the captions are
// built from it.
const QString times = QString::fromUtf8("\u00d7");
// The 21 blanks are part of the expected text. They keep a gap between the equals sign and the
// unit, and the output field lies over that gap; captionsLineUp() checks that the field fits
// within it.
const QString zoeCaption = "26 " + times + " module =" + QString(21, ' ') + "g";
const QString egoCaption = "13 " + times + " module =" + QString(21, ' ') + "g";

// Formats the six masses with numberQText, the same conversion used for the other confirmed
// numbers, so that a mismatch in QCOMPARE is reported as readable text and the expected values can
// be written as they are displayed.
QStringList texts(const std::array<double, 6>& values)
{
    QStringList result;
    for (double value : values) {
        result << numberQText(value);
    }
    return result;
}

// Does the same for the pack's own masses, keeping their order, so the result can be compared by
// position with the metal column of okConfirmsTheShownPack_data().
QStringList massTexts(const ConfirmedPack& pack)
{
    QStringList result;
    for (double value : pack.masses) {
        result << numberQText(value);
    }
    return result;
}

// Expected masses outside the cells. The first three entries are the aluminium, steel and copper
// of one module, as the module fields show them: 12, 72 and 43.1. The fourth and fifth are the
// aluminium and steel added once for the pack. With 26 modules the pack adds 40.2 of aluminium and
// no steel.
const QStringList zoeModulePackMasses = {"12", "72", "43.1", "40.2", "0", "0"};
// With 13 modules the module entries stay the same, but the pack adds no aluminium and 52 of steel
// instead.
const QStringList egoModulePackMasses = {"12", "72", "43.1", "0", "52", "0"};

}  // namespace

// Qt Test calls each private slot as a test, except init() and the slots ending in _data. A slot
// X_data() fills the table for X(), which then runs once per row. One object serves the whole run,
// so anything kept in a member outlives a single test.
class BatteryTest : public QObject {
    Q_OBJECT

    // Records what `window` confirms.
    void listen(BatteryWindow& window)
    {
        // The test object is the context of the connection, and the lambda appends to its list.
        // The windows are local to the tests, so the connection ends with the window and nothing
        // has to be disconnected.
        connect(&window, &BatteryWindow::packConfirmed, this, [this](const ConfirmedPack& pack) { confirmed.append(pack); });
    }

    // Packs received through listen(), in the order of arrival. Its size tells how often a window
    // confirmed, so tests check for exactly one entry before they read the first.
    QList<ConfirmedPack> confirmed;

private slots:
    // Qt Test calls this before each test function and again before each data row. Without it, a
    // pack confirmed in one row would still be in the list in the next, and the checks for a size
    // of 1 or for an empty list would fail.
    void init() { confirmed.clear(); }

    void frame();
    void containers_data();
    void containers();
    void containerColours();
    void radioButtons();
    void outputFields();
    void initialTexts();
    void composition_data();
    void composition();
    void blocks_data();
    void blocks();
    void reportOrderDoesNotMatter_data();
    void reportOrderDoesNotMatter();
    void closingWithoutOkConfirmsNothing();
    void okConfirmsTheShownPack_data();
    void okConfirmsTheShownPack();
    void opensOnTheConfirmedPack_data();
    void opensOnTheConfirmedPack();
    void captionsLineUp_data();
    void captionsLineUp();
    // Borrows the two font sizes of captionsLineUp(), so a size added there is tested here as
    // well.
    void groupTitlesClearOfTheirEdges_data() { captionsLineUp_data(); }
    void groupTitlesClearOfTheirEdges();
    void separatorLines();
};

// Checks the window's name, title and scaled size, and then which parts follow a resize.
void BatteryTest::frame()
{
    BatteryWindow window(std::nullopt);
    const LayoutScale scale = LayoutScale::application();
    QCOMPARE(window.objectName(), QStringLiteral("battery"));
    QCOMPARE(window.windowTitle(), QStringLiteral("battery selection and battery pack materials"));
    QCOMPARE(window.size(), scale.size(822, 622));

    // The pack group fills the client area as the window grows; the rest stays.
    window.show();
    // The exposure has to be awaited, since showing a window is asynchronous on many platforms.
    // The geometry checks below should see the layout of a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* pack = window.findChild<QGroupBox*>("groupBoxPack");
    auto* module = window.findChild<QGroupBox*>("groupBoxModule");
    QVERIFY(pack && module);
    QCOMPARE(pack->geometry(), window.rect());
    window.resize(window.width() + 100, window.height() + 50);
    // Retries until the sizes agree or a timeout passes, because the layout may catch up with the
    // resize only once events have been processed. The module group can then be checked at once:
    // it must still have its original design rectangle.
    QTRY_COMPARE(pack->geometry(), window.rect());
    QCOMPARE(module->geometry(), scale.rect(6, 17, 633, 581));
}

// One row per nested group box. The design rectangles are relative to the parent group, not to the
// window: the battery group at (3, 13) inside the module group at (6, 17) begins at (9, 30) in the
// pack group.
void BatteryTest::containers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<bool>("captionRight");
    QTest::newRow("module") << "groupBoxModule" << "groupBoxPack" << "Module material" << QRect(6, 17, 633, 581)
                            << true;
    QTest::newRow("battery") << "groupBoxBattery" << "groupBoxModule" << "Battery material"
                             << QRect(3, 13, 468, 512) << true;
    QTest::newRow("selection") << "groupBox1" << "groupBoxBattery" << "Battery selection" << QRect(6, 19, 154, 139)
                               << false;
}

// Checks the place and nesting of a group and then asks the style where it would draw the caption.
// The alignment flag alone would not show that the style honours it.
void BatteryTest::containers()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, title);
    QFETCH(QRect, design);
    QFETCH(bool, captionRight);
    BatteryWindow window(std::nullopt);
    const LayoutScale scale = LayoutScale::application();
    auto* group = window.findChild<QGroupBox*>(name);
    QVERIFY(group);
    QCOMPARE(group->parentWidget()->objectName(), parent);
    QCOMPARE(group->title(), title);
    QCOMPARE(group->geometry(), scale.rect(design.x(), design.y(), design.width(), design.height()));
    QCOMPARE(bool(group->alignment() & Qt::AlignRight), captionRight);
    // Rebuilds by hand the option a group box gives its style when painting. Text, alignment and
    // visible parts have to be filled in, because the style computes the label's rectangle from
    // them and initFrom() sets only general properties such as size, state and direction.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // A right-aligned caption has to start in the right half of the group and a left-aligned one
    // must not. The next check keeps the caption from running past the right edge.
    QCOMPARE(caption.left() > group->width() / 2, captionRight);
    QVERIFY(caption.right() < group->width());
    // Only the caption moves to the right; the controls keep their places.
    QCOMPARE(group->layoutDirection(), Qt::LeftToRight);
}

// Checks the colours twice: first as the palettes state them, then as pixels of the shown window,
// where a child covering its parent or a style painting over the fill would show.
void BatteryTest::containerColours()
{
    BatteryWindow window(std::nullopt);
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    // Gives an invalid colour when the widget is missing or does not fill its own background. Such
    // a result differs from the valid colours expected below, so one comparison covers a wrong
    // name, a missing fill and a wrong colour.
    const auto background = [&](const char* name) {
        const auto* widget = window.findChild<QWidget*>(name);
        return widget && widget->autoFillBackground() ? widget->palette().color(QPalette::Window) : QColor();
    };
    QCOMPARE(background("groupBoxPack"), QColor(128, 128, 128));
    QCOMPARE(background("groupBoxModule"), QColor(255, 215, 0));
    QCOMPARE(background("groupBoxBattery"), highlight);
    const QColor menuHighlight = background("groupBox1");
    QVERIFY(menuHighlight.isValid());
    // The inner group's colour has no fixed value, since it depends on the system palette. It must
    // be brighter or less saturated than the highlight while keeping the same hue, so it has to be
    // a lighter shade of it.
    QVERIFY(menuHighlight.value() > highlight.value() || menuHighlight.saturation() < highlight.saturation());
    QCOMPARE(menuHighlight.hue(), highlight.hue());

    auto* panel = window.findChild<QWidget*>("panel1");
    QVERIFY(panel);
    // The panel paints no background of its own, so the grey of the pack group shows through
    // around its radio buttons.
    QVERIFY(!panel->autoFillBackground());
    QCOMPARE(panel->geometry(), LayoutScale::application().rect(674, 21, 116, 70));
    QCOMPARE(panel->parentWidget()->objectName(), QStringLiteral("groupBoxPack"));

    // The painted surfaces show these colours; the style may shade the inside
    // of a group box's frame a little.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    const LayoutScale scale = LayoutScale::application();
    // Allows each colour channel to differ by up to 6, for the shading mentioned above. A painted
    // 134 still matches 128, while 135 does not.
    const auto near = [](const QColor& painted, const QColor& colour) {
        return qAbs(painted.red() - colour.red()) <= 6 && qAbs(painted.green() - colour.green()) <= 6 &&
               qAbs(painted.blue() - colour.blue()) <= 6;
    };
    // The four points are in window design units and each lies where one surface is uncovered. The
    // module group ends at x = 6 + 633 = 639, so 800 hits the pack. The battery group ends at 6 +
    // 3 + 468 = 477, so 600 hits the module. The selection group ends at y = 17 + 13 + 19 + 139 =
    // 188, so (100, 400) hits the battery group and (155, 100) the selection group.
    QVERIFY(near(image.pixelColor(scale.point(800, 500)), QColor(128, 128, 128)));
    QVERIFY(near(image.pixelColor(scale.point(600, 500)), QColor(255, 215, 0)));
    QVERIFY(near(image.pixelColor(scale.point(100, 400)), highlight));
    QVERIFY(near(image.pixelColor(scale.point(155, 100)), menuHighlight));
}

// Checks texts, positions and the initial choice of both sets of radio buttons, then that choosing
// in one set leaves the other alone.
void BatteryTest::radioButtons()
{
    BatteryWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const LayoutScale scale = LayoutScale::application();
    const QStringList cells = {"LG INR21700 M50", "Samsung INR21700 48G", "Samsung INR21700 50E",
                               "Sony 21700 52EM", "Sony 21700 50EL"};
    // Button names count from 1 while the list counts from 0. The buttons stand 23 design units
    // apart, so the third one, radioButton3, is expected at y = 19 + 23 * 2 = 65. Only the first
    // is checked at the start.
    for (int i = 0; i < cells.size(); ++i) {
        auto* button = window.findChild<QRadioButton*>(QStringLiteral("radioButton%1").arg(i + 1));
        QVERIFY(button);
        QCOMPARE(button->text(), cells[i]);
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("groupBox1"));
        QCOMPARE(button->pos(), scale.point(6, 19 + 23 * i));
        QCOMPARE(button->isChecked(), i == 0);
    }
    auto* zoe = window.findChild<QRadioButton*>("radioButton6");
    auto* ego = window.findChild<QRadioButton*>("radioButton7");
    QVERIFY(zoe && ego);
    QCOMPARE(zoe->text(), QStringLiteral("Renault ZOE"));
    QCOMPARE(ego->text(), QStringLiteral("e. GO."));
    QCOMPARE(zoe->pos(), scale.point(10, 9));
    QCOMPARE(ego->pos(), scale.point(10, 37));
    QVERIFY(zoe->isChecked());

    auto* ok = window.findChild<QPushButton*>("button1");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QCOMPARE(ok->parentWidget()->objectName(), QStringLiteral("groupBoxPack"));
    QCOMPARE(ok->geometry(), scale.rect(741, 593, 75, 23));

    // Cells and configurations are chosen apart from each other.
    click(window, "radioButton7");
    click(window, "radioButton4");
    QVERIFY(ego->isChecked());
    QVERIFY(!zoe->isChecked());
    QVERIFY(window.findChild<QRadioButton*>("radioButton4")->isChecked());
    QVERIFY(!window.findChild<QRadioButton*>("radioButton1")->isChecked());
    // Clicks the button that is already checked. A radio button in an exclusive set must stay
    // checked then; otherwise the set would be left without a choice.
    click(window, "radioButton4");
    QVERIFY(window.findChild<QRadioButton*>("radioButton4")->isChecked());
}

void BatteryTest::outputFields()
{
    BatteryWindow window(std::nullopt);
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    // The number is the sum of the three name lists: 14 cell fields, 7 module fields and 7 pack
    // fields. The search covers all descendants of the window, so a further line edit anywhere in
    // it makes this fail.
    QCOMPARE(fields.size(), 28);
    for (const QLineEdit* field : fields) {
        // The fields are read-only but not disabled, so their text can still be selected and
        // copied. Click focus keeps them out of the Tab order.
        QVERIFY2(field->isEnabled() && field->isReadOnly(), qPrintable(field->objectName()));
        QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
        QVERIFY(!field->hasFrame());
        QVERIFY(field->alignment() & Qt::AlignRight);
    }
    const LayoutScale scale = LayoutScale::application();
    // Two field widths are in use: 60 design units for the fields named here and 58 for those
    // sampled in the next loop.
    for (const char* name : {"textBoxC", "textBoxSi", "textBoxCo", "textBoxNi", "textBoxAlnca", "textBoxMn",
                                "textBoxLi"}) {
        QCOMPARE(window.findChild<QLineEdit*>(name)->size(), scale.size(60, 20));
    }
    for (const char* name : {"textBoxSteel", "textBoxTot", "textBoxmodbatt", "textBoxpackTot"}) {
        QCOMPARE(window.findChild<QLineEdit*>(name)->size(), scale.size(58, 20));
    }
    QCOMPARE(window.findChild<QLineEdit*>("textBoxmodTot")->pos(), scale.point(550, 268));
    QCOMPARE(window.findChild<QLineEdit*>("textBoxpackMod")->pos(), scale.point(719, 110));
    QCOMPARE(window.findChild<QLineEdit*>("textBoxpackTot")->parentWidget()->objectName(),
             QStringLiteral("groupBoxPack"));
    QCOMPARE(window.findChild<QLineEdit*>("textBoxmodTot")->parentWidget()->objectName(),
             QStringLiteral("groupBoxModule"));
    QCOMPARE(window.findChild<QLineEdit*>("textBoxTot")->parentWidget()->objectName(),
             QStringLiteral("groupBoxBattery"));

    const QStringList groupCaptions = {"Housing", "Anode", "Plastic", "Cathode"};
    QCOMPARE(shownTexts(window, QStringList{"label16", "label6", "label5", "label17"}), groupCaptions);
    QCOMPARE(window.findChild<QLabel*>("label17")->pos(), scale.point(185, 353));
}

// Checks what a window opened without a confirmed pack shows, which is the first cell in the
// configuration with 26 modules.
void BatteryTest::initialTexts()
{
    BatteryWindow window(std::nullopt);
    QCOMPARE(shownTexts(window, cellFieldNames),
             QStringList({"11.4", "5.7", "12.6", "1.4", "1.5", "9.2", "0", "2.5", "0.569", "12.379", "0", "1.256",
                          "1.699", "68.4"}));
    // Each percentage is the material's share of the cell total, cut after one decimal and not
    // rounded: 11.4 / 68.4 is 16.66..., shown as 16.6. A trailing zero is dropped, so 1.4 / 68.4 =
    // 2.04... appears as 2.
    QCOMPARE(shownTexts(window, percentageNames),
             QStringList({"(16.6 wt.%)", "(8.3 wt.%)", "(18.4 wt.%)", "(2 wt.%)", "(2.1 wt.%)", "(13.4 wt.%)",
                          "(0 wt.%)", "(3.6 wt.%)", "(0.8 wt.%)", "(18 wt.%)", "(0 wt.%)", "(1.8 wt.%)",
                          "(2.4 wt.%)", "(100 wt.%)"}));
    // The first value is 98 cells of 68.4, which is 6703.2. Adding the other five materials, 820.1
    // together, gives the total of 7523.3.
    QCOMPARE(shownTexts(window, moduleFieldNames),
             QStringList({"6703.2", "12", "270", "43.1", "72", "423", "7523.3"}));
    // The first value is 26 * 6703.2 = 174283.2, where 6703.2 is the mass of the cells in one
    // module. The total adds the pack's own 40.2 and 5, giving 174328.4.
    QCOMPARE(shownTexts(window, packFieldNames),
             QStringList({"174283.2", "40.2", "5", "0", "0", "0", "174328.4"}));
    QCOMPARE(shownText(window, "label32"), zoeCaption);
    QCOMPARE(shownText(window, "label1"), "Steel housing" + QString(23, ' ') + "g");
    QCOMPARE(shownText(window, "label18"), "98" + times + " battery =" + QString(21, ' ') + "g");
    QCOMPARE(shownText(window, "label26"), "Total weight =" + QString(21, ' ') + "g");
}

void BatteryTest::composition_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("percentages");

    // Expected texts for each cell, in the order of cellFieldNames and percentageNames. The total
    // is a figure of its own and not the sum of the rows: for the first cell the materials listed
    // add up to 60.203, the total is 68.4. A small material can be present and still show a share
    // of 0: 0.066 / 66.7 is 0.098..., which is cut to 0.
    const struct {
        const char* name;
        const char* button;
        QStringList fields;
        QStringList percentages;
    } cells[] = {
        {"LG INR21700 M50", "radioButton1",
         {"11.4", "5.7", "12.6", "1.4", "1.5", "9.2", "0", "2.5", "0.569", "12.379", "0", "1.256", "1.699", "68.4"},
         {"(16.6 wt.%)", "(8.3 wt.%)", "(18.4 wt.%)", "(2 wt.%)", "(2.1 wt.%)", "(13.4 wt.%)", "(0 wt.%)",
          "(3.6 wt.%)", "(0.8 wt.%)", "(18 wt.%)", "(0 wt.%)", "(1.8 wt.%)", "(2.4 wt.%)", "(100 wt.%)"}},
        {"Samsung INR21700 48G", "radioButton2",
         {"12.2", "6.3", "12.06", "1.34", "1.3", "8.1", "0.6", "2.4", "0.754", "12.645", "0.066", "0", "1.764",
          "66.7"},
         {"(18.2 wt.%)", "(9.4 wt.%)", "(18 wt.%)", "(2 wt.%)", "(1.9 wt.%)", "(12.1 wt.%)", "(0.8 wt.%)",
          "(3.5 wt.%)", "(1.1 wt.%)", "(18.9 wt.%)", "(0 wt.%)", "(0 wt.%)", "(2.6 wt.%)", "(100 wt.%)"}},
        {"Samsung INR21700 50E", "radioButton3",
         {"12.9", "5.9", "12.15", "1.35", "1.7", "8.5", "0", "2.2", "0.951", "12.871", "0.211", "0", "1.812",
          "68.9"},
         {"(18.7 wt.%)", "(8.5 wt.%)", "(17.6 wt.%)", "(1.9 wt.%)", "(2.4 wt.%)", "(12.3 wt.%)", "(0 wt.%)",
          "(3.1 wt.%)", "(1.3 wt.%)", "(18.6 wt.%)", "(0.3 wt.%)", "(0 wt.%)", "(2.6 wt.%)", "(100 wt.%)"}},
        {"Sony 21700 52EM", "radioButton4",
         {"11.1", "5.9", "11.52", "1.28", "1.4", "9.2", "0.5", "2.3", "0.29", "14.124", "0.209", "0", "1.796",
          "67.4"},
         {"(16.4 wt.%)", "(8.7 wt.%)", "(17 wt.%)", "(1.8 wt.%)", "(2 wt.%)", "(13.6 wt.%)", "(0.7 wt.%)",
          "(3.4 wt.%)", "(0.4 wt.%)", "(20.9 wt.%)", "(0.3 wt.%)", "(0 wt.%)", "(2.6 wt.%)", "(100 wt.%)"}},
        {"Sony 21700 50EL", "radioButton5",
         {"11.5", "6.2", "14.7", "0", "1.3", "8.2", "0", "2.4", "0.577", "12.387", "0", "1.414", "1.786", "68.7"},
         {"(16.7 wt.%)", "(9 wt.%)", "(21.3 wt.%)", "(0 wt.%)", "(1.8 wt.%)", "(11.9 wt.%)", "(0 wt.%)",
          "(3.4 wt.%)", "(0.8 wt.%)", "(18 wt.%)", "(0 wt.%)", "(2 wt.%)", "(2.5 wt.%)", "(100 wt.%)"}},
    };
    // Crosses the five cells with both configurations, ten rows in all. Both rows of a cell expect
    // the same texts, because the composition of a cell does not depend on the pack it goes into.
    for (const auto& cell : cells) {
        for (const char* configuration : {"radioButton6", "radioButton7"}) {
            QTest::addRow("%s, %s", cell.name, configuration)
                << cell.button << configuration << cell.fields << cell.percentages;
        }
    }
}

// Clicks the configuration first and the cell second, so the cell's click must refresh the
// composition whichever configuration is in force.
void BatteryTest::composition()
{
    QFETCH(QString, cell);
    QFETCH(QString, configuration);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, percentages);
    BatteryWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    click(window, configuration);
    click(window, cell);
    QCOMPARE(shownTexts(window, cellFieldNames), fields);
    QCOMPARE(shownTexts(window, percentageNames), percentages);
}

// Lists click sequences together with the module, caption and pack texts they must end in. The
// order of clicks varies because the result has to depend on the final choice only.
void BatteryTest::blocks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("moduleCells");
    QTest::addColumn<QString>("moduleTotal");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("pack");
    QTest::addColumn<QStringList>("modulePackMasses");

    // Builds the seven pack texts in the order of packFieldNames. Only the first and the last
    // depend on the cell; the five between them belong to the configuration.
    const auto pack = [](const char* modules, const char* total, bool zoe) {
        return zoe ? QStringList{modules, "40.2", "5", "0", "0", "0", total}
                   : QStringList{modules, "0", "4.6", "0", "52", "0", total};
    };
    // The module total is the cells' mass plus 820.1 for each cell type, and the pack values
    // follow from 26 or 13 times the cells' mass. For radioButton2: 98 * 66.7 = 6536.6, the module
    // total is 7356.7, 13 modules give 84975.8, and with 4.6 and 52 added the pack total is
    // 85032.4.
    const struct {
        const char* name;
        const char* button;
        const char* moduleCells;
        const char* moduleTotal;
        const char* zoeModules;
        const char* zoeTotal;
        const char* egoModules;
        const char* egoTotal;
    } cells[] = {
        {"LG", "radioButton1", "6703.2", "7523.3", "174283.2", "174328.4", "87141.6", "87198.2"},
        {"Samsung 48G", "radioButton2", "6536.6", "7356.7", "169951.6", "169996.8", "84975.8", "85032.4"},
        {"Samsung 50E", "radioButton3", "6752.2", "7572.3", "175557.2", "175602.4", "87778.6", "87835.2"},
        {"Sony 52EM", "radioButton4", "6605.2", "7425.3", "171735.2", "171780.4", "85867.6", "85924.2"},
        {"Sony 50EL", "radioButton5", "6732.6", "7552.7", "175047.6", "175092.8", "87523.8", "87580.4"},
    };
    for (const auto& cell : cells) {
        QTest::addRow("%s, Renault ZOE", cell.name)
            << QStringList{cell.button} << cell.moduleCells << cell.moduleTotal << zoeCaption
            << pack(cell.zoeModules, cell.zoeTotal, true) << zoeModulePackMasses;
        // A change of cell keeps the configuration chosen before it.
        QTest::addRow("%s after e. GO.", cell.name)
            << QStringList{"radioButton7", cell.button} << cell.moduleCells << cell.moduleTotal << egoCaption
            << pack(cell.egoModules, cell.egoTotal, false) << egoModulePackMasses;
        // The same final state as the row before, reached by choosing the cell first, so the click
        // on the configuration has to recompute the pack from the cell already chosen.
        QTest::addRow("%s, then e. GO.", cell.name)
            << QStringList{cell.button, "radioButton7"} << cell.moduleCells << cell.moduleTotal << egoCaption
            << pack(cell.egoModules, cell.egoTotal, false) << egoModulePackMasses;
    }
    // Returning to the start must restore the opening values, which would fail if a click added to
    // the figures shown instead of replacing them.
    QTest::newRow("e. GO. and back") << QStringList{"radioButton7", "radioButton6"} << "6703.2" << "7523.3"
                                     << zoeCaption << pack("174283.2", "174328.4", true) << zoeModulePackMasses;
    QTest::newRow("another cell and back") << QStringList{"radioButton3", "radioButton1"} << "6703.2" << "7523.3"
                                           << zoeCaption << pack("174283.2", "174328.4", true) << zoeModulePackMasses;
}

// Plays the clicks of the row, compares the module and pack texts, and presses Ok last to compare
// the confirmed masses with the same row.
void BatteryTest::blocks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, moduleCells);
    QFETCH(QString, moduleTotal);
    QFETCH(QString, caption);
    QFETCH(QStringList, pack);
    QFETCH(QStringList, modulePackMasses);
    BatteryWindow window(std::nullopt);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString& name : clicks) {
        click(window, name);
    }
    // Only the cells' mass and the total come from the row. The five materials between them are
    // fixed, so they must come out the same for each cell and configuration.
    QCOMPARE(shownTexts(window, moduleFieldNames),
             QStringList({moduleCells, "12", "270", "43.1", "72", "423", moduleTotal}));
    QCOMPARE(shownText(window, "label32"), caption);
    QCOMPARE(shownTexts(window, packFieldNames), pack);
    // The confirmed pack carries the module and pack-level masses of the
    // configuration shown.
    click(window, "button1");
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(texts(confirmed.first().modulePackMasses), modulePackMasses);
}

// Two kinds of change, of the cell and of the configuration, each with both orders of the buttons'
// reports. The two rows of a change expect identical results.
void BatteryTest::reportOrderDoesNotMatter_data()
{
    QTest::addColumn<QString>("losing");
    QTest::addColumn<QString>("gaining");
    QTest::addColumn<bool>("losingFirst");
    QTest::addColumn<QString>("cellTotal");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("packTotal");
    QTest::addColumn<QStringList>("modulePackMasses");
    for (bool losingFirst : {true, false}) {
        const char* order = losingFirst ? "losing button first" : "gaining button first";
        QTest::addRow("cell, %s", order) << "radioButton1" << "radioButton3" << losingFirst << "68.9" << zoeCaption
                                         << "175602.4" << zoeModulePackMasses;
        QTest::addRow("configuration, %s", order) << "radioButton6" << "radioButton7" << losingFirst << "68.4"
                                                  << egoCaption << "87198.2" << egoModulePackMasses;
    }
}

// A change of choice makes two radio buttons emit toggled(), one with false and one with true. The
// window must end in the same state whichever arrives first, so the test holds back the real
// signals and sends them itself in a chosen order.
void BatteryTest::reportOrderDoesNotMatter()
{
    QFETCH(QString, losing);
    QFETCH(QString, gaining);
    QFETCH(bool, losingFirst);
    QFETCH(QString, cellTotal);
    QFETCH(QString, caption);
    QFETCH(QString, packTotal);
    QFETCH(QStringList, modulePackMasses);
    BatteryWindow window(std::nullopt);
    auto* lost = window.findChild<QRadioButton*>(losing);
    auto* gained = window.findChild<QRadioButton*>(gaining);
    QVERIFY(lost && gained);
    // The choice changes first; then both buttons report it, in the order
    // under test.
    {
        // Blocks both buttons' signals while the choice changes. The exclusive set still unchecks
        // the other button, which is checked right after the block. The blockers must be gone
        // before the signals are emitted by hand, or those would be swallowed too; the braces end
        // their lifetime in time.
        const QSignalBlocker quietLost(lost);
        const QSignalBlocker quietGained(gained);
        gained->setChecked(true);
    }
    QVERIFY(!lost->isChecked());
    if (losingFirst) {
        emit lost->toggled(false);
        emit gained->toggled(true);
    } else {
        emit gained->toggled(true);
        emit lost->toggled(false);
    }
    QCOMPARE(shownText(window, "textBoxTot"), cellTotal);
    QCOMPARE(shownText(window, "label32"), caption);
    QCOMPARE(shownText(window, "textBoxpackTot"), packTotal);
    listen(window);
    // Uses the button's own click(), which needs no visible window; this test does not show one.
    // The confirmed pack must agree with the texts, so the reports have to update the stored
    // choice as well as the display.
    window.findChild<QPushButton*>(QStringLiteral("button1"))->click();
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(texts(confirmed.first().modulePackMasses), modulePackMasses);
}

// What the window shows stays its own until "Ok": choosing and closing
// confirms nothing.
void BatteryTest::closingWithoutOkConfirmsNothing()
{
    // Starts from an already confirmed pack and then changes both the cell and the configuration,
    // so that the window holds something different that closing could wrongly report.
    BatteryWindow window(confirmPack(0, 0));
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    click(window, "radioButton2");
    click(window, "radioButton7");
    window.close();
    QVERIFY(!window.isVisible());
    QVERIFY(confirmed.isEmpty());
}

// The clicks, the expected zero-based indexes and the masses the confirmed pack must carry. The
// indexes follow the buttons: radioButton1 to radioButton5 are cells 0 to 4, radioButton6 and
// radioButton7 are configurations 0 and 1.
void BatteryTest::okConfirmsTheShownPack_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QStringList>("metal");
    QTest::addColumn<QString>("battotal");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("modulePackMasses");

    // No clicks, so Ok confirms the opening choice. Cell materials are scaled by 98 * 26 = 2548
    // cells: steel is 11.4 * 2548 = 29047.2. The last three masses combine modules and pack:
    // aluminium is 26 * 12 + 40.2 = 352.2, steel 26 * 72 = 1872 and copper 26 * 43.1 = 1120.6.
    QTest::newRow("LG, Renault ZOE") << QStringList{} << 0 << 0
                                     << QStringList{"29047.2", "0", "14523.6", "6370", "4329.052", "1449.812",
                                                    "31541.692", "3200.288", "0", "0", "32104.8", "3567.2", "0",
                                                    "352.2", "1872", "1120.6"}
                                     << "174283.2" << "174328.4" << zoeModulePackMasses;
    // With 13 modules there are 98 * 13 = 1274 cells, so the cell materials are halved. The last
    // three are not simply half: aluminium is 13 * 12 = 156 with nothing added, and steel is 13 *
    // 72 + 52 = 988.
    QTest::newRow("LG, e. GO.") << QStringList{"radioButton7"} << 0 << 1
                                << QStringList{"14523.6", "0", "7261.8", "3185", "2164.526", "724.906", "15770.846",
                                               "1600.144", "0", "0", "16052.4", "1783.6", "0", "156", "988", "560.3"}
                                << "87141.6" << "87198.2" << egoModulePackMasses;
    // This cell has no manganese but some aluminium in the cathode, so the eighth mass is 0 and
    // the ninth is 0.066 * 2548 = 168.168. The first cell has it the other way round, so mixing up
    // the two positions would be noticed.
    QTest::newRow("Samsung 48G, Renault ZOE")
        << QStringList{"radioButton2"} << 1 << 0
        << QStringList{"31085.6", "0", "16052.4", "6115.2", "4494.672", "1921.192", "32219.46", "0", "168.168", "0",
                       "30728.88", "3414.32", "0", "352.2", "1872", "1120.6"}
        << "169951.6" << "169996.8" << zoeModulePackMasses;
    // Chooses the configuration before the cell, and a cell without silicon, so the twelfth mass
    // has to be 0.
    QTest::newRow("e. GO., then Sony 50EL")
        << QStringList{"radioButton7", "radioButton5"} << 4 << 1
        << QStringList{"14651", "0", "7898.8", "3057.6", "2275.364", "735.098", "15781.038", "1801.436", "0", "0",
                       "18727.8", "0", "0", "156", "988", "560.3"}
        << "87523.8" << "87580.4" << egoModulePackMasses;
    QTest::newRow("Samsung 48G, e. GO.")
        << QStringList{"radioButton2", "radioButton7"} << 1 << 1
        << QStringList{"15542.8", "0", "8026.2", "3057.6", "2247.336", "960.596", "16109.73", "0", "84.084", "0",
                       "15364.44", "1707.16", "0", "156", "988", "560.3"}
        << "84975.8" << "85032.4" << egoModulePackMasses;
}

void BatteryTest::okConfirmsTheShownPack()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, cell);
    QFETCH(int, configuration);
    QFETCH(QStringList, metal);
    QFETCH(QString, battotal);
    QFETCH(QString, total);
    QFETCH(QStringList, modulePackMasses);

    BatteryWindow window(std::nullopt);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString& name : clicks) {
        click(window, name);
    }
    // The clicks on radio buttons alone must not confirm anything. After Ok the window has to be
    // hidden and exactly one pack recorded.
    QVERIFY(confirmed.isEmpty());
    click(window, "button1");
    QVERIFY(!window.isVisible());
    QCOMPARE(confirmed.size(), 1);
    const ConfirmedPack& pack = confirmed.first();
    // QCOMPARE needs the same type on both sides, so the int from the table is converted to the
    // type of the index.
    QCOMPARE(pack.cell, std::size_t(cell));
    QCOMPARE(pack.configuration, std::size_t(configuration));
    QCOMPARE(massTexts(pack), metal);
    QCOMPARE(numberQText(pack.cellsMass), battotal);
    QCOMPARE(numberQText(pack.packMass), total);
    QCOMPARE(texts(pack.modulePackMasses), modulePackMasses);
}

// A sample of cells and configurations that includes the first and the last cell, with totals that
// identify the pair: 66.7 belongs to cell 1, and 85032.4 to that cell in 13 modules.
void BatteryTest::opensOnTheConfirmedPack_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QString>("cellTotal");
    QTest::addColumn<QString>("packTotal");
    QTest::newRow("LG, Renault ZOE") << 0 << 0 << "68.4" << "174328.4";
    QTest::newRow("Samsung 48G, e. GO.") << 1 << 1 << "66.7" << "85032.4";
    QTest::newRow("Sony 50EL, e. GO.") << 4 << 1 << "68.7" << "87580.4";
}

// The window opens on the confirmed cell and configuration, so that "Ok"
// confirms the same pack again.
void BatteryTest::opensOnTheConfirmedPack()
{
    QFETCH(int, cell);
    QFETCH(int, configuration);
    QFETCH(QString, cellTotal);
    QFETCH(QString, packTotal);
    const ConfirmedPack pack = confirmPack(std::size_t(cell), std::size_t(configuration));
    BatteryWindow window(pack);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The indexes in the pack start at 0 and the button names at 1, so cell 4 has to check
    // radioButton5.
    const QString cellButton = QStringLiteral("radioButton%1").arg(cell + 1);
    QVERIFY(window.findChild<QRadioButton*>(cellButton)->isChecked());
    QVERIFY(window.findChild<QRadioButton*>(configuration == 0 ? "radioButton6" : "radioButton7")->isChecked());
    QCOMPARE(shownText(window, "textBoxTot"), cellTotal);
    QCOMPARE(shownText(window, "textBoxpackTot"), packTotal);
    QCOMPARE(shownText(window, "label32"), configuration == 0 ? zoeCaption : egoCaption);
    click(window, "button1");
    // Compares whole packs with their own equality and the list as a whole, so a second
    // confirmation would fail here just as a changed mass would.
    QCOMPARE(confirmed, QList<ConfirmedPack>{pack});
}

// The larger font makes the captions wider, so an alignment that works only at the default size
// fails in the second row.
void BatteryTest::captionsLineUp_data()
{
    QTest::addColumn<double>("fontFactor");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("font one and a half times larger") << 1.5;
}

// Checks that captions end at fixed right edges, that each field sits over the blanks of its
// caption, and that the percentages follow on the same lines.
void BatteryTest::captionsLineUp()
{
    QFETCH(double, fontFactor);
    // Has to come before the window and the scale, so that both are made with the font under test.
    // The named object stays alive until the test ends.
    const ScaledApplicationFont scaledFont(fontFactor);

    BatteryWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const LayoutScale scale = LayoutScale::application();
    // One row per caption: its text before the blanks, the number of blanks, its design position
    // and the field lying over it. Positions are relative to the parent group. The first fourteen
    // rows must stay in the order of percentageNames, which the second loop relies on.
    const struct {
        const char* caption;
        const char* name;
        int blanks;
        int designY;
        int designRight;
        const char* field;
    } rows[] = {
        {"label1", "Steel housing", 23, 35, 399, "textBoxSteel"},
        {"label2", "Cu foils", 23, 71, 399, "textBoxCu"},
        {"label14", "Carbon", 23, 102, 399, "textBoxC"},
        {"label13", "Silicon", 23, 133, 399, "textBoxSi"},
        {"label4", "Separator", 23, 178, 399, "textBoxSep"},
        {"label7", "Electrolyte", 23, 210, 399, "textBoxEle"},
        {"label19", "Sleeve", 23, 242, 399, "textBoxSleeve"},
        {"label3", "Al foils", 23, 293, 399, "textBoxAl"},
        {"label8", "Cobalt", 23, 321, 399, "textBoxCo"},
        {"label9", "Nickel", 23, 349, 399, "textBoxNi"},
        {"label10", "Aluminum (NCA)", 23, 377, 399, "textBoxAlnca"},
        {"label11", "Manganese", 23, 405, 399, "textBoxMn"},
        {"label12", "Lithium", 23, 433, 399, "textBoxLi"},
        {"label15", "Total", 23, 476, 399, "textBoxTot"},
        {"label18", "98\u00d7 battery =", 21, 44, 621, "textBoxmodbatt"},
        {"label20", "Aluminum =", 21, 82, 621, "textBoxmodAl"},
        {"label21", "Plastic =", 21, 120, 621, "textBoxmodplast"},
        {"label22", "Copper =", 21, 158, 621, "textBoxmodCu"},
        {"label23", "Steel =", 21, 196, 621, "textBoxmodSteel"},
        {"label24", "PCB =", 21, 234, 621, "textBoxmodPCB"},
        {"label25", "Total weight =", 21, 272, 621, "textBoxmodTot"},
        {"label32", "26 \u00d7 module =", 21, 114, 789, "textBoxpackMod"},
        {"label31", "Aluminum =", 21, 152, 790, "textBoxpackAl"},
        {"label30", "Plastic =", 21, 190, 790, "textBoxpackPlast"},
        {"label29", "Copper =", 21, 228, 790, "textBoxpackCu"},
        {"label28", "Steel =", 21, 266, 790, "textBoxpackSteel"},
        {"label27", "PCB =", 21, 304, 790, "textBoxpackPCB"},
        {"label26", "Total weight =", 21, 342, 790, "textBoxpackTot"},
    };
    for (const auto& row : rows) {
        const QString context = QString::fromLatin1(row.caption);
        const auto* caption = window.findChild<QLabel*>(row.caption);
        const auto* field = window.findChild<QLineEdit*>(row.field);
        QVERIFY2(caption && field, qPrintable(context));
        QCOMPARE(caption->parentWidget(), field->parentWidget());
        // The captions are placed by their right edge, so the units line up although the texts
        // differ in length. The width must equal the size hint: a wider label would still end in
        // the right place, but its text would not.
        QCOMPARE(caption->x() + caption->width(), scale.x(row.designRight));
        QCOMPARE(caption->y(), scale.y(row.designY));
        // The fields start 4 design units above their captions: the steel field is expected at 35
        // - 4 = 31.
        QCOMPARE(field->y(), scale.y(row.designY - 4));
        QCOMPARE(caption->width(), caption->sizeHint().width());

        // The field covers the blanks, not the name or the unit.
        const QString name = QString::fromUtf8(row.name);
        const QFontMetrics metrics(caption->font());
        const int textLeft = caption->x() + caption->contentsRect().left();
        // The field may begin no earlier than where the name ends and must end before the blanks
        // do. Both limits are measured with the caption's own font, starting from where the
        // label's contents begin.
        QVERIFY2(field->x() >= textLeft + metrics.horizontalAdvance(name), qPrintable(context));
        QVERIFY2(field->x() + field->width() <= textLeft + metrics.horizontalAdvance(name + QString(row.blanks, ' ')),
                 qPrintable(context));
        // Caption and field overlap and share a parent, so the stacking order decides which is
        // seen. The topmost child at the field's centre has to be the field itself.
        QCOMPARE(field->parentWidget()->childAt(field->geometry().center()), field);
    }
    // Pairs each percentage with the caption of the same index. It starts at x = 398, right where
    // the captions end, and shares their y, so unit and percentage read as one line.
    for (int i = 0; i < percentageNames.size(); ++i) {
        const auto* percentage = window.findChild<QLabel*>(percentageNames[i]);
        const auto* caption = window.findChild<QLabel*>(rows[i].caption);
        QVERIFY(percentage && caption);
        QCOMPARE(percentage->x(), scale.x(398));
        QCOMPARE(percentage->y(), caption->y());
        QCOMPARE(percentage->width(), percentage->sizeHint().width());
    }

    // The caption of e. GO. ends where that of Renault ZOE did.
    click(window, "radioButton7");
    const auto* label32 = window.findChild<QLabel*>("label32");
    QCOMPARE(label32->x() + label32->width(), scale.x(789));
}

// Samples single pixels of the battery group to check where the black lines run and where they
// stop: four horizontal ones and a vertical one at x = 235.
void BatteryTest::separatorLines()
{
    BatteryWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* group = window.findChild<QGroupBox*>("groupBoxBattery");
    QVERIFY(group);
    const QImage image = group->grab().toImage();
    // The sample points below are design units within the battery group. The transform turns them
    // into positions in the grabbed image, rounded to whole pixels.
    const QTransform toPixels = LayoutScale::application().transform();
    const auto at = [&](double x, double y) { return image.pixelColor(toPixels.map(QPointF(x, y)).toPoint()); };
    const QColor black(0, 0, 0);
    // The surface between the lines, as the style paints it inside the frame.
    const QColor background = at(175, 300);
    QVERIFY(background != black);
    // Each line is 5 pixels wide about its axis.
    for (double y : {60.0, 160.0, 270.0, 455.0}) {
        // The first three samples lie on the line, near its left end, further along and near its
        // right end. The two at 5 units above and below must miss it, since it reaches 2.5 to
        // either side. The last two lie beyond the ends, which bounds the line between 166 and
        // 464.
        QCOMPARE(at(172, y), black);
        QCOMPARE(at(200, y - 1), black);
        QCOMPARE(at(458, y + 1), black);
        QCOMPARE(at(200, y - 5), background);
        QCOMPARE(at(200, y + 5), background);
        QCOMPARE(at(464, y), background);
        QCOMPARE(at(166, y), background);
    }
    // The vertical line is sampled near its top, its middle and its bottom. At 233 and 237, 2
    // units off the axis, it must still be black; at 230 and 240, 5 units off, it must not. It
    // also has to end before y = 505.
    QCOMPARE(at(235, 22), black);
    QCOMPARE(at(233, 250), black);
    QCOMPARE(at(237, 498), black);
    QCOMPARE(at(235, 505), background);
    QCOMPARE(at(230, 250), background);
    QCOMPARE(at(240, 250), background);
}

// Each group's title is drawn clear of the side it is aligned to: of its
// frame's corner, and for the pack group of the window's edge.
void BatteryTest::groupTitlesClearOfTheirEdges()
{
    QFETCH(double, fontFactor);
    // Set before the window is made, so that the titles are drawn and measured in the font under
    // test.
    const ScaledApplicationFont scaledFont(fontFactor);

    BatteryWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char* name : {"groupBoxPack", "groupBoxModule", "groupBoxBattery", "groupBox1"}) {
        auto* group = window.findChild<QGroupBox*>(QString::fromLatin1(name));
        QVERIFY(group);
        // Grabs the group by itself, so pixel columns count from the group's own left edge and can
        // be compared with its width directly.
        const QImage image = group->grab().toImage();
        const QRgb background = group->palette().color(group->backgroundRole()).rgb();
        const QFontMetrics metrics(group->font());
        // The upper half of the title's letters, above where the frame's
        // sides begin: only the title's ink differs from the surface there.
        int left = image.width();
        // Starts with an empty range: left beyond the last column and right before the first. Any
        // title pixel narrows left and raises right, so a right still at -1 afterwards means that
        // no title was found, which is checked before the gap is used.
        int right = -1;
        for (int y = 1; y < metrics.ascent() / 2; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Counts a pixel as ink when its grey value is more than 60 below that of the
                // surface. Slight shading by the style and the faint edges of smoothed letters do
                // not count.
                if (qGray(image.pixel(x, y)) < qGray(background) - 60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(right >= 0, name);
        // The required distance grows with the font: a font 18 pixels high asks for at least 6.
        const int minimum = metrics.height() / 3;
        const bool rightAligned = group->alignment() & Qt::AlignRight;
        // Measures on the side the title is aligned to. In an image 400 pixels wide with the last
        // ink in column 387, the gap on the right is 400 - 1 - 387 = 12 pixels; on the left, the
        // first inked column is itself the gap.
        const int gap = rightAligned ? image.width() - 1 - right : left;
        QVERIFY2(gap >= minimum, qPrintable(QStringLiteral("%1: title %2 px from its side, less than %3")
                                                .arg(QString::fromLatin1(name))
                                                .arg(gap)
                                                .arg(minimum)));
    }
}

// Supplies main() with the application object that widgets need and runs the tests. Because the
// class with Q_OBJECT is defined in a source file, its generated meta-object code has to be
// included after it, as the last line does; without that the program would not link.
QTEST_MAIN(BatteryTest)

#include "battery_test.moc"
