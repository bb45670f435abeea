#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where a window of size `whole` goes beside the main window, all on the
// screen and frames included: `screen` is the screen's free area, `main` the
// main window, `table` the part of it that holds its controls, `others` the
// program's other windows open beside it. In order of preference, covering
// neither the main window nor the others in the first three:
// - at its whole size, touching the main window where it can, on its right,
//   else on its left, below it or above it;
// - at its whole width, so that a whole line shows, and at least `least`
//   high, as high as the room allows (mostly below or above the main window);
// - at its whole height and at least `least` wide, as wide as the room allows
//   (mostly beside the main window);
// - at its whole size where it covers least of the table and the others.
// A window larger than the screen is cut to it first.
QRect SidePlacement(const QRect& screen, const QRect& main, const QRect& table, QSize whole, const QSize& least,
                    const QList<QRect>& others = {});

// The place of a window at `window` grown to `width` where it is narrower,
// frames included: away from the main window first, then towards it, on the
// screen and over neither the main window nor the others beside it, so as
// wide as that room allows. What already overlaps the window limits nothing.
QRect Widened(const QRect& screen, const QRect& main, const QRect& window, int width, const QList<QRect>& others = {});
