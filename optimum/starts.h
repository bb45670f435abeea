#pragma once

#include "core/problem.h"

#include <optional>
#include <string_view>
#include <vector>

// The starting plans of a balanced problem of any size, built as a student
// builds them, allocation by allocation.

enum class StartMethod { NorthWest, LeastCost, Vogel };

// "northwest", "least-cost", "vogel": the names on the command line and in
// JSON.
const char* StartMethodName(StartMethod method);
std::optional<StartMethod> StartMethodNamed(std::string_view name);

// One round's penalties of Vogel's method: a line's second cheapest open cost
// minus its cheapest (its cost when one cell is open); nullopt for a line
// already closed. 0-based: rows[0] is A1's.
struct Penalties {
    std::vector<std::optional<Value>> rows, columns;

    bool operator==(const Penalties&) const = default;
};

// An allocation: the cell and the amount it gets, min(stock left, need left),
// which may be 0. Vogel's allocations carry the penalties of their round.
struct Allocation {
    Cell cell;
    int64_t amount = 0;
    std::optional<Penalties> penalties;

    bool operator==(const Allocation&) const = default;
};

struct StartingPlan {
    StartMethod method = StartMethod::NorthWest;
    Plan plan;
    std::vector<Allocation> allocations;  // in the order made
};

// The start of a balanced problem (stocks and needs non-negative). After an
// allocation a row whose stock is used up closes, a column whose need is
// used up closes, both when both are.
// - NorthWest: from A1B1, to the right when the column closes, down when the
//   row does, diagonally when both do.
// - LeastCost: the cheapest cell of the open rows and columns, ties in row
//   order.
// - Vogel: the open line of the largest penalty (ties: the one whose cheapest
//   open cell is cheaper, then rows before columns, then the lower index)
//   gets its cheapest open cell (ties: the lower index).
StartingPlan BuildStart(const Problem& balanced, StartMethod method);
