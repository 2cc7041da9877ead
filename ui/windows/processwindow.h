#pragma once

#include "model/routes.h"
#include "ui/widgets/routediagram.h"
#include "ui/desktop/scaling.h"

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
    void Dyes_CheckedChanged();
    void Dno_CheckedChanged();
    void Tyes_CheckedChanged();
    void Tno_CheckedChanged();
    void Myes_CheckedChanged();
    void Mno_CheckedChanged();
    void Pyes_CheckedChanged();
    void Checkboxslag_CheckedChanged();
    void linkLabel1_LinkClicked();
    void buttonOk_Click();

private:
    // Measured once: the font does not change while the window is open.
    const LayoutScale scale;

    // Opens `next`, the question or choice that `answer` leads to, once
    // `answer` is checked.
    void openOnAnswer(const QRadioButton* answer, QWidget* next);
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
    QWidget* panelDismantle;
    QRadioButton* Dyes;
    QRadioButton* Dno;
    QWidget* panellevel;
    QRadioButton* dismantmodule;
    QRadioButton* dismantcell;
    QButtonGroup* levelGroup;
    QWidget* panelThermal;
    QRadioButton* Tyes;
    QRadioButton* Tno;
    QWidget* panelMechanical;
    QRadioButton* Myes;
    QRadioButton* Mno;
    QWidget* panelPyro;
    QRadioButton* Pyes;
    QRadioButton* Pno;
    QLabel* linkLabel1;
    QCheckBox* Checkboxslag;
    QLabel* labelRouteStatus;
    QPushButton* buttonOk;
};

}  // namespace vantrelrec
