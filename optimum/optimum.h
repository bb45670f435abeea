#pragma once

#include "problem.h"

#include <cstdint>
#include <optional>

// A plan of least delivery cost. Tables are 1-based like SeedProblem's (index 0
// unused); the cost is exact.
struct Optimum {
    int64_t cost = 0;
    int16_t plan[4][5] = {};
};

// Cells that a plan may use, 1-based like SeedProblem's tables.
struct CellSet {
    bool contains[4][5] = {};

    static CellSet All();
};

// The least delivery cost of a balanced problem with non-negative stocks and
// needs, and one plan that reaches it.
Optimum FindOptimum(const SeedProblem& problem);
// The same with shipments only on the given cells; nullopt when those cells
// cannot carry every stock to the needs.
std::optional<Optimum> FindOptimum(const SeedProblem& problem, const CellSet& cells);
