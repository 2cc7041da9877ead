#include "ui/desktop/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <utility>

namespace vantrelrec {

namespace {

// A figure label: its name puts the figure into the words that say what it
// is a figure of.
class AccessibleFigure : public QAccessibleWidget {
public:
    AccessibleFigure(QLabel* label, QString pattern)
        : QAccessibleWidget(label, QAccessible::StaticText), pattern_(std::move(pattern))
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        const auto* label = static_cast<const QLabel*>(widget());
        return pattern_.arg(spokenText(label->text()));
    }

private:
    QString pattern_;
};

}  // namespace

QString spokenText(const QString& text) { return text.simplified(); }

QString capitalised(QString text)
{
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

void nameFigure(QLabel* label, const QString& pattern)
{
    // Registered as the label's own interface before anything asks for one,
    // so it stands in for the toolkit's plain label.
    QAccessible::registerAccessibleInterface(new AccessibleFigure(label, pattern));
}

void namePicture(QWidget* picture, const QString& name)
{
    picture->setAccessibleName(name);
    QAccessible::registerAccessibleInterface(new QAccessibleWidget(picture, QAccessible::Graphic));
}

}  // namespace vantrelrec
