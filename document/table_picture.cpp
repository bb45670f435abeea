/*
 * Works out where each part of a transport table lies from its texts alone: no font is consulted,
 * and widths are estimated from character counts. The column widths are settled first. Then x runs
 * to the right and y runs down, growing only for the margins that are present, so their last
 * values are the picture's size. The cycle comes last, because its points are read back from the
 * cells already placed.
 */
#include "table_picture.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr double Pad = 4;
constexpr double HeaderHeight = 22;
constexpr double CellHeight = 44;
constexpr double LeastCellWidth = 52;
constexpr double LeastNameWidth = 30;
// A character's advance, as a share of the font size: wide enough for the
// digits and the Cyrillic letters of Liberation Sans.
constexpr double Advance = 0.62;

// Characters (not bytes) in a UTF-8 text.
size_t Chars(const std::string& text)
{
    // A continuation byte of UTF-8 has the form 10xxxxxx, so counting the other bytes counts
    // characters: "Запасы" is 12 bytes and 6 characters.
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

double TextWidth(const std::string& text, double size)
{
    return double(Chars(text)) * Advance * size;
}

// The width that the widest of the texts needs at the size, inside the pads.
double FitWidth(const std::vector<std::string>& texts, std::initializer_list<std::string> more, double size)
{
    // "Потребность" at size 10 has 11 characters and needs 11 * 0.62 * 10 + 8 = 76.2 points. Empty
    // texts add nothing, which leaves just the two pads.
    double width = 0;
    for (const std::string& text : texts) width = std::max(width, TextWidth(text, size));
    for (const std::string& text : more) width = std::max(width, TextWidth(text, size));
    return width + 2 * Pad;
}

double CellWidth(const TablePicture& picture)
{
    // One width serves all the cells, so a single long text widens the whole grid. An amount of
    // five characters needs 48.3 points and fits the least width; one of six needs 56.36 and
    // exceeds it.
    double width = LeastCellWidth;
    for (const PictureCell& cell : picture.cells) {
        width = std::max(width, TextWidth(cell.amount, AmountSize) + 2 * Pad);
        // The sign in the upper-left corner shares the top with the cost.
        width = std::max(width, Advance * SignSize + TextWidth(cell.cost, SmallSize) + 3 * Pad);
        width = std::max(width, TextWidth(cell.estimate, SmallSize) + 2 * Pad);
    }
    return width;
}

// Rectangles side by side from x, or one under another from y.
std::vector<PictureRect> Run(int count, double x, double y, double width, double height, bool across)
{
    std::vector<PictureRect> rects;
    for (int k = 0; k < count; ++k)
        rects.push_back({across ? x + k * width : x, across ? y : y + k * height, width, height});
    return rects;
}

void PlaceCycle(const TablePicture& picture, PictureLayout& layout)
{
    // Each corner adds one point to both vectors, so index k means the same corner in cycle,
    // cyclePoints and signPoints.
    for (const PictureCorner& corner : picture.cycle) {
        const PictureRect& cell = layout.Cell(picture, corner.row, corner.column);
        layout.cyclePoints.push_back({cell.CentreX(), cell.CentreY()});
        // The middle of the room that CellWidth keeps for the sign: 7.72 points right of the
        // cell's corner and 10 below it.
        layout.signPoints.push_back({cell.x + Pad + Advance * SignSize / 2, cell.y + Pad + SignSize / 2});
    }
}

}  // namespace

TablePicture::TablePicture(int rowCount, int columnCount)
    : rows(rowCount), columns(columnCount), cells(size_t(rowCount * columnCount))
{
    for (int i = 1; i <= rows; ++i) rowNames.push_back(std::string(1, 'A').append(std::to_string(i)));
    for (int j = 1; j <= columns; ++j) columnNames.push_back(std::string(1, 'B').append(std::to_string(j)));
}

PictureLayout LayOutPicture(const TablePicture& picture)
{
    PictureLayout layout;
    const bool withStocks = !picture.stocks.empty(), withU = !picture.u.empty();
    const bool withNeeds = !picture.needs.empty(), withV = !picture.v.empty();
    // A heading whose margin is absent is passed as "", which has no width and so does not widen
    // the column.
    const double nameWidth = std::max(
        LeastNameWidth, FitWidth(picture.rowNames, {withNeeds ? NeedsPictureHeading : "", withV ? "v" : ""}, NameSize));
    const double cellWidth = CellWidth(picture);
    const double top = HeaderHeight;
    const double right = nameWidth + picture.columns * cellWidth;
    const double bottom = top + picture.rows * CellHeight;

    layout.columnNames = Run(picture.columns, nameWidth, 0, cellWidth, HeaderHeight, true);
    layout.rowNames = Run(picture.rows, 0, top, nameWidth, CellHeight, false);
    for (int i = 0; i < picture.rows; ++i) {
        const std::vector<PictureRect> row =
            Run(picture.columns, nameWidth, top + i * CellHeight, cellWidth, CellHeight, true);
        // Appending whole rows gives the order that PictureLayout::Cell indexes by.
        layout.cells.insert(layout.cells.end(), row.begin(), row.end());
    }

    double x = right;
    if (withStocks) {
        const double width = FitWidth(picture.stocks, {picture.total, StocksPictureHeading}, NameSize);
        layout.stocksHeading = {x, 0, width, HeaderHeight};
        layout.stocks = Run(picture.rows, x, top, width, CellHeight, false);
        // In the needs row, under the stocks. It is set even without needs, but then lies below
        // the picture's height.
        layout.total = {x, bottom, width, HeaderHeight};
        x += width;
    }
    if (withU) {
        // "u" alone would need only 14.2 points, hence the least width.
        const double width = std::max(LeastNameWidth, FitWidth(picture.u, {"u"}, NameSize));
        layout.uHeading = {x, 0, width, HeaderHeight};
        layout.u = Run(picture.rows, x, top, width, CellHeight, false);
        x += width;
    }
    double y = bottom;
    if (withNeeds) {
        layout.needsHeading = {0, y, nameWidth, HeaderHeight};
        layout.needs = Run(picture.columns, nameWidth, y, cellWidth, HeaderHeight, true);
        y += HeaderHeight;
    }
    if (withV) {
        layout.vHeading = {0, y, nameWidth, HeaderHeight};
        layout.v = Run(picture.columns, nameWidth, y, cellWidth, HeaderHeight, true);
        y += HeaderHeight;
    }
    // A 3 × 4 table of short texts with stocks and needs but no potentials is 76.2 + 4 * 52 + 45.2
    // = 329.4 wide and 22 + 3 * 44 + 22 = 176 high.
    layout.width = x;
    layout.height = y;
    PlaceCycle(picture, layout);
    return layout;
}
