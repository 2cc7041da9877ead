#include "ui/texts.h"

#include "model/numbers.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace vantrelrec {

QString numberQText(double value) { return QString::fromStdString(numberText(value)); }

double shownQNumber(const QString& text) { return textNumber(text.toStdString()).value_or(0.0); }

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString resourceText(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QString withLineFeeds(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QFont sansSerifFont(double pointSize)
{
    // Where the designed face is missing, the desktop's own sans-serif: it
    // matches the rest of the window and is already loaded. A missing face is
    // not named at all: naming it sends every text in this font through the
    // desktop's substitution rules once more (a fifth of the main menu's
    // start-up).
    static const QString designedFace = QStringLiteral("Microsoft Sans Serif");
    static const bool designedFaceInstalled = QFontDatabase::families().contains(designedFace);
    QFont font;
    if (designedFaceInstalled) {
        font.setFamilies({designedFace, QFont().family()});
    }
    font.setPointSizeF(pointSize);
    return font;
}

QFont headingFont(double pointSize, bool italic, bool underlined)
{
    QFont font = sansSerifFont(pointSize);
    font.setBold(true);
    font.setItalic(italic);
    font.setUnderline(underlined);
    return font;
}

QFont narrowFont(double pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSizeF(pointSize);
    return font;
}

QFont stepLabelFont(bool underlined)
{
    QFont font = narrowFont(14.25);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(underlined);
    return font;
}

}  // namespace vantrelrec
