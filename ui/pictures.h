#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

namespace vantrelrec {

// A picture box showing a resource picture shrunk or grown to fit, its
// proportions kept, centred; no tab stop. The picture is decoded when the
// box first paints, so a window whose pictures are out of sight opens
// without decoding them.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    PictureBox(QWidget* parent, const char* name, const QString& resource, QSize size);

    // The picture as the box shows it, decoded and fitted on first use.
    QPixmap picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
};

}  // namespace vantrelrec
