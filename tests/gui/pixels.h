#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <memory>

class QFont;
class QWidget;

// The smallest rectangle holding every pixel of `area` that differs from
// `background`; empty when there is none.
QRect InkBounds(const QImage& image, const QColor& background, const QRect& area);
// The colour most pixels of `area` have: what lies behind a text.
QColor Backdrop(const QImage& image, const QRegion& area);
// The highest contrast ratio between `background` and a pixel of `area`: that
// of the text's solid strokes, where the text has any.
double TextContrast(const QImage& image, const QRegion& area, const QColor& background);

// The part of a control that no later component of its form covers.
QRegion Uncovered(const QWidget* control);

// A plain Qt control of the same kind as `control`, set up only as the
// form's stored description says (font, background colour, text, no frame)
// with `font` and `width`: how Qt draws that text with nothing of the layer.
std::unique_ptr<QWidget> PlainTwin(const QWidget* control, const QFont& font, int width);
