/*
 * Builds a first plan by repeatedly giving one cell as much as its row and column still allow.
 * BuildStart makes the plan and passes it to one of three builders, which differ only in how they
 * pick the next cell. Each builder keeps its own tally of stock, need and open lines; allocating
 * through that tally updates it, writes the amount into the plan and returns the record that the
 * builder appends. Lines close and never reopen, and both the single pass over sorted cells and
 * the forward-only marks of Vogel's lines depend on that.
 */
#include "starts.h"

#include <algorithm>
#include <cassert>

namespace {

// What is left to allocate, and which lines are still open.
class Remaining {
public:
    // Works on copies, so the problem itself is untouched. A line whose stock or need is 0 also
    // starts open and closes only when an allocation reaches it, which is how amounts of 0 arise.
    explicit Remaining(const Problem& problem)
        : stock_(problem.stocks),
          need_(problem.needs),
          openRow_(problem.stocks.size(), 1),
          openColumn_(problem.needs.size(), 1)
    {
    }

    bool RowOpen(int i) const { return openRow_[std::size_t(i - 1)] != 0; }
    bool ColumnOpen(int j) const { return openColumn_[std::size_t(j - 1)] != 0; }
    bool Open(Cell cell) const { return RowOpen(cell.row) && ColumnOpen(cell.column); }
    // One side closed is enough to stop: a cell needs both its row and its column open.
    bool Done() const
    {
        return std::find(openRow_.begin(), openRow_.end(), 1) == openRow_.end() ||
               std::find(openColumn_.begin(), openColumn_.end(), 1) == openColumn_.end();
    }

    // Gives the cell min(stock left, need left) and closes what is used up.
    Allocation Allocate(Cell cell, StartingPlan& start)
    {
        int64_t& stock = stock_[std::size_t(cell.row - 1)];
        int64_t& need = need_[std::size_t(cell.column - 1)];
        // The smaller of the two is used up, so each call closes at least one line, and both on a
        // tie. With stock 30 and need 20 the cell gets 20, the column closes and the row stays
        // open with 10.
        const int64_t amount = std::min(stock, need);
        stock -= amount;
        need -= amount;
        if (stock == 0) openRow_[std::size_t(cell.row - 1)] = 0;
        if (need == 0) openColumn_[std::size_t(cell.column - 1)] = 0;
        start.plan(cell) += amount;
        return {cell, amount, std::nullopt};
    }

private:
    std::vector<int64_t> stock_, need_;
    std::vector<char> openRow_, openColumn_;
};

void NorthWest(const Problem& problem, StartingPlan& start)
{
    Remaining left(problem);
    Cell cell{1, 1};
    // Each allocation closes the cell's row or column, so the cell moves every round. With stocks
    // 20, 30 and needs 20, 30, A1B1 gets 20 and closes both lines, then A2B2 gets 30.
    while (cell.row <= problem.rows() && cell.column <= problem.columns()) {
        start.allocations.push_back(left.Allocate(cell, start));
        if (!left.RowOpen(cell.row)) ++cell.row;
        if (!left.ColumnOpen(cell.column)) ++cell.column;
    }
}

void LeastCost(const Problem& problem, StartingPlan& start)
{
    std::vector<Cell> cells;
    for (int i = 1; i <= problem.rows(); ++i)
        for (int j = 1; j <= problem.columns(); ++j) cells.push_back({i, j});
    // Cells were listed in row order, and a stable sort keeps that order among equal costs.
    std::stable_sort(cells.begin(), cells.end(),
                     [&problem](Cell a, Cell b) { return problem.cost(a) < problem.cost(b); });
    Remaining left(problem);
    // A cell passed over is on a closed line, which stays closed.
    for (const Cell cell : cells)
        if (left.Open(cell)) start.allocations.push_back(left.Allocate(cell, start));
}

// A line of the table, row or column, as Vogel's method ranks them.
struct Line {
    bool isRow = true;
    int index = 0;
    Value penalty;
    Cell cheapest;  // its cheapest open cell, ties to the lower index
    Value cheapestCost;
};

// Every row's and column's cells from the cheapest (ties: the lower index),
// with the first two still open: cells only ever close, so each line's two
// marks only move forward.
class SortedLines {
public:
    // Keeps a reference to the problem, which must outlive this object. Cells are listed by rising
    // index before the stable sort, so equal costs stay in index order.
    SortedLines(const Problem& problem, bool rows) : problem_(problem), rows_(rows)
    {
        const int lines = rows ? problem.rows() : problem.columns(), length = rows ? problem.columns() : problem.rows();
        for (int k = 1; k <= lines; ++k) {
            std::vector<Cell> cells;
            for (int x = 1; x <= length; ++x) cells.push_back(rows ? Cell{k, x} : Cell{x, k});
            std::stable_sort(cells.begin(), cells.end(),
                             [&problem](Cell a, Cell b) { return problem.cost(a) < problem.cost(b); });
            cells_.push_back(std::move(cells));
        }
        first_.assign(cells_.size(), 0);
        second_.assign(cells_.size(), 0);
    }

