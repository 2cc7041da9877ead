/*
 * Builds the main menu and keeps the two choices the calculation windows start from: a confirmed
 * pack and a confirmed route, each empty until the user confirms one. The battery and process
 * windows hand a choice back through a signal, whose slot stores it and then refreshes the buttons
 * that depend on it. Results need both choices, while the comparison needs only the pack. Those
 * two kinds of window receive the choices when they are created and are closed together with the
 * menu.
 */
#include "ui/windows/mainmenu.h"

#include "ui/desktop/accessibility.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/scaling.h"
#include "ui/desktop/startup.h"
#include "ui/look/pictures.h"
#include "ui/look/texts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/frames.h"
#include "ui/windows/aboutwindow.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/guidewindow.h"
#include "ui/windows/processwindow.h"
#include "ui/windows/resultswindow.h"
#include "ui/windows/routecomparisonwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantrelrec {

QString welcomeText() { return resourceText(QStringLiteral(":/welcome.txt")); }

MainMenu::MainMenu(QWidget* parent) : QWidget(parent)
{
    // One button row below the logo more than designed.
    const LayoutScale scale = LayoutScale::forWindow(this, {397, 376});
    setObjectName(QStringLiteral("mainui"));
    setWindowTitle(QStringLiteral("Recycling calculation tool"));
    setIconAfterFirstPaint(this);
    resize(scale.size(397, 376));

    auto* guideButton = makeButton<QPushButton>(this, "button4", QStringLiteral("Guide"), scale, 39, 41, 92, 37);
    auto* selectBatteryButton =
        makeButton<QPushButton>(this, "button1", QStringLiteral("Select battery"), scale, 39, 83, 92, 37);
    auto* selectProcessButton =
        makeButton<QPushButton>(this, "button2", QStringLiteral("Select process"), scale, 39, 126, 92, 37);
    showResultButton = makeButton<QPushButton>(this, "button3", QStringLiteral("Show result"), scale, 39, 169, 92, 37);
    auto* aboutButton = makeButton<QPushButton>(this, "button5", QStringLiteral("About"), scale, 39, 212, 92, 37);
    compareButton = makeButton<QPushButton>(this, "button6", QStringLiteral("Compare routes"), scale, 39, 322, 92, 37);

    auto* welcomeBox = new QPlainTextEdit(this);
    welcomeBox->setObjectName(QStringLiteral("textBox1"));
    welcomeBox->setFont(scale.font(sansSerifFont(9.75)));
    // The box is editable, so without this Tab would type a tab character and the keyboard could
    // not move on to the next control with it.
    welcomeBox->setTabChangesFocus(true);
    welcomeBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    welcomeBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scale.place(welcomeBox, 137, 41, 234, 208);
    keepFrameEdgesWhole(welcomeBox);
    welcomeBox->setPlainText(withLineFeeds(welcomeText()));

    QLabel* logo = new LogoBox(this, "pictureBox1");
    logo->move(scale.point(39, 255));
    welcomeBox->setAccessibleName(QStringLiteral("Welcome text"));
    namePicture(logo, QStringLiteral("Vantrel logo"));

    // Each call puts its second control right after its first, so the chain has to run in this
    // order. It departs from the order of creation: Guide is created first but comes after the
    // welcome text. Disabled buttons are passed over.
    setTabOrder(selectBatteryButton, selectProcessButton);
    setTabOrder(selectProcessButton, showResultButton);
    setTabOrder(showResultButton, compareButton);
    setTabOrder(compareButton, welcomeBox);
    setTabOrder(welcomeBox, guideButton);
    setTabOrder(guideButton, aboutButton);
    selectBatteryButton->setFocus();

    connect(selectBatteryButton, &QPushButton::clicked, this, &MainMenu::openBatteryWindow);
    connect(selectProcessButton, &QPushButton::clicked, this, &MainMenu::openProcessWindow);
    connect(showResultButton, &QPushButton::clicked, this, &MainMenu::openResultsWindow);
    connect(guideButton, &QPushButton::clicked, this, &MainMenu::openGuide);
    connect(aboutButton, &QPushButton::clicked, this, &MainMenu::openAbout);
    connect(compareButton, &QPushButton::clicked, this, &MainMenu::openComparison);

    addCloseKeys(this, EscapeCloses::No);
    // Goes through close() so that closeEvent() also runs and takes the dependent windows along.
    bindStandardKey(this, QKeySequence::Quit, [this] { close(); });
    bindStandardKey(this, QKeySequence::HelpContents, [this] { openGuide(); });
    // Buttons start out enabled, so both states are set here once, after the buttons exist.
    enableResults();
    enableComparison();
}

