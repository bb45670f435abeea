#pragma once

#include "core/cell.h"
#include "report_layout.h"

#include <functional>
#include <string>
#include <vector>

// The tables of a problem of any size, laid out as the 3 × 4 ones are: the
// consumers across, the suppliers down, a right column and a bottom row.
namespace layout {

// What a table shows around its cells.
struct GridMargins {
    std::string right;                 // the right column's heading
    std::vector<std::string> rows;     // its value in each row
    std::string bottom;                // the bottom row's label
    std::vector<std::string> columns;  // its value in each column
    std::string corner;                // under the right column
};

// The widths of every table of a report, so that they line up.
struct GridLayout {
    size_t label = Chars(NeedsHeading);
    size_t number = 0;
    size_t stock = Chars(StocksHeading);

    void FitNumber(const std::string& text) { number = std::max(number, Chars(text)); }
    void FitStock(const std::string& text) { stock = std::max(stock, Chars(text)); }
    // The names of the rows and columns themselves.
    void FitNames(int rows, int columns);
};

void AddGrid(Lines& lines, const GridLayout& layout, int rows, int columns, const GridMargins& margins,
             const std::function<std::string(Cell)>& cell);

}  // namespace layout