    // The line's penalty and cheapest open cell; nullopt when it has no open
    // cell.
    std::optional<Line> Rank(const Remaining& left, int index)
    {
        const std::vector<Cell>& cells = cells_[std::size_t(index - 1)];
        std::size_t& first = first_[std::size_t(index - 1)];
        std::size_t& second = second_[std::size_t(index - 1)];
        while (first < cells.size() && !left.Open(cells[first])) ++first;
        if (first == cells.size()) return std::nullopt;
        // The first mark may have caught up with the second. If the second cell closes, the marks
        // stand at 0 and 2; if the first then closes too, the first mark moves to 2 and the second
        // must start from 3, or one cell would count twice.
        second = std::max(second, first + 1);
        while (second < cells.size() && !left.Open(cells[second])) ++second;
        const Value cheapest = problem_.cost(cells[first]);
        const Value penalty = second < cells.size() ? problem_.cost(cells[second]) - cheapest : cheapest;
        return Line{rows_, index, penalty, cells[first], cheapest};
    }

private:
    const Problem& problem_;
    bool rows_;
    std::vector<std::vector<Cell>> cells_;
    std::vector<std::size_t> first_, second_;
};

// Vogel's order: the larger penalty, then the cheaper cheapest cell, then
// rows before columns, then the lower index.
bool RanksBefore(const Line& a, const Line& b)
{
    // Each test decides only when the values differ. Index and side together identify a line, so
    // two different lines never tie.
    if (a.penalty != b.penalty) return a.penalty > b.penalty;
    if (a.cheapestCost != b.cheapestCost) return a.cheapestCost < b.cheapestCost;
    if (a.isRow != b.isRow) return a.isRow;
    return a.index < b.index;
}

void Vogel(const Problem& problem, StartingPlan& start)
{
    Remaining left(problem);
    SortedLines rows(problem, true), columns(problem, false);
    // While this loop runs, some row and some column are open, so their crossing is an open cell
    // and a best line exists to dereference. Every line is ranked anew each round, because closing
    // one line can change the cheapest cells of those that cross it.
    while (!left.Done()) {
        Penalties penalties{std::vector<std::optional<Value>>(std::size_t(problem.rows())),
                            std::vector<std::optional<Value>>(std::size_t(problem.columns()))};
        std::optional<Line> best;
        for (const bool isRow : {true, false})
            for (int k = 1; k <= (isRow ? problem.rows() : problem.columns()); ++k) {
                const std::optional<Line> line = (isRow ? rows : columns).Rank(left, k);
                if (!line) continue;
                (isRow ? penalties.rows : penalties.columns)[std::size_t(k - 1)] = line->penalty;
                if (!best || RanksBefore(*line, *best)) best = line;
            }
        Allocation allocation = left.Allocate(best->cheapest, start);
        allocation.penalties = std::move(penalties);
        start.allocations.push_back(std::move(allocation));
    }
}

}  // namespace

const char* StartMethodName(StartMethod method)
{
    switch (method) {
    case StartMethod::NorthWest:
        return "northwest";
    case StartMethod::LeastCost:
        return "least-cost";
    case StartMethod::Vogel:
        return "vogel";
    }
    return "";
}

std::optional<StartMethod> StartMethodNamed(std::string_view name)
{
    // Matching goes through StartMethodName, so the two directions cannot disagree. A new method
    // must be added to this list as well as to the switch. The match is exact, case included.
    for (const StartMethod method : {StartMethod::NorthWest, StartMethod::LeastCost, StartMethod::Vogel})
        if (name == StartMethodName(method)) return method;
    return std::nullopt;
}

StartingPlan BuildStart(const Problem& balanced, StartMethod method)
{
    // On an unbalanced problem the builders would still end, but with some stock or need left
    // over.
    assert(balanced.IsBalanced());
    StartingPlan start{method, Plan::For(balanced), {}};
    switch (method) {
    case StartMethod::NorthWest:
        NorthWest(balanced, start);
        break;
    case StartMethod::LeastCost:
        LeastCost(balanced, start);
        break;
    case StartMethod::Vogel:
        Vogel(balanced, start);
        break;
    }
    return start;
}
