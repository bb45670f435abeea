#pragma once

#include <QRect>
#include <QSize>

// Where a window of size `whole` goes beside the main window, all on the
// screen and frames included: `screen` is the screen's free area, `main` the
// main window, `table` the part of it that holds its controls. In order of
// preference, with no overlap in the first four:
// - at its whole size on the right of the main window, else on the left;
// - at its whole size below the main window, else above it;
// - narrower, on the side with more room, where that is `least` wide;
// - lower, below or above the main window where there is more room, if that
//   is `least` high;
// - at its whole size where it covers least of the table.
// A window larger than the screen is cut to it first.
QRect SidePlacement(const QRect& screen, const QRect& main, const QRect& table, QSize whole, const QSize& least);
