/*
 * Turns a picture into SVG text by joining the elements that small helpers return. TableSvg lays
 * the picture out once and hands the same layout to each helper, so rectangles, texts and the
 * cycle's line agree. SVG paints in document order, so the order of joining decides what covers
 * what: background, names, cells, margins, the entering frame, the cycle's line, the cells' texts
 * and last the signs.
 */
#include "table_svg.h"

#include "picture_colours.h"

#include <cstdio>

namespace {

constexpr PictureColours Colours = LightPictureColours;

// A coordinate to two decimals, without trailing zeros.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number = text;
    // With two decimals there is always a point, so the erasing cannot reach the zeros before it:
    // "329.40" becomes "329.4", and "100.00" becomes "100." and then "100".
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    // A tiny negative value such as -0.001 prints as "-0.00" and is trimmed to "-0".
    return number == "-0" ? "0" : number;
}

std::string Escaped(const std::string& text)
{
    std::string escaped;
    // Going byte by byte is enough: in UTF-8 these four characters never occur inside a longer
    // sequence, so Cyrillic passes unchanged. Each source character is looked at once, so the "&"
    // of an inserted entity is not escaped again.
    for (const char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else
            escaped += c;
    }
    return escaped;
}

std::string Attribute(const char* name, const std::string& value)
{
    // The leading space lets the results be joined directly after a tag's name or after one
    // another. Only the value is escaped.
    return std::string(" ") + name + "=\"" + Escaped(value) + '"';
}

std::string Attribute(const char* name, double value)
{
    // An integer argument, such as the halo's width 3, converts to double and comes here too.
    return Attribute(name, Number(value));
}

std::string Rect(const PictureRect& rect, const std::string& more)
{
    // `more` is inserted as it stands, so it must be made of Attribute results, which are already
    // escaped.
    return "<rect" + Attribute("x", rect.x) + Attribute("y", rect.y) + Attribute("width", rect.width) +
           Attribute("height", rect.height) + more + "/>\n";
}

enum class Anchor { Start, Middle, End };

// A text with its baseline at y.
std::string Text(const std::string& text, double x, double y, double size, Anchor anchor, const std::string& more = "")
{
    // An empty cost, amount or estimate gives no element, so callers need not test for it.
    if (text.empty()) return "";
    // Indexed by the enumerator's value: the order must match that of Anchor.
    const char* anchors[] = {"start", "middle", "end"};
    return "<text" + Attribute("x", x) + Attribute("y", y) + Attribute("font-size", size) +
           Attribute("text-anchor", anchors[int(anchor)]) + more + ">" + Escaped(text) + "</text>\n";
}

// A text centred in the rectangle, its baseline a third of its size below the middle.
std::string Centred(const std::string& text, const PictureRect& rect, double size, const std::string& more = "")
{
    // An amount of size 13 in a cell 44 high has its baseline at 22 + 4.33 = 26.33 below the
    // cell's top.
    return Text(text, rect.CentreX(), rect.CentreY() + size / 3, size, Anchor::Middle, more);
}

std::string Shade(const PictureRect& rect)
{
    return Rect(rect, Attribute("class", "fictitious") + Attribute("fill", Colours.shade));
}

std::string Name(const std::string& name, const PictureRect& rect, bool fictitious)
{
    // The shade goes first, or it would cover the name.
    return (fictitious ? Shade(rect) : "") +
           Centred(name, rect, NameSize,
                   fictitious ? Attribute("font-style", "italic") : Attribute("font-weight", "bold"));
}

std::string Names(const TablePicture& picture, const PictureLayout& layout)
{
    std::string svg;
    for (int i = 1; i <= picture.rows; ++i)
        svg += Name(picture.rowNames[size_t(i - 1)], layout.rowNames[size_t(i - 1)], i == picture.fictitiousRow);
    for (int j = 1; j <= picture.columns; ++j)
        svg +=
            Name(picture.columnNames[size_t(j - 1)], layout.columnNames[size_t(j - 1)], j == picture.fictitiousColumn);
    return svg;
}

