#pragma once

#include "model/routes.h"
#include "ui/widgets/routediagram.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantrelrec {

// The recycling route: the user answers the step questions one after another
// on a flow diagram that shows the chosen path in green, and confirms it with
// "OK".
class ProcessWindow : public QDialog {
    Q_OBJECT

public:
    // Opens on the answers of the confirmed route, or unanswered when none
    // is confirmed yet.
    explicit ProcessWindow(const std::optional<Route>& confirmed, QWidget* parent = nullptr);

signals:
    void routeConfirmed(const vantrelrec::Route& route);

private slots:
    // "Yes" or "No" to dismantling reports a change of its check.
    void dismantlingChosen(bool checked);
    void noDismantlingChosen(bool checked);
    void slagChoiceChanged();
    void explainPyrometallurgy();
    void confirmAnswers();

private:
    // Opens `next`, the question or choice that `answer` leads to, whenever
    // `answer` becomes checked.
    void openOnAnswer(QRadioButton* answer, QWidget* next);
    // Checks the buttons of `answers`, as a user answering them in turn.
    void answer(const ProcessAnswers& answers);
    // Redraws the diagram and names the route for the answers as they stand.
    void showRoute();

    // The answers as the buttons stand, for the route rules and the diagram.
    ProcessAnswers answers() const;
    DiagramAnswers diagramAnswers() const;

    // The diagram's own surface beneath the controls, so that it moves with
    // them when the window scrolls.
    RouteDiagram* diagram;
    QWidget* dismantlingPanel;
    QRadioButton* dismantleYes;
    QRadioButton* dismantleNo;
    QWidget* levelPanel;
    QRadioButton* toModuleLevel;
    QRadioButton* toCellLevel;
    QButtonGroup* levelGroup;
    QWidget* thermalPanel;
    QRadioButton* thermalYes;
    QRadioButton* thermalNo;
    QWidget* mechanicalPanel;
    QRadioButton* mechanicalYes;
    QRadioButton* mechanicalNo;
    QWidget* pyroPanel;
    QRadioButton* pyroYes;
    QRadioButton* pyroNo;
    QLabel* explanationLink;
    QCheckBox* slagBox;
    QLabel* routeStatusLabel;
    QPushButton* okButton;
};

}  // namespace vantrelrec
