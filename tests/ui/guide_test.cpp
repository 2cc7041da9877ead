/*
 * Opens the guide window and checks its frame, its texts and pictures, and how the scroll bar, the
 * keyboard and the wheel move its page. The expected places are kept in design pixels and pass
 * through LayoutScale before they are compared, so the tests hold at other scales too. Most
 * scrolling tests set or click the bar and then ask pageOffset() how far the page has moved, which
 * also proves that heading, texts and pictures moved together. Each test builds its own window.
 * Tests that read the texts show the window first, because the boxes stay empty until then.
 */
#include "ui/desktop/scaling.h"
#include "ui/look/pictures.h"
#include "ui/windows/guidewindow.h"
#include "window_helpers.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

using namespace vantrelrec;

namespace {

// A control of the page and its design geometry at scroll value 0.
struct PageControl {
    // Also serves as the failure message of QVERIFY2, which takes a plain C string.
    const char* name;
    QRect base;
};

// From top to bottom of the page, each text above its picture. The last picture ends at 1485 + 245
// = 1730, which sets how far the page has to scroll.
const PageControl pageControls[] = {
    {"textBox1", {57, 55, 571, 67}},       {"pictureBox1", {180, 128, 325, 277}},
    {"textBox2", {57, 411, 571, 39}},      {"pictureBox2", {180, 456, 325, 261}},
    {"textBox3", {57, 723, 571, 50}},      {"pictureBox3", {57, 778, 571, 225}},
    {"textBox4", {57, 1010, 571, 50}},     {"pictureBox4", {220, 1065, 244, 375}},
    {"textBox5", {57, 1445, 571, 34}},     {"pictureBox5", {57, 1485, 571, 245}},
};

// The heading has a position only: its size follows its text and font, so it has no place in the
// table above.
const QPoint headingBase(210, 18);

// Compared with the stored text character for character, so the CR LF pairs and the blank at the
// end belong to it.
const QString text1 = QStringLiteral(
    "This software intends to simulate recycling activities of Vantrel battery pack and explains result of "
    "recycling.\r\n\r\nIn this software, you can first select battery which you would like to recycle. Then, "
    "select the recycling process and the software can calculate what can be recycled according to your "
    "selection. ");
const QString text2 = QStringLiteral(
    "In the battery selection window, you are able to select 5 different single cells which were investigated "
    "during the Vantrel project. Materials other than cells change according to selection of Renault and e.Go "
    "configuration.");
const QString text3 = QStringLiteral(
    "Then you can select the recycling process for the chosen batteries. According to the state-of-the-art "
    "battery recycling industry, only limited process steps are available. Hydrometallurgy is mandatory for "
    "deep recovery of metals, user can choose the prior process steps including dismantling, thermal treatment, "
    "mechanical treatment and pyrometallurgy.");
const QString text4 = QStringLiteral(
    "After that, the software will simulate the recycling process and calculate how much material can be "
    "recycled according to the selected process for the selected batteries. Here only the best process "
    "condition in each step is considered in order to have the best recycling standard.");
const QString text5 = QStringLiteral(
    "Additionally, the software is able to show detailed material flow according to selected recycling process "
    "of different materials.");

// Every line of the box shows in full, its descenders too.
bool showsWholeText(const QPlainTextEdit* box)
{
    // Summed block by block, because the layout of a plain text edit gives its document's height
    // in lines, not in pixels.
    double height = 0.0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        height += box->document()->documentLayout()->blockBoundingRect(block).height();
    }
    return height <= box->viewport()->height();
}

// Null when the window has no such bar; panelAndScrollBar() checks for that, the other tests rely
// on it.
QScrollBar* scrollBar(const GuideWindow& window) { return window.findChild<QScrollBar*>(QStringLiteral("vScrollBar1")); }

