#pragma once

#include "solver/solver.h"

#include <array>
#include <cstdint>

// One problem as the box order gives it: 12 costs row by row, 3 stocks, 4 needs.
constexpr int InputCount = 19;
using Input = std::array<int16_t, InputCount>;
using PlanCells = std::array<int16_t, 12>;

struct Solution {
    PlanCells plan{};
    int64_t total = 0;
    ImproveCounts counts;
};

void StoreInput(const Input& in);
// The Calculate command's sequence on a balanced input.
Solution Solve(const Input& in, CycleSearch search = FindBestCycle);
// Median microseconds of one whole solve over repeated runs; `last` gets the
// last result.
double TimeSolve(const Input& in, CycleSearch search, Solution& last);
