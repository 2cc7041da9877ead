#include "ui/pictures.h"

#include <QPixmap>

namespace vantrelrec {

PictureBox::PictureBox(QWidget* parent, const char* name, const QString& resource, QSize size)
    : QLabel(parent), resource_(resource)
{
    setObjectName(QString::fromLatin1(name));
    setAlignment(Qt::AlignCenter);
    resize(size);
}

QPixmap PictureBox::picture()
{
    if (!resource_.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        QPixmap fitted = QPixmap(resource_).scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(ratio);
        resource_.clear();
        setPixmap(fitted);
    }
    return pixmap();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    picture();
    QLabel::paintEvent(event);
}

}  // namespace vantrelrec
