#include "ui/mainui.h"

#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/battery.h"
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
    const LayoutScale scale = LayoutScale::application();
    setObjectName(QStringLiteral("mainui"));
    setWindowTitle(QStringLiteral("Recycling calculation tool"));
    setIconAfterFirstPaint(this);
    resize(scale.size(397, 333));

    button4 = makeButton<QPushButton>(this, "button4", QStringLiteral("Guide"), scale, 39, 41, 92, 37);
    button1 = makeButton<QPushButton>(this, "button1", QStringLiteral("Select battery"), scale, 39, 83, 92, 37);
    button2 = makeButton<QPushButton>(this, "button2", QStringLiteral("Select process"), scale, 39, 126, 92, 37);
    button3 = makeButton<QPushButton>(this, "button3", QStringLiteral("Show result"), scale, 39, 169, 92, 37);
    button5 = makeButton<QPushButton>(this, "button5", QStringLiteral("About"), scale, 39, 212, 92, 37);

    textBox1 = new QPlainTextEdit(this);
    textBox1->setObjectName(QStringLiteral("textBox1"));
    textBox1->setFont(sansSerifFont(9.75));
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
    setTabOrder(button3, textBox1);
    setTabOrder(textBox1, button4);
    setTabOrder(button4, button5);
    button1->setFocus();

    connect(button1, &QPushButton::clicked, this, &mainui::button1_Click);
    connect(button2, &QPushButton::clicked, this, &mainui::button2_Click);
    connect(button3, &QPushButton::clicked, this, &mainui::button3_Click);
    connect(button4, &QPushButton::clicked, this, &mainui::button4_Click);
    connect(button5, &QPushButton::clicked, this, &mainui::button5_Click);

    addCloseKeys(this, EscapeCloses::No);
    bindStandardKey(this, QKeySequence::Quit, [this] { close(); });
    bindStandardKey(this, QKeySequence::HelpContents, [this] { button4_Click(); });
}

void mainui::button1_Click() { showModal(new battery(this)); }

void mainui::button2_Click() { showModal(new process(this)); }

// Several results windows may stay open beside the other windows.
void mainui::button3_Click() { showWindow(new result(this), Modality::Modeless); }

void mainui::button4_Click() { showModal(new guide(this)); }

void mainui::button5_Click() { showModal(new About(this)); }

void mainui::closeEvent(QCloseEvent* event)
{
    // The results windows are the main menu's own; they go with it.
    for (auto* window : findChildren<result*>(Qt::FindDirectChildrenOnly)) {
        window->close();
    }
    event->accept();
}

}  // namespace vantrelrec
