#pragma once

#include "cell.h"
#include "grid.h"
#include "problem.h"
#include "value.h"

#include <optional>
#include <span>
#include <vector>

// A cell of a cycle with its sign: +1 receives θ, −1 gives it up.
struct SignedCell {
    Cell cell;
    int sign = 1;

    bool operator==(const SignedCell&) const = default;
};

// A closed path of any even length, in walking order: from the entering cell
// (+) along its column to a minus cell, then along that row, and so on back;
// the signs alternate.
struct Cycle {
    std::vector<SignedCell> cells;

    Cell Entering() const { return cells.front().cell; }
    // Σ ±cij: the change of the plan's cost per unit moved around.
    Value Gain(const Problem& problem) const;
    // θ: the least amount on the minus cells.
    int64_t Theta(const Plan& plan) const;
    // The first minus cell along the walk that holds `amount`; with
    // inRowOrder, the first of them in row order.
    Cell MinusCellHolding(const Plan& plan, int64_t amount, bool inRowOrder = false) const;
    // Moves `theta` around: plus cells gain it, minus cells lose it.
    void Shift(Plan& plan, int64_t theta) const;

    bool operator==(const Cycle&) const = default;
};

// The basis of a balanced m × n plan: m + n − 1 cells that link every row and
// column without a closed path, i.e. a spanning tree whose nodes are the rows
// and the columns and whose edges are the cells. A free cell closes exactly
// one cycle with it, the tree path between its row and its column.
class BasisTree {
public:
    // nullopt unless the cells are m + n − 1 distinct cells forming a tree.
    static std::optional<BasisTree> From(int rows, int columns, std::span<const Cell> cells);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool Contains(Cell cell) const { return basic_(cell.row, cell.column) != 0; }
    // The basic cells in row order.
    std::vector<Cell> Cells() const;

    // The cycle of a free cell through the basic cells, walked from it.
    Cycle CycleOf(Cell free) const;
    // The free cell `entering` joins the basis and the basic cell `leaving`,
    // one of its cycle's, leaves it.
    void Exchange(Cell entering, Cell leaving);

    // The same, with the potentials of the basis before made those of the
    // basis after: only the part of the tree that the exchange moves changes.
    void Exchange(Cell entering, Cell leaving, const Problem& problem, std::vector<Value>& u, std::vector<Value>& v);

    // The potentials: u1 = 0 and ui + vj = cij on every basic cell; u and v
    // are 0-based (u[0] is u1).
    void Potentials(const Problem& problem, std::vector<Value>& u, std::vector<Value>& v) const;

private:
    BasisTree(int rows, int columns);
    int RowNode(int row) const { return row - 1; }
    int ColumnNode(int column) const { return rows_ + column - 1; }
    void Link(Cell cell);
    void Unlink(Cell cell);
    // Hangs the tree from row 1: parents, depths and the cells up. false when
    // the cells do not reach every node (with m + n − 1 cells, exactly when
    // they close a path).
    bool Hang();
    // Hangs the part of the tree at `node` from `parent` (−1 for the root)
    // through cell `up`; order_ gets its nodes, each after its parent.
    void HangFrom(int node, int parent, Cell up);
    // `top` is `node` or above it.
    bool IsBelow(int node, int top) const;

    int rows_ = 0, columns_ = 0;
    Grid<char> basic_;
    // For every node (rows, then columns) its neighbours and the cells to them.
    std::vector<std::vector<int>> neighbours_;
    std::vector<std::vector<Cell>> links_;
    std::vector<int> parent_, depth_;
    std::vector<int> order_;  // the nodes last hung
    std::vector<Cell> up_;    // the cell to the parent
};
