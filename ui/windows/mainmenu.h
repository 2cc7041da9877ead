#pragma once

#include "model/scenario.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vantrelrec {

// The main menu: opens every other window and lives for the whole run.
class MainMenu : public QWidget {
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent = nullptr);

    // The pack and route confirmed last, if both are.
    std::optional<Scenario> confirmedScenario() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void button1_Click();
    void button2_Click();
    void button3_Click();
    void button4_Click();
    void button5_Click();
    void button6_Click();

private:
    void confirmPack(const ConfirmedPack& pack);
    void confirmRoute(const Route& route);
    // "Show result" acts once a pack and a route are confirmed, and says
    // what is missing before that.
    void enableResults();
    // "Compare routes" acts once a pack is confirmed.
    void enableComparison();

    std::optional<ConfirmedPack> confirmedPack;
    std::optional<Route> confirmedRoute;

    QPushButton* button4;
    QPushButton* button1;
    QPushButton* button2;
    QPushButton* button3;
    QPushButton* button5;
    QPushButton* button6;
    QPlainTextEdit* textBox1;
    QLabel* pictureBox1;
};

// The welcome text of the main menu, lines separated by CR LF.
QString welcomeText();

}  // namespace vantrelrec
