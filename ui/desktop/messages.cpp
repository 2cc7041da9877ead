#include "ui/desktop/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace vantrelrec {

namespace {

MessagePresenter& currentPresenter()
{
    static MessagePresenter current;
    return current;
}

}  // namespace

QString shownMessageText(const QString& text)
{
    static const QRegularExpression blanksAroundBreak(QStringLiteral(" *\n *"));
    return QString(text).replace(blanksAroundBreak, QStringLiteral("\n")).trimmed();
}

QMessageBox* createMessageBox(QWidget* parent, const QString& text, MessageKind kind)
{
    const QMessageBox::Icon icon = kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information;
    // The box speaks for the window it opens over, and says so in its title.
    const QString title = parent ? parent->window()->windowTitle() : QApplication::applicationDisplayName();
    auto* box = new QMessageBox(icon, title, shownMessageText(text), QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setWindowModality(Qt::ApplicationModal);
    // A modal box is answered, not set aside: a close button, no minimise or
    // maximise button. Setting the modality resets a message box's flags, so
    // they come after it.
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                        | Qt::WindowCloseButtonHint);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void showMessage(QWidget* parent, const QString& text, MessageKind kind, std::function<void()> dismissed)
{
    if (currentPresenter()) {
        currentPresenter()(parent, text);
        if (dismissed) {
            dismissed();
        }
        return;
    }
    QMessageBox* box = createMessageBox(parent, text, kind);
    if (dismissed) {
        QObject::connect(box, &QDialog::finished, box, std::move(dismissed));
    }
    // A message box settles its size only as it shows, and keeps itself
    // within the screen then.
    box->show();
}

void setMessagePresenter(MessagePresenter presenter) { currentPresenter() = std::move(presenter); }

}  // namespace vantrelrec
