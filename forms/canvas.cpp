#include "canvas.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>

TCanvas::TCanvas(QWidget* surface) : surface_(surface) {}

void TCanvas::MoveTo(int x, int y)
{
    pen_ = QPoint(x, y);
}

// Bresenham's walk, which gives the same pixels in every run and leaves out
// the end point, so lines joined end to start draw no pixel twice.
void TCanvas::LineTo(int x, int y)
{
    const QPoint end(x, y);
    const int dx = std::abs(x - pen_.x());
    const int dy = -std::abs(y - pen_.y());
    const int stepX = pen_.x() < x ? 1 : -1;
    const int stepY = pen_.y() < y ? 1 : -1;
    int error = dx + dy;
    const QRect touched = QRect(pen_, end).normalized();
    for (QPoint point = pen_; point != end;) {
        Plot(point);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            point.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            point.ry() += stepY;
        }
    }
    pen_ = end;
    surface_->update(touched);
}

const QImage& TCanvas::Image() const
{
    return image_;
}

void TCanvas::Paint(QPainter& painter, const QRect& area, const QColor& ink) const
{
    if (ink == QColor(Qt::black)) {
        painter.drawImage(area.topLeft(), image_, area);
        return;
    }
    QImage lines = image_.copy(area).convertedTo(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&lines);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(lines.rect(), ink);
    tint.end();
    painter.drawImage(area.topLeft(), lines);
}

// One byte a pixel (Format_Alpha8): the pen's coverage, which QPainter draws
// as black.
void TCanvas::Resize(const QSize& size)
{
    if (size == image_.size()) return;
    QImage resized(size, QImage::Format_Alpha8);
    resized.fill(Qt::transparent);
    // What is drawn is kept row by row: QPainter takes a millisecond for it.
    const int kept = std::min(size.width(), image_.width());
    for (int y = 0; y < std::min(size.height(), image_.height()); ++y)
        std::memcpy(resized.scanLine(y), image_.constScanLine(y), kept);
    image_ = resized;
}

void TCanvas::Plot(const QPoint& point)
{
    if (image_.rect().contains(point)) image_.scanLine(point.y())[point.x()] = 0xff;
}
