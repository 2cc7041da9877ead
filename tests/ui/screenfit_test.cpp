// Runs on configured 1280 × 720 and 1366 × 768 laptop screens and a
// 1920 × 1080 desktop one (see CMakeLists.txt), at the desktop's font and at
// one and a half times its size, in the default and a dark palette.

#include "tests/model/confirmed_pack.h"
#include "ui/desktop/scaling.h"
#include "ui/desktop/startup.h"
#include "ui/look/readability.h"
#include "ui/windows/mainmenu.h"
#include "window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace vantrelrec;

namespace {

// Opens `name` the way the user does: from the main menu, the flow window
// from a results window.
QWidget* open(MainMenu& menu, const QString& name)
{
    static const QHash<QString, const char*> menuButtons = {
        {QStringLiteral("battery"), "button1"}, {QStringLiteral("process"), "button2"},
        {QStringLiteral("result"), "button3"},  {QStringLiteral("guide"), "button4"},
        {QStringLiteral("About"), "button5"},   {QStringLiteral("materflow"), "button3"},
    };
    const bool showsResults = name == QStringLiteral("result") || name == QStringLiteral("materflow");
    if (showsResults && !menu.confirmedScenario()) {
        confirmThroughWindows(menu);
    }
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
QWidget* shownFromMenu(MainMenu& menu, const QString& name)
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

// What the window shows of its controls, in its own coordinates.
QRect shownRect(const QWidget* window)
{
    return rectIn(shownPart(window), window);
}

// The controls and labels `window` shows that are cut: by the window's or
// their parent's edge, or, for a text sized to itself, by its own box.
QStringList cutControls(const QWidget* window)
{
    QStringList cut;
    const QRect view = shownRect(window);
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QStringLiteral("qt_"))
            || !control->isVisibleTo(window) || control->window() != window) {
            continue;
        }
        const QRect place = rectIn(control, window);
        const QWidget* parent = control->parentWidget();
        if (!view.contains(place) || !QRect(QPoint(0, 0), parent->size()).contains(control->geometry())) {
            cut.append(control->objectName() + QStringLiteral(" at ") + QDebug::toString(place));
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        QSize needed;
        if (label && !label->text().isEmpty()) {
            needed = label->sizeHint();
        } else if (button && !qobject_cast<const QPushButton*>(button)) {
            needed = button->sizeHint();
        } else if (button) {
            needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        }
        if (needed.width() > control->width() || needed.height() > control->height()) {
            cut.append(QStringLiteral("%1: %2x%3 for %4x%5")
                           .arg(control->objectName())
                           .arg(control->width())
                           .arg(control->height())
                           .arg(needed.width())
                           .arg(needed.height()));
        }
    }
    return cut;
}

// The desktop's font at `pointSize`.
QFont desktopFontAt(double pointSize)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    return font;
}

// Dismantling to module level, then every treatment, with the slag to
// mineral hydrometallurgy: every step of the material flow shows.
const QStringList everyStepAnswers = {"Dyes", "Tyes", "Myes", "Pyes", "Checkboxslag"};

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensInsideTheAvailableArea_data();
    void opensInsideTheAvailableArea();
    void showsEveryControlWhole_data();
    void showsEveryControlWhole();
    void partlyShownButtonActsOnTheFirstClick();
    void windowsCascadeOverTheirOpener_data();
    void windowsCascadeOverTheirOpener();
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
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(screen == QSize(1280, 720) || screen == QSize(1366, 768) || screen == QSize(1920, 1080),
             qPrintable(QDebug::toString(screen)));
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
        {"mainui", {397, 376}},   {"battery", {822, 622}}, {"process", {1177, 425}}, {"result", {411, 640}},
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
    MainMenu menu;
    QWidget* shown = shownFromMenu(menu, window);
    QVERIFY(shown);

    const QRect available = shown->screen()->availableGeometry();
    QVERIFY2(available.contains(shown->frameGeometry()), qPrintable(QDebug::toString(shown->frameGeometry())));
    const QSize frame = menu.frameGeometry().size() - menu.size();
    const auto fitsAt = [&](const LayoutScale& scale) {
        const QSize scaled = scale.size(designSize.width(), designSize.height());
        return scaled.width() + frame.width() <= available.width() && scaled.height() + frame.height() <= available.height();
    };
    const double desktopSize = QApplication::font().pointSizeF();
    const double shownSize = shown->font().pointSizeF();
    // The window's own scale, from the font it took.
    const LayoutScale scale = LayoutScale::forFont(shown->font());
    const QSize scaled = scale.size(designSize.width(), designSize.height());
    const auto* area = shown->findChild<QScrollArea*>(QStringLiteral("screenFitArea"));
    if (fitsAt(LayoutScale::application())) {
        // A window that fits opens as it always has.
        QCOMPARE(shownSize, desktopSize);
        QCOMPARE(shown->size(), LayoutScale::application().size(designSize.width(), designSize.height()));
        QVERIFY(!area);
    } else if (fitsAt(LayoutScale::forFont(desktopFontAt(desktopSize * 0.75)))) {
        // Shrunk to fit, text and layout alike, no further than it must.
        QVERIFY2(shownSize < desktopSize && shownSize >= desktopSize * 0.75, qPrintable(QString::number(shownSize)));
        QVERIFY(fitsAt(scale));
        QVERIFY(!fitsAt(LayoutScale::forFont(desktopFontAt(shownSize + 0.25))));
        QCOMPARE(shown->size(), scaled);
        QVERIFY(!area);
    } else {
        // As small as text may get; the window scrolls over that layout.
        QCOMPARE(shownSize, desktopSize * 0.75);
        QVERIFY(area);
        QCOMPARE(area->widget()->minimumSize(), scaled);
        QVERIFY(area->widget()->width() >= scaled.width() && area->widget()->height() >= scaled.height());
        QVERIFY(shown->width() < scaled.width() || shown->height() < scaled.height());
    }
}

