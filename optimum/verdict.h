#pragma once

#include "problem.h"

#include <cstdint>

// How the improvement method's final plan compares with the true optimum.
//
// The method stops above the optimum for three reasons, told apart by the
// optimum over three growing sets of cells: the occupied cells of the final
// plan, the cells the method can use (those plus the empty cells of cost under
// EnteringCostLimit), and all twelve. The plan's cost is at least the first, each optimum at
// least the next; every step down that is strict is one reason, so a plan
// that is not optimal has at least one and may have all three.
struct Verdict {
    bool optimal = false;
    int64_t optimalCost = 0;
    // One plan of optimal cost, 1-based like SeedProblem's tables: the method's
    // own plan when it is optimal.
    int16_t optimalPlan[4][5] = {};

    // The occupied cells alone allow a cheaper plan: they close a path whose
    // gain is negative, and the method never tries it because its paths start
    // from an empty cell. Such a path is left by a shift whose Theta was
    // capped at ThetaCap, which empties no cell.
    bool occupiedCycle = false;
    // Empty cells of cost under EnteringCostLimit allow a plan cheaper than the occupied
    // cells alone, yet from none of them does a closed path through the
    // occupied cells have a negative gain (else the method would have gone
    // on): the plan is degenerate, its occupied cells do not link every
    // supplier and consumer, so the cheaper plan needs paths it cannot build.
    bool degeneratePlan = false;
    // Only a cell of cost EnteringCostLimit or more reaches the optimum, and the method
    // never lets such a cell enter.
    bool dearCell = false;
};

// Judges a plan that the method left for the problem (a balanced problem with
// non-negative stocks and needs, and a plan with its row and column totals).
Verdict JudgePlan(const SeedProblem& problem, const int16_t (&plan)[4][5]);
