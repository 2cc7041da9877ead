#include "ui/windows/processwindow.h"

#include "model/routes.h"
#include "ui/widgets/controls.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/messages.h"
#include "ui/desktop/scaling.h"
#include "ui/look/texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace vantrelrec {

namespace {

// A link drawn in the palette's link colour while it can be clicked and
// greyed like every other control while it cannot; rich text takes the link
// colour when it is set, so the text is set again on each change.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& anchor, const QString& text, QWidget* parent)
        : QLabel(parent), anchor_(anchor), text_(text)
    {
        setTextFormat(Qt::RichText);
        showLink();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) {
            showLink();
        }
    }

private:
    void showLink()
    {
        const QColor colour = isEnabled() ? palette().color(QPalette::Active, QPalette::Link)
                                          : palette().color(QPalette::Disabled, QPalette::WindowText);
        setText(QStringLiteral("<a href=\"%1\" style=\"color: %2\">%3</a>").arg(anchor_, colour.name(), text_));
    }

    const QString anchor_;
    const QString text_;
};

// A question's panel, open or closed as the window starts.
QWidget* makeQuestionPanel(QWidget* parent, const char* name, const LayoutScale& scale, int designX, int designY,
                           int designWidth, int designHeight, bool enabled)
{
    QWidget* panel = makePanel(parent, name, scale, designX, designY, designWidth, designHeight);
    panel->setEnabled(enabled);
    return panel;
}

// The two answers of one question exclude each other, apart from every other
// question.
QButtonGroup* makePair(QObject* owner, QRadioButton* first, QRadioButton* second)
{
    auto* group = new QButtonGroup(owner);
    group->addButton(first);
    group->addButton(second);
    return group;
}

// A question's panel and its answers are named after the question, so that
// each "Yes" and "No" says what it answers.
void nameQuestion(QWidget* panel, const QString& question, std::initializer_list<QAbstractButton*> answers)
{
    panel->setAccessibleName(question);
    for (QAbstractButton* answer : answers) {
        answer->setAccessibleName(question + QStringLiteral(": ") + answer->text());
    }
}

std::optional<bool> answerOf(const QRadioButton* yes, const QRadioButton* no)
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

