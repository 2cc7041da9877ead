/*
 * Asks for a recycling route through a chain of yes-or-no questions and draws a diagram that
 * follows the answers. Only the dismantling question is open at first; answering one opens the
 * next, and each rule asks for a repaint, which reads the buttons afresh. OK stores the route in
 * the shared calculation state and shows a message about it. Once that is dismissed, the
 * dismantling level is stored too, and an accepted route closes the window.
 */
#include "ui/process.h"

#include "model/routes.h"
#include "model/state.h"
#include "ui/arrows.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/scaling.h"
#include "ui/texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace vantrelrec {

namespace {

QLabel* makeStepLabel(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                      int designY)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(stepLabelFont(true));
    // Sized before it is moved, as the text and font alone decide the size; the design gives only
    // the position.
    label->adjustSize();
    scale.move(label, designX, designY);
    return label;
}

// A question's panel, open or closed as the window starts.
QWidget* makeQuestionPanel(QWidget* parent, const char* name, const LayoutScale& scale, int designX, int designY,
                           int designWidth, int designHeight, bool enabled)
{
    QWidget* panel = makePanel(parent, name, scale, designX, designY, designWidth, designHeight);
    panel->setEnabled(enabled);
    return panel;
}

// Serves radio buttons and check boxes alike; Button needs a constructor taking a text and a
// parent.
template <typename Button>
Button* makeButton(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                   int designY)
{
    auto* button = new Button(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->adjustSize();
    scale.move(button, designX, designY);
    return button;
}

// The two answers of one question exclude each other, apart from every other
// question.
QButtonGroup* makePair(QObject* owner, QRadioButton* first, QRadioButton* second)
{
    // The owner deletes the group, so most callers ignore the result. The level pair's group is
    // kept because Dno_CheckedChanged has to switch its exclusiveness.
    auto* group = new QButtonGroup(owner);
    group->addButton(first);
    group->addButton(second);
    return group;
}

// Keeps "not answered yet" apart from No, which the diagram needs for questions still open.
std::optional<bool> answer(const QRadioButton* yes, const QRadioButton* no)
{
    if (yes->isChecked()) {
        return true;
    }
    if (no->isChecked()) {
        return false;
    }
    return std::nullopt;
}

}  // namespace

