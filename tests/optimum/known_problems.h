#pragma once

// The problems whose optimum and verdict are known, as their 19 numbers.

#include "problem.h"
#include "solver.h"

#include <array>

using Numbers = std::array<int16_t, ProblemNumbers>;

// The form's default data.
inline const Numbers DefaultData{2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6, 250, 180, 220, 230, 120, 140, 160};
// Default costs with a northwest plan of four occupied cells that no path improves.
inline const Numbers DegenerateData{2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6, 100, 100, 100, 100, 100, 50, 50};
// 13,045 passes; a Theta of 1000 leaves a closed path of occupied cells.
inline const Numbers LongData{91, 30, 48, 10, 90, 58, 22, 65, 41, 39, 45, 1, 1387, 6305, 8421, 6974, 5632, 1985, 1522};
// Default data with every cost raised by 100: no cell can enter.
inline const Numbers DearData{102, 103, 101, 105, 104, 106, 102, 102, 105, 102, 103, 106,
                              250, 180, 220, 230, 120, 140, 160};
// A degenerate northwest plan whose way to the optimum also needs cell (3,3) of cost 100.
inline const Numbers DearDegenerateData{4, 3, 1, 9, 8, 7, 100, 3, 2, 4, 100, 8, 10, 50, 30, 10, 0, 50, 30};

// The method's final plan in State.Plan, and its cost.
inline int64_t SolveByMethod(const Problem& problem)
{
    LoadProblem(problem);
    IsBalanced();
    BuildNorthWestPlan();
    ImprovePlan();
    return TotalCost();
}
