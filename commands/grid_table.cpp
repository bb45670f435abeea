/*
 * Lays out a table of any size as lines of text: a header, one line per supplier and a bottom row,
 * padded to the widths in GridLayout.
 */
#include "grid_table.h"

namespace layout {

void GridLayout::FitNames(int rows, int columns)
{
    // Only the last names are measured, which relies on no earlier name being longer.
    label = std::max(label, Chars(Supplier(rows)));
    FitNumber(Consumer(columns));
}

void AddGrid(Lines& lines, const GridLayout& layout, int rows, int columns, const GridMargins& margins,
             const std::function<std::string(Cell)>& cell)
{
    std::string header = std::string(layout.label, ' ');
    for (int j = 1; j <= columns; ++j) header += Gap + AlignRight(Consumer(j), layout.number);
    lines.push_back({header + Gap + AlignRight(margins.right, layout.stock)});

    for (int i = 1; i <= rows; ++i) {
        std::string row = AlignLeft(Supplier(i), layout.label);
        for (int j = 1; j <= columns; ++j) row += Gap + AlignRight(cell({i, j}), layout.number);
        // Rows count from 1 but the margins from 0, so margins.rows needs at least `rows` entries,
        // and margins.columns likewise.
        lines.push_back({row + Gap + AlignRight(margins.rows[std::size_t(i - 1)], layout.stock)});
    }

    std::string bottom = AlignLeft(margins.bottom, layout.label);
    for (int j = 1; j <= columns; ++j) bottom += Gap + AlignRight(margins.columns[std::size_t(j - 1)], layout.number);
    // Without a corner the line ends at the last column, with no padding after it.
    if (!margins.corner.empty()) bottom += Gap + AlignRight(margins.corner, layout.stock);
    lines.push_back({bottom});
}

}  // namespace layout
