#include "ui/messages.h"

#include <QMessageBox>

namespace vantrelrec {

namespace {

MessagePresenter& currentPresenter()
{
    static MessagePresenter current;
    return current;
}

}  // namespace

QMessageBox* createMessageBox(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("messageBox"));
    // An empty caption would be replaced by the application's name on some
    // desktops; a single blank keeps the caption empty to the eye.
    box->setWindowTitle(QStringLiteral(" "));
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void showMessage(QWidget* parent, const QString& text, std::function<void()> dismissed)
{
    if (currentPresenter()) {
        currentPresenter()(parent, text);
        if (dismissed) {
            dismissed();
        }
        return;
    }
    QMessageBox* box = createMessageBox(parent, text);
    if (dismissed) {
        QObject::connect(box, &QDialog::finished, box, std::move(dismissed));
    }
    // A message box settles its size only as it shows, and keeps itself
    // within the screen then.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void showWarning(QWidget* parent, const QString& title, const QString& text)
{
    if (currentPresenter()) {
        currentPresenter()(parent, text);
        return;
    }
    QMessageBox* box = createMessageBox(parent, text);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(title);
    box->setWindowModality(Qt::WindowModal);
    box->show();
}

void setMessagePresenter(MessagePresenter presenter) { currentPresenter() = std::move(presenter); }

}  // namespace vantrelrec
