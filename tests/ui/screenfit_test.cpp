// Runs on a configured 1366 × 768 laptop screen (see CMakeLists.txt), at the
// desktop's font and at one and a half times its size, in the default and a
// dark palette.

#include "ui/mainui.h"
#include "ui/readability.h"
#include "ui/scaling.h"
#include "ui/startup.h"
#include "window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace vantrelrec;

namespace {

// A dark desktop palette; its greyed text on the greyed field is 3 : 1.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(53, 53, 53));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

// Opens `name` the way the user does: from the main menu, the flow window
// from a results window.
QWidget* open(mainui& menu, const QString& name)
{
    static const QHash<QString, const char*> menuButtons = {
        {QStringLiteral("battery"), "button1"}, {QStringLiteral("process"), "button2"},
        {QStringLiteral("result"), "button3"},  {QStringLiteral("guide"), "button4"},
        {QStringLiteral("About"), "button5"},   {QStringLiteral("materflow"), "button3"},
    };
    click(menu, QString::fromLatin1(menuButtons.value(name)));
    QWidget* window = menu.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (name == QStringLiteral("materflow")) {
        QWidget* results = menu.findChild<QWidget*>(QStringLiteral("result"), Qt::FindDirectChildrenOnly);
        click(*results, QStringLiteral("btn_materflow"));
        window = results->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    }
    const bool ready = window && QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
    return ready ? window : nullptr;
}

// The main menu shown as the tool shows it, then the window `name` opened
// from it; the menu itself for "mainui".
QWidget* shownFromMenu(mainui& menu, const QString& name)
{
    showMainMenu(menu);
    if (!QTest::qWaitForWindowExposed(&menu)) {
        return nullptr;
    }
    return name == QStringLiteral("mainui") ? &menu : open(menu, name);
}

QRect rectIn(const QWidget* widget, const QWidget* ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// The part of `window` its controls show in: the scroll area's viewport
// when it has one.
const QWidget* shownPart(const QWidget* window)
{
    const auto* area = window->findChild<QScrollArea*>(QStringLiteral("screenFitArea"));
    return area ? area->viewport() : window;
}

// Along each axis the control shows whole, or fills the view where it is
// longer than the view.
bool inView(const QWidget* control, const QWidget* window)
{
    const QWidget* part = shownPart(window);
    const QRect view(part->mapToGlobal(QPoint(0, 0)), part->size());
    const QRect shown(control->mapToGlobal(QPoint(0, 0)), control->size());
    const auto along = [](int start, int length, int viewStart, int viewLength) {
        return length <= viewLength ? start >= viewStart && start + length <= viewStart + viewLength
                                    : start <= viewStart && start + length >= viewStart + viewLength;
    };
    return along(shown.x(), shown.width(), view.x(), view.width())
           && along(shown.y(), shown.height(), view.y(), view.height());
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensInsideTheAvailableArea_data();
    void opensInsideTheAvailableArea();
    void mainMenuOpensInsideWithItsFrame_data();
    void mainMenuOpensInsideWithItsFrame();
    void everyControlComesIntoView_data();
    void everyControlComesIntoView();
    void diagramScrollsWithItsControls();
    void scrollingWindowGoesWithItsFocusInside_data();
    void scrollingWindowGoesWithItsFocusInside();
    void figuresStandOutFromTheirFields_data();
    void figuresStandOutFromTheirFields();
    void textsOnFixedColoursStayReadable_data();
    void textsOnFixedColoursStayReadable();

private:
    void addWindowRows();
    void useFontScale(double factor);

    QFont desktopFont;
    QPalette desktopPalette;
};

void ScreenFitTest::initTestCase()
{
    desktopFont = QApplication::font();
    desktopPalette = QApplication::palette();
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
}

void ScreenFitTest::cleanup()
{
    QApplication::setFont(desktopFont);
    QApplication::setPalette(desktopPalette);
}

void ScreenFitTest::useFontScale(double factor)
{
    QApplication::setFont(QFont(desktopFont.family(), qRound(desktopFont.pointSizeF() * factor * 2) / 2.0));
}

void ScreenFitTest::addWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("designSize");
    QTest::addColumn<double>("fontScale");
    const struct {
        const char* name;
        QSize design;
    } windows[] = {
        {"mainui", {397, 333}},   {"battery", {822, 622}}, {"process", {1177, 425}}, {"result", {411, 602}},
        {"guide", {684, 561}},    {"About", {503, 288}},   {"materflow", {1384, 556}},
    };
    for (const double fontScale : {1.0, 1.5}) {
        for (const auto& window : windows) {
            QTest::addRow("%s at %gx", window.name, fontScale) << window.name << window.design << fontScale;
        }
    }
}

void ScreenFitTest::opensInsideTheAvailableArea_data() { addWindowRows(); }

void ScreenFitTest::opensInsideTheAvailableArea()
{
    QFETCH(QString, window);
    QFETCH(QSize, designSize);
    QFETCH(double, fontScale);
    useFontScale(fontScale);
    mainui menu;
    QWidget* shown = shownFromMenu(menu, window);
    QVERIFY(shown);

    const QRect available = shown->screen()->availableGeometry();
    QVERIFY2(available.contains(shown->frameGeometry()), qPrintable(QDebug::toString(shown->frameGeometry())));
    const QSize scaled = LayoutScale::application().size(designSize.width(), designSize.height());
    const QSize frame = menu.frameGeometry().size() - menu.size();
    const auto* area = shown->findChild<QScrollArea*>(QStringLiteral("screenFitArea"));
    if (scaled.width() + frame.width() <= available.width() && scaled.height() + frame.height() <= available.height()) {
        // A window that fits opens as it always has.
        QCOMPARE(shown->size(), scaled);
        QVERIFY(!area);
    } else {
        // The layout keeps its scale; the window scrolls over it.
        QVERIFY(area);
        QCOMPARE(area->widget()->minimumSize(), scaled);
        QVERIFY(area->widget()->width() >= scaled.width() && area->widget()->height() >= scaled.height());
        QVERIFY(shown->width() < scaled.width() || shown->height() < scaled.height());
    }
}

void ScreenFitTest::mainMenuOpensInsideWithItsFrame_data()
{
    QTest::addColumn<double>("fontScale");
    QTest::addColumn<bool>("fits");
    QTest::newRow("at 1.5x, fitting") << 1.5 << true;
    QTest::newRow("at 2.5x, taller than the screen") << 2.5 << false;
}

// The menu opens before any window the frame could be measured on.
void ScreenFitTest::mainMenuOpensInsideWithItsFrame()
{
    QFETCH(double, fontScale);
    QFETCH(bool, fits);
    useFontScale(fontScale);
    mainui menu;
    const QSize designed = menu.size();
    showMainMenu(menu);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    const QRect available = menu.screen()->availableGeometry();
    QVERIFY2(menu.frameGeometry().size() != menu.size(), "the platform draws no frame");
    QVERIFY2(available.contains(menu.frameGeometry()), qPrintable(QDebug::toString(menu.frameGeometry())));
    const auto* area = menu.findChild<QScrollArea*>(QStringLiteral("screenFitArea"));
    QCOMPARE(area == nullptr, fits);
    if (fits) {
        QCOMPARE(menu.size(), designed);
    } else {
        // As tall as the area leaves room for beside the frame.
        QCOMPARE(menu.frameGeometry().height(), available.height());
    }
}

void ScreenFitTest::everyControlComesIntoView_data() { addWindowRows(); }

void ScreenFitTest::everyControlComesIntoView()
{
    QFETCH(QString, window);
    QFETCH(double, fontScale);
    useFontScale(fontScale);
    mainui menu;
    QWidget* shown = shownFromMenu(menu, window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    if (window == QStringLiteral("process")) {
        // Every question answered, so that every answer can be chosen.
        for (const char* answer : {"Dyes", "Tyes", "Myes", "Pyes"}) {
            click(*shown, answer);
        }
    }

    // Every button, and every other control the keyboard can reach.
    int reached = 0;
    for (QWidget* control : shown->findChildren<QWidget*>()) {
        const bool button = qobject_cast<QAbstractButton*>(control) != nullptr;
        if (control->objectName().isEmpty() || !control->isEnabled() || !control->isVisibleTo(shown)
            || control->window() != shown || !(button || (control->focusPolicy() & Qt::TabFocus))) {
            continue;
        }
        control->setFocus(Qt::TabFocusReason);
        QVERIFY2(control->hasFocus(), qPrintable(control->objectName()));
        QVERIFY2(inView(control, shown), qPrintable(control->objectName()));
        ++reached;
    }
    // Every window has a control to use; the about window its Close button.
    QVERIFY(reached > 0);

    // Walking the tab chain shows each control as it takes the focus.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY2(inView(focused, shown), qPrintable(focused->objectName()));
    }
}

void ScreenFitTest::diagramScrollsWithItsControls()
{
    useFontScale(1.5);
    mainui menu;
    QWidget* shown = shownFromMenu(menu, QStringLiteral("process"));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    const auto* area = shown->findChild<QScrollArea*>(QStringLiteral("screenFitArea"));
    QVERIFY(area);
    for (const char* answer : {"Dyes", "Tyes", "Myes", "Pyes", "Checkboxslag"}) {
        click(*shown, answer);
    }
    shown->findChild<QPushButton*>(QStringLiteral("buttonOk"))->setFocus(Qt::TabFocusReason);
    QVERIFY(area->horizontalScrollBar()->value() > 0);

    // The green path of the slag, drawn where it belongs beside its controls.
    const QWidget* diagram = shown->findChild<QWidget*>(QStringLiteral("diagram"));
    QVERIFY(diagram);
    const QTransform toPixels = LayoutScale::application().transform();
    const QImage image = shown->grab().toImage();
    int seen = 0;
    for (const QPoint design : {QPoint(950, 170), QPoint(980, 240), QPoint(960, 95), QPoint(750, 170)}) {
        const QPoint inWindow = diagram->mapTo(shown, toPixels.map(QPointF(design)).toPoint());
        if (rectIn(area->viewport(), shown).contains(inWindow)) {
            QCOMPARE(image.pixelColor(inWindow), QColor(0, 128, 0));
            ++seen;
        }
    }
    QVERIFY(seen > 0);
}

void ScreenFitTest::scrollingWindowGoesWithItsFocusInside_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("withItsOpener");
    QTest::newRow("process, OK") << "process" << "buttonOk" << false;
    QTest::newRow("material flow, its grid") << "materflow" << "dataGridView1" << false;
    QTest::newRow("material flow with its results window") << "materflow" << "dataGridView1" << true;
}