// Where the page's controls stand, in design pixels above their resting
// places, if they all agree; -1 when any control is out of step.
int pageOffset(const GuideWindow& window)
{
    const LayoutScale scale = LayoutScale::application();
    const QWidget* heading = window.findChild<QWidget*>(QStringLiteral("label1"));
    // The heading alone gives the candidate: at a scale of 1 a heading at y = -114 means 18 + 114
    // = 132. A page one pixel below its resting place yields -1 as well, and so counts as a
    // failure.
    for (int offset = -1; offset <= 1200; ++offset) {
        if (heading->pos() != scale.point(headingBase.x(), headingBase.y() - offset)) {
            continue;
        }
        for (const PageControl& control : pageControls) {
            const QWidget* widget = window.findChild<QWidget*>(QString::fromLatin1(control.name));
            // The offset is taken off in design pixels, before scaling. Scaling the place and the
            // offset apart could round differently and miss by a pixel.
            const QRect design = scale.rect(control.base.x(), control.base.y() - offset, control.base.width(),
                                            control.base.height());
            // A text box grows down to its last line.
            const bool grows = qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
            // Position and width must match exactly for each control. Height is exact for
            // pictures, but only a lower bound for text boxes, which a larger font makes taller.
            if (widget->pos() != design.topLeft() || widget->width() != design.width()
                || (grows ? widget->height() < design.height() : widget->height() != design.height())) {
                return -1;
            }
        }
        return offset;
    }
    // The heading stood at none of the offsets tried.
    return -1;
}

// Where the style draws one of the scroll bar's own parts.
QRect scrollBarPart(QScrollBar* bar, QStyle::SubControl part)
{
    // Filled by hand, since the scroll bar's own initStyleOption() is protected. The style works
    // out the thumb from the range, the page step and the position, so a field left out would put
    // the parts in the wrong place.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    // The rectangle is in the bar's own coordinates, as the mouse functions of QTest expect.
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The part is located anew for each click, because the areas on either side of the thumb change
// with the value.
void clickScrollBar(QScrollBar* bar, QStyle::SubControl part)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, part).center());
}

}  // namespace

class GuideTest : public QObject {
    Q_OBJECT

private slots:
    void windowFrame();
    void panelAndScrollBar();
    void heading();
    void contentAtRestingPlaces();
    // Qt Test calls a slot ending in _data to fill the table for the slot of the same name, and
    // does not run it as a test.
    void texts_data();
    void texts();
    void textBoxesReadAsPlainText();
    void textBoxesShowTheirWholeTextAtALargerFont();
    void textBoxesBreakTheirLinesOnceWhenTheyShow();
    void picturesFitTheirBoxes_data();
    void picturesFitTheirBoxes();
    void offsets_data();
    void offsets();
    void offsetOutsideTheScrollRangeStaysDefined();
    void lastValueShowsPageEnd();
    void backToTopRestoresRestingPlaces_data();
    void backToTopRestoresRestingPlaces();
    void arrowClickMovesThirteenOrFourteen();
    void pageClickMovesTenValues();
    void scrollBarStopsAtLastValue();
    void keyboardReachesOnlyTheScrollBar();
    void wheelTurnsThePage();
    void wheelOverATextTurnsThePage_data();
    void wheelOverATextTurnsThePage();
};

void GuideTest::windowFrame()
{
    GuideWindow window;
    const QSize client = LayoutScale::application().size(684, 561);
    QCOMPARE(window.objectName(), QStringLiteral("guide"));
    QCOMPARE(window.windowTitle(), QStringLiteral("guide"));
    QCOMPARE(window.size(), client);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window.minimumSize(), client);
    QCOMPARE(window.maximumSize(), client);
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

