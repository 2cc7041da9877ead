#pragma once

#include "model/scenario.h"

#include <QWidget>

#include <optional>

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
    void openBatteryWindow();
    void openProcessWindow();
    void openResultsWindow();
    void openGuide();
    void openAbout();
    void openComparison();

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

    QPushButton* showResultButton;
    QPushButton* compareButton;
};

// The welcome text of the main menu, lines separated by CR LF.
QString welcomeText();

}  // namespace vantrelrec