void ScreenFitTest::showsEveryControlWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("everyStep");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QTest::newRow("process") << "process" << false;
    QTest::newRow("process, every step answered") << "process" << true;
    if (screen.width() >= 1366) {
        QTest::newRow("material flow, every step") << "materflow" << true;
    }
}

// At the desktop's font, on a laptop's screen: no control hidden beyond an
// edge, no text cut.
void ScreenFitTest::showsEveryControlWhole()
{
    QFETCH(QString, window);
    QFETCH(bool, everyStep);
    MainMenu menu;
    if (everyStep && window == QStringLiteral("materflow")) {
        showMainMenu(menu);
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        confirmThroughWindows(menu, {}, everyStepAnswers);
    }
    QWidget* shown = shownFromMenu(menu, window);
    QVERIFY(shown);
    if (window == QStringLiteral("process") && everyStep) {
        for (const QString& answer : everyStepAnswers) {
            click(*shown, answer);
        }
    }
    QVERIFY(!shown->findChild<QScrollArea*>(QStringLiteral("screenFitArea")));
    QVERIFY2(shown->screen()->availableGeometry().contains(shown->frameGeometry()),
             qPrintable(QDebug::toString(shown->frameGeometry())));
    const QStringList cut = cutControls(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// A press on the part of a button that shows must not scroll the button away
// from under the pointer before the release.
void ScreenFitTest::partlyShownButtonActsOnTheFirstClick()
{
    // Large enough that the window scrolls on any of the screens.
    useFontScale(2.5);
    MainMenu menu;
    QWidget* shown = shownFromMenu(menu, QStringLiteral("process"));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto* area = shown->findChild<QScrollArea*>(QStringLiteral("screenFitArea"));
    QVERIFY(area);
    auto* ok = shown->findChild<QPushButton*>(QStringLiteral("buttonOk"));
    QVERIFY(ok);
    // Only the left half of OK shows, at the view's right edge.
    const QRect onPage = rectIn(ok, area->widget());
    area->horizontalScrollBar()->setValue(onPage.left() + onPage.width() / 2 - area->viewport()->width());
    area->verticalScrollBar()->setValue(onPage.bottom() - area->viewport()->height() + 2);
    shown->setFocus();
    QVERIFY(!ok->hasFocus());
    const QPoint inOk(ok->width() / 4, ok->height() / 2);
    QVERIFY(area->viewport()->rect().contains(ok->mapTo(area->viewport(), inOk)));
    QVERIFY(!area->viewport()->rect().contains(ok->mapTo(area->viewport(), QPoint(ok->width() - 1, inOk.y()))));

    QSignalSpy clicked(ok, &QPushButton::clicked);
    // Through the window, as the pointer's press and release reach it.
    QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {}, ok->mapTo(shown, inOk));
    QCOMPARE(clicked.count(), 1);
}

void ScreenFitTest::windowsCascadeOverTheirOpener_data()
{
    QTest::addColumn<double>("fontScale");
    QTest::newRow("desktop font") << 1.0;
    QTest::newRow("1.5 x font") << 1.5;
}

// Three results windows opened one after another from the main menu.
void ScreenFitTest::windowsCascadeOverTheirOpener()
{
    QFETCH(double, fontScale);
    useFontScale(fontScale);
    MainMenu menu;
    QVERIFY(shownFromMenu(menu, QStringLiteral("mainui")));
    confirmThroughWindows(menu);
    QList<QRect> frames{menu.frameGeometry()};
    const QRect available = menu.screen()->availableGeometry();
    for (int opened = 0; opened < 3; ++opened) {
        click(menu, QStringLiteral("button3"));
        QWidget* results = menu.findChildren<QWidget*>(QStringLiteral("result"), Qt::FindDirectChildrenOnly).value(opened);
        QVERIFY(results);
        QVERIFY(QTest::qWaitForWindowExposed(results));
        QVERIFY2(available.contains(results->frameGeometry()), qPrintable(QDebug::toString(results->frameGeometry())));
        frames.append(results->frameGeometry());
    }
    // Each a step down and to the right of the one before, the first of the
    // menu, the same step each time; along an axis where that would leave the
    // area, it starts again nearer the area's edge.
    const int step = frames[1].left() - frames[0].left();
    QVERIFY2(step > 0 && step < 60, qPrintable(QString::number(step)));
    const auto along = [step](int before, int now, int length, int areaEnd) {
        return before + step + length <= areaEnd ? now == before + step : now < before + step;
    };
    for (qsizetype i = 1; i < frames.size(); ++i) {
        const QRect before = frames[i - 1];
        const QRect now = frames[i];
        QVERIFY2(along(before.left(), now.left(), now.width(), available.left() + available.width()),
                 qPrintable(QDebug::toString(frames)));
        QVERIFY2(along(before.top(), now.top(), now.height(), available.top() + available.height()),
                 qPrintable(QDebug::toString(frames)));
        for (qsizetype j = 0; j < i; ++j) {
            QVERIFY2(frames[j].topLeft() != now.topLeft(), qPrintable(QDebug::toString(frames)));
        }
    }
}

void ScreenFitTest::mainMenuOpensInsideWithItsFrame_data()
{
    QTest::addColumn<double>("fontScale");
    QTest::newRow("at 1.5x") << 1.5;
    QTest::newRow("at 2.5x") << 2.5;
    QTest::newRow("at 4x, taller than the screen at any scale") << 4.0;
}

// The menu opens before any window the frame could be measured on.
void ScreenFitTest::mainMenuOpensInsideWithItsFrame()
{
    QFETCH(double, fontScale);
    useFontScale(fontScale);
    MainMenu menu;
    const QSize designed = menu.size();
    showMainMenu(menu);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    const QRect available = menu.screen()->availableGeometry();
    QVERIFY2(menu.frameGeometry().size() != menu.size(), "the platform draws no frame");
    QVERIFY2(available.contains(menu.frameGeometry()), qPrintable(QDebug::toString(menu.frameGeometry())));
    const auto* area = menu.findChild<QScrollArea*>(QStringLiteral("screenFitArea"));
    const QSize frame = menu.frameGeometry().size() - menu.size();
    const QSize smallest = LayoutScale::forFont(desktopFontAt(QApplication::font().pointSizeF() * 0.75)).size(397, 376);
    if (smallest.height() + frame.height() <= available.height()) {
        QVERIFY(!area);
        QCOMPARE(menu.size(), designed);
    } else {
        // As tall as the area leaves room for beside the frame.
        QVERIFY(area);
        QCOMPARE(menu.frameGeometry().height(), available.height());
    }
}

void ScreenFitTest::everyControlComesIntoView_data() { addWindowRows(); }

void ScreenFitTest::everyControlComesIntoView()
{
    QFETCH(QString, window);
    QFETCH(double, fontScale);
    useFontScale(fontScale);
    MainMenu menu;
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
    // Large enough that the window scrolls on any of the screens.
    useFontScale(2.5);
    MainMenu menu;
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
    const QTransform toPixels = LayoutScale::forFont(shown->font()).transform();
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
    // Large enough that the window scrolls on any of the screens.
    useFontScale(2.5);
    MainMenu menu;
    QWidget* shown = shownFromMenu(menu, window);
    QVERIFY(shown);
    const QPointer<QScrollArea> area = shown->findChild<QScrollArea*>(QStringLiteral("screenFitArea"));
    QVERIFY(area);
    auto* control = shown->findChild<QWidget*>(focused);
    QVERIFY(control);
    control->setFocus();
    QVERIFY(control->hasFocus());
    // A menu over the control keeps the focus where it is while the window goes.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1), control->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(control, &menuKey);
    delete (withItsOpener ? shown->parentWidget() : shown);
    QVERIFY(area.isNull());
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
    MainMenu menu;
    QWidget* shown = shownFromMenu(menu, window);
    QVERIFY(shown);
    if (darkWhileOpen) {
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
    }
    auto* output = shown->findChild<QLineEdit*>(field);
    QVERIFY(output);
    QVERIFY(!output->text().isEmpty());
    // Still an output field: out of the Tab chain, not editable.
    QVERIFY(output->isReadOnly());
    QCOMPARE(output->focusPolicy(), Qt::ClickFocus);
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
    MainMenu menu;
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