// Deleting the window takes the focus from its control while the scroll area
// is already being destroyed; following that focus then must not reach it.
void ScreenFitTest::scrollingWindowGoesWithItsFocusInside()
{
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QFETCH(bool, withItsOpener);
    mainui menu;
    QWidget* shown = shownFromMenu(menu, window);
    QVERIFY(shown);
    QVERIFY(shown->findChild<QScrollArea*>(QStringLiteral("screenFitArea")));
    auto* control = shown->findChild<QWidget*>(focused);
    QVERIFY(control);
    control->setFocus();
    QVERIFY(control->hasFocus());
    // A menu over the control keeps the focus where it is while the window goes.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1), control->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(control, &menuKey);
    delete (withItsOpener ? shown->parentWidget() : shown);
    QVERIFY(menu.findChildren<QScrollArea*>(QStringLiteral("screenFitArea")).isEmpty());
}

void ScreenFitTest::figuresStandOutFromTheirFields_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("darkWhileOpen");
    const struct {
        const char* window;
        const char* field;
    } fields[] = {
        {"battery", "textBoxTot"},
        {"battery", "textBoxmodTot"},
        {"battery", "textBoxpackTot"},
        {"result", "textBoxIniweight"},
    };
    for (const auto& field : fields) {
        QTest::addRow("%s default palette", field.field) << field.window << field.field << false << false;
        QTest::addRow("%s dark palette", field.field) << field.window << field.field << true << false;
        QTest::addRow("%s turned dark while open", field.field) << field.window << field.field << true << true;
    }
}