void GuideTest::panelAndScrollBar()
{
    GuideWindow window;
    const LayoutScale scale = LayoutScale::application();
    auto* panel = window.findChild<QWidget*>(QStringLiteral("panel1"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), scale.rect(0, 0, 684, 561));
    QScrollBar* bar = scrollBar(window);
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget(), panel);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    // The bar fills the right edge of the panel: 667 + 17 = 684.
    QCOMPARE(bar->geometry(), scale.rect(667, 0, 17, 561));
    QCOMPARE(bar->minimum(), 0);
    // The last value the user can reach, at which the page stands 1200 design pixels up.
    QCOMPARE(bar->maximum(), 91);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->pageStep(), 10);
    QCOMPARE(bar->value(), 0);
}

void GuideTest::heading()
{
    GuideWindow window;
    auto* label = window.findChild<QLabel*>(QStringLiteral("label1"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Guide for Vantrel recycling software"));
    QCOMPARE(label->font().pointSizeF(), 9.75);
    QVERIFY(label->font().bold());
    QVERIFY(label->font().underline());
    // The label is exactly as large as its text needs, so nothing is cut off whatever the font.
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->pos(), LayoutScale::application().point(210, 18));
}

void GuideTest::contentAtRestingPlaces()
{
    GuideWindow window;
    auto* panel = window.findChild<QWidget*>(QStringLiteral("panel1"));
    for (const PageControl& control : pageControls) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.name));
        QVERIFY2(widget, control.name);
        // Positions are relative to the parent, so pageOffset() can compare them with the table
        // only if the controls sit directly in the panel.
        QCOMPARE(widget->parentWidget(), panel);
    }
    QCOMPARE(pageOffset(window), 0);
}

void GuideTest::texts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // The number under which guideText() returns the text.
    QTest::addColumn<int>("stored");
    QTest::newRow("text 1") << "textBox1" << text1 << 1;
    QTest::newRow("text 2") << "textBox2" << text2 << 2;
    QTest::newRow("text 3") << "textBox3" << text3 << 3;
    QTest::newRow("text 4") << "textBox4" << text4 << 4;
    QTest::newRow("text 5") << "textBox5" << text5 << 5;
}

void GuideTest::texts()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, stored);
    GuideWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* textBox = window.findChild<QPlainTextEdit*>(box);
    QVERIFY(textBox);
    // The box shows the stored lines, each CR LF as one line break.
    QCOMPARE(textBox->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The stored text itself keeps its CR LF pairs; only the box turns them into single line
    // breaks.
    QCOMPARE(guideText(stored), text);
}

void GuideTest::textBoxesReadAsPlainText()
{
    GuideWindow window;
    window.show();
    for (int number = 1; number <= 5; ++number) {
        auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("textBox%1").arg(number));
        QVERIFY(box);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // With the window's colour behind it and no frame, the box looks like text printed on the
        // page.
        QCOMPARE(box->palette().color(QPalette::Base), window.palette().color(QPalette::Window));
        QCOMPARE(box->font(), window.font());
        QVERIFY2(showsWholeText(box), qPrintable(box->objectName()));
    }
}

void GuideTest::textBoxesShowTheirWholeTextAtALargerFont()
{
    const QFont desktopFont = QApplication::font();
    // Set before the window is built, so that the boxes get the larger font from the start and
    // have to grow beyond their design heights.
    QApplication::setFont(QFont(desktopFont.family(), 13.5));
    {
        // The inner block destroys the window before the desktop's font is put back, so the change
        // back never reaches it.
        GuideWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int number = 1; number <= 5; ++number) {
            auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("textBox%1").arg(number));
            auto* picture = window.findChild<QWidget*>(QStringLiteral("pictureBox%1").arg(number));
            QVERIFY2(showsWholeText(box), qPrintable(box->objectName()));
            // The picture under the text stays uncovered.
            QVERIFY2(box->geometry().bottom() < picture->geometry().top(), qPrintable(box->objectName()));
        }
    }
    QApplication::setFont(desktopFont);
}

