#pragma once

#include <QColor>

// The contrast ratio of two colours by their relative luminance, as WCAG
// defines it: 1 for colours of the same luminance up to 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour in which text or lines on `background` are drawn: `preferred`
// where it reads there (a ratio of at least 4.5), else `paired`, else black or
// white, whichever contrasts more.
QColor ReadableOn(const QColor& background, const QColor& preferred, const QColor& paired);
