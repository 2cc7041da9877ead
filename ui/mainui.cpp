/*
 * Builds the main menu and keeps what has been confirmed so far, a pack and a route, each
 * optional. The battery and process windows are given the present choice and signal a new one
 * back; the menu stores it and refreshes the buttons that depend on it. Results need both choices,
 * a comparison only the pack. Results and comparisons open modeless beside the menu and are closed
 * along with it.
 */
#include "ui/mainui.h"

#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/battery.h"
#include "ui/comparison/routecomparison.h"
#include "ui/controls.h"
#include "ui/frames.h"
#include "ui/guide.h"
#include "ui/keyboard.h"
#include "ui/pictures.h"
#include "ui/process.h"
#include "ui/result.h"
#include "ui/scaling.h"
#include "ui/startup.h"
#include "ui/texts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vantrelrec {

QString welcomeText() { return resourceText(QStringLiteral(":/welcome.txt")); }

mainui::mainui(QWidget* parent) : QWidget(parent)
{
    // One button row below the logo more than designed.
    const LayoutScale scale = LayoutScale::forWindow(this, {397, 376});
    setObjectName(QStringLiteral("mainui"));
    setWindowTitle(QStringLiteral("Recycling calculation tool"));
    setIconAfterFirstPaint(this);
    resize(scale.size(397, 376));

    button4 = makeButton<QPushButton>(this, "button4", QStringLiteral("Guide"), scale, 39, 41, 92, 37);
    button1 = makeButton<QPushButton>(this, "button1", QStringLiteral("Select battery"), scale, 39, 83, 92, 37);
    button2 = makeButton<QPushButton>(this, "button2", QStringLiteral("Select process"), scale, 39, 126, 92, 37);
    button3 = makeButton<QPushButton>(this, "button3", QStringLiteral("Show result"), scale, 39, 169, 92, 37);
    button5 = makeButton<QPushButton>(this, "button5", QStringLiteral("About"), scale, 39, 212, 92, 37);
    button6 = makeButton<QPushButton>(this, "button6", QStringLiteral("Compare routes"), scale, 39, 322, 92, 37);

    textBox1 = new QPlainTextEdit(this);
    textBox1->setObjectName(QStringLiteral("textBox1"));
    textBox1->setFont(scale.font(sansSerifFont(9.75)));
    // Tab leaves the text box instead of typing a tab, so the tab order set below can run through
    // it.
    textBox1->setTabChangesFocus(true);
    textBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scale.place(textBox1, 137, 41, 234, 208);
    keepFrameEdgesWhole(textBox1);
    textBox1->setPlainText(withLineFeeds(welcomeText()));

    pictureBox1 = new LogoBox(this, "pictureBox1");
    // Only the position is scaled: LogoBox has already taken the logo's own size, at which its
    // stored pixels fit one to one.
    pictureBox1->move(scale.point(39, 255));
    textBox1->setAccessibleName(QStringLiteral("Welcome text"));
    namePicture(pictureBox1, QStringLiteral("Vantrel logo"));

    // The order follows the work, not the creation of the buttons: battery, process, result,
    // comparison, then the text, Guide and About. Each call puts its second widget behind its
    // first, so the calls must stay in chain order.
    setTabOrder(button1, button2);
    setTabOrder(button2, button3);
    setTabOrder(button3, button6);
    setTabOrder(button6, textBox1);
    setTabOrder(textBox1, button4);
    setTabOrder(button4, button5);
    button1->setFocus();

    connect(button1, &QPushButton::clicked, this, &mainui::button1_Click);
    connect(button2, &QPushButton::clicked, this, &mainui::button2_Click);
    connect(button3, &QPushButton::clicked, this, &mainui::button3_Click);
    connect(button4, &QPushButton::clicked, this, &mainui::button4_Click);
    connect(button5, &QPushButton::clicked, this, &mainui::button5_Click);
    connect(button6, &QPushButton::clicked, this, &mainui::button6_Click);

    addCloseKeys(this, EscapeCloses::No);
    // Quitting goes through close(), so closeEvent() runs and takes the results and comparison
    // windows along.
    bindStandardKey(this, QKeySequence::Quit, [this] { close(); });
    bindStandardKey(this, QKeySequence::HelpContents, [this] { button4_Click(); });
    // These two set the state and tooltips of buttons made above, so they must come after them;
    // without them the buttons would not match the choices until the first confirmation.
    enableResults();
    enableComparison();
}

