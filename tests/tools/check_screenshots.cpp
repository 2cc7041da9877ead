// Every guide screenshot in the folder given as the only argument fills one
// side of twice its box on the guide page, and goes beyond neither: sharp at
// a pixel ratio of 2 and no pixel stored for nothing.

#include "ui/windows/guidewindow.h"

#include <QDir>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool valid = true;
    for (int number = 1; number <= 5; ++number) {
        const QString path = folder.filePath(QStringLiteral("guide%1.png").arg(number));
        QImageReader reader(path, "png");
        const QSize size = reader.size();
        const QSize sharp = vantrelrec::guidePictureBox(number) * 2;
        const bool fills = size.width() == sharp.width() || size.height() == sharp.height();
        const bool within = size.width() <= sharp.width() && size.height() <= sharp.height();
        if (!size.isValid() || !fills || !within) {
            std::fprintf(stderr, "%s is %d x %d, not fitted to %d x %d\n", qPrintable(path), size.width(),
                         size.height(), sharp.width(), sharp.height());
            valid = false;
        }
    }
    return valid ? 0 : 1;
}
