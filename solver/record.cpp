/*
 * Computes exact plan costs, replays recorded shifts on a copy of the starting plan, and runs a
 * whole solve through the shared State.
 */
#include "record.h"

#include "solver.h"

int64_t PlanCost(const int16_t (&plan)[4][5], const int16_t (&cost)[4][5])
{
    int64_t total = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) total += plan[i][j] * cost[i][j];  // both 16-bit: the product is exact in int
    return total;
}

PlanTable PlanAfterShifts(const SolutionRecord& record, size_t count)
{
    PlanTable plan = record.NorthWestPlan;
    // The list checks no bounds, so count must not exceed record.Shifts.size(); 0 returns the
    // starting plan.
    for (size_t k = 0; k < count; ++k) {
        const ShiftRecord& shift = record.Shifts[k];
        const auto cells = shift.Path.Cells();
        for (int c = 0; c < shift.Path.Length(); ++c)
            plan.Amount[cells[c].row][cells[c].column] += int16_t(cells[c].sign * shift.Theta);
    }
    return plan;
}

std::optional<ImproveCounts> SolveProblem(const SeedProblem& problem, SolutionRecord* record, CycleSearch search)
{
    LoadProblem(problem);
    // By now State holds the new problem even if it is refused, while record is still untouched.
    if (!IsBalanced()) return std::nullopt;
    BuildNorthWestPlan();
    const ImproveCounts counts = search ? ImprovePlan(search, record) : ImprovePlan(record);
    TotalCost();
    return counts;
}
