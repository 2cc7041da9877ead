/*
 * Checks that numbers keep their decimal point when the environment asks for German formats: main
 * sets the locale, applyNumberCulture overrides it, and the two tests compare the untouched system
 * locale with the program's own.
 */
#include "ui/desktop/startup.h"
#include "ui/look/texts.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <clocale>
#include <cstdlib>

using namespace vantrelrec;

// Starts as on a desktop whose regional settings write a decimal comma.
class CultureTest : public QObject {
    Q_OBJECT

private slots:
    void desktopWritesAComma();
    void numbersUseAPoint();
};

void CultureTest::desktopWritesAComma()
{
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
}

void CultureTest::numbersUseAPoint()
{
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    QCOMPARE(QLocale().toString(6703.2), QStringLiteral("6703.2"));
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
    // In binary 0.57 * 100 is 56.99999999999999, which must be shown as 57.
    QCOMPARE(numberQText(0.57 * 100), QStringLiteral("57"));
    QCOMPARE(numberQText(174328.4), QStringLiteral("174328.4"));
    QCOMPARE(shownQNumber(QStringLiteral("43.1")), 43.1);
}

int main(int argc, char** argv)
{
    // Must precede QApplication, which takes up the locale of the environment.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    QApplication application(argc, argv);
    applyNumberCulture();
    CultureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "culture_test.moc"