const char* CellFill(const TablePicture& picture, int i, int j)
{
    // Rows and columns count from 1, so a fictitious row or column of 0 matches none. CellTexts
    // takes its halo from here as well, so that the halo blends into the cell.
    return i == picture.fictitiousRow || j == picture.fictitiousColumn ? Colours.shade : Colours.background;
}

std::string Cell(const TablePicture& picture, const PictureLayout& layout, int i, int j)
{
    return Rect(layout.Cell(picture, i, j), Attribute("data-cell", picture.CellName(i, j)) +
                                                Attribute("fill", CellFill(picture, i, j)) +
                                                Attribute("stroke", Colours.ink));
}

// The cell's texts over the cycle's line, each with a halo of the cell's
// colour that keeps it readable where the line crosses.
std::string CellTexts(const TablePicture& picture, const PictureLayout& layout, int i, int j)
{
    const PictureCell& cell = picture.At(i, j);
    const PictureRect& rect = layout.Cell(picture, i, j);
    // With paint-order "stroke" the outline is painted before the fill, so it widens the
    // surroundings of the letters without eating into them.
    const std::string halo = Attribute("stroke", CellFill(picture, i, j)) + Attribute("stroke-width", 3) +
                             Attribute("paint-order", "stroke");
    // This fill overrides the ink that the other texts inherit from the svg element.
    const std::string estimateStyle =
        cell.negative ? Attribute("fill", Colours.negative) + Attribute("font-weight", "bold") : "";
    // The 4 is the layout's Pad: CellWidth reserves room for the texts with the same inset. The
    // cost's baseline lies 4 + 8.5 = 12.5 below the cell's top.
    return Text(cell.cost, rect.x + rect.width - 4, rect.y + 4 + SmallSize, SmallSize, Anchor::End,
                Attribute("class", "cost") + halo) +
           Centred(cell.amount, rect, AmountSize, Attribute("class", "amount") + halo) +
           Text(cell.estimate, rect.x + 4, rect.y + rect.height - 4, SmallSize, Anchor::Start,
                Attribute("class", cell.negative ? "estimate negative" : "estimate") + estimateStyle + halo);
}

// A column at the right or a row at the bottom: its heading and its texts.
std::string Margin(const std::string& heading, const PictureRect& headingRect, const std::vector<std::string>& texts,
                   const std::vector<PictureRect>& rects, const char* name)
{
    std::string svg = Centred(heading, headingRect, NameSize, Attribute("font-style", "italic"));
    // Stops at the shorter of the two vectors, so neither is read past its end.
    for (size_t k = 0; k < texts.size() && k < rects.size(); ++k)
        svg += Centred(texts[k], rects[k], NameSize, Attribute("class", name));
    return svg;
}

std::string Margins(const TablePicture& picture, const PictureLayout& layout)
{
    std::string svg = Margin(StocksPictureHeading, layout.stocksHeading, picture.stocks, layout.stocks, "stock") +
                      Margin(NeedsPictureHeading, layout.needsHeading, picture.needs, layout.needs, "need");
    // The total's place is where the stocks column meets the needs row, so it is drawn only when
    // both margins exist.
    if (!picture.stocks.empty() && !picture.needs.empty()) svg += Centred(picture.total, layout.total, NameSize);
    return svg + Margin("u", layout.uHeading, picture.u, layout.u, "u") +
           Margin("v", layout.vHeading, picture.v, layout.v, "v");
}

