/*
 * Paints a TablePicture with QPainter in the units of its layout, leaving it to the painter's
 * transform to bring them to the device's size. TablePainter lays the picture out once and then
 * paints in layers: names, cells and margins, the entering cell's frame, the cycle's line, the
 * cells' texts and last the signs. The order matters, since each text in a cell first covers the
 * line beneath it with a patch. PaintTable works on a painter given to it, TableImage makes a
 * bitmap through it, and ColoursFor chooses the colours that suit a palette.
 */
#include "table_painter.h"

#include "carried_fonts.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>

namespace {

constexpr double Pad = 4;

QRectF Rect(const PictureRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// The room for a text in a cell's corner, a unit less tight above and below than at the sides: a
// cell of 60 × 40 leaves 52 × 34.
QRectF Inside(const PictureRect& rect)
{
    return Rect(rect).adjusted(Pad, Pad - 1, -Pad, -Pad + 1);
}

// Sets a font `size` units tall: Qt sizes a font in points by the device's
// resolution before the painter's transform scales it.
void SetFont(QPainter& painter, double size, bool bold = false, bool italic = false)
{
    QFont font(SansFamily);
    // At 96 dpi a size of 12 becomes 9 points, which Qt makes 12 pixels again, so that text keeps
    // its proportion to the grid on each device. The painter must be active, as its device is
    // asked here.
    font.setPointSizeF(size * 72.0 / painter.device()->logicalDpiY());
    font.setBold(bold);
    font.setItalic(italic);
    painter.setFont(font);
}

// Holds references to the painter and the picture, so it must not outlive them. The layout is made
// from the same picture, which lets the two be walked by the same indices.
class TablePainter {
public:
    TablePainter(QPainter& painter, const TablePicture& picture, const PictureColours& colours)
        : painter_(painter),
          picture_(picture),
          layout_(LayOutPicture(picture)),
          ink_(colours.ink),
          background_(colours.background),
          negative_(colours.negative),
          shade_(colours.shade)
    {
    }

    void Paint()
    {
        // The pens, brushes and fonts set below are not put back one by one; this pair returns the
        // caller's.
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.fillRect(QRectF(0, 0, layout_.width, layout_.height), background_);
        PaintNames();
        PaintCells();
        PaintMargins();
        PaintEntering();
        PaintCycleLine();
        PaintCellTexts();
        PaintSigns();
        painter_.restore();
    }

private:
    bool Fictitious(int row, int column) const
    {
        return row == picture_.fictitiousRow || column == picture_.fictitiousColumn;
    }

    void Text(const QRectF& rect, int flags, const std::string& text)
    {
        painter_.drawText(rect, flags, QString::fromStdString(text));
    }

    void PaintName(const PictureRect& rect, const std::string& name, bool fictitious)
    {
        // The shade goes in before the text, which it would otherwise cover.
        if (fictitious) painter_.fillRect(Rect(rect), shade_);
        SetFont(painter_, NameSize, !fictitious, fictitious);
        painter_.setPen(ink_);
        Text(Rect(rect), Qt::AlignCenter, name);
    }

    void PaintNames()
    {
        // Rows and columns count from 1, the vectors of names from 0.
        for (int i = 1; i <= picture_.rows; ++i)
            PaintName(layout_.rowNames[size_t(i - 1)], picture_.rowNames[size_t(i - 1)], i == picture_.fictitiousRow);
        for (int j = 1; j <= picture_.columns; ++j)
            PaintName(layout_.columnNames[size_t(j - 1)], picture_.columnNames[size_t(j - 1)],
                      j == picture_.fictitiousColumn);
    }

    void PaintCells()
    {
        painter_.setPen(QPen(ink_, 1));
        for (int i = 1; i <= picture_.rows; ++i)
            for (int j = 1; j <= picture_.columns; ++j) {
                const QRectF rect = Rect(layout_.Cell(picture_, i, j));
                // Where cells share an edge, the fill of the later one covers part of the line,
                // and its own outline draws it again.
                painter_.fillRect(rect, Fictitious(i, j) ? shade_ : background_);
                painter_.drawRect(rect);
            }
    }

    void PaintMargin(const std::string& heading, const PictureRect& headingRect, const std::vector<std::string>& texts,
                     const std::vector<PictureRect>& rects)
    {
        // A margin without texts loses its heading too, so a picture of costs alone shows neither.
        if (texts.empty()) return;
        painter_.setPen(ink_);
        SetFont(painter_, NameSize, false, true);
        Text(Rect(headingRect), Qt::AlignCenter, heading);
        SetFont(painter_, NameSize);
        for (size_t k = 0; k < texts.size() && k < rects.size(); ++k) Text(Rect(rects[k]), Qt::AlignCenter, texts[k]);
    }

    void PaintMargins()
    {
        PaintMargin(StocksPictureHeading, layout_.stocksHeading, picture_.stocks, layout_.stocks);
        PaintMargin(NeedsPictureHeading, layout_.needsHeading, picture_.needs, layout_.needs);
        // The total belongs to the corner of both margins. It is drawn with the pen and upright
        // font that the call for the needs has just left, so it has to follow that call directly.
        if (!picture_.stocks.empty() && !picture_.needs.empty())
            Text(Rect(layout_.total), Qt::AlignCenter, picture_.total);
        PaintMargin("u", layout_.uHeading, picture_.u, layout_.u);
        PaintMargin("v", layout_.vHeading, picture_.v, layout_.v);
    }

    void PaintEntering()
    {
        // Rows count from 1, so 0 stands for no entering cell.
        if (picture_.enteringRow == 0) return;
        painter_.setPen(QPen(ink_, 2.5));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(
            Rect(layout_.Cell(picture_, picture_.enteringRow, picture_.enteringColumn)).adjusted(2, 2, -2, -2));
    }

    void PaintCycleLine()
    {
        if (layout_.cyclePoints.empty()) return;
        QPolygonF polygon;
        for (const PicturePoint& point : layout_.cyclePoints) polygon << QPointF(point.x, point.y);
        QPen pen(ink_, 1.5, Qt::DashLine);
        // Dashes are measured in pen widths: at 1.5 these are 6 units of line and 3 of gap.
        pen.setDashPattern({4, 2});
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        // drawPolygon joins the last point to the first, so the cycle closes without repeating its
        // first cell.
        painter_.drawPolygon(polygon);
    }

    // A text over the cycle's line, on a patch of the cell's colour that keeps it readable.
    void PatchedText(const QRectF& rect, int flags, const std::string& text, const QColor& patch)
    {
        if (text.empty()) return;
        const QString shown = QString::fromStdString(text);
        // The patch is measured with the painter's current font, so callers must set the font
        // before the call. It reaches one unit past the text on either side.
        painter_.fillRect(painter_.boundingRect(rect, flags, shown).adjusted(-1, 0, 1, 0), patch);
        painter_.drawText(rect, flags, shown);
    }

    void PaintCellTexts()
    {
        for (int i = 1; i <= picture_.rows; ++i)
            for (int j = 1; j <= picture_.columns; ++j) {
                const PictureCell& cell = picture_.At(i, j);
                const PictureRect& rect = layout_.Cell(picture_, i, j);
                // The same choice as in PaintCells, so that a patch shows only where it covers the
                // line.
                const QColor patch = Fictitious(i, j) ? shade_ : background_;
                // Set anew for each cell, as a negative estimate in the one before leaves its own
                // colour in the pen.
                painter_.setPen(ink_);
                SetFont(painter_, SmallSize);
                PatchedText(Inside(rect), Qt::AlignRight | Qt::AlignTop, cell.cost, patch);
                SetFont(painter_, AmountSize);
                PatchedText(Rect(rect), Qt::AlignCenter, cell.amount, patch);
                SetFont(painter_, SmallSize, cell.negative);
                painter_.setPen(cell.negative ? negative_ : ink_);
                PatchedText(Inside(rect), Qt::AlignLeft | Qt::AlignBottom, cell.estimate, patch);
            }
    }

    void PaintSigns()
    {
        SetFont(painter_, SignSize, true);
        painter_.setPen(ink_);
        // The signs and their points run in parallel: sign k stands at point k, in a square of
        // side SignSize centred on it.
        for (size_t k = 0; k < picture_.cycle.size(); ++k) {
            const PicturePoint& point = layout_.signPoints[k];
            const QRectF box(point.x - SignSize / 2, point.y - SignSize / 2, SignSize, SignSize);
            painter_.drawText(box, Qt::AlignCenter, picture_.cycle[k].sign > 0 ? "+" : "−");
        }
    }

    QPainter& painter_;
    const TablePicture& picture_;
    const PictureLayout layout_;
    const QColor ink_, background_, negative_, shade_;
};

}  // namespace

void PaintTable(QPainter& painter, const TablePicture& picture, const PictureColours& colours)
{
    TablePainter(painter, picture, colours).Paint();
}

const PictureColours& ColoursFor(const QPalette& palette)
{
    // The background of text fields decides: white has lightness 1 and gets the light colours,
    // while #1e1e1e has about 0.12 and gets the dark ones.
    return palette.color(QPalette::Base).lightnessF() < 0.5 ? DarkPictureColours : LightPictureColours;
}

// `scale` is pixels per layout unit: a layout of 300 × 120 at scale 2 gives an image of 600 × 240,
// with fractions rounded to whole pixels.
QImage TableImage(const TablePicture& picture, const PictureColours& colours, double scale)
{
    const PictureLayout layout = LayOutPicture(picture);
    QImage image(QSizeF(layout.width * scale, layout.height * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and rounding may leave an edge that the table's own
    // background covers only in part.
    image.fill(QColor(colours.background));
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintTable(painter, picture, colours);
    return image;
}
