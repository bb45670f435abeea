/*
 * Adds up a transportation problem, balances it with one extra line, and prices and checks plans
 * against it. Balance takes the difference of the totals, has Widened copy the problem into a
 * larger table, then fills in the new line's stock or need. Cells are addressed from 1, but the
 * stocks and needs behind them are vectors counted from 0.
 */
#include "problem.h"

#include <numeric>

Problem Problem::Sized(int rows, int columns)
{
    return {Grid<Value>(rows, columns), std::vector<int64_t>(std::size_t(rows)),
            std::vector<int64_t>(std::size_t(columns))};
}

int64_t Problem::TotalStock() const
{
    // The int64_t seed makes the sum run in 64 bits; a plain 0 would add in int.
    return std::accumulate(stocks.begin(), stocks.end(), int64_t{0});
}

int64_t Problem::TotalNeed() const
{
    return std::accumulate(needs.begin(), needs.end(), int64_t{0});
}

std::string Dummy::Name() const
{
    std::string name = kind == Kind::Supplier ? "A" : "B";
    name += std::to_string(index);
    return name;
}

namespace {

// The problem with `rows` × `columns` cells, its own costs in the cells it has
// and 0 in the added line.
Problem Widened(const Problem& problem, int rows, int columns)
{
    Problem wide = Problem::Sized(rows, columns);
    for (int i = 1; i <= problem.rows(); ++i)
        for (int j = 1; j <= problem.columns(); ++j) wide.costs(i, j) = problem.costs(i, j);
    // The last entry of the lengthened vector stays 0 until Balance sets it.
    std::copy(problem.stocks.begin(), problem.stocks.end(), wide.stocks.begin());
    std::copy(problem.needs.begin(), problem.needs.end(), wide.needs.begin());
    return wide;
}

}  // namespace

Balanced Balance(const Problem& problem)
{
    // Stocks of 70 against needs of 55 give 15, which a new last consumer takes.
    const int64_t excess = problem.TotalStock() - problem.TotalNeed();
    if (excess == 0) return {problem, std::nullopt};
    if (excess > 0) {
        Balanced balanced{Widened(problem, problem.rows(), problem.columns() + 1), std::nullopt};
        balanced.problem.needs.back() = excess;
        balanced.dummy = Dummy{Dummy::Kind::Consumer, problem.columns() + 1, excess};
        return balanced;
    }
    Balanced balanced{Widened(problem, problem.rows() + 1, problem.columns()), std::nullopt};
    // Here excess is negative: 50 − 60 = −10 becomes a stock of 10.
    balanced.problem.stocks.back() = -excess;
    balanced.dummy = Dummy{Dummy::Kind::Supplier, problem.rows() + 1, -excess};
    return balanced;
}

Plan Plan::For(const Problem& problem)
{
    return {Grid<int64_t>(problem.rows(), problem.columns())};
}

Value Plan::Cost(const Problem& problem) const
{
    // M stays apart from plain costs: 5 units at 3 and 2 at M total 2M + 15.
    Value total;
    for (int i = 1; i <= amounts.rows(); ++i)
        for (int j = 1; j <= amounts.columns(); ++j) total += problem.costs(i, j) * amounts(i, j);
    return total;
}

bool Plan::Feasible(const Problem& problem) const
{
    if (amounts.rows() != problem.rows() || amounts.columns() != problem.columns()) return false;
    std::vector<int64_t> rows(std::size_t(amounts.rows())), columns(std::size_t(amounts.columns()));
    for (int i = 1; i <= amounts.rows(); ++i)
        for (int j = 1; j <= amounts.columns(); ++j) {
            // Sums alone would miss this: 5 and −2 still make a row of 3.
            if (amounts(i, j) < 0) return false;
            rows[std::size_t(i - 1)] += amounts(i, j);
            columns[std::size_t(j - 1)] += amounts(i, j);
        }
    // Both vectors sum the same amounts, so an unbalanced problem has no feasible plan.
    return rows == problem.stocks && columns == problem.needs;
}

std::vector<Cell> Plan::Occupied() const
{
    // A basic cell holding 0 is left out, so a degenerate plan lists fewer than m + n − 1 cells.
    std::vector<Cell> cells;
    for (int i = 1; i <= amounts.rows(); ++i)
        for (int j = 1; j <= amounts.columns(); ++j)
            if (amounts(i, j) > 0) cells.push_back({i, j});
    return cells;
}

bool Plan::UsesClosed(const Problem& problem) const
{
    for (const Cell cell : Occupied())
        if (problem.Closed(cell)) return true;
    return false;
}
