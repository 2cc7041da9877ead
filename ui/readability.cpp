#include "ui/readability.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace vantrelrec {

namespace {

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// Sets the greyed text of every output field it watches, again whenever the
// field's palette changes, from what the field would inherit.
class FigureContrast : public QObject {
public:
    using QObject::QObject;

    // Owned by the running application and built again for a later one.
    static FigureContrast& instance()
    {
        static QPointer<FigureContrast> contrast;
        if (!contrast) {
            contrast = new FigureContrast(QCoreApplication::instance());
        }
        return *contrast;
    }

    void apply(QLineEdit* field) const
    {
        const QWidget* parent = field->parentWidget();
        const QPalette inherited = parent ? parent->palette() : field->palette();
        const QColor background = field->palette().color(QPalette::Disabled, QPalette::Base);
        const QColor text = figureTextOn(background, inherited.color(QPalette::Disabled, QPalette::Text),
                                         inherited.color(QPalette::Active, QPalette::Text));
        if (field->palette().color(QPalette::Disabled, QPalette::Text) == text) {
            return;
        }
        QPalette palette = field->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, text);
        field->setPalette(palette);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange) {
            apply(static_cast<QLineEdit*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QColor fixedTextOn(const QColor& background)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

namespace {

QColor readableFigureText(const QColor& background, const QColor& greyed, const QColor& normal)
{
    if (contrastRatio(greyed, background) >= readableContrast) {
        return greyed;
    }
    if (contrastRatio(normal, background) < readableContrast) {
        return fixedTextOn(background);
    }
    // The lightest grey on the way from the greyed text to the normal one
    // that still reads; the normal text itself always does.
    double tooGrey = 0.0;
    double readable = 1.0;
    for (int step = 0; step < 16; ++step) {
        const double middle = (tooGrey + readable) / 2.0;
        (contrastRatio(mixed(greyed, normal, middle), background) >= readableContrast ? readable : tooGrey) = middle;
    }
    return mixed(greyed, normal, readable);
}

}  // namespace

QColor figureTextOn(const QColor& background, const QColor& greyed, const QColor& normal)
{
    // Every output field of a window asks with the same palette, so the last
    // answer is nearly always the one asked for.
    struct Answer {
        QColor background;
        QColor greyed;
        QColor normal;
        QColor text;
    };
    static Answer last;
    if (!last.text.isValid() || last.background != background || last.greyed != greyed || last.normal != normal) {
        last = {background, greyed, normal, readableFigureText(background, greyed, normal)};
    }
    return last.text;
}

void keepFiguresReadable(QLineEdit* field)
{
    FigureContrast& contrast = FigureContrast::instance();
    contrast.apply(field);
    field->installEventFilter(&contrast);
}

void setFixedBackground(QWidget* widget, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    const QColor text = fixedTextOn(background);
    palette.setColor(QPalette::WindowText, text);
    // Some styles draw group titles and button labels in these roles; greyed
    // ones stay the desktop's greyed text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace vantrelrec
