#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace vantrelrec {

// A message to the user: the text alone, no title, no icon, one OK button.
QMessageBox* createMessageBox(QWidget* parent, const QString& text);

// Shows `text` and returns once the user has dismissed it.
void showMessage(QWidget* parent, const QString& text);

// Who shows messages: by default a modal box from createMessageBox. Tests
// put a reader in its place; an empty function restores the default.
using MessagePresenter = std::function<void(QWidget* parent, const QString& text)>;
void setMessagePresenter(MessagePresenter presenter);

}  // namespace vantrelrec
