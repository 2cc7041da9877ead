// A whole session in one process: the tool's start, then every window opened
// and used in turn as a user would, then quit.

#include "ui/desktop/firstpaint.h"
#include "ui/desktop/messages.h"
#include "ui/desktop/startup.h"
#include "ui/windows/mainmenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Handles the events already waiting, such as repaints, so that the effects of one step are
// carried out before the next begins.
void settle() { QCoreApplication::processEvents(); }

void click(QWidget* window, const char* name)
{
    // The name must belong to a button inside `window`: the pointer found is used without a check.
    window->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    settle();
}

// The window that a click on the main menu or a results window opened.
QWidget* opened() { return QApplication::activeModalWidget(); }

void closeWindow(QWidget* window)
{
    window->close();
    // A window that deletes itself on close only posts the deletion, and processEvents() called
    // from inside a running event loop leaves it waiting. Sending it here frees the window before
    // the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

// Children are listed in the order they were added to the menu, so the last match is the newest.
// Returns null when there is none.
QWidget* newestResultsWindow(QWidget* menu)
{
    QWidget* newest = nullptr;
    for (QWidget* child : menu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->objectName() == QLatin1String("result")) {
            newest = child;
        }
    }
    return newest;
}

void useEveryWindow(QWidget* menu)
{
    // This presenter does nothing with a message, so none handed to it waits for an answer.
    vantrelrec::setMessagePresenter([](QWidget*, const QString&) {});

    click(menu, "button1");
    QWidget* battery = opened();
    for (const char* choice : {"radioButton2", "radioButton3", "radioButton4", "radioButton5", "radioButton1",
                               "radioButton7"}) {
        click(battery, choice);
    }
    click(battery, "button1");

    click(menu, "button2");
    QWidget* process = opened();
    for (const char* answer : {"Dyes", "Tyes", "Myes", "Pyes", "Checkboxslag", "buttonOk"}) {
        click(process, answer);
    }

    // Results build on the pack and the route, so this click comes after both have been confirmed
    // above.
    click(menu, "button3");
    QWidget* results = newestResultsWindow(menu);
    click(results, "btn_materflow");
    QWidget* flow = opened();
    auto* grid = flow->findChild<QTableWidget*>(QStringLiteral("dataGridView1"));
    for (int row = 0; row < grid->rowCount(); ++row) {
        grid->selectRow(row);
        settle();
    }
    // The flow window was opened from the results window, so it is closed first.
    closeWindow(flow);
    closeWindow(results);

    click(menu, "button4");
    QWidget* guide = opened();
    auto* scrollBar = guide->findChild<QScrollBar*>(QStringLiteral("vScrollBar1"));
    // Both ends are visited: a range of 0 to 3 gives four positions, each settled before the next.
    for (int value = scrollBar->minimum(); value <= scrollBar->maximum(); ++value) {
        scrollBar->setValue(value);
        settle();
    }
    closeWindow(guide);

    click(menu, "button5");
    closeWindow(opened());

    QCoreApplication::quit();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    vantrelrec::prepareApplication();
    vantrelrec::MainMenu menu;
    // Registered before the menu is shown, so its first paint cannot be missed. The session then
    // runs inside exec(), which the quit() at its end stops.
    vantrelrec::afterFirstPaint(&menu, [&menu] { useEveryWindow(&menu); });
    vantrelrec::showMainMenu(menu);
    return application.exec();
}
