#include "ui/windows/mainmenu.h"

#include "ui/windows/aboutwindow.h"
#include "ui/desktop/accessibility.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/routecomparisonwindow.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/frames.h"
#include "ui/windows/guidewindow.h"
#include "ui/desktop/keyboard.h"
#include "ui/look/pictures.h"
#include "ui/windows/processwindow.h"
#include "ui/windows/resultswindow.h"
#include "ui/desktop/scaling.h"
#include "ui/desktop/startup.h"
#include "ui/look/texts.h"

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

    button4 = makeButton<QPushButton>(this, "button4", QStringLiteral("Guide"), scale, 39, 41, 92, 37);
    button1 = makeButton<QPushButton>(this, "button1", QStringLiteral("Select battery"), scale, 39, 83, 92, 37);
    button2 = makeButton<QPushButton>(this, "button2", QStringLiteral("Select process"), scale, 39, 126, 92, 37);
    button3 = makeButton<QPushButton>(this, "button3", QStringLiteral("Show result"), scale, 39, 169, 92, 37);
    button5 = makeButton<QPushButton>(this, "button5", QStringLiteral("About"), scale, 39, 212, 92, 37);
    button6 = makeButton<QPushButton>(this, "button6", QStringLiteral("Compare routes"), scale, 39, 322, 92, 37);

    textBox1 = new QPlainTextEdit(this);
    textBox1->setObjectName(QStringLiteral("textBox1"));
    textBox1->setFont(scale.font(sansSerifFont(9.75)));
    textBox1->setTabChangesFocus(true);
    textBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scale.place(textBox1, 137, 41, 234, 208);
    keepFrameEdgesWhole(textBox1);
    textBox1->setPlainText(withLineFeeds(welcomeText()));

    pictureBox1 = new LogoBox(this, "pictureBox1");
    pictureBox1->move(scale.point(39, 255));
    textBox1->setAccessibleName(QStringLiteral("Welcome text"));
    namePicture(pictureBox1, QStringLiteral("Vantrel logo"));

    setTabOrder(button1, button2);
    setTabOrder(button2, button3);
    setTabOrder(button3, button6);
    setTabOrder(button6, textBox1);
    setTabOrder(textBox1, button4);
    setTabOrder(button4, button5);
    button1->setFocus();

    connect(button1, &QPushButton::clicked, this, &MainMenu::button1_Click);
    connect(button2, &QPushButton::clicked, this, &MainMenu::button2_Click);
    connect(button3, &QPushButton::clicked, this, &MainMenu::button3_Click);
    connect(button4, &QPushButton::clicked, this, &MainMenu::button4_Click);
    connect(button5, &QPushButton::clicked, this, &MainMenu::button5_Click);
    connect(button6, &QPushButton::clicked, this, &MainMenu::button6_Click);

    addCloseKeys(this, EscapeCloses::No);
    bindStandardKey(this, QKeySequence::Quit, [this] { close(); });
    bindStandardKey(this, QKeySequence::HelpContents, [this] { button4_Click(); });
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

void MainMenu::confirmPack(const ConfirmedPack& pack)
{
    confirmedPack = pack;
    enableResults();
    enableComparison();
}

void MainMenu::confirmRoute(const Route& route)
{
    confirmedRoute = route;
    enableResults();
}

void MainMenu::enableResults()
{
    button3->setEnabled(confirmedPack && confirmedRoute);
    if (!confirmedPack && !confirmedRoute) {
        button3->setToolTip(QStringLiteral("Select a battery and a process first"));
    } else if (!confirmedPack) {
        button3->setToolTip(QStringLiteral("Select a battery first"));
    } else if (!confirmedRoute) {
        button3->setToolTip(QStringLiteral("Select a process first"));
    } else {
        button3->setToolTip(QString());
    }
}

void MainMenu::enableComparison()
{
    button6->setEnabled(confirmedPack.has_value());
    button6->setToolTip(confirmedPack ? QString() : QStringLiteral("Select a battery first"));
}

void MainMenu::button1_Click()
{
    auto* window = new BatteryWindow(confirmedPack, this);
    connect(window, &BatteryWindow::packConfirmed, this, &MainMenu::confirmPack);
    showModal(window);
}

void MainMenu::button2_Click()
{
    auto* window = new ProcessWindow(confirmedRoute, this);
    connect(window, &ProcessWindow::routeConfirmed, this, &MainMenu::confirmRoute);
    showModal(window);
}

// Several results windows may stay open beside the other windows, each with
// the scenario it opened on.
void MainMenu::button3_Click()
{
    if (const std::optional<Scenario> scenario = confirmedScenario()) {
        showWindow(new ResultsWindow(*scenario, this), Modality::Modeless);
    }
}

// On the confirmed pack, with the slag choice and level of the route
// confirmed last, if any.
void MainMenu::button6_Click()
{
    if (!confirmedPack) {
        return;
    }
    const Route route = confirmedRoute.value_or(Route{});
    showWindow(new RouteComparisonWindow(*confirmedPack, route.slagToMineralHydro, route.dismantling, this),
               Modality::Modeless);
}

void MainMenu::button4_Click() { showModal(new GuideWindow(this)); }

void MainMenu::button5_Click() { showModal(new AboutWindow(this)); }

void MainMenu::closeEvent(QCloseEvent* event)
{
    // The results and comparison windows are the main menu's own; they go
    // with it.
    for (auto* window : findChildren<ResultsWindow*>(Qt::FindDirectChildrenOnly)) {
        window->close();
    }
    for (auto* window : findChildren<RouteComparisonWindow*>(Qt::FindDirectChildrenOnly)) {
        window->close();
    }
    event->accept();
}

}  // namespace vantrelrec
