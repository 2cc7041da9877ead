/*
 * Measures the text labels of the windows against their size hints at two font scales. The global
 * table supplies the scale, init sets the application font before the test builds its window, and
 * cleanup puts the desktop font back. Each test hands its window to misfittingLabels, some after
 * changing the texts shown, and expects an empty list.
 */
#include "model/scenario.h"
#include "ui/windows/aboutwindow.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/guidewindow.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/processwindow.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace vantrelrec;

namespace {

// The labels that say something about their size: those with a text of their
// own, leaving out the framed boxes that keep their design size whatever
// their text.
QStringList misfittingLabels(const QWidget& window)
{
    QStringList misfits;
    // The search is recursive, so labels nested inside other widgets are measured too.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->frameWidth() != 0) {
            continue;
        }
        // Equality is exact, so a label that is too large fails just like one that cuts its text
        // off. A label of 80x13 whose text needs 95x13 is listed as "80x13 for a hint of 95x13".
        if (label->size() != label->sizeHint()) {
            misfits.append(QStringLiteral("%1: %2x%3 for a hint of %4x%5")
                               .arg(label->objectName())
                               .arg(label->width())
                               .arg(label->height())
                               .arg(label->sizeHint().width())
                               .arg(label->sizeHint().height()));
        }
    }
    return misfits;
}

}  // namespace

// Every label that a window sizes to its text is as large as the toolkit's
// own size hint asks, at any font size, as built and after its text changes.
class LabelsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();

    void sizedAsTheHintAsks_data();
    void sizedAsTheHintAsks();
    void followNewPercentages_data();
    void followNewPercentages();
    void followTheShownElement();

private:
    // The unscaled font, stored once before the first test. init scales from this and not from the
    // current font, so the factors of successive rows do not multiply.
    QFont desktopFont;
};

void LabelsTest::initTestCase_data()
{
    // Rows of this table are global: Qt Test runs every test function, with all of its own rows,
    // once for each of them.
    QTest::addColumn<double>("fontScale");
    QTest::newRow("desktop font") << 1.0;
    QTest::newRow("1.5 x font") << 1.5;
}

void LabelsTest::initTestCase() { desktopFont = QApplication::font(); }

void LabelsTest::init()
{
    QFETCH_GLOBAL(double, fontScale);
    QApplication::setFont(QFont(desktopFont.family(), qRound(desktopFont.pointSizeF() * fontScale * 2) / 2.0));
}

void LabelsTest::cleanup()
{
    // Windows go first, so that restoring the font does not lay out a window that is about to
    // close.
    closeOpenWindows();
    QApplication::setFont(desktopFont);
}

void LabelsTest::sizedAsTheHintAsks_data()
{
    // The column holds a function that builds the window, not the window. The table is filled
    // before init sets the font, so a window built here would miss the row's scale.
    QTest::addColumn<WindowMaker>("makeWindow");
    QTest::newRow("main menu") << windowMaker<MainMenu>();
    // The empty optional is spelled out with its type because windowMaker could not tell from a
    // bare nullopt which optional is meant.
    QTest::newRow("battery") << windowMaker<BatteryWindow>(std::optional<ConfirmedPack>());
    QTest::newRow("process") << windowMaker<ProcessWindow>(std::optional<Route>());
    QTest::newRow("guide") << windowMaker<GuideWindow>();
    QTest::newRow("about") << windowMaker<AboutWindow>();
    QTest::newRow("result") << windowMaker<ResultsWindow>(lgZoeOn(recyclingProcess4(true)));
    QTest::newRow("material flow") << windowMaker<MaterialFlowWindow>(lgZoeOn(recyclingProcess4(true)));
}

void LabelsTest::sizedAsTheHintAsks()
{
    QFETCH(WindowMaker, makeWindow);
    const std::unique_ptr<QWidget> window = makeWindow();
    const QStringList misfits = misfittingLabels(*window);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
}

void LabelsTest::followNewPercentages_data()
{
    QTest::addColumn<QString>("choice");
    for (const char* choice : {"radioButton2", "radioButton3", "radioButton4", "radioButton5", "radioButton7"}) {
        QTest::newRow(choice) << QString::fromLatin1(choice);
    }
}

void LabelsTest::followNewPercentages()
{
    QFETCH(QString, choice);
    // Each choice gets a new window, so sizes left by an earlier choice cannot hide a label that
    // failed to follow its text.
    BatteryWindow window(std::nullopt);
    showActive(window);
    click(window, choice);
    const QStringList misfits = misfittingLabels(window);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
}

void LabelsTest::followTheShownElement()
{
    MaterialFlowWindow window(lgZoeOn(recyclingProcess4(true)));
    showActive(window);
    QTableWidget* grid = gridOf(window);
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Mouse events for the cells go to the viewport, not to the table widget around it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, row));
        // Checked after every click because the window carries over from row to row: a label that
        // grows for a long text but does not shrink for the next one shows up only in sequence.
        const QStringList misfits = misfittingLabels(window);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
    }
}

QTEST_MAIN(LabelsTest)

#include "labels_test.moc"
