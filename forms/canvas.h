#pragma once

#include <QImage>
#include <QPoint>

class QColor;
class QPainter;
class QRect;
class QSize;
class QWidget;

// The drawing surface of a form: a black one-pixel pen drawing lines into a
// transparent layer that the form paints under its controls, so the lines stay
// until the form draws again.
class TCanvas {
public:
    explicit TCanvas(QWidget* surface);

    void MoveTo(int x, int y);
    // A line from the pen position up to, not including, (x, y); the pen
    // then stands at (x, y).
    void LineTo(int x, int y);

    const QImage& Image() const;
    // Paints what is drawn inside `area` in `ink`: the pen is black, but the
    // form shows its lines in a colour that reads on its background.
    void Paint(QPainter& painter, const QRect& area, const QColor& ink) const;
    // Follows the surface's size, keeping what is drawn.
    void Resize(const QSize& size);

private:
    void Plot(const QPoint& point);

    QWidget* surface_;
    QImage image_;
    QPoint pen_;
};
