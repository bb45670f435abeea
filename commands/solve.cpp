/*
 * Solves a problem of any size, or checks a given plan for it, along one path: balance the
 * problem, run the method of potentials from a feasible plan, and find the best plan separately
 * with FindBestPlan. Both results go into the report, so that they can be compared.
 */
#include "solve.h"

Grid<char> BasisGrid(const Problem& balanced, const BasicTable& table)
{
    Grid<char> basic(balanced.rows(), balanced.columns(), 0);
    for (const Cell cell : table.basis) basic(cell.row, cell.column) = 1;
    return basic;
}

SolveReport Solve(const Problem& problem, SolveOptions options)
{
    SolveReport report{problem, Balance(problem), {}, {}, {}};
    const Problem& balanced = report.balanced.problem;
    report.start = BuildStart(balanced, options.start);
    // A starting plan of a balanced problem is always feasible.
    report.potentials = ReportPotentials(balanced, *SolveByPotentials(balanced, report.start.plan), false);
    report.optimum = FindBestPlan(balanced);
    return report;
}

bool PlanCheckReport::Optimal() const
{
    // HasM is tested before c is compared, or a cost of 1M + 20 would pass for an optimum of 20.
    return feasible && optimum && !cost.HasM() && cost.c == optimum->cost;
}

std::optional<PlanCheckReport> CheckPlan(const Problem& problem, const Plan& plan)
{
    PlanCheckReport report{problem, Balance(problem), plan, {}, false, {}, {}};
    const Problem& balanced = report.balanced.problem;
    // A 3 × 4 problem with unequal totals needs a plan with the dummy line, 3 × 5 or 4 × 4. The
    // test precedes Cost and Feasible, which take the plan together with the balanced problem.
    if (plan.amounts.rows() != balanced.rows() || plan.amounts.columns() != balanced.columns()) return std::nullopt;
    report.cost = plan.Cost(balanced);
    report.feasible = plan.Feasible(balanced);
    // A plan that is not feasible leaves the potentials empty, but the optimum is still looked
    // for.
    if (report.feasible) report.potentials = ReportPotentials(balanced, *SolveByPotentials(balanced, plan), true);
    report.optimum = FindBestPlan(balanced);
    return report;
}
