#include "ui/screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace vantrelrec {

namespace {

// Scrolls to whichever of its controls takes the focus, by Tab, shortcut or
// click alike.
class FocusFollowingArea : public QScrollArea {
public:
    explicit FocusFollowingArea(QWidget* parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("screenFitArea"));
        setFrameShape(QFrame::NoFrame);
        // The tab chain stays the window's own.
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        // Screen readers name the bars like the guide's own.
        horizontalScrollBar()->setAccessibleName(QStringLiteral("Page position across"));
        verticalScrollBar()->setAccessibleName(QStringLiteral("Page position down"));
        following = connect(qApp, &QApplication::focusChanged, this, &FocusFollowingArea::showFocused);
    }

    // Its controls are deleted after this body, giving up the focus on the
    // way, when the area is no longer whole: that must not reach it.
    ~FocusFollowingArea() override { disconnect(following); }

private:
    QMetaObject::Connection following;

    void showFocused(QWidget*, QWidget* focused)
    {
        if (focused && widget() && widget()->isAncestorOf(focused)) {
            ensureWidgetVisible(focused);
        }
    }
};

// The window the new window opens over, if it is on screen.
QWidget* shownOpener(const QWidget* window)
{
    QWidget* parent = window->parentWidget();
    QWidget* opener = parent ? parent->window() : nullptr;
    return opener && opener->isVisible() ? opener : nullptr;
}

// The window manager's frame, as it stands around the opener.
QMargins frameMargins(const QWidget* opener)
{
    if (!opener) {
        return {};
    }
    const QRect frame = opener->frameGeometry();
    const QRect inner = opener->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The window's size with the scroll bars that showing `content` in `room`
// takes.
QSize scrolledSize(QSize content, QSize room, int scrollBar)
{
    bool across = false;
    bool down = false;
    // Each bar takes room from the other direction, so a second pass settles
    // whether that brings in the other bar.
    for (int pass = 0; pass < 2; ++pass) {
        across = content.width() + (down ? scrollBar : 0) > room.width();
        down = content.height() + (across ? scrollBar : 0) > room.height();
    }
    return QSize(content.width() + (down ? scrollBar : 0), content.height() + (across ? scrollBar : 0))
        .boundedTo(room);
}

// Moves every control of `window`, with its layout if it has one, onto a
// page of the design size. Controls the user saw stay shown.
QWidget* moveContentToPage(QWidget* window)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("screenFitPage"));
    page->setMinimumSize(window->size());
    if (QLayout* layout = window->layout()) {
        page->setLayout(layout);
    }
    const bool shown = window->isVisible();
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            const QRect place = child->geometry();
            const bool hidden = child->isHidden();
            child->setParent(page);
            child->setGeometry(place);
            if (shown && !hidden) {
                child->show();
            }
        }
    }
    return page;
}

// Puts the window's content in a scroll area that fills the window.
void scrollContent(QWidget* window)
{
    QWidget* page = moveContentToPage(window);
    auto* area = new FocusFollowingArea(window);
    area->setWidget(page);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    if (window->isVisible()) {
        area->show();
    }
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Fits `window`, whose frame is `frame`, into the available area of
// `screen`, centred on `centre` or on that area.
void fitInto(QWidget* window, const QScreen* screen, QMargins frame, std::optional<QPoint> centre)
{
    const QRect available = screen->availableGeometry().marginsRemoved(frame);
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("screenFitArea"), Qt::FindDirectChildrenOnly);
    const QSize content = area ? area->widget()->minimumSize() : window->size();
    if (content.width() <= available.width() && content.height() <= available.height()) {
        return;
    }
    if (!area) {
        scrollContent(window);
    }
    const QSize size = scrolledSize(content, available.size(), window->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    window->resize(size);

    // Never past the area's edges.
    const QPoint corner = centre.value_or(available.center()) - QPoint(size.width() / 2, size.height() / 2);
    const int x = std::clamp(corner.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(corner.y(), available.top(), available.top() + available.height() - size.height());
    window->move(x - frame.left(), y - frame.top());
}

// The window manager puts its frame on a window only as the window is
// shown: fits the window again, once with the frame the platform knows as
// it shows the window and once with the one it has when first drawn.
class FirstShowFit : public QObject {
public:
    explicit FirstShowFit(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            if (QWindow* handle = window_->windowHandle()) {
                handle->installEventFilter(this);
                refit(handle);
            }
        } else if (auto* handle = qobject_cast<QWindow*>(watched);
                   handle && event->type() == QEvent::Expose && handle->isExposed()) {
            handle->removeEventFilter(this);
            refit(handle);
            deleteLater();
        }
        return false;
    }

private:
    void refit(const QWindow* handle) { fitInto(window_, window_->screen(), handle->frameMargins(), std::nullopt); }

    QWidget* window_;
};

}  // namespace

void fitToScreen(QWidget* window)
{
    if (QWidget* opener = shownOpener(window)) {
        fitInto(window, opener->screen(), frameMargins(opener), opener->geometry().center());
        return;
    }
    fitInto(window, window->screen(), {}, std::nullopt);
    new FirstShowFit(window);
}

}  // namespace vantrelrec