std::optional<Scenario> MainMenu::confirmedScenario() const
{
    if (!confirmedPack || !confirmedRoute) {
        return std::nullopt;
    }
    return Scenario{*confirmedPack, *confirmedRoute};
}

// Replaces any earlier pack and leaves the route as it is. Both dependent buttons need the pack,
// so both are refreshed, after the new value is stored.
void MainMenu::confirmPack(const ConfirmedPack& pack)
{
    confirmedPack = pack;
    enableResults();
    enableComparison();
}

// The comparison button is not refreshed because its state does not depend on the route;
// openComparison() reads the route when it is clicked.
void MainMenu::confirmRoute(const Route& route)
{
    confirmedRoute = route;
    enableResults();
}

// Has to run after every change of either choice. With a pack but no route, the first two tests
// fail and the third gives "Select a process first".
void MainMenu::enableResults()
{
    showResultButton->setEnabled(confirmedPack && confirmedRoute);
    if (!confirmedPack && !confirmedRoute) {
        showResultButton->setToolTip(QStringLiteral("Select a battery and a process first"));
    } else if (!confirmedPack) {
        showResultButton->setToolTip(QStringLiteral("Select a battery first"));
    } else if (!confirmedRoute) {
        showResultButton->setToolTip(QStringLiteral("Select a process first"));
    } else {
        // Clears the hint, which would otherwise stay on the enabled button.
        showResultButton->setToolTip(QString());
    }
}

void MainMenu::enableComparison()
{
    compareButton->setEnabled(confirmedPack.has_value());
    compareButton->setToolTip(confirmedPack ? QString() : QStringLiteral("Select a battery first"));
}

void MainMenu::openBatteryWindow()
{
    auto* window = new BatteryWindow(confirmedPack, this);
    // Connected before the window is shown, so no confirmation is missed. Closing without
    // confirming leaves the earlier pack in place.
    connect(window, &BatteryWindow::packConfirmed, this, &MainMenu::confirmPack);
    showModal(window);
}

void MainMenu::openProcessWindow()
{
    auto* window = new ProcessWindow(confirmedRoute, this);
    connect(window, &ProcessWindow::routeConfirmed, this, &MainMenu::confirmRoute);
    showModal(window);
}

// Several results windows may stay open beside the other windows, each with
// the scenario it opened on.
void MainMenu::openResultsWindow()
{
    // Checks again instead of relying on the disabled button, since an empty choice must not be
    // dereferenced.
    if (const std::optional<Scenario> scenario = confirmedScenario()) {
        showWindow(new ResultsWindow(*scenario, this), Modality::Modeless);
    }
}

// On the confirmed pack, with the slag choice and level of the route
// confirmed last, if any.
void MainMenu::openComparison()
{
    if (!confirmedPack) {
        return;
    }
    // Without a confirmed route, a default Route supplies the two values passed on below.
    const Route route = confirmedRoute.value_or(Route{});
    showWindow(new RouteComparisonWindow(*confirmedPack, route.slagToMineralHydro, route.dismantling, this),
               Modality::Modeless);
}

void MainMenu::openGuide() { showModal(new GuideWindow(this)); }

void MainMenu::openAbout() { showModal(new AboutWindow(this)); }

void MainMenu::closeEvent(QCloseEvent* event)
{
    // The results and comparison windows are the main menu's own; they go
    // with it.
    for (auto* window : findChildren<ResultsWindow*>(Qt::FindDirectChildrenOnly)) {
        // Finds the windows by their parent, so one created with a different parent would stay
        // open.
        window->close();
    }
    for (auto* window : findChildren<RouteComparisonWindow*>(Qt::FindDirectChildrenOnly)) {
        window->close();
    }
    // Accepted whatever the close() calls above returned, so a window that refuses to close does
    // not hold the menu open.
    event->accept();
}

}  // namespace vantrelrec
