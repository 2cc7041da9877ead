#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>

// The face the windows' sans-serif texts are drawn in: the designed one
// where it is installed, else the desktop's own.
inline QString shownSansSerifFace()
{
    const QString designed = QStringLiteral("Microsoft Sans Serif");
    return QFontDatabase::families().contains(designed) ? designed : QFontInfo(QFont()).family();
}
