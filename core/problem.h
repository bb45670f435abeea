#pragma once

#include "cell.h"
#include "grid.h"
#include "value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A transportation problem of any size: suppliers A1..Am with their stocks,
// consumers B1..Bn with their needs, and the unit cost of every route, M for a
// closed one.
struct Problem {
    Grid<Value> costs;            // m × n
    std::vector<int64_t> stocks;  // A1..Am in order
    std::vector<int64_t> needs;   // B1..Bn in order

    // An m × n problem of zero costs, stocks and needs.
    static Problem Sized(int rows, int columns);

    int rows() const { return costs.rows(); }
    int columns() const { return costs.columns(); }
    // 1-based, as the cells.
    int64_t stock(int i) const { return stocks[std::size_t(i - 1)]; }
    int64_t need(int j) const { return needs[std::size_t(j - 1)]; }
    const Value& cost(Cell cell) const { return costs(cell.row, cell.column); }
    // A route that a plan may not use: its cost carries M.
    bool Closed(Cell cell) const { return cost(cell).HasM(); }

    int64_t TotalStock() const;
    int64_t TotalNeed() const;
    bool IsBalanced() const { return TotalStock() == TotalNeed(); }

    bool operator==(const Problem&) const = default;
};

// The fictitious line that balances a problem whose totals differ: a consumer
// B(n+1) that takes the stocks left over, or a supplier A(m+1) that makes up
// the needs left short; its costs are 0.
struct Dummy {
    enum class Kind { Supplier, Consumer };
    Kind kind = Kind::Consumer;
    int index = 0;       // its row (supplier) or column (consumer), the last one
    int64_t amount = 0;  // its stock or need: the difference of the totals

    // "A4", "B5".
    std::string Name() const;

    bool operator==(const Dummy&) const = default;
};

// A problem made balanced: the same one when its totals agree, otherwise the
// one with the dummy line added last.
struct Balanced {
    Problem problem;
    std::optional<Dummy> dummy;
};
Balanced Balance(const Problem& problem);

// The amounts that a plan ships on each route, m × n.
struct Plan {
    Grid<int64_t> amounts;

    // A plan of zeros for the problem's size.
    static Plan For(const Problem& problem);

    int64_t& operator()(Cell cell) { return amounts(cell.row, cell.column); }
    int64_t operator()(Cell cell) const { return amounts(cell.row, cell.column); }

    // Σ cij·xij, M counted on the closed routes that the plan uses.
    Value Cost(const Problem& problem) const;
    // No amount is negative and every row and column adds up to its stock
    // and need.
    bool Feasible(const Problem& problem) const;
    // The cells that carry a positive amount, in row order.
    std::vector<Cell> Occupied() const;
    // It ships on a closed route.
    bool UsesClosed(const Problem& problem) const;

    bool operator==(const Plan&) const = default;
};
