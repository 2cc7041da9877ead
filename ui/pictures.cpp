#include "ui/pictures.h"

#include <QLabel>
#include <QPixmap>

namespace vantrelrec {

QLabel* makePicture(QWidget* parent, const char* name, const QString& resource, QSize size)
{
    auto* box = new QLabel(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    box->resize(size);
    const qreal ratio = box->devicePixelRatioF();
    QPixmap picture = QPixmap(resource).scaled(box->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    box->setPixmap(picture);
    return box;
}

}  // namespace vantrelrec
