#include "ui/windows/processwindow.h"

#include "model/routes.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/messages.h"
#include "ui/desktop/scaling.h"
#include "ui/look/texts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/linknote.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>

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
    : QDialog(parent)
{
    const LayoutScale scale = LayoutScale::forWindow(this, {1177, 425});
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

    dismantlingPanel = makeQuestionPanel(this, "panelDismantle", scale, 190, 105, 135, 96, true);
    dismantleYes = makeButton<QRadioButton>(dismantlingPanel, "Dyes", QStringLiteral("Yes"), scale, 3, 6);
    levelPanel = makeQuestionPanel(dismantlingPanel, "panellevel", scale, 18, 22, 117, 50, false);
    toModuleLevel =
        makeButton<QRadioButton>(levelPanel, "dismantmodule", QStringLiteral("To module level"), scale, 9, 4);
    toCellLevel = makeButton<QRadioButton>(levelPanel, "dismantcell", QStringLiteral("To cell level"), scale, 9, 27);
    dismantleNo = makeButton<QRadioButton>(dismantlingPanel, "Dno", QStringLiteral("No"), scale, 3, 74);
    makePair(this, dismantleYes, dismantleNo);
    levelGroup = makePair(this, toModuleLevel, toCellLevel);

    thermalPanel = makeQuestionPanel(this, "panelThermal", scale, 400, 105, 57, 50, false);
    thermalYes = makeButton<QRadioButton>(thermalPanel, "Tyes", QStringLiteral("Yes"), scale, 3, 6);
    thermalNo = makeButton<QRadioButton>(thermalPanel, "Tno", QStringLiteral("No"), scale, 3, 29);
    makePair(this, thermalYes, thermalNo);

    mechanicalPanel = makeQuestionPanel(this, "panelMechanical", scale, 580, 105, 56, 50, false);
    mechanicalYes = makeButton<QRadioButton>(mechanicalPanel, "Myes", QStringLiteral("Yes"), scale, 3, 6);
    mechanicalNo = makeButton<QRadioButton>(mechanicalPanel, "Mno", QStringLiteral("No"), scale, 3, 29);
    makePair(this, mechanicalYes, mechanicalNo);

    pyroPanel = makeQuestionPanel(this, "panelPyro", scale, 780, 105, 130, 72, false);
    pyroYes = makeButton<QRadioButton>(pyroPanel, "Pyes", QStringLiteral("Yes"), scale, 3, 3);
    pyroNo = makeButton<QRadioButton>(pyroPanel, "Pno", QStringLiteral("No"), scale, 3, 26);
    // Hydrometallurgy needs the impurities removed first, so No is never an
    // answer; the explanation link tells the user why.
    pyroNo->setEnabled(false);
    makePair(this, pyroYes, pyroNo);
    explanationLink = new LinkLabel(QStringLiteral("#explanation"), QStringLiteral("Explanation"), pyroPanel);
    explanationLink->setObjectName(QStringLiteral("linkLabel1"));
    explanationLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Sized as its document lays the one line out; QLabel's own size hint
    // would lay it out twice more.
    explanationLink->ensurePolished();
    const QFontMetricsF linkMetrics(explanationLink->font());
    explanationLink->setGeometry(QRect(scale.point(36, 28),
                                       QSize(qCeil(linkMetrics.horizontalAdvance(QStringLiteral("Explanation"))),
                                             documentLineHeight(explanationLink->font()))));
    slagBox = makeButton<QCheckBox>(pyroPanel, "Checkboxslag", QStringLiteral("Slag used for hydro?"), scale, 3, 49);
    slagBox->setEnabled(false);

    okButton = makeButton<QPushButton>(this, "buttonOk", QStringLiteral("OK"), scale, 1035, 346, 84, 30);
    // The route the answers make, or what they still lack, before "OK".
    routeStatusLabel = makeLabel(this, "labelRouteStatus", QString(), scale, 26, 352);

    setTabOrder(okButton, thermalYes);
    setTabOrder(thermalYes, thermalNo);
    setTabOrder(thermalNo, dismantleYes);
    setTabOrder(dismantleYes, dismantleNo);
    setTabOrder(dismantleNo, toModuleLevel);
    setTabOrder(toModuleLevel, toCellLevel);
    setTabOrder(toCellLevel, mechanicalYes);
    setTabOrder(mechanicalYes, mechanicalNo);
    setTabOrder(mechanicalNo, pyroYes);
    setTabOrder(pyroYes, pyroNo);
    setTabOrder(pyroNo, slagBox);
    setTabOrder(slagBox, explanationLink);
    okButton->setFocus();

    nameQuestion(dismantlingPanel, QStringLiteral("Dismantling"), {dismantleYes, dismantleNo});
    levelPanel->setAccessibleName(QStringLiteral("Dismantling level"));
    for (QRadioButton* level : {toModuleLevel, toCellLevel}) {
        level->setAccessibleName(QStringLiteral("Dismantling ") + level->text().toLower());
    }
    nameQuestion(thermalPanel, QStringLiteral("Thermal treatment"), {thermalYes, thermalNo});
    nameQuestion(mechanicalPanel, QStringLiteral("Mechanical treatment"), {mechanicalYes, mechanicalNo});
    nameQuestion(pyroPanel, QStringLiteral("Pyrometallurgy"), {pyroYes, pyroNo});
    pyroNo->setAccessibleDescription(QStringLiteral("Not available: hydrometallurgy needs pyrometallurgy first"));
    slagBox->setAccessibleName(QStringLiteral("Slag to mineral hydrometallurgy"));
    slagBox->setAccessibleDescription(slagBox->text());
    explanationLink->setAccessibleName(QStringLiteral("Pyrometallurgy: explanation"));
    explanationLink->setAccessibleDescription(QStringLiteral("Why pyrometallurgy must be selected"));
    okButton->setAccessibleDescription(QStringLiteral("Confirms the chosen route"));
    addCloseKeys(this, EscapeCloses::No);

    connect(dismantleYes, &QRadioButton::toggled, this, &ProcessWindow::dismantlingChosen);
    connect(dismantleNo, &QRadioButton::toggled, this, &ProcessWindow::noDismantlingChosen);
    // Either answer to thermal or mechanical treatment opens the next question.
    openOnAnswer(thermalYes, mechanicalPanel);
    openOnAnswer(thermalNo, mechanicalPanel);
    openOnAnswer(mechanicalYes, pyroPanel);
    openOnAnswer(mechanicalNo, pyroPanel);
    openOnAnswer(pyroYes, slagBox);
    connect(slagBox, &QCheckBox::toggled, this, &ProcessWindow::slagChoiceChanged);
    connect(explanationLink, &QLabel::linkActivated, this, &ProcessWindow::explainPyrometallurgy);
    connect(okButton, &QPushButton::clicked, this, &ProcessWindow::confirmAnswers);

    if (confirmed) {
        answer(answersFor(*confirmed));
    }
    showRoute();
}

