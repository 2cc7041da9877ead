#include "ui/windows/guidewindow.h"

#include "ui/desktop/accessibility.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/scaling.h"
#include "ui/look/pictures.h"
#include "ui/look/texts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/textbox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrelrec {

namespace {

// The highest value the user can reach, and how far the page then stands
// above its resting place.
constexpr double lastValue = 91.0;
constexpr double pageOverhang = 1200.0;

// Each section's text box and screenshot by name, what the text explains and
// what the screenshot shows, for readers who cannot see the pictures, and
// where both stand on the page in design pixels; by number, from 1.
struct Section {
    const char* textName;
    const char* pictureName;
    const char* topic;
    const char* window;
    const char* shows;
    QSize textSize;
    QPoint textAt;
    QPoint pictureAt;
};

constexpr std::array<Section, 5> sections = {{
    {"textBox1", "pictureBox1", "Introduction", "main menu", "The column of buttons, the welcome text and the logo.",
     {571, 67}, {57, 55}, {180, 128}},
    {"textBox2", "pictureBox2", "Battery selection", "battery selection window",
     "The first cell and the first vehicle configuration chosen: the cell list, the cell materials with their "
     "weight percentages, the module and pack materials and the Ok button.",
     {571, 39}, {57, 411}, {180, 456}},
    {"textBox3", "pictureBox3", "Process selection", "process selection window",
     "The route diagram from the battery pack through dismantling, thermal treatment, mechanical treatment and "
     "pyrometallurgy to the two hydrometallurgy outlets, with the yes and no answers of each step.",
     {571, 50}, {57, 723}, {57, 778}},
    {"textBox4", "pictureBox4", "Results", "results window",
     "The element grid with initial weight, recovery rate and recycled weight, the totals on both bases and the "
     "Material flow button.",
     {571, 50}, {57, 1010}, {220, 1065}},
    {"textBox5", "pictureBox5", "Material flow", "material flow window",
     "The element list and the flow diagram with its green, blue and red arrows and their legend.",
     {571, 34}, {57, 1445}, {57, 1485}},
}};

const Section& section(int number) { return sections.at(static_cast<std::size_t>(number - 1)); }

// Screenshot `number` in its box.
PictureBox* makeScreenshot(QWidget* page, int number, const LayoutScale& scale)
{
    const QSize box = guidePictureBox(number);
    auto* screenshot = new PictureBox(page, section(number).pictureName, QStringLiteral("guide%1").arg(number),
                                      scale.size(box.width(), box.height()));
    namePicture(screenshot, QStringLiteral("Screenshot of the ") + QString::fromLatin1(section(number).window));
    screenshot->setAccessibleDescription(QString::fromLatin1(section(number).shows));
    return screenshot;
}

// An explanation on the page: plain text on the window's face, in the
// default font, wrapped to the box. The design's height leaves the last
// line's descenders out, so the box grows to its lines.
TextBox* makeText(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, QSize design)
{
    auto* box = new TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFrameShape(QFrame::NoFrame);
    box->setFocusPolicy(Qt::NoFocus);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The boxes are cut to their lines; a margin would push the last one out.
    box->document()->setDocumentMargin(0);
    QPalette palette = box->palette();
    palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
    box->setPalette(palette);
    box->resize(scale.size(design.width(), design.height()));
    box->setWrappedText(withLineFeeds(text));
    box->fitHeightToLines(box->height());
    return box;
}

// Hands the wheel turned over a text to the page's scroll bar: a text box
// would scroll its own lines first, hiding its first line, where the user
// means to turn the page.
class WheelToPage : public QObject {
public:
    WheelToPage(QScrollBar* page, QObject* parent) : QObject(parent), page_(page) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel) {
            return false;
        }
        QCoreApplication::sendEvent(page_, event);
        return true;
    }

private:
    QScrollBar* const page_;
};

}  // namespace

