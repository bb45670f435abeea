#pragma once

#include <string>
#include <vector>

// A transport table drawn as the textbook draws it, for any number of rows
// and columns: a grid under the consumers' names and beside the suppliers',
// each cell with its cost small in the upper-right corner, its amount large
// in the middle and, for a free cell, its estimate small in the lower-left;
// u in a column at the right, v in a row at the bottom; the entering cell
// framed and its cycle a closed line through the centres of its cells with a
// sign at each. Every number is a text already, so that any size and the
// textbook's "M" fit. Rows and columns are 1-based, as the report names them.

struct PictureCell {
    std::string cost;       // upper-right; "M" for a closed route
    std::string amount;     // the middle: "0" for a zero cell of the basis, "" or "–" for a free cell
    std::string estimate;   // lower-left, a free cell's Δ; "" for none
    bool negative = false;  // the estimate is below zero: drawn in the warning colour, its sign shown
};

struct PictureCorner {
    int row = 0, column = 0;
    int sign = 0;  // +1 receives the goods moved, -1 gives them up
    bool operator==(const PictureCorner&) const = default;
};

struct TablePicture {
    int rows = 0, columns = 0;
    std::vector<std::string> rowNames, columnNames;  // "A1"…, "B1"…
    std::vector<PictureCell> cells;                  // row after row
    // The potentials, one a row and one a column; empty for none.
    std::vector<std::string> u, v;
    // The problem's margins: stocks at the right, needs at the bottom, their
    // total in the corner; empty for none.
    std::vector<std::string> stocks, needs;
    std::string total;
    // The fictitious supplier's row, consumer's column; 0 for none.
    int fictitiousRow = 0, fictitiousColumn = 0;
    // The cell that enters the basis; 0 for none.
    int enteringRow = 0, enteringColumn = 0;
    // The cycle in walking order from the entering cell.
    std::vector<PictureCorner> cycle;

    TablePicture() = default;
    // An empty grid of the size, with the names "A1"… and "B1"….
    TablePicture(int rowCount, int columnCount);
    PictureCell& At(int row, int column) { return cells[size_t((row - 1) * columns + column - 1)]; }
    const PictureCell& At(int row, int column) const { return cells[size_t((row - 1) * columns + column - 1)]; }
    // "A2B4"
    std::string CellName(int row, int column) const
    {
        return rowNames[size_t(row - 1)] + columnNames[size_t(column - 1)];
    }
};

// Where the picture's parts lie, in points from its upper-left corner.
struct PictureRect {
    double x = 0, y = 0, width = 0, height = 0;
    double CentreX() const { return x + width / 2; }
    double CentreY() const { return y + height / 2; }
    bool Contains(double px, double py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};

struct PicturePoint {
    double x = 0, y = 0;
};

// The sizes of the fonts, in points, that the layout leaves room for.
inline constexpr double AmountSize = 13;
inline constexpr double SmallSize = 8.5;  // costs and estimates
inline constexpr double NameSize = 10;
inline constexpr double SignSize = 12;

struct PictureLayout {
    double width = 0, height = 0;
    std::vector<PictureRect> cells;  // row after row, as TablePicture's
    std::vector<PictureRect> rowNames, columnNames;
    // The margin columns at the right, stocks then u, and rows at the bottom,
    // needs then v: a rectangle for each row or column and one for the heading
    // ("Запасы", "u" in the header row; "Потребность", "v" in the name column).
    std::vector<PictureRect> stocks, u, needs, v;
    PictureRect stocksHeading, uHeading, needsHeading, vHeading, total;
    // The cycle's corners, the centres of its cells in walking order, and
    // where each corner's sign stands.
    std::vector<PicturePoint> cyclePoints, signPoints;

    const PictureRect& Cell(const TablePicture& picture, int row, int column) const
    {
        return cells[size_t((row - 1) * picture.columns + column - 1)];
    }
};

// The layout of the picture: its cells as wide as its longest texts need,
// all alike.
PictureLayout LayOutPicture(const TablePicture& picture);

// The headings of the margins.
inline constexpr char StocksPictureHeading[] = "Запасы";
inline constexpr char NeedsPictureHeading[] = "Потребность";
