/*
 * Checks that a text box breaks its text into lines once it is on the screen, and that its height
 * and line breaks follow the width it has there. Each test builds a hidden page with one box,
 * gives it text and a height fit, then shows the page and compares. Expected line heights are
 * computed from the box's own font and line count, so no font's pixel height is written down.
 */
#include "ui/widgets/textbox.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

using namespace vantrelrec;

namespace {

// The newline makes two paragraphs, so without wrapping the document counts two lines; a third can
// only come from wrapping.
const QString twoParagraphs = QStringLiteral(
    "Hydrometallurgy is mandatory for deep recovery of metals; the prior steps are dismantling, thermal "
    "treatment, mechanical treatment and pyrometallurgy.\nOnly the best condition is considered in each step.");

// A frameless box as a page shows it, its text set while it is hidden.
struct HiddenBox {
    QWidget page;
    // The page is the box's parent: declared first, it exists when the box is built, and it
    // deletes the box at the end.
    TextBox* box = new TextBox(&page);

    explicit HiddenBox(int width, int minimumHeight)
    {
        page.resize(width + 20, 400);
        // Frame, scroll bars and document margin would each take room from the text; without them
        // a box 300 wide breaks its lines at exactly 300.
        box->setFrameShape(QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->document()->setDocumentMargin(0);
        box->resize(width, 20);
        box->setWrappedText(twoParagraphs);
        box->fitHeightToLines(minimumHeight);
    }

    bool show()
    {
        page.show();
        return QTest::qWaitForWindowExposed(&page);
    }

    // The first line as the box breaks it, breaking it if it is not yet.
    QTextLine firstLine() const
    {
        const QTextBlock first = box->document()->firstBlock();
        qobject_cast<QPlainTextDocumentLayout*>(box->document()->documentLayout())->ensureBlockLayout(first);
        return first.layout()->lineAt(0);
    }

    // Counts wrapped lines, not paragraphs, and rounds up so that the last line is not cut: 5
    // lines of 14.5 make 72.5, hence 73.
    int linesHeight() const
    {
        return static_cast<int>(std::ceil(box->document()->lineCount() * QFontMetricsF(box->font()).lineSpacing()));
    }
};

}  // namespace

class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void heightFitsTheWrappedLines_data();
    void heightFitsTheWrappedLines();
    void hiddenBoxHoldsItsText();
    void anotherWidthBreaksTheLinesAgain();
    void textSetOnTheScreenShowsAtOnce();
};

void TextBoxTest::heightFitsTheWrappedLines_data()
{
    QTest::addColumn<int>("minimumHeight");
    QTest::addColumn<bool>("linesTaller");
    QTest::newRow("lines taller than the box") << 20 << true;
    QTest::newRow("box taller than the lines") << 300 << false;
}

void TextBoxTest::heightFitsTheWrappedLines()
{
    QFETCH(int, minimumHeight);
    QFETCH(bool, linesTaller);
    HiddenBox hidden(200, minimumHeight);
    QVERIFY(hidden.show());
    QVERIFY2(hidden.box->document()->lineCount() > 2, "both paragraphs wrap at 200 pixels");
    QCOMPARE(hidden.box->height(), linesTaller ? hidden.linesHeight() : minimumHeight);
    QCOMPARE(hidden.box->width(), 200);
    QCOMPARE(hidden.box->viewport()->height(), hidden.box->height());
}

// Until it shows, the box breaks no line: it holds its text.
void TextBoxTest::hiddenBoxHoldsItsText()
{
    HiddenBox hidden(300, 20);
    QVERIFY(hidden.box->document()->isEmpty());
    QCOMPARE(hidden.box->wrappedText(), twoParagraphs);
    QVERIFY(hidden.show());
    QCOMPARE(hidden.box->toPlainText(), twoParagraphs);
    QCOMPARE(hidden.box->wrappedText(), twoParagraphs);
}

// The lines are broken for the width the box shows at; a box resized later
// to another width breaks them for that one.
void TextBoxTest::anotherWidthBreaksTheLinesAgain()
{
    HiddenBox hidden(300, 20);
    QVERIFY(hidden.show());
    QCOMPARE(hidden.firstLine().width(), 300.0);
    const int linesAtThree = hidden.box->document()->lineCount();
    hidden.box->resize(150, hidden.box->height());
    QCOMPARE(hidden.firstLine().width(), 150.0);
    QVERIFY(hidden.box->document()->lineCount() > linesAtThree);
}

void TextBoxTest::textSetOnTheScreenShowsAtOnce()
{
    HiddenBox hidden(200, 20);
    QVERIFY(hidden.show());
    const QString shorter = QStringLiteral("Only the best condition is considered.");
    // No event loop runs between this call and the next check, so the text must be in the document
    // when the call returns.
    hidden.box->setWrappedText(shorter);
    QCOMPARE(hidden.box->toPlainText(), shorter);
    hidden.box->fitHeightToLines(20);
    QCOMPARE(hidden.box->height(), std::max(20, hidden.linesHeight()));
}

QTEST_MAIN(TextBoxTest)
#include "textbox_test.moc"