void ScreenFitTest::figuresStandOutFromTheirFields()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(bool, dark);
    QFETCH(bool, darkWhileOpen);
    if (dark && !darkWhileOpen) {
        QApplication::setPalette(darkPalette());
    }
    mainui menu;
    QWidget* shown = shownFromMenu(menu, window);
    QVERIFY(shown);
    if (darkWhileOpen) {
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
    }
    auto* output = shown->findChild<QLineEdit*>(field);
    QVERIFY(output);
    QVERIFY(!output->text().isEmpty());
    // Still an output field: greyed, out of the focus chain, not editable.
    QVERIFY(!output->isEnabled());
    const double contrast = drawnContrast(*output, output->rect().adjusted(2, 2, -2, -2));
    QVERIFY2(contrast >= readableContrast, qPrintable(QString::number(contrast)));
}

void ScreenFitTest::textsOnFixedColoursStayReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

void ScreenFitTest::textsOnFixedColoursStayReadable()
{
    QFETCH(bool, dark);
    if (dark) {
        QApplication::setPalette(darkPalette());
    }
    mainui menu;
    QWidget* batteryWindow = shownFromMenu(menu, QStringLiteral("battery"));
    QVERIFY(batteryWindow);
    int checked = 0;
    int drawnLabels = 0;
    for (const char* name : {"groupBoxPack", "groupBoxModule", "groupBoxBattery", "groupBox1"}) {
        auto* group = batteryWindow->findChild<QGroupBox*>(QString::fromLatin1(name));
        QVERIFY(group);
        const QColor background = group->palette().color(QPalette::Window);
        // Styles draw group titles and button labels in any of these roles.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            QVERIFY2(contrastRatio(group->palette().color(role), background) >= readableContrast, name);
        }
        // The title as the style draws it.
        QStyleOptionGroupBox title;
        title.initFrom(group);
        title.text = group->title();
        title.textAlignment = group->alignment();
        title.subControls = QStyle::SC_GroupBoxLabel;
        title.textColor = QColor::fromRgba(group->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &title, group));
        const QRect titleArea =
            group->style()->subControlRect(QStyle::CC_GroupBox, &title, QStyle::SC_GroupBoxLabel, group);
        const double titleContrast = drawnContrast(*group, titleArea);
        QVERIFY2(titleContrast >= readableContrast, qPrintable(QString::number(titleContrast)));
        for (QWidget* text : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QLabel*>(text) || qobject_cast<QAbstractButton*>(text)) {
                const double contrast = contrastRatio(text->palette().color(QPalette::WindowText), background);
                QVERIFY2(contrast >= readableContrast, qPrintable(text->objectName()));
                ++checked;
            }
            // A button's label as the style draws it, beside its mark.
            if (auto* button = qobject_cast<QRadioButton*>(text); button && button->isEnabled()) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QRect label = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
                const double contrast = drawnContrast(*button, label);
                QVERIFY2(contrast >= readableContrast,
                         qPrintable(button->objectName() + QStringLiteral(": ") + QString::number(contrast)));
                ++drawnLabels;
            }
        }
    }
    QVERIFY(checked > 40);
    QVERIFY(drawnLabels > 0);
    menu.findChild<QWidget*>(QStringLiteral("battery"))->close();

    QWidget* flow = open(menu, QStringLiteral("materflow"));
    QVERIFY(flow);
    for (const char* name :
         {"labelDismantle", "labelThermal", "labelMechanical", "labelPyro", "labelnmHydro", "labelmHydro"}) {
        auto* label = flow->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY(label);
        const QPalette palette = label->palette();
        QCOMPARE(palette.color(QPalette::Window), QColor(192, 255, 192));
        QVERIFY2(contrastRatio(palette.color(QPalette::WindowText), palette.color(QPalette::Window))
                     >= readableContrast,
                 name);
    }
}

QTEST_MAIN(ScreenFitTest)

#include "screenfit_test.moc"
