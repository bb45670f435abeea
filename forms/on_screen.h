#pragma once

#include <QRect>

// `window` moved the least that puts it whole on `screen`: where it fits on
// an axis it keeps its place along it. A window larger than the screen is cut
// to the screen's size first.
QRect WholeOnScreen(const QRect& window, const QRect& screen);