void ProcessWindow::answer(const ProcessAnswers& answers)
{
    if (answers.dismantling) {
        (*answers.dismantling == DismantlingLevel::None ? dismantleNo : dismantleYes)->setChecked(true);
        if (*answers.dismantling == DismantlingLevel::ToCell) {
            toCellLevel->setChecked(true);
        }
    }
    if (answers.thermal) {
        (*answers.thermal ? thermalYes : thermalNo)->setChecked(true);
    }
    if (answers.mechanical) {
        (*answers.mechanical ? mechanicalYes : mechanicalNo)->setChecked(true);
    }
    if (answers.pyro) {
        pyroYes->setChecked(true);
    }
    slagBox->setChecked(answers.slagToMineralHydro);
}

// Each answer rule acts when its button becomes checked; the button that
// loses the check leaves everything to the one that gains it.

void ProcessWindow::dismantlingChosen(bool checked)
{
    if (!checked) {
        return;
    }
    levelPanel->setEnabled(true);
    toModuleLevel->setChecked(true);
    thermalPanel->setEnabled(true);
    showRoute();
}

void ProcessWindow::noDismantlingChosen(bool checked)
{
    if (!checked) {
        return;
    }
    // An exclusive pair cannot be left with no button checked.
    levelGroup->setExclusive(false);
    toModuleLevel->setChecked(false);
    toCellLevel->setChecked(false);
    levelGroup->setExclusive(true);
    levelPanel->setEnabled(false);
    thermalPanel->setEnabled(true);
    showRoute();
}

void ProcessWindow::openOnAnswer(QRadioButton* answer, QWidget* next)
{
    connect(answer, &QRadioButton::toggled, this, [this, next](bool checked) {
        if (!checked) {
            return;
        }
        next->setEnabled(true);
        showRoute();
    });
}

void ProcessWindow::slagChoiceChanged() { showRoute(); }

void ProcessWindow::explainPyrometallurgy()
{
    // Once explained, Enter confirms the route rather than explaining again.
    okButton->setFocus();
    showMessage(this, toQString(pyroExplanation), MessageKind::Information);
}

void ProcessWindow::confirmAnswers()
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
    if (dismantleNo->isChecked()) {
        checked.dismantling = DismantlingLevel::None;
    } else if (toModuleLevel->isChecked()) {
        checked.dismantling = DismantlingLevel::ToModule;
    } else if (toCellLevel->isChecked()) {
        checked.dismantling = DismantlingLevel::ToCell;
    }
    checked.thermal = answerOf(thermalYes, thermalNo);
    checked.mechanical = answerOf(mechanicalYes, mechanicalNo);
    checked.pyro = pyroYes->isChecked();
    checked.slagToMineralHydro = slagBox->isChecked();
    return checked;
}

DiagramAnswers ProcessWindow::diagramAnswers() const
{
    return {answerOf(dismantleYes, dismantleNo), answerOf(thermalYes, thermalNo),
            answerOf(mechanicalYes, mechanicalNo), pyroYes->isChecked(), slagBox->isChecked()};
}

void ProcessWindow::showRoute()
{
    // Readers who cannot see the green path hear it in words.
    diagram->setAccessibleDescription(diagramDescription(diagramAnswers()));
    diagram->showAnswers(diagramAnswers());
    setLabelText(routeStatusLabel, toQString(routeStatus(answers())));
}

}  // namespace vantrelrec
