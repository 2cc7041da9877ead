#pragma once

#include "ui/widgets/chartgeometry.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QPainter;
class QPalette;

namespace vantrelrec {

// Draws `geometry`, its texts and lines in the colours of `palette` and
// its bars in the process colours; the background is the caller's.
void paintChart(QPainter& painter, const ChartGeometry& geometry, const QPalette& palette);

// The bars of the recovery rates, grouped by material, with the EU targets
// marked across their groups; the value under the pointer shows as a
// tooltip.
class RecoveryChart : public QWidget {
    Q_OBJECT

public:
    explicit RecoveryChart(QWidget* parent = nullptr);

    void setFigures(ChartFigures shown);
    const ChartFigures& figures() const { return figures_; }

    // What is drawn at the widget's present size, laid out when first asked
    // for after a change: a window's layout resizes the chart more than once
    // before it is painted. The reference holds until the chart's figures,
    // size or font change.
    const ChartGeometry& geometry() const;

    // The chart drawn at `size` on the palette's base colour, as it is
    // saved.
    QImage image(QSize size) const;
    // The chart laid out for `size` and drawn in its font, over what
    // `painter` already holds.
    void paintOn(QPainter& painter, QSize size) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void forgetGeometry();

    ChartFigures figures_;
    mutable std::optional<ChartGeometry> geometry_;
};

}  // namespace vantrelrec
