#include "ui/desktop/fileexport.h"

#include "ui/desktop/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace vantrelrec {

namespace {

SaveFileChooser& currentChooser()
{
    static SaveFileChooser current;
    return current;
}

PrintChooser& currentPrintChooser()
{
    static PrintChooser current;
    return current;
}

// Writes all of `contents`, however many writes it takes; false at the first
// that fails.
bool writeAll(QIODevice& device, const QByteArray& contents)
{
    qint64 written = 0;
    while (written < contents.size()) {
        const qint64 step = device.write(contents.constData() + written, contents.size() - written);
        if (step <= 0) {
            return false;
        }
        written += step;
    }
    return true;
}

}  // namespace

void setSaveFileChooser(SaveFileChooser chooser) { currentChooser() = std::move(chooser); }

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    const QString suggestedPath = QDir(folder).filePath(suggestedName);
    if (currentChooser()) {
        return currentChooser()(parent, caption, suggestedPath, filter);
    }
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

void setPrintChooser(PrintChooser chooser) { currentPrintChooser() = std::move(chooser); }

bool choosePrinter(QWidget* parent, QPrinter& printer)
{
    if (currentPrintChooser()) {
        return currentPrintChooser()(parent, printer);
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    return dialog.exec() == QDialog::Accepted;
}

QString saveWholeFile(const QString& path, const QByteArray& contents)
{
    // A device or a pipe cannot be replaced by a new file: renaming one over
    // it would take its place. It is written in place.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return device.errorString();
        }
        return writeAll(device, contents) ? QString() : device.errorString();
    }
    // Unbuffered, so that a write cut short (a full disk, a file size limit)
    // shows as a failed write: a buffered one that its commit flushes short
    // would be committed cut short.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    if (!writeAll(file, contents)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

void showSaveFailure(QWidget* window, const QString& what, const QString& path, const QString& reason)
{
    showMessage(window,
                QStringLiteral("%1 could not be saved as\n%2\n\n%3.\n\nAny earlier file of that name is unchanged.")
                    .arg(what, QDir::toNativeSeparators(path), reason),
                MessageKind::Warning);
}

bool saveThroughChooser(QWidget* window, const QString& what, const QString& suggestedName, const QString& filter,
                        const std::function<QByteArray()>& contents)
{
    QString path = chooseSaveFile(window, QStringLiteral("Save %1").arg(what.toLower()), suggestedName, filter);
    if (path.isEmpty()) {
        return false;
    }
    // A name typed without an extension, as some desktops' dialogs leave it,
    // gets the filter's; an existing file or device keeps its name.
    const QRegularExpressionMatch extension =
        QRegularExpression(QStringLiteral("\\(\\*(\\.[A-Za-z0-9]+)\\)")).match(filter);
    if (extension.hasMatch() && QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path)) {
        path += extension.captured(1);
    }
    const QByteArray bytes = contents();
    const QString failure =
        bytes.isEmpty() ? QStringLiteral("It could not be drawn") : saveWholeFile(path, bytes);
    if (!failure.isEmpty()) {
        showSaveFailure(window, what, path, failure);
        return false;
    }
    return true;
}

}  // namespace vantrelrec
