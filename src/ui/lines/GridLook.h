#pragma once

class QTableView;

namespace orv {

// The look of the pick and line grids, for a clerk who reads them: lines as
// high as their text with a little room, so that a window shows many, and
// columns never narrower than what they show: each at least as wide as its
// heading and as its widest value (a date column as wide as any date the
// books show), whatever width the window gave it. The grid keeps to this as
// its rows and headings change; a column is widened, never narrowed, so the
// clerk's and the window's widths stand where they already suffice.
void keepReadable(QTableView* grid);
// Widens the grid's columns to their headings and values now.
void widenColumnsToFit(QTableView* grid);

} // namespace orv
