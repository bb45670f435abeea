#pragma once

#include "core/problem.h"
#include "general_potentials.h"
#include "problem.h"
#include "record.h"
#include "verdict.h"

#include <cstdint>

// What one successful Calculate found: the problem as read from the boxes,
// the common total of its stocks and needs, the solver's record of that very
// solve, how its plan compares with the true optimum, and the method of
// potentials from that plan: the proof that it is optimal, or the steps to
// the optimum.
struct CalculationReport {
    SeedProblem problem;
    int64_t total = 0;
    SolutionRecord record;
    Verdict verdict;
    // The problem in the core's terms, and the method of potentials on it.
    Problem balanced;
    PotentialsReport potentials;
};
