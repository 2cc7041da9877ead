#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace vantrelrec {

// A message to the user: the text alone, no title, no icon, one OK button.
QMessageBox* createMessageBox(QWidget* parent, const QString& text);

// Shows `text` in a modal box and returns at once, without an event loop of
// its own, so that `parent` may close and go while the box is open.
// `dismissed` runs once the user has dismissed the message; if the box goes
// with its window first, it never runs.
void showMessage(QWidget* parent, const QString& text, std::function<void()> dismissed = {});

// Shows a warning about `text` in a modal box captioned `title`, such as the
// title of the window it concerns, and returns at once; as showMessage, it
// goes through the presenter where tests set one.
void showWarning(QWidget* parent, const QString& title, const QString& text);

// Who shows messages: by default a modal box from createMessageBox. Tests
// put a reader in its place, which counts as dismissing the message at once;
// an empty function restores the default.
using MessagePresenter = std::function<void(QWidget* parent, const QString& text)>;
void setMessagePresenter(MessagePresenter presenter);

}  // namespace vantrelrec
