#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace vantrelrec {

// Who picks the file that a window saves to: by default the desktop's save
// dialog, opened in the user's Documents folder on `suggestedName`, with
// `filter` ("PDF (*.pdf)"). Tests put a function in its place that answers
// at once; an empty function restores the default. An empty answer means the
// user cancelled.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                              const QString& filter)>;
void setSaveFileChooser(SaveFileChooser chooser);

// The file the user chose, or an empty string when they cancelled.
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter);

// Who sets the printer up: by default the desktop's print dialog, which
// answers true to print. Tests put a function in its place, which sets the
// printer up themselves; an empty function restores the default.
using PrintChooser = std::function<bool(QWidget* parent, QPrinter& printer)>;
void setPrintChooser(PrintChooser chooser);
bool choosePrinter(QWidget* parent, QPrinter& printer);

// Writes `contents` to `path` whole or not at all, so that a failure leaves
// any earlier file of that name as it was. An empty string on success,
// otherwise why it failed.
QString saveWholeFile(const QString& path, const QByteArray& contents);

// Tells the user, in a message box with `window`'s title, that `what` ("The
// report") could not be written to `path`, and why; `window` stays usable.
void showSaveFailure(QWidget* window, const QString& what, const QString& path, const QString& reason);

// Lets the user choose a file and writes `contents()` to it whole; a
// failure is shown in `window`. A new name without an extension gets that of
// `filter`. True when the file was written.
bool saveThroughChooser(QWidget* window, const QString& what, const QString& suggestedName, const QString& filter,
                        const std::function<QByteArray()>& contents);

}  // namespace vantrelrec