process::process(QWidget* parent) : QDialog(parent), scale(LayoutScale::application())
{
    setObjectName(QStringLiteral("process"));
    setWindowTitle(QStringLiteral("Recycling process selection"));
    resize(scale.size(1177, 425));

    makeStepLabel(
        this, "label7",
        QStringLiteral("Please select recycling process  (only the best condition is considered in each step)"), scale,
        26, 17);
    makeStepLabel(this, "label1", QStringLiteral("Vantrel \nbattery pack"), scale, 10, 215)
        ->setAlignment(Qt::AlignCenter);
    makeStepLabel(this, "label2", QStringLiteral("dismantling"), scale, 190, 80);
    makeStepLabel(this, "label9", QStringLiteral("Thermal \ntreatment"), scale, 400, 55);
    makeStepLabel(this, "label10", QStringLiteral("Mechanical \ntreatment"), scale, 580, 55);
    makeStepLabel(this, "label11", QStringLiteral("Pyrometallurgy"), scale, 780, 80);
    makeStepLabel(this, "label12", QStringLiteral("Hydrometallurgy\n(metal)"), scale, 1005, 80);
    makeStepLabel(this, "label13", QStringLiteral("Hydrometallurgy\n(mineral)\n"), scale, 1005, 215);

    panelDismantle = makeQuestionPanel(this, "panelDismantle", scale, 190, 105, 135, 96, true);
    Dyes = makeButton<QRadioButton>(panelDismantle, "Dyes", QStringLiteral("Yes"), scale, 3, 6);
    // Sits between Yes and No of the dismantling question and stays shut until Yes is chosen.
    panellevel = makeQuestionPanel(panelDismantle, "panellevel", scale, 18, 22, 117, 50, false);
    dismantmodule =
        makeButton<QRadioButton>(panellevel, "dismantmodule", QStringLiteral("To module level"), scale, 9, 4);
    dismantcell = makeButton<QRadioButton>(panellevel, "dismantcell", QStringLiteral("To cell level"), scale, 9, 27);
    Dno = makeButton<QRadioButton>(panelDismantle, "Dno", QStringLiteral("No"), scale, 3, 74);
    makePair(this, Dyes, Dno);
    levelGroup = makePair(this, dismantmodule, dismantcell);

    panelThermal = makeQuestionPanel(this, "panelThermal", scale, 400, 105, 57, 50, false);
    Tyes = makeButton<QRadioButton>(panelThermal, "Tyes", QStringLiteral("Yes"), scale, 3, 6);
    Tno = makeButton<QRadioButton>(panelThermal, "Tno", QStringLiteral("No"), scale, 3, 29);
    makePair(this, Tyes, Tno);

    panelMechanical = makeQuestionPanel(this, "panelMechanical", scale, 580, 105, 56, 50, false);
    Myes = makeButton<QRadioButton>(panelMechanical, "Myes", QStringLiteral("Yes"), scale, 3, 6);
    Mno = makeButton<QRadioButton>(panelMechanical, "Mno", QStringLiteral("No"), scale, 3, 29);
    makePair(this, Myes, Mno);

    panelPyro = makeQuestionPanel(this, "panelPyro", scale, 780, 105, 130, 72, false);
    Pyes = makeButton<QRadioButton>(panelPyro, "Pyes", QStringLiteral("Yes"), scale, 3, 3);
    Pno = makeButton<QRadioButton>(panelPyro, "Pno", QStringLiteral("No"), scale, 3, 26);
    // Hydrometallurgy needs the impurities removed first, so No is never an
    // answer; the explanation link tells the user why.
    Pno->setEnabled(false);
    makePair(this, Pyes, Pno);
    linkLabel1 = new QLabel(QStringLiteral("<a href=\"#explanation\">Explanation</a>"), panelPyro);
    linkLabel1->setObjectName(QStringLiteral("linkLabel1"));
    linkLabel1->setTextFormat(Qt::RichText);
    // Both flags are needed for the link to work by mouse and by keyboard. The link's target is
    // only a placeholder: activating it emits linkActivated, which shows the message.
    linkLabel1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    linkLabel1->adjustSize();
    scale.move(linkLabel1, 36, 28);
    Checkboxslag =
        makeButton<QCheckBox>(panelPyro, "Checkboxslag", QStringLiteral("Slag used for hydro?"), scale, 3, 49);
    // Disabled on its own account, so opening panelPyro does not open it; that waits for
    // Pyes_CheckedChanged.
    Checkboxslag->setEnabled(false);

    buttonOk = new QPushButton(QStringLiteral("OK"), this);
    buttonOk->setObjectName(QStringLiteral("buttonOk"));
    scale.place(buttonOk, 1035, 346, 84, 30);

    // Each call puts its second widget right after its first, so the calls must stay in chain
    // order. Tab passes over widgets that are still disabled.
    setTabOrder(buttonOk, Tyes);
    setTabOrder(Tyes, Tno);
    setTabOrder(Tno, Dyes);
    setTabOrder(Dyes, Dno);
    setTabOrder(Dno, dismantmodule);
    setTabOrder(dismantmodule, dismantcell);
    setTabOrder(dismantcell, Myes);
    setTabOrder(Myes, Mno);
    setTabOrder(Mno, Pyes);
    setTabOrder(Pyes, Pno);
    setTabOrder(Pno, Checkboxslag);
    setTabOrder(Checkboxslag, linkLabel1);
    buttonOk->setFocus();

    // Connected after everything is built, so no rule runs on a half-made window. The level
    // buttons have no rule, because the diagram does not depend on the level.
    connect(Dyes, &QRadioButton::toggled, this, &process::Dyes_CheckedChanged);
    connect(Dno, &QRadioButton::toggled, this, &process::Dno_CheckedChanged);
    connect(Tyes, &QRadioButton::toggled, this, &process::Tyes_CheckedChanged);
    connect(Tno, &QRadioButton::toggled, this, &process::Tno_CheckedChanged);
    connect(Myes, &QRadioButton::toggled, this, &process::Myes_CheckedChanged);
    connect(Mno, &QRadioButton::toggled, this, &process::Mno_CheckedChanged);
    connect(Pyes, &QRadioButton::toggled, this, &process::Pyes_CheckedChanged);
    connect(Checkboxslag, &QCheckBox::toggled, this, &process::Checkboxslag_CheckedChanged);
    connect(linkLabel1, &QLabel::linkActivated, this, &process::linkLabel1_LinkClicked);
    connect(buttonOk, &QPushButton::clicked, this, &process::buttonOk_Click);
}

// Each answer rule acts when its button becomes checked; the button that
// loses the check leaves everything to the one that gains it.

void process::Dyes_CheckedChanged()
{
    if (!Dyes->isChecked()) {
        return;
    }
    panellevel->setEnabled(true);
    // Yes thus always comes with a level. Going from No back to Yes starts at module level again,
    // whatever was chosen before.
    dismantmodule->setChecked(true);
    // Either answer opens the next question. Apart from the level panel, an opened question stays
    // open when an earlier answer changes.
    panelThermal->setEnabled(true);
    update();
}