ProcessWindow::ProcessWindow(const std::optional<Route>& confirmed, QWidget* parent)
    : QDialog(parent), scale(LayoutScale::forWindow(this, {1177, 425}))
{
    setObjectName(QStringLiteral("process"));
    setWindowTitle(QStringLiteral("Recycling process selection"));
    resize(scale.size(1177, 425));

    diagram = new RouteDiagram(this, scale);
    diagram->setGeometry(QRect(QPoint(), size()));
    diagram->setAccessibleName(QStringLiteral("Route diagram"));

    // The title and the step names share the step heading font.
    const QFont headings = stepLabelFont(true);
    makeLabel(this, "label7",
              QStringLiteral("Please select recycling process (only the best condition is considered in each step)"),
              headings, scale, 26, 17);
    makeLabel(this, "label1", QStringLiteral("Vantrel \nbattery pack"), headings, scale, 10, 215)
        ->setAlignment(Qt::AlignCenter);
    makeLabel(this, "label2", QStringLiteral("dismantling"), headings, scale, 190, 80);
    makeLabel(this, "label9", QStringLiteral("Thermal \ntreatment"), headings, scale, 400, 55);
    makeLabel(this, "label10", QStringLiteral("Mechanical \ntreatment"), headings, scale, 580, 55);
    makeLabel(this, "label11", QStringLiteral("Pyrometallurgy"), headings, scale, 780, 80);
    makeLabel(this, "label12", QStringLiteral("Hydrometallurgy\n(metal)"), headings, scale, 1005, 80);
    makeLabel(this, "label13", QStringLiteral("Hydrometallurgy\n(mineral)\n"), headings, scale, 1005, 215);
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        underlineWordsOnly(label);
    }

    panelDismantle = makeQuestionPanel(this, "panelDismantle", scale, 190, 105, 135, 96, true);
    Dyes = makeButton<QRadioButton>(panelDismantle, "Dyes", QStringLiteral("Yes"), scale, 3, 6);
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
    linkLabel1 = new LinkLabel(QStringLiteral("#explanation"), QStringLiteral("Explanation"), panelPyro);
    linkLabel1->setObjectName(QStringLiteral("linkLabel1"));
    linkLabel1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    linkLabel1->adjustSize();
    scale.move(linkLabel1, 36, 28);
    Checkboxslag =
        makeButton<QCheckBox>(panelPyro, "Checkboxslag", QStringLiteral("Slag used for hydro?"), scale, 3, 49);
    Checkboxslag->setEnabled(false);

    buttonOk = makeButton<QPushButton>(this, "buttonOk", QStringLiteral("OK"), scale, 1035, 346, 84, 30);
    // The route the answers make, or what they still lack, before "OK".
    labelRouteStatus = makeLabel(this, "labelRouteStatus", QString(), scale, 26, 352);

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

    nameQuestion(panelDismantle, QStringLiteral("Dismantling"), {Dyes, Dno});
    panellevel->setAccessibleName(QStringLiteral("Dismantling level"));
    for (QRadioButton* level : {dismantmodule, dismantcell}) {
        level->setAccessibleName(QStringLiteral("Dismantling ") + level->text().toLower());
    }
    nameQuestion(panelThermal, QStringLiteral("Thermal treatment"), {Tyes, Tno});
    nameQuestion(panelMechanical, QStringLiteral("Mechanical treatment"), {Myes, Mno});
    nameQuestion(panelPyro, QStringLiteral("Pyrometallurgy"), {Pyes, Pno});
    Pno->setAccessibleDescription(QStringLiteral("Not available: hydrometallurgy needs pyrometallurgy first"));
    Checkboxslag->setAccessibleName(QStringLiteral("Slag to mineral hydrometallurgy"));
    Checkboxslag->setAccessibleDescription(Checkboxslag->text());
    linkLabel1->setAccessibleName(QStringLiteral("Pyrometallurgy: explanation"));
    linkLabel1->setAccessibleDescription(QStringLiteral("Why pyrometallurgy must be selected"));
    buttonOk->setAccessibleDescription(QStringLiteral("Confirms the chosen route"));
    addCloseKeys(this, EscapeCloses::No);

    connect(Dyes, &QRadioButton::toggled, this, &ProcessWindow::Dyes_CheckedChanged);
    connect(Dno, &QRadioButton::toggled, this, &ProcessWindow::Dno_CheckedChanged);
    connect(Tyes, &QRadioButton::toggled, this, &ProcessWindow::Tyes_CheckedChanged);
    connect(Tno, &QRadioButton::toggled, this, &ProcessWindow::Tno_CheckedChanged);
    connect(Myes, &QRadioButton::toggled, this, &ProcessWindow::Myes_CheckedChanged);
    connect(Mno, &QRadioButton::toggled, this, &ProcessWindow::Mno_CheckedChanged);
    connect(Pyes, &QRadioButton::toggled, this, &ProcessWindow::Pyes_CheckedChanged);
    connect(Checkboxslag, &QCheckBox::toggled, this, &ProcessWindow::Checkboxslag_CheckedChanged);
    connect(linkLabel1, &QLabel::linkActivated, this, &ProcessWindow::linkLabel1_LinkClicked);
    connect(buttonOk, &QPushButton::clicked, this, &ProcessWindow::buttonOk_Click);

    if (confirmed) {
        answer(answersFor(*confirmed));
    }
    showRoute();
}

void ProcessWindow::answer(const ProcessAnswers& answers)
{
    if (answers.dismantling) {
        (*answers.dismantling == DismantlingLevel::None ? Dno : Dyes)->setChecked(true);
        if (*answers.dismantling == DismantlingLevel::ToCell) {
            dismantcell->setChecked(true);
        }
    }
    if (answers.thermal) {
        (*answers.thermal ? Tyes : Tno)->setChecked(true);
    }
    if (answers.mechanical) {
        (*answers.mechanical ? Myes : Mno)->setChecked(true);
    }
    if (answers.pyro) {
        Pyes->setChecked(true);
    }
    Checkboxslag->setChecked(answers.slagToMineralHydro);
}

