/*
 * Compares a plan's cost with the true minimum and, when it is dearer, solves again over two
 * restricted sets of cells. The sets nest, so the costs can only fall from one to the next, and
 * each strict drop sets one flag.
 */
#include "verdict.h"

#include "optimum.h"
#include "record.h"
#include "solver.h"

namespace {

// The plan itself ships on these cells, so either optimum over them exists.
int64_t CostOver(const SeedProblem& problem, const CellSet& cells)
{
    return FindOptimum(problem, cells).value().cost;
}

}  // namespace

Verdict JudgePlan(const SeedProblem& problem, const int16_t (&plan)[4][5])
{
    CellSet occupied, usable;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            occupied.contains[i][j] = plan[i][j] != 0;
            // An occupied cell stays usable whatever its cost, which keeps the sets nested.
            usable.contains[i][j] = occupied.contains[i][j] || problem.Cost[i][j] < EnteringCostLimit;
        }

    const int64_t cost = PlanCost(plan, problem.Cost);
    const Optimum best = FindOptimum(problem);
    Verdict verdict;
    verdict.optimal = cost == best.cost;
    verdict.optimalCost = best.cost;
    const auto& shown = verdict.optimal ? plan : best.plan;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) verdict.optimalPlan[i][j] = shown[i][j];
    if (verdict.optimal) return verdict;

    // If the four costs are 100, 100, 95 and 90, the last two flags are set.
    const int64_t overOccupied = CostOver(problem, occupied);
    const int64_t overUsable = CostOver(problem, usable);
    verdict.occupiedCycle = overOccupied < cost;
    verdict.degeneratePlan = overUsable < overOccupied;
    verdict.dearCell = best.cost < overUsable;
    return verdict;
}