// Breaking a text's lines shapes it anew: it is done once, when the
// window shows and the boxes know their widths, not while the page is built
// and then again for the widths.
void GuideTest::textBoxesBreakTheirLinesOnceWhenTheyShow()
{
    GuideWindow window;
    for (int number = 1; number <= 5; ++number) {
        auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("textBox%1").arg(number));
        // An empty document has no lines to break, which shows that building the page does not do
        // the work early.
        QVERIFY2(box->document()->isEmpty(), qPrintable(box->objectName()));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int number = 1; number <= 5; ++number) {
        auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("textBox%1").arg(number));
        const QTextBlock first = box->document()->firstBlock();
        QVERIFY2(first.layout()->lineCount() > 0, qPrintable(box->objectName()));
        // A line's width here is the width it was broken for, not how far its words reach. Equal
        // to the box's width, it shows that the lines were broken for the final width.
        QCOMPARE(first.layout()->lineAt(0).width(), box->width());
    }
}

void GuideTest::picturesFitTheirBoxes_data()
{
    QTest::addColumn<QString>("box");
    for (int number = 1; number <= 5; ++number) {
        const QByteArray name = "pictureBox" + QByteArray::number(number);
        QTest::newRow(name.constData()) << QString::fromLatin1(name);
    }
}

void GuideTest::picturesFitTheirBoxes()
{
    QFETCH(QString, box);
    GuideWindow window;
    auto* picture = window.findChild<PictureBox*>(box);
    QVERIFY(picture);
    // The last digit links the box to its picture: pictureBox3 shows guide3.
    const QString name = QStringLiteral("guide") + box.right(1);
    const QImage source = resourcePixels(pictureResource(name, storedPictureSizes(name).value(0)));
    QVERIFY(!source.isNull());
    const QPixmap shown = picture->picture();
    // Sizes without the device pixel ratio, so that they compare with the widget's size on a
    // scaled screen too.
    const QSizeF shownSize = shown.deviceIndependentSize();
    // As large as the box allows in one direction, within it in the other,
    // and in the screenshot's proportions.
    QVERIFY(shownSize.width() <= picture->width() && shownSize.height() <= picture->height());
    QVERIFY(qFuzzyCompare(shownSize.width(), picture->width()) || qFuzzyCompare(shownSize.height(), picture->height()));
    const double sourceRatio = double(source.width()) / source.height();
    // Two percent leaves room for rounding the fitted size to whole pixels.
    QVERIFY(qAbs(shownSize.width() / shownSize.height() - sourceRatio) < 0.02 * sourceRatio);
    QCOMPARE(picture->alignment(), Qt::AlignCenter);
    QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
}

void GuideTest::offsets_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("offset");
    // The offsets match value * 1200 / 91, rounded: 10 gives 131.87 and so 132, 50 gives 659.34
    // and so 659.
    QTest::newRow("top") << 0 << 0;
    QTest::newRow("first step") << 1 << 13;
    QTest::newRow("first page") << 10 << 132;
    QTest::newRow("middle") << 50 << 659;
    QTest::newRow("one short of the end") << 90 << 1187;
    QTest::newRow("end") << 91 << 1200;
}

// Only 0..91 reach the handler; a larger value must still give a defined
// 16-bit offset rather than an out-of-range conversion.
void GuideTest::offsetOutsideTheScrollRangeStaysDefined()
{
    // 2000 * 1200 / 91 is 26373.6 and still fits 16 bits. 3000 would give about 39560, so the
    // result stops at the largest 16-bit value, and at the smallest for -3000.
    QCOMPARE(int(contentOffset(2000)), 26374);
    QCOMPARE(int(contentOffset(3000)), 32767);
    QCOMPARE(int(contentOffset(-3000)), -32768);
}

void GuideTest::offsets()
{
    QFETCH(int, value);
    QFETCH(int, offset);
    QCOMPARE(int(contentOffset(value)), offset);
    GuideWindow window;
    // The function was checked by itself above; this checks that the window moves its controls by
    // the same amount.
    scrollBar(window)->setValue(value);
    QCOMPARE(pageOffset(window), offset);
}

