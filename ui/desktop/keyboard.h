#pragma once

#include <QKeySequence>
#include <QList>

#include <functional>

class QWidget;

namespace vantrelrec {

// The keys of a standard action on this desktop.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key);

// Runs `action` when the keys of `key` are pressed while `window` is the
// active window.
void bindStandardKey(QWidget* window, QKeySequence::StandardKey key, std::function<void()> action);

// Whether Escape closes the window too; without, Escape stays the window's
// own (a dialog rejects on it).
enum class EscapeCloses { No, Yes };

// The keys of Close (Ctrl+W) close `window` the way its close box does.
void addCloseKeys(QWidget* window, EscapeCloses escape);

}  // namespace vantrelrec
