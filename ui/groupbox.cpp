#include "ui/groupbox.h"

#include "ui/pictures.h"

#include <QLibraryInfo>
#include <QPixmapCache>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>

namespace vantrelrec {

namespace {

// Fusion's frame picture keeps corners of this many pixels and stretches
// the edges between them.
constexpr int frameCorner = 6;
// The gap Fusion leaves between a group box's title line and its frame.
constexpr int gapBelowTitle = 3;

// Where the frame goes is Qt 6.4's Fusion's own reckoning, checked against
// that version only; under any other the style paints its own.
bool drawsFusionFrame(const QStyle* style)
{
    static const bool placedAsHere = QLibraryInfo::version().majorVersion() == 6
                                     && QLibraryInfo::version().minorVersion() == 4;
    return placedAsHere && style->name() == QLatin1String("fusion");
}

QPixmap framePicture()
{
    const QString key = QStringLiteral("vantrelrec-group-frame");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(resourcePixels(QStringLiteral(":/groupframe.pixels")));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

}  // namespace

GroupBox::GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void GroupBox::paintEvent(QPaintEvent* event)
{
    if (!drawsFusionFrame(style())) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Where Fusion puts it: below the title's line, or near the top edge of
    // a box with neither a title nor a check box.
    const bool headed = isCheckable() || !title().isEmpty();
    const int top = headed ? std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                                      option.fontMetrics.height())
                                 + gapBelowTitle
                           : gapBelowTitle;
    const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    qDrawBorderPixmap(&painter, frame.adjusted(0, top, 0, 0),
                      QMargins(frameCorner, frameCorner, frameCorner, frameCorner), framePicture());
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace vantrelrec