// Each answer rule acts when its button becomes checked; the button that
// loses the check leaves everything to the one that gains it.

void ProcessWindow::Dyes_CheckedChanged()
{
    if (!Dyes->isChecked()) {
        return;
    }
    panellevel->setEnabled(true);
    dismantmodule->setChecked(true);
    panelThermal->setEnabled(true);
    showRoute();
}

void ProcessWindow::Dno_CheckedChanged()
{
    if (!Dno->isChecked()) {
        return;
    }
    // An exclusive pair cannot be left with no button checked.
    levelGroup->setExclusive(false);
    dismantmodule->setChecked(false);
    dismantcell->setChecked(false);
    levelGroup->setExclusive(true);
    panellevel->setEnabled(false);
    panelThermal->setEnabled(true);
    showRoute();
}

// Either answer to thermal or mechanical treatment opens the next question.
void ProcessWindow::Tyes_CheckedChanged() { openOnAnswer(Tyes, panelMechanical); }

void ProcessWindow::Tno_CheckedChanged() { openOnAnswer(Tno, panelMechanical); }

void ProcessWindow::Myes_CheckedChanged() { openOnAnswer(Myes, panelPyro); }

void ProcessWindow::Mno_CheckedChanged() { openOnAnswer(Mno, panelPyro); }

void ProcessWindow::Pyes_CheckedChanged() { openOnAnswer(Pyes, Checkboxslag); }

void ProcessWindow::openOnAnswer(const QRadioButton* answer, QWidget* next)
{
    if (!answer->isChecked()) {
        return;
    }
    next->setEnabled(true);
    showRoute();
}

void ProcessWindow::Checkboxslag_CheckedChanged() { showRoute(); }

void ProcessWindow::linkLabel1_LinkClicked()
{
    // Once explained, Enter confirms the route rather than explaining again.
    buttonOk->setFocus();
    showMessage(this, toQString(pyroExplanation), MessageKind::Information);
}

void ProcessWindow::buttonOk_Click()
{
    // The route is confirmed before its message shows; an accepted route
    // closes the window once the user has dismissed the message.
    const ProcessAnswers chosen = answers();
    const std::optional<Route> route = confirmedRoute(chosen);
    if (route) {
        emit routeConfirmed(*route);
    }
    // The chosen route's name is news; a route the tool refuses is a warning.
    const MessageKind kind = route ? MessageKind::Information : MessageKind::Warning;
    showMessage(this, toQString(routeMessage(routeCode(chosen))), kind, [this, accepted = route.has_value()] {
        if (accepted) {
            close();
        }
    });
}

ProcessAnswers ProcessWindow::answers() const
{
    ProcessAnswers checked;
    if (Dno->isChecked()) {
        checked.dismantling = DismantlingLevel::None;
    } else if (dismantmodule->isChecked()) {
        checked.dismantling = DismantlingLevel::ToModule;
    } else if (dismantcell->isChecked()) {
        checked.dismantling = DismantlingLevel::ToCell;
    }
    checked.thermal = answerOf(Tyes, Tno);
    checked.mechanical = answerOf(Myes, Mno);
    checked.pyro = Pyes->isChecked();
    checked.slagToMineralHydro = Checkboxslag->isChecked();
    return checked;
}

DiagramAnswers ProcessWindow::diagramAnswers() const
{
    return {answerOf(Dyes, Dno), answerOf(Tyes, Tno), answerOf(Myes, Mno), Pyes->isChecked(), Checkboxslag->isChecked()};
}

void ProcessWindow::showRoute()
{
    // Readers who cannot see the green path hear it in words.
    diagram->setAccessibleDescription(diagramDescription(diagramAnswers()));
    diagram->showAnswers(diagramAnswers());
    setLabelText(labelRouteStatus, toQString(routeStatus(answers())));
}

}  // namespace vantrelrec