void process::Dno_CheckedChanged()
{
    if (!Dno->isChecked()) {
        return;
    }
    // An exclusive pair cannot be left with no button checked.
    levelGroup->setExclusive(false);
    // The level is cleared and not just disabled, since answers() reads these buttons even in a
    // disabled panel and would report a level along with No.
    dismantmodule->setChecked(false);
    dismantcell->setChecked(false);
    levelGroup->setExclusive(true);
    panellevel->setEnabled(false);
    panelThermal->setEnabled(true);
    update();
}

void process::Tyes_CheckedChanged()
{
    if (!Tyes->isChecked()) {
        return;
    }
    panelMechanical->setEnabled(true);
    update();
}

void process::Tno_CheckedChanged()
{
    if (!Tno->isChecked()) {
        return;
    }
    // Declining thermal treatment leads on to the same next question as accepting it.
    panelMechanical->setEnabled(true);
    update();
}

void process::Myes_CheckedChanged()
{
    if (!Myes->isChecked()) {
        return;
    }
    panelPyro->setEnabled(true);
    update();
}

void process::Mno_CheckedChanged()
{
    if (!Mno->isChecked()) {
        return;
    }
    panelPyro->setEnabled(true);
    update();
}

void process::Pyes_CheckedChanged()
{
    if (!Pyes->isChecked()) {
        return;
    }
    // The slag question makes sense only with a pyro step, so it opens here and not with the
    // panel.
    Checkboxslag->setEnabled(true);
    update();
}

void process::Checkboxslag_CheckedChanged() { update(); }

void process::linkLabel1_LinkClicked() { showMessage(this, toQString(pyroExplanation)); }

void process::buttonOk_Click()
{
    // The level is stored, and an accepted route closes the window, once the
    // user has dismissed the route's message; closing the window before that
    // writes nothing more.
    checkprocess([this] {
        // Runs for a refused route as well; only the closing depends on cas, which checkprocess
        // stored before the message appeared. A refused route leaves the window open with its
        // answers for another try.
        checkdismantle();
        if (isAcceptedRoute(calculationState().cas)) {
            close();
        }
    });
}

// The route and its slag choice are stored before the message shows, also
// for a route the tool refuses.
void process::checkprocess(std::function<void()> messageDismissed)
{
    // confirmRoute takes the present state and the answers, and its result replaces the whole
    // shared state. The message below reads cas from that new state, so the order matters.
    calculationState() = confirmRoute(calculationState(), answers());
    showMessage(this, toQString(routeMessage(calculationState().cas)), std::move(messageDismissed));
}

void process::checkdismantle() { calculationState() = confirmDismantling(calculationState(), answers()); }

ProcessAnswers process::answers() const
{
    // An unanswered question counts as not chosen, the same as No, except for dismantling, where
    // No has a field of its own: with no answer all three dismantling fields are false.
    ProcessAnswers checked;
    checked.thermal = Tyes->isChecked();
    checked.mechanical = Myes->isChecked();
    checked.pyro = Pyes->isChecked();
    checked.slag = Checkboxslag->isChecked();
    checked.dismantleNo = Dno->isChecked();
    checked.dismantleModule = dismantmodule->isChecked();
    checked.dismantleCell = dismantcell->isChecked();
    return checked;
}

DiagramAnswers process::diagramAnswers() const
{
    // The first three can be empty while unanswered. Pyro and slag are plain yes or not yet, as
    // Pno can never be checked.
    return {answer(Dyes, Dno), answer(Tyes, Tno), answer(Myes, Mno), Pyes->isChecked(), Checkboxslag->isChecked()};
}

// A QPainter can open on the window only inside its paint event, so the rules call update() and
// never process_Paint itself.
void process::paintEvent(QPaintEvent*) { process_Paint(); }

void process::process_Paint()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The diagram's lines are in design pixels, like the positions given to the widgets, so both
    // scale together.
    painter.setTransform(scale.transform());
    for (const DiagramLine& line : diagramLines(diagramAnswers())) {
        // The pen is set anew for each line because the colour may differ; lines later in the list
        // are drawn over earlier ones where they cross.
        painter.setPen(QPen(line.colour, diagramPenWidth));
        if (line.end == SegmentEnd::Arrow) {
            drawArrowLine(painter, line.from, line.to);
        } else {
            drawPlainLine(painter, line.from, line.to);
        }
    }
}

}  // namespace vantrelrec