void GuideTest::lastValueShowsPageEnd()
{
    GuideWindow window;
    scrollBar(window)->setValue(91);
    // The last picture ends at 1730 - 1200 = 530, 31 pixels above the
    // bottom of the 561 pixels high panel.
    auto* last = window.findChild<QWidget*>(QStringLiteral("pictureBox5"));
    const LayoutScale scale = LayoutScale::application();
    QCOMPARE(last->geometry(), scale.rect(57, 530 - 245, 571, 245));
    QVERIFY(last->geometry().bottom() < window.findChild<QWidget*>(QStringLiteral("panel1"))->height());
}

void GuideTest::backToTopRestoresRestingPlaces_data()
{
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("to the end and back") << QList<int>{91, 0};
    QTest::newRow("uneven steps") << QList<int>{3, 47, 12, 90, 1, 0};
    // The bar limits what it is given: 200 becomes 91 and -5 becomes 0, so this path ends at the
    // top as well.
    QTest::newRow("past the end") << QList<int>{200, 33, -5};
    // Up through 1 to 91 and back down to 0, one value at a time, so an error that added up from
    // step to step would show at the end.
    QTest::newRow("every value") << [] {
        QList<int> path;
        for (int value = 1; value <= 91; ++value) {
            path.append(value);
        }
        for (int value = 90; value >= 0; --value) {
            path.append(value);
        }
        return path;
    }();
}

void GuideTest::backToTopRestoresRestingPlaces()
{
    QFETCH(QList<int>, path);
    GuideWindow window;
    for (const int value : path) {
        scrollBar(window)->setValue(value);
    }
    // The paths must end at 0 after the bar's limits, or the check of the resting places would
    // mean nothing.
    QCOMPARE(scrollBar(window)->value(), 0);
    QCOMPARE(pageOffset(window), 0);
}

void GuideTest::arrowClickMovesThirteenOrFourteen()
{
    GuideWindow window;
    window.show();
    QScrollBar* bar = scrollBar(window);
    int before = pageOffset(window);
    for (int value = 1; value <= 91; ++value) {
        clickScrollBar(bar, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(bar->value(), value);
        const int after = pageOffset(window);
        // One value is worth 1200 / 91, about 13.19 pixels, so rounded offsets lie 13 or 14 apart.
        QVERIFY2(after - before == 13 || after - before == 14, qPrintable(QString::number(value)));
        before = after;
    }
    // A further click at the end must move neither the bar nor the page.
    clickScrollBar(bar, QStyle::SC_ScrollBarAddLine);
    QCOMPARE(bar->value(), 91);
    QCOMPARE(pageOffset(window), 1200);
    for (int value = 90; value >= 0; --value) {
        clickScrollBar(bar, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(bar->value(), value);
        const int after = pageOffset(window);
        QVERIFY2(before - after == 13 || before - after == 14, qPrintable(QString::number(value)));
        before = after;
    }
    // Checked by itself, because a -1 from pageOffset() after the last step, from 13, would pass
    // above as a step of 14.
    QCOMPARE(pageOffset(window), 0);
}

void GuideTest::pageClickMovesTenValues()
{
    GuideWindow window;
    window.show();
    QScrollBar* bar = scrollBar(window);
    // The last click has a single value left to go, from 90 to 91.
    const QList<int> values{10, 20, 30, 40, 50, 60, 70, 80, 90, 91};
    int before = 0;
    for (const int value : values) {
        clickScrollBar(bar, QStyle::SC_ScrollBarAddPage);
        QCOMPARE(bar->value(), value);
        const int after = pageOffset(window);
        if (value < 91) {
            // Ten values are worth about 131.87 pixels: from 10 to 20 the page moves 264 - 132 =
            // 132, from 30 to 40 only 527 - 396 = 131.
            QVERIFY(after - before == 131 || after - before == 132);
        } else {
            // 1200 - 1187, the one value left.
            QCOMPARE(after - before, 13);
        }
        before = after;
    }
}

void GuideTest::scrollBarStopsAtLastValue()
{
    GuideWindow window;
    window.show();
    QScrollBar* bar = scrollBar(window);
    bar->setValue(500);
    QCOMPARE(bar->value(), 91);
    // Back to the top first, so that reaching 91 is the End key's doing.
    bar->setValue(0);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->value(), 91);
    QTest::keyClick(bar, Qt::Key_Down);
    QTest::keyClick(bar, Qt::Key_PageDown);
    QCOMPARE(bar->value(), 91);
    // Dragging the thumb far below the bar ends at 91 as well.
    bar->setValue(0);
    // Found while the value is 0, when the thumb is at the top; the press has to land on the thumb
    // to start a drag.
    const QPoint thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb + QPoint(0, 3 * bar->height()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(0, 3 * bar->height()));
    QCOMPARE(bar->value(), 91);
    QCOMPARE(pageOffset(window), 1200);
}

void GuideTest::keyboardReachesOnlyTheScrollBar()
{
    GuideWindow window;
    for (const PageControl& control : pageControls) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.name));
        // Tests the Tab bit alone, so a control may still take the focus by a click.
        QVERIFY2(!(widget->focusPolicy() & Qt::TabFocus), control.name);
    }
    QVERIFY(!(window.findChild<QWidget*>(QStringLiteral("label1"))->focusPolicy() & Qt::TabFocus));
    // focusWidget() is null while no window of the application is active, so showing the window is
    // not enough here.
    showActive(window);
    QCOMPARE(QApplication::focusWidget(), scrollBar(window));
    // Tab comes back to the bar, because it is the only stop in the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), scrollBar(window));
    QTest::keyClick(scrollBar(window), Qt::Key_PageDown);
    QCOMPARE(scrollBar(window)->value(), 10);
    QCOMPARE(pageOffset(window), 132);
}

