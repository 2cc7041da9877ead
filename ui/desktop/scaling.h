#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

class QWidget;

namespace vantrelrec {

// Maps the windows' design geometry, drawn for a font whose average
// character cell is 6 × 13 pixels, onto the cell of the font in use, so that
// controls and painted diagrams grow together with the desktop's font.
class LayoutScale {
public:
    // A scale for a font whose average character cell is `cell` pixels.
    explicit LayoutScale(QSizeF cell);

    // The scale of `font`, measured the way dialogs measure their font.
    static LayoutScale forFont(const QFont& font);

    // The scale of the application's default font.
    static LayoutScale application();

    // The scale of a window whose design size is `designSize`, for the
    // screen it opens on; call it before the window builds its controls.
    // Where the window fits the screen's available area at the
    // application's scale, that scale. Where it does not, the largest at
    // which it fits, of a font no smaller than three quarters of the
    // desktop's; the window then takes that font, so that its controls'
    // texts shrink with their boxes. Beyond that the window scrolls
    // (`fitToScreen`).
    static LayoutScale forWindow(QWidget* window, QSize designSize);

    // `designed`, a font the design gives by its size, shrunk with the
    // window where its scale is reduced.
    QFont font(const QFont& designed) const;

    int x(int designX) const;
    int y(int designY) const;
    QPoint point(int designX, int designY) const;
    QSize size(int designWidth, int designHeight) const;
    QRect rect(int designX, int designY, int designWidth, int designHeight) const;

    // Places `widget` at its design position and size.
    void place(QWidget* widget, int designX, int designY, int designWidth, int designHeight) const;
    // Moves `widget` to its design position and keeps its size.
    void move(QWidget* widget, int designX, int designY) const;

    // Painter transform from design coordinates to widget pixels; lines drawn
    // through it stay on the controls that were placed with this scale.
    QTransform transform() const;

    static constexpr double designCellWidth = 6.0;
    static constexpr double designCellHeight = 13.0;
    // The smallest share of the desktop's font a window is shrunk to.
    static constexpr double smallestFontRatio = 0.75;

private:
    double xFactor_;
    double yFactor_;
    double fontRatio_ = 1.0;
};

}  // namespace vantrelrec
