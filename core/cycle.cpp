/*
 * Keeps the basis of a plan as a tree whose nodes are rows and columns and whose edges are basic
 * cells, and works with the cycles that free cells close in it. From builds the tree and hangs it
 * from row 1. Link and Unlink change only the edges, so HangFrom must follow to renew parents,
 * depths and upward cells, on which CycleOf, Exchange and Potentials depend. A Cycle then prices a
 * shift, finds its size and applies it to a plan.
 */
#include "cycle.h"

#include <algorithm>
#include <limits>

Value Cycle::Gain(const Problem& problem) const
{
    // The change in cost per unit moved: costs of 5, 3, 2 and 6 with alternating signs give 5 - 3
    // + 2 - 6 = -2.
    Value gain;
    for (const SignedCell& c : cells) gain += problem.cost(c.cell) * c.sign;
    return gain;
}

int64_t Cycle::Theta(const Plan& plan) const
{
    // The most that can move before a minus cell would go negative. Without a minus cell the
    // starting maximum is returned.
    int64_t least = std::numeric_limits<int64_t>::max();
    for (const SignedCell& c : cells)
        if (c.sign < 0) least = std::min(least, plan(c.cell));
    return least;
}

Cell Cycle::MinusCellHolding(const Plan& plan, int64_t amount, bool inRowOrder) const
{
    std::optional<Cell> first;
    // Takes the first match along the cycle, or the smallest cell in row order when asked.
    for (const SignedCell& c : cells)
        if (c.sign < 0 && plan(c.cell) == amount && (!first || (inRowOrder && c.cell < *first))) first = c.cell;
    // Throws if no minus cell holds the amount, so pass what Theta found for the same plan.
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
        // A repeated cell would enter the lists twice and spoil the count of edges.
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
        // Neighbours and links are parallel lists, so the same position is erased from both. The
        // cell must be in the basis, or the position found is the end.
        const auto k = std::find(links.begin(), links.end(), cell) - links.begin();
        links.erase(links.begin() + k);
        neighbours_[std::size_t(node)].erase(neighbours_[std::size_t(node)].begin() + k);
    }
}

void BasisTree::HangFrom(int node, int parent, Cell up)
{
    parent_[std::size_t(node)] = parent;
    depth_[std::size_t(node)] = parent < 0 ? 0 : depth_[std::size_t(parent)] + 1;
    up_[std::size_t(node)] = up;
    // Serves as the queue of the walk and afterwards keeps the nodes just hung, which the Exchange
    // with potentials goes through.
    order_.assign(1, node);
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const int at = order_[k];
        const auto& neighbours = neighbours_[std::size_t(at)];
        for (std::size_t e = 0; e < neighbours.size(); ++e) {
            const int next = neighbours[e];
            if (next == parent_[std::size_t(at)]) continue;
            parent_[std::size_t(next)] = at;
            depth_[std::size_t(next)] = depth_[std::size_t(at)] + 1;
            up_[std::size_t(next)] = links_[std::size_t(at)][e];
            order_.push_back(next);
        }
    }
}

bool BasisTree::Hang()
{
    // Cells that close a path would hang some node twice; the count of hung
    // nodes tells, as the walk stops at m + n.
    std::fill(depth_.begin(), depth_.end(), -1);
    std::vector<char> seen(neighbours_.size());
    std::vector<int> queue{RowNode(1)};
    seen[0] = 1;
    for (std::size_t k = 0; k < queue.size(); ++k)
        for (const int next : neighbours_[std::size_t(queue[k])]) {
            if (seen[std::size_t(next)]) continue;
            seen[std::size_t(next)] = 1;
            queue.push_back(next);
        }
    // Fewer nodes reached means that the cells fall into separate parts.
    if (int(queue.size()) != rows_ + columns_) return false;
    HangFrom(RowNode(1), -1, {});
    return true;
}

Cycle BasisTree::CycleOf(Cell free) const
{
    // The tree path from the free cell's column to its row: up from both ends
    // to where they meet, the column's half walked first.
    std::vector<Cell> fromColumn, fromRow;
    // Both ends are first brought to equal depth and then climb together, so they meet at the
    // nearest common node.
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
    // The row's half was gathered upwards and is reversed to end at the free cell's row. The path
    // has an odd number of cells, so the alternating signs finish on a minus.
    for (auto cell = fromRow.rbegin(); cell != fromRow.rend(); ++cell)
        cycle.cells.push_back({*cell, -cycle.cells.back().sign});
    return cycle;
}

void BasisTree::Exchange(Cell entering, Cell leaving)
{
    // Cutting the leaving cell parts the subtree below it from the rest; the
    // entering cell joins the two again, and only that subtree hangs anew,
    // from its end of the entering cell.
    const int a = RowNode(leaving.row), b = ColumnNode(leaving.column);
    // Whichever end has the other as its parent is the top of the part cut off.
    const int below = parent_[std::size_t(b)] == a ? b : a;
    const int row = RowNode(entering.row), column = ColumnNode(entering.column);
    // Found while the parents still describe the old tree; HangFrom changes them.
    const bool rowBelow = IsBelow(row, below);
    Unlink(leaving);
    Link(entering);
    HangFrom(rowBelow ? row : column, rowBelow ? column : row, entering);
}

void BasisTree::Exchange(Cell entering, Cell leaving, const Problem& problem, std::vector<Value>& u,
                         std::vector<Value>& v)
{
    Exchange(entering, leaving);
    // The subtree's potentials all move by one amount, + on its rows and −
    // on its columns (or the reverse), which the entering cell fixes.
    const std::size_t i = std::size_t(entering.row - 1), j = std::size_t(entering.column - 1);
    // The estimate of the entering cell under the old potentials, which has to become 0.
    const Value gap = problem.cost(entering) - u[i] - v[j];
    const bool rowMoved = order_.front() == RowNode(entering.row);
    for (const int node : order_) {
        const bool isRow = node < rows_;
        Value& potential = isRow ? u[std::size_t(node)] : v[std::size_t(node - rows_)];
        // Opposite moves keep u + v unchanged for the cells inside the subtree. With a gap of -3
        // and the row end moved, its rows drop by 3 and its columns rise by 3. Row 1 is the root
        // and lies in no such subtree, so its potential stays put.
        potential += isRow == rowMoved ? gap : -gap;
    }
}

bool BasisTree::IsBelow(int node, int top) const
{
    while (depth_[std::size_t(node)] > depth_[std::size_t(top)]) node = parent_[std::size_t(node)];
    return node == top;
}

void BasisTree::Potentials(const Problem& problem, std::vector<Value>& u, std::vector<Value>& v) const
{
    u.assign(std::size_t(rows_), Value{});
    v.assign(std::size_t(columns_), Value{});
    // Rows and columns from the root, each after its parent.
    std::vector<int> queue{RowNode(1)};
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const int node = queue[k];
        for (const int next : neighbours_[std::size_t(node)])
            if (next != parent_[std::size_t(node)]) queue.push_back(next);
        // The root has no upward cell and keeps the potential 0 that the others are derived from.
        if (k == 0) continue;
        const Cell cell = up_[std::size_t(node)];
        // The other end of the upward cell is the parent, whose potential was set earlier in the
        // queue. A cost of 7 over a row at 2 gives the column 5.
        if (node >= rows_)
            v[std::size_t(cell.column - 1)] = problem.cost(cell) - u[std::size_t(cell.row - 1)];
        else
            u[std::size_t(cell.row - 1)] = problem.cost(cell) - v[std::size_t(cell.column - 1)];
    }
}
