#include "ui/desktop/keyboard.h"

#include <QShortcut>
#include <QWidget>

namespace vantrelrec {

QList<QKeySequence> standardKeys(QKeySequence::StandardKey key)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // Platforms on the Windows key scheme, the offscreen one among them, bind
    // no quit key; the tool then takes the one of the Linux desktops.
    if (keys.isEmpty() && key == QKeySequence::Quit) {
        keys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    return keys;
}

void bindStandardKey(QWidget* window, QKeySequence::StandardKey key, std::function<void()> action)
{
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(standardKeys(key));
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

void addCloseKeys(QWidget* window, EscapeCloses escape)
{
    const auto close = [window] { window->close(); };
    bindStandardKey(window, QKeySequence::Close, close);
    if (escape == EscapeCloses::Yes) {
        bindStandardKey(window, QKeySequence::Cancel, close);
    }
}

}  // namespace vantrelrec
