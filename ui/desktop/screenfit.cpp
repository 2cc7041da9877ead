#include "ui/desktop/screenfit.h"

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
#include <cstdlib>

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
        // A control the pointer presses is already where the user sees it;
        // scrolling under the pressed button would move it away from the
        // release, and the click would be lost.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            return;
        }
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

// The frame a window manager will likely put around `window`, before any
// window of the tool has shown one.
QMargins likelyFrame(const QWidget* window)
{
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {border, border + style->pixelMetric(QStyle::PM_TitleBarHeight), border, border};
}

// The screen a window opens on: its opener's, else its own.
QScreen* openingScreen(const QWidget* window)
{
    const QWidget* parent = window->parentWidget();
    QScreen* screen = parent ? parent->window()->screen() : window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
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
    // Made the window's child first, so that its controls keep the window's
    // font and palette on the way: a page without a parent would hand them
    // the desktop's, and every control would set up its fonts twice.
    auto* page = new QWidget(window);
    page->setObjectName(QStringLiteral("screenFitPage"));
    page->setMinimumSize(window->size());
    // Sized already, so that the scroll area does not lay out the whole
    // content for a size hint that its resizing then replaces.
    page->resize(window->size());
    if (QLayout* layout = window->layout()) {
        page->setLayout(layout);
    }
    const bool shown = window->isVisible();
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != page && !child->isWindow()) {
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

// Where a window of `frameSize` opens over `opener`, whose frame is
// `openerFrame`: one step down and to the right of it, or of the window
// already there, each axis starting again at the area's edge where the
// window would leave it.
QPoint cascadePosition(const QWidget* window, QSize frameSize, QRect openerFrame, QRect available, int step)
{
    const auto wrapped = [](int start, int room, int position) {
        return room <= 0 ? start : start + (position - start) % (room + 1);
    };
    const int roomAcross = available.width() - frameSize.width();
    const int roomDown = available.height() - frameSize.height();
    const QWidgetList shown = QApplication::topLevelWidgets();
    const auto taken = [&shown, window, step](QPoint place) {
        return std::ranges::any_of(shown, [&](const QWidget* other) {
            const QPoint distance = other->frameGeometry().topLeft() - place;
            return other != window && other->isVisible() && std::abs(distance.x()) < step / 2
                   && std::abs(distance.y()) < step / 2;
        });
    };
    const QPoint origin(std::max(openerFrame.left(), available.left()), std::max(openerFrame.top(), available.top()));
    QPoint first;
    // As many steps as there are places before the cascade comes round.
    const int places = std::max(1, std::min(available.width(), available.height()) / std::max(1, step));
    for (int k = 1; k <= places; ++k) {
        const QPoint place(wrapped(available.left(), roomAcross, origin.x() + k * step),
                           wrapped(available.top(), roomDown, origin.y() + k * step));
        if (k == 1) {
            first = place;
        }
        if (!taken(place)) {
            return place;
        }
    }
    return first;
}

// Fits `window`, whose frame is `frame`, into the available area of
// `screen`: cascaded over `opener`, or centred on that area where it had to
// be made smaller.
void fitInto(QWidget* window, const QScreen* screen, QMargins frame, const QWidget* opener)
{
    const QRect available = screen->availableGeometry();
    const QRect room = available.marginsRemoved(frame);
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("screenFitArea"), Qt::FindDirectChildrenOnly);
    const QSize content = area ? area->widget()->minimumSize() : window->size();
    const bool fits = content.width() <= room.width() && content.height() <= room.height();
    QSize size = window->size();
    if (!fits) {
        if (!area) {
            scrollContent(window);
        }
        size = scrolledSize(content, room.size(), window->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        window->resize(size);
    }
    const QSize frameSize = size.grownBy(frame);
    if (opener) {
        const int step = std::max(frame.top(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
        window->move(cascadePosition(window, frameSize, opener->frameGeometry(), available, step));
    } else if (!fits) {
        // Never past the area's edges.
        const QPoint corner = available.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
        window->move(std::clamp(corner.x(), available.left(), available.left() + available.width() - frameSize.width()),
                     std::clamp(corner.y(), available.top(), available.top() + available.height() - frameSize.height()));
    }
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
    void refit(const QWindow* handle) { fitInto(window_, window_->screen(), handle->frameMargins(), nullptr); }

    QWidget* window_;
};

}  // namespace

void fitToScreen(QWidget* window)
{
    if (QWidget* opener = shownOpener(window)) {
        fitInto(window, opener->screen(), frameMargins(opener), opener);
        return;
    }
    fitInto(window, window->screen(), {}, nullptr);
    new FirstShowFit(window);
}

QSize roomOnScreen(const QWidget* window)
{
    const QWidget* opener = shownOpener(window);
    const QMargins frame = opener ? frameMargins(opener) : likelyFrame(window);
    return openingScreen(window)->availableGeometry().marginsRemoved(frame).size();
}

}  // namespace vantrelrec
