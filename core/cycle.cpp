#include "cycle.h"

#include <algorithm>
#include <limits>

Value Cycle::Gain(const Problem& problem) const
{
    Value gain;
    for (const SignedCell& c : cells) gain += problem.cost(c.cell) * c.sign;
    return gain;
}

int64_t Cycle::Theta(const Plan& plan) const
{
    int64_t least = std::numeric_limits<int64_t>::max();
    for (const SignedCell& c : cells)
        if (c.sign < 0) least = std::min(least, plan(c.cell));
    return least;
}

Cell Cycle::MinusCellHolding(const Plan& plan, int64_t amount, bool inRowOrder) const
{
    std::optional<Cell> first;
    for (const SignedCell& c : cells)
        if (c.sign < 0 && plan(c.cell) == amount && (!first || (inRowOrder && c.cell < *first))) first = c.cell;
    return first.value();
}

void Cycle::Shift(Plan& plan, int64_t theta) const
{
    for (const SignedCell& c : cells) plan(c.cell) += c.sign * theta;
}

BasisTree::BasisTree(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      basic_(rows, columns),
      neighbours_(std::size_t(rows + columns)),
      links_(std::size_t(rows + columns)),
      parent_(std::size_t(rows + columns)),
      depth_(std::size_t(rows + columns)),
      up_(std::size_t(rows + columns))
{
}

std::optional<BasisTree> BasisTree::From(int rows, int columns, std::span<const Cell> cells)
{
    if (int(cells.size()) != rows + columns - 1) return std::nullopt;
    BasisTree tree(rows, columns);
    for (const Cell cell : cells) {
        if (tree.Contains(cell)) return std::nullopt;
        tree.Link(cell);
    }
    // m + n − 1 edges reaching all m + n nodes close no path.
    if (!tree.Hang()) return std::nullopt;
    return tree;
}

std::vector<Cell> BasisTree::Cells() const
{
    std::vector<Cell> cells;
    for (int i = 1; i <= rows_; ++i)
        for (int j = 1; j <= columns_; ++j)
            if (basic_(i, j)) cells.push_back({i, j});
    return cells;
}

void BasisTree::Link(Cell cell)
{
    basic_(cell.row, cell.column) = 1;
    const int a = RowNode(cell.row), b = ColumnNode(cell.column);
    neighbours_[std::size_t(a)].push_back(b);
    links_[std::size_t(a)].push_back(cell);
    neighbours_[std::size_t(b)].push_back(a);
    links_[std::size_t(b)].push_back(cell);
}

void BasisTree::Unlink(Cell cell)
{
    basic_(cell.row, cell.column) = 0;
    for (const int node : {RowNode(cell.row), ColumnNode(cell.column)}) {
        auto& links = links_[std::size_t(node)];
        const auto k = std::find(links.begin(), links.end(), cell) - links.begin();
        links.erase(links.begin() + k);
        neighbours_[std::size_t(node)].erase(neighbours_[std::size_t(node)].begin() + k);
    }
}

bool BasisTree::Hang()
{
    std::fill(depth_.begin(), depth_.end(), -1);
    order_.assign(1, RowNode(1));
    parent_[0] = -1;
    depth_[0] = 0;
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const int node = order_[k];
        const auto& neighbours = neighbours_[std::size_t(node)];
        for (std::size_t e = 0; e < neighbours.size(); ++e) {
            const int next = neighbours[e];
            if (depth_[std::size_t(next)] >= 0) continue;
            parent_[std::size_t(next)] = node;
            depth_[std::size_t(next)] = depth_[std::size_t(node)] + 1;
            up_[std::size_t(next)] = links_[std::size_t(node)][e];
            order_.push_back(next);
        }
    }
    return int(order_.size()) == rows_ + columns_;
}

Cycle BasisTree::CycleOf(Cell free) const
{
    // The tree path from the free cell's column to its row: up from both ends
    // to where they meet, the column's half walked first.
    std::vector<Cell> fromColumn, fromRow;
    int x = ColumnNode(free.column), y = RowNode(free.row);
    auto climb = [this](int& node, std::vector<Cell>& path) {
        path.push_back(up_[std::size_t(node)]);
        node = parent_[std::size_t(node)];
    };
    while (depth_[std::size_t(x)] > depth_[std::size_t(y)]) climb(x, fromColumn);
    while (depth_[std::size_t(y)] > depth_[std::size_t(x)]) climb(y, fromRow);
    while (x != y) {
        climb(x, fromColumn);
        climb(y, fromRow);
    }
    Cycle cycle;
    cycle.cells.reserve(fromColumn.size() + fromRow.size() + 1);
    cycle.cells.push_back({free, 1});
    for (const Cell cell : fromColumn) cycle.cells.push_back({cell, -cycle.cells.back().sign});
    for (auto cell = fromRow.rbegin(); cell != fromRow.rend(); ++cell)
        cycle.cells.push_back({*cell, -cycle.cells.back().sign});
    return cycle;
}

void BasisTree::Exchange(Cell entering, Cell leaving)
{
    Unlink(leaving);
    Link(entering);
    Hang();
}

void BasisTree::Potentials(const Problem& problem, std::vector<Value>& u, std::vector<Value>& v) const
{
    u.assign(std::size_t(rows_), Value{});
    v.assign(std::size_t(columns_), Value{});
    for (std::size_t k = 1; k < order_.size(); ++k) {
        const int node = order_[k];
        const Cell cell = up_[std::size_t(node)];
        if (node >= rows_)
            v[std::size_t(cell.column - 1)] = problem.cost(cell) - u[std::size_t(cell.row - 1)];
        else
            u[std::size_t(cell.row - 1)] = problem.cost(cell) - v[std::size_t(cell.column - 1)];
    }
}
