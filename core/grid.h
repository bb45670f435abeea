#pragma once

#include <cassert>
#include <type_traits>
#include <vector>

// A table of rows × columns values addressed 1-based, (i, j) being row i and
// column j, as the textbook numbers suppliers and consumers.
template <typename T>
class Grid {
    // std::vector<bool> hands out no references; use char for flags.
    static_assert(!std::is_same_v<T, bool>, "use Grid<char> for flags");

public:
    Grid() = default;
    Grid(int rows, int columns, const T& fill = T{})
        : rows_(rows), columns_(columns), cells_(std::size_t(rows) * std::size_t(columns), fill)
    {
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    T& operator()(int i, int j) { return cells_[Index(i, j)]; }
    const T& operator()(int i, int j) const { return cells_[Index(i, j)]; }

    bool operator==(const Grid&) const = default;

private:
    std::size_t Index(int i, int j) const
    {
        assert(i >= 1 && i <= rows_ && j >= 1 && j <= columns_);
        return std::size_t(i - 1) * std::size_t(columns_) + std::size_t(j - 1);
    }

    int rows_ = 0, columns_ = 0;
    std::vector<T> cells_;
};
