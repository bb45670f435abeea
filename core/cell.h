#pragma once

#include <string>

// A cell of a table: row i is supplier Ai, column j consumer Bj, both 1-based.
// Cells compare in row order.
struct Cell {
    int row = 0, column = 0;

    // "A2B4", "A12B7".
    std::string Name() const;

    bool operator==(const Cell&) const = default;
    bool operator<(const Cell& other) const { return row != other.row ? row < other.row : column < other.column; }
};