void GuideTest::wheelTurnsThePage()
{
    GuideWindow window;
    window.show();
    auto* picture = window.findChild<QWidget*>(QStringLiteral("pictureBox1"));
    const QPoint at = picture->geometry().center();
    // One notch down over the page, as it reaches the window.
    QWheelEvent notch(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &notch);
    const int value = scrollBar(window)->value();
    // How many values one notch turns is left open; the page only has to stand where the resulting
    // value puts it.
    QVERIFY(value > 0);
    QCOMPARE(pageOffset(window), int(contentOffset(value)));
}

void GuideTest::wheelOverATextTurnsThePage_data()
{
    QTest::addColumn<QString>("text");
    for (const char* name : {"textBox1", "textBox2", "textBox3", "textBox4", "textBox5"}) {
        QTest::newRow(name) << name;
    }
}

// Over a text the wheel turns the page too; the text keeps its first line
// in view.
void GuideTest::wheelOverATextTurnsThePage()
{
    QFETCH(QString, text);
    GuideWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QPlainTextEdit*>(text);
    QVERIFY(box);
    // The page brought to where the text shows, and a notch down over it.
    int value = 0;
    // Stops once the box's top is in the upper half of the window. At a scale of 1, textBox1 needs
    // no move, while textBox5 at 1445 needs value 89: 1445 - 1174 = 271, not above 280. That
    // leaves the notch two values to turn.
    while (value < scrollBar(window)->maximum() && box->mapTo(&window, QPoint()).y() > window.height() / 2) {
        scrollBar(window)->setValue(++value);
    }
    const int before = scrollBar(window)->value();
    const QPoint at = box->viewport()->rect().center();
    QWheelEvent notch(at, box->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sent to the viewport, the widget under the pointer when it is over the text, so the event
    // has to get from the box to the page.
    QApplication::sendEvent(box->viewport(), &notch);
    // The box must not scroll its own text, even though its bar is hidden.
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    QVERIFY(scrollBar(window)->value() > before);
}

QTEST_MAIN(GuideTest)
#include "guide_test.moc"