std::string CycleLine(const TablePicture& picture, const PictureLayout& layout)
{
    // Also keeps the remainder below from dividing by zero.
    if (picture.cycle.empty()) return "";
    std::string cells, points;
    // One step more than there are corners: with four corners, k = 4 wraps to point 0 and closes
    // the line. The break then skips the name, so there are five points but four cells.
    for (size_t k = 0; k <= picture.cycle.size(); ++k) {
        const PicturePoint& point = layout.cyclePoints[k % picture.cycle.size()];
        if (k > 0) points += ' ';
        points += Number(point.x);
        points += ',';
        points += Number(point.y);
        if (k == picture.cycle.size()) break;
        if (k > 0) cells += ' ';
        cells += picture.CellName(picture.cycle[k].row, picture.cycle[k].column);
    }
    return "<polyline" + Attribute("class", "cycle") + Attribute("data-cells", cells) + Attribute("points", points) +
           Attribute("fill", "none") + Attribute("stroke", Colours.ink) + Attribute("stroke-width", 1.5) +
           Attribute("stroke-dasharray", "6 3") + "/>\n";
}

// Each cell's rectangle, or its texts.
template <typename Part>
std::string Cells(const TablePicture& picture, const PictureLayout& layout, Part part)
{
    // Cell and CellTexts share one signature, so the grid can be walked twice with the cycle's
    // line put between the two passes.
    std::string svg;
    for (int i = 1; i <= picture.rows; ++i)
        for (int j = 1; j <= picture.columns; ++j) svg += part(picture, layout, i, j);
    return svg;
}

std::string Signs(const TablePicture& picture, const PictureLayout& layout)
{
    std::string svg;
    // The sign's baseline is 4 points below its centre, a third of its size. Any sign that is not
    // positive shows as a minus.
    for (size_t k = 0; k < picture.cycle.size(); ++k)
        svg +=
            Text(picture.cycle[k].sign > 0 ? "+" : "−", layout.signPoints[k].x, layout.signPoints[k].y + SignSize / 3,
                 SignSize, Anchor::Middle, Attribute("class", "sign") + Attribute("font-weight", "bold"));
    return svg;
}

std::string Entering(const TablePicture& picture, const PictureLayout& layout)
{
    // Tested before the cell is looked up, since row 0 has no rectangle.
    if (picture.enteringRow == 0) return "";
    const PictureRect& cell = layout.Cell(picture, picture.enteringRow, picture.enteringColumn);
    // Inset by 2 on each side: half of the 2.5 stroke reaches 1.25 outwards, so the frame stays
    // within the cell's rectangle.
    const PictureRect frame{cell.x + 2, cell.y + 2, cell.width - 4, cell.height - 4};
    return Rect(frame, Attribute("class", "entering") + Attribute("fill", "none") + Attribute("stroke", Colours.ink) +
                           Attribute("stroke-width", 2.5));
}

}  // namespace

std::string TableSvg(const TablePicture& picture)
{
    const PictureLayout layout = LayOutPicture(picture);
    // The viewBox repeats the size given in points, so one user unit is one point and the layout's
    // coordinates are written unscaled.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"" + Attribute("class", "transport-table") +
                      Attribute("data-rows", std::to_string(picture.rows)) +
                      Attribute("data-columns", std::to_string(picture.columns)) +
                      Attribute("width", Number(layout.width) + "pt") +
                      Attribute("height", Number(layout.height) + "pt") +
                      Attribute("viewBox", "0 0 " + Number(layout.width) + " " + Number(layout.height)) +
                      Attribute("font-family", "Liberation Sans, Arial, sans-serif") + Attribute("fill", Colours.ink) +
                      " role=\"img\">\n";
    svg += Rect({0, 0, layout.width, layout.height}, Attribute("fill", Colours.background));
    svg += Names(picture, layout);
    svg += Cells(picture, layout, Cell) + Margins(picture, layout);
    // The line has to precede the cells' texts, whose halos hide it only when painted over it.
    svg += Entering(picture, layout) + CycleLine(picture, layout) + Cells(picture, layout, CellTexts) +
           Signs(picture, layout);
    return svg + "</svg>\n";
}
