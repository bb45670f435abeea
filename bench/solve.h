#pragma once

#include "problem.h"
#include "solver.h"

#include <array>
#include <cstdint>

// One problem as its 19 numbers in their usual order.
constexpr int InputCount = ProblemNumbers;
using Input = std::array<int16_t, InputCount>;
using PlanCells = std::array<int16_t, 12>;

struct Solution {
    PlanCells plan{};
    int64_t total = 0;
    ImproveCounts counts;
};

// The Calculate command's sequence on a balanced input.
Solution Solve(const Input& in, CycleSearch search = FindBestCycle);
// Median microseconds of one whole solve over repeated runs; `last` gets the
// last result.
double TimeSolve(const Input& in, CycleSearch search, Solution& last);