std::optional<Scenario> mainui::confirmedScenario() const
{
    // One choice alone makes no scenario, and dereferencing an empty optional below would be
    // undefined.
    if (!confirmedPack || !confirmedRoute) {
        return std::nullopt;
    }
    return Scenario{*confirmedPack, *confirmedRoute};
}

void mainui::confirmPack(const ConfirmedPack& pack)
{
    confirmedPack = pack;
    // Both buttons depend on the pack, so both are refreshed.
    enableResults();
    enableComparison();
}

void mainui::confirmRoute(const Route& route)
{
    confirmedRoute = route;
    // The comparison button does not depend on a route, so it needs no refresh here.
    enableResults();
}

void mainui::enableResults()
{
    button3->setEnabled(confirmedPack && confirmedRoute);
    if (!confirmedPack && !confirmedRoute) {
        button3->setToolTip(QStringLiteral("Select a battery and a process first"));
    } else if (!confirmedPack) {
        button3->setToolTip(QStringLiteral("Select a battery first"));
    } else if (!confirmedRoute) {
        button3->setToolTip(QStringLiteral("Select a process first"));
    } else {
        // Clears the hint set while a choice was missing, which would otherwise stay on the
        // enabled button.
        button3->setToolTip(QString());
    }
}

void mainui::enableComparison()
{
    button6->setEnabled(confirmedPack.has_value());
    button6->setToolTip(confirmedPack ? QString() : QStringLiteral("Select a battery first"));
}

void mainui::button1_Click()
{
    auto* window = new battery(confirmedPack, this);
    // Connected before the window is shown, so that no confirmation can go unheard. Without the
    // signal the earlier pack stands.
    connect(window, &battery::packConfirmed, this, &mainui::confirmPack);
    showModal(window);
}

void mainui::button2_Click()
{
    auto* window = new process(confirmedRoute, this);
    connect(window, &process::routeConfirmed, this, &mainui::confirmRoute);
    showModal(window);
}

// Several results windows may stay open beside the other windows, each with
// the scenario it opened on.
void mainui::button3_Click()
{
    // With a choice missing nothing opens, even if this is called other than by the button.
    if (const std::optional<Scenario> scenario = confirmedScenario()) {
        showWindow(new result(*scenario, this), Modality::Modeless);
    }
}

// On the confirmed pack, with the slag choice and level of the route
// confirmed last, if any.
void mainui::button6_Click()
{
    if (!confirmedPack) {
        return;
    }
    // With no route confirmed, a default Route supplies the slag choice and the level, so the pack
    // alone is enough.
    const Route route = confirmedRoute.value_or(Route{});
    showWindow(new RouteComparisonWindow(*confirmedPack, route.slagToMineralHydro, route.dismantling, this),
               Modality::Modeless);
}

// Runs for the button and for the standard help key alike.
void mainui::button4_Click() { showModal(new guide(this)); }

void mainui::button5_Click() { showModal(new About(this)); }

void mainui::closeEvent(QCloseEvent* event)
{
    // The results and comparison windows are the main menu's own; they go
    // with it.
    for (auto* window : findChildren<result*>(Qt::FindDirectChildrenOnly)) {
        // Works on a list gathered before the loop, so a window that goes away on closing does not
        // upset it. Only direct children are found, so new results must keep the menu as their
        // parent.
        window->close();
    }
    for (auto* window : findChildren<RouteComparisonWindow*>(Qt::FindDirectChildrenOnly)) {
        window->close();
    }
    // The answers of the close() calls above are not looked at, so the menu closes even if one of
    // those windows stays open.
    event->accept();
}

}  // namespace vantrelrec
