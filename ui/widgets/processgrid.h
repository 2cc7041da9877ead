#pragma once

#include "ui/widgets/grids.h"

namespace vantrelrec {

// A read-only grid of figures with one column per accepted recycling
// process, its columns as wide as their longest texts and the grid as wide
// as all of them, so that no process is scrolled out of view or elided.
// Measuring shapes a text as painting does, so a grid not in view measures
// nothing until it is shown.
class ProcessGrid : public ElementGrid {
    Q_OBJECT

public:
    ProcessGrid(QWidget* parent, const char* name);

    // Fits the columns to the texts just put in: now, or once shown when
    // the grid is out of view.
    void contentsReplaced();

    // Keeps the grid as high as all its rows, without a scroll bar of its
    // own.
    void keepEveryRowInView() { everyRowInView = true; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitRowsToFont();
    void fitColumns();

    bool stale = false;
    bool everyRowInView = false;
};

}  // namespace vantrelrec