QSize guidePictureBox(int number)
{
    static constexpr std::array<QSize, 5> boxes = {{{325, 277}, {325, 261}, {571, 225}, {244, 375}, {571, 245}}};
    return boxes.at(static_cast<std::size_t>(number - 1));
}

std::int16_t contentOffset(int value)
{
    // Halfway values go to the even neighbour under the default rounding;
    // the 16-bit range holds every offset the scroll bar can reach, and
    // anything beyond it stops at its bound.
    const double offset = std::nearbyint(value / lastValue * pageOverhang);
    return static_cast<std::int16_t>(std::clamp(offset, -32768.0, 32767.0));
}

QString guideText(int number) { return resourceText(QStringLiteral(":/guide%1.txt").arg(number)); }

GuideWindow::GuideWindow(QWidget* parent) : QDialog(parent), scale(LayoutScale::forWindow(this, {684, 561}))
{
    setObjectName(QStringLiteral("guide"));
    setWindowTitle(QStringLiteral("guide"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(scale.size(684, 561));

    pageArea = new QWidget(this);
    pageArea->setObjectName(QStringLiteral("panel1"));
    scale.place(pageArea, 0, 0, 684, 561);
    // An opaque page can be shifted on screen instead of painted anew.
    pageArea->setAutoFillBackground(true);

    pageScrollBar = new QScrollBar(Qt::Vertical, pageArea);
    pageScrollBar->setObjectName(QStringLiteral("vScrollBar1"));
    // Maximum 100 with a page of 10 lets the user reach 0..91.
    pageScrollBar->setRange(0, 91);
    pageScrollBar->setSingleStep(1);
    pageScrollBar->setPageStep(10);
    // The one control the keyboard can reach: arrows and page keys scroll.
    pageScrollBar->setFocusPolicy(Qt::StrongFocus);
    scale.place(pageScrollBar, 667, 0, 17, 561);

    auto* title = new QLabel(QStringLiteral("Guide for Vantrel recycling software"), pageArea);
    title->setObjectName(QStringLiteral("label1"));
    title->setFont(scale.font(headingFont(9.75, false, true)));
    fitToText(title);
    putOnPage(title, 210, 18);

    for (int number = 1; number <= static_cast<int>(sections.size()); ++number) {
        const Section& about = section(number);
        TextBox* text = makeText(pageArea, about.textName, guideText(number), scale, about.textSize);
        putOnPage(text, about.textAt.x(), about.textAt.y());
        text->setAccessibleName(QString::fromLatin1(about.topic));
        text->viewport()->installEventFilter(new WheelToPage(pageScrollBar, text));
        putOnPage(makeScreenshot(pageArea, number, scale), about.pictureAt.x(), about.pictureAt.y());
    }
    pageScrollBar->setAccessibleName(QStringLiteral("Page position"));
    addCloseKeys(this, EscapeCloses::Yes);

    connect(pageScrollBar, &QScrollBar::valueChanged, this, &GuideWindow::turnPage);
}

void GuideWindow::putOnPage(QWidget* control, int baseX, int baseY)
{
    page.append({control, {baseX, baseY}});
    scale.move(control, baseX, baseY);
}

void GuideWindow::turnPage(int value)
{
    const int offset = contentOffset(value);
    // Shift the drawn page by the step, leaving the scroll bar where it is;
    // only the strip that comes into view is painted.
    const QPoint scrollBarPlace = pageScrollBar->pos();
    pageArea->scroll(0, scale.y(-offset) - scale.y(-shownOffset));
    pageScrollBar->move(scrollBarPlace);
    shownOffset = offset;
    // Then every control from its resting place, so no rounding piles up on
    // the way.
    for (const PagePlace& place : page) {
        scale.move(place.control, place.base.x(), place.base.y() - offset);
    }
}

void GuideWindow::wheelEvent(QWheelEvent* event)
{
    // The wheel turns the page wherever the pointer stands on it.
    QCoreApplication::sendEvent(pageScrollBar, event);
}

}  // namespace vantrelrec
