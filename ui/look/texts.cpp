#include "ui/look/texts.h"

#include "model/numbers.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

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

namespace {

bool isInstalled(const QString& face)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(face);
}

}  // namespace

QFont sansSerifFont(double pointSize)
{
    // Where the designed face is missing, the face the desktop's sans-serif
    // is drawn in, by its own name: it matches the rest of the window and is
    // already loaded. Then neither the missing face nor the desktop's alias
    // is named: either sends every text in a new style through the desktop's
    // substitution rules (a fifth of the main menu's start-up, a twelfth of
    // the material flow window's opening).
    static const QString designedFace = QStringLiteral("Microsoft Sans Serif");
    static const bool designedFaceInstalled = isInstalled(designedFace);
    QFont font;
    if (designedFaceInstalled) {
        font.setFamilies({designedFace, QFont().family()});
    } else {
        font.setFamily(QFontInfo(QFont()).family());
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

QString narrowFace()
{
    // Only the first installed face is named: a missing one, or a list of
    // them, has the desktop's substitution rules sort every face it knows
    // for each new style (a sixth of the process window's opening).
    static const QStringList faces = {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                                      QStringLiteral("DejaVu Sans Condensed")};
    static const QString face = [] {
        const auto installed = std::ranges::find_if(faces, isInstalled);
        return installed == faces.end() ? faces.first() : *installed;
    }();
    return face;
}

QFont narrowFont(double pointSize)
{
    QFont font;
    font.setFamily(narrowFace());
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

QString withoutTrailingBlanks(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1) == u' ') {
            --end;
        }
        line.truncate(end);
    }
    return lines.join(u'\n');
}

namespace {

// Paints a label as QLabel paints plain text, frame first, with the blanks
// at its line ends left out: they take no ink but an underline.
class WordsOnlyPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint || !label || label->textFormat() == Qt::RichText) {
            return false;
        }
        QPainter painter(label);
        QStyle* style = label->style();
        if (label->frameShape() != QFrame::NoFrame) {
            QStyleOptionFrame frame;
            frame.initFrom(label);
            frame.rect = label->frameRect();
            frame.frameShape = label->frameShape();
            frame.lineWidth = label->lineWidth();
            frame.midLineWidth = label->midLineWidth();
            if (label->frameShadow() == QFrame::Sunken) {
                frame.state |= QStyle::State_Sunken;
            } else if (label->frameShadow() == QFrame::Raised) {
                frame.state |= QStyle::State_Raised;
            }
            style->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, label);
        }
        const int margin = label->margin();
        const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (label->wordWrap()) {
            flags |= Qt::TextWordWrap;
        }
        style->drawItemText(&painter, area, flags, label->palette(), label->isEnabled(),
                            withoutTrailingBlanks(label->text()), label->foregroundRole());
        return true;
    }
};

}  // namespace

void underlineWordsOnly(QLabel* label)
{
    if (withoutTrailingBlanks(label->text()) != label->text()) {
        label->installEventFilter(new WordsOnlyPainter(label));
    }
}

}  // namespace vantrelrec
