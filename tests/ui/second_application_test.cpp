// Output fields built under a second application in one process, after the
// first has gone, keep their figures readable as the first one's did.

#include "ui/contrast.h"
#include "ui/controls.h"
#include "ui/scaling.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace vantrelrec;

class SecondApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void figuresStayReadableUnderADarkPalette();
};

void SecondApplicationTest::figuresStayReadableUnderADarkPalette()
{
    QWidget window;
    QLineEdit* field = makeOutputField(&window, "field", LayoutScale::application(), 0, 0, 60, 20);
    field->setText(QStringLiteral("1449.812"));
    QPalette dark = window.palette();
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(53, 53, 53));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
    dark.setColor(QPalette::Active, QPalette::Text, Qt::white);
    window.setPalette(dark);
    const QPalette shown = field->palette();
    QVERIFY(contrastRatio(shown.color(QPalette::Disabled, QPalette::Text), shown.color(QPalette::Disabled, QPalette::Base))
            >= readableContrast);
}

int main(int argc, char** argv)
{
    int failures = 0;
    for (int application = 0; application < 2; ++application) {
        QApplication app(argc, argv);
        SecondApplicationTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}

#include "second_application_test.moc"
