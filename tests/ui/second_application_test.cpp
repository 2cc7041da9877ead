// Output fields built under a second application in one process, after the
// first has gone, keep their figures readable as the first one's did.

#include "ui/desktop/scaling.h"
#include "ui/look/contrast.h"
#include "ui/widgets/controls.h"
#include "window_helpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace vantrelrec;

// Runs the same test twice in one process, each time under a QApplication that main builds and
// destroys within one pass of its loop, so the second pass meets whatever process-wide state the
// first left behind. The test puts an output field in a dark window and measures the contrast of
// what is drawn.
class SecondApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void figuresStayReadableUnderADarkPalette();
};

void SecondApplicationTest::figuresStayReadableUnderADarkPalette()
{
    QWidget window;
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    window.setPalette(dark);
    window.resize(80, 30);
    QLineEdit* field = makeOutputField(&window, "field", LayoutScale::application(), 0, 0, 60, 20);
    field->setText(QStringLiteral("1449.812"));
    QVERIFY(field->isReadOnly());
    const double contrast = drawnContrast(*field, field->rect().adjusted(2, 2, -2, -2));
    QVERIFY2(contrast >= readableContrast, qPrintable(QString::number(contrast)));
}

int main(int argc, char** argv)
{
    int failures = 0;
    for (int application = 0; application < 2; ++application) {
        // Qt allows one QApplication at a time. Declared before test, it outlives it and is gone
        // before the next pass builds another.
        QApplication app(argc, argv);
        SecondApplicationTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}

#include "second_application_test.moc"
