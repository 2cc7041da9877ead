#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace vantrelrec {

// What a message tells the user, which picks its standard icon: a fact
// (the chosen route, an explanation) or a choice the tool refuses.
enum class MessageKind { Information, Warning };

// A message to the user in a box of its own: the title of the window it
// speaks for, the icon of its kind, the text with no blanks around its line
// breaks, one OK button, and no minimise or maximise button.
QMessageBox* createMessageBox(QWidget* parent, const QString& text, MessageKind kind);

// `text` as a message box shows it: the blanks around each line break left
// out, so that no line starts or ends with a blank.
QString shownMessageText(const QString& text);

// Shows `text` in a modal box and returns at once, without an event loop of
// its own, so that `parent` may close and go while the box is open.
// `dismissed` runs once the user has dismissed the message; if the box goes
// with its window first, it never runs.
void showMessage(QWidget* parent, const QString& text, MessageKind kind, std::function<void()> dismissed = {});

// Who shows messages: by default a modal box from createMessageBox. Tests
// put a reader in its place, which gets the text as the model words it and
// counts as dismissing the message at once; an empty function restores the
// default.
using MessagePresenter = std::function<void(QWidget* parent, const QString& text)>;
void setMessagePresenter(MessagePresenter presenter);

}  // namespace vantrelrec
