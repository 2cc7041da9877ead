#pragma once

#include "model/routes.h"
#include "ui/processdiagram.h"
#include "ui/scaling.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantrelrec {

// The recycling route: the user answers the step questions one after another
// on a flow diagram that shows the chosen path in green, and confirms it with
// "OK".
class process : public QDialog {
    Q_OBJECT

public:
    explicit process(QWidget* parent = nullptr);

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
    // Stores the route and shows its message; `messageDismissed` runs once
    // the user has dismissed it.
    void checkprocess(std::function<void()> messageDismissed);
    void checkdismantle();
    // Redraws the diagram for the answers as they stand.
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
    QPushButton* buttonOk;
};

}  // namespace vantrelrec
