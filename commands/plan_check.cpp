#include "plan_check.h"

#include "box_names.h"
#include "conversions.h"
#include "optimum.h"
#include "report_text.h"
#include "seed_method.h"
#include "solver.h"

#include <algorithm>
#include <string>

namespace {

// Restores the solver's State when it goes: the check runs the method on
// State, and leaves it as the last calculation left it.
class KeptState {
public:
    KeptState() : saved_(State) {}
    ~KeptState() { State = saved_; }
    KeptState(const KeptState&) = delete;
    KeptState& operator=(const KeptState&) = delete;

private:
    const SolverState saved_;
};

void CountSums(PlanCheck& check)
{
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            const int16_t amount = check.plan.Amount[i][j];
            check.rowSums[i] += amount;
            check.columnSums[j] += amount;
            if (amount != 0) ++check.occupied;
        }
}

// Finds the plan among the method's plans. The cost falls with every shift,
// so only the shift whose cost is the plan's can have led to it.
void FindMatch(PlanCheck& check, const SolutionRecord& record)
{
    const size_t shifts = record.Shifts.size();
    if (check.plan == record.NorthWestPlan) {
        check.match = PlanCheck::Match::NorthWest;
        return;
    }
    if (check.plan == record.FinalPlan) {
        check.match = PlanCheck::Match::Final;
        return;
    }
    // The first shift that leaves a cost no higher than the plan's.
    size_t found = 0;
    for (size_t end = shifts; found < end;) {
        const size_t middle = found + (end - found) / 2;
        if (record.Shifts[middle].CostAfter > check.cost)
            found = middle + 1;
        else
            end = middle;
    }
    if (found < shifts && record.Shifts[found].CostAfter == check.cost &&
        PlanAfterShifts(record, found + 1) == check.plan) {
        check.match = PlanCheck::Match::Shift;
        check.shift = found + 1;
    } else if (check.Optimal()) {
        check.match = PlanCheck::Match::Optimum;
    }
}

}  // namespace

PlanCheck CheckPlan(const SeedProblem& problem, const PlanTable& plan)
{
    PlanCheck check;
    check.problem = problem;
    for (int i = 1; i <= 3; ++i) check.total += problem.Supply[i];
    check.plan = plan;
    CountSums(check);
    check.cost = PlanCost(plan.Amount, problem.Cost);
    check.balanced = FromSeed(problem);
    const Plan checked = FromSeedPlan(plan);
    check.cycle = OccupiedCycle(check.balanced, checked);
    check.optimalCost = FindOptimum(problem).cost;
    if (std::optional<PotentialsRun> run = SolveByPotentials(check.balanced, checked))
        check.potentials = ReportPotentials(check.balanced, std::move(*run), true);
    check.feasible = check.potentials.has_value();
    // The method's shifts depend on the problem alone: counted for every plan.
    SolutionRecord record;
    {
        const KeptState kept;
        SolveProblem(problem, &record);
    }
    check.shifts = record.Shifts.size();
    if (check.feasible) FindMatch(check, record);
    return check;
}

std::optional<PlanCheck> CheckPlanInBoxes(CalculateForm& form)
{
    const KeptState kept;
    const std::optional<SeedProblem> problem = ReadProblem(form);
    if (!problem) return std::nullopt;
    const std::optional<PlanTable> plan = ReadShipments(form);
    if (!plan) return std::nullopt;
    return CheckPlan(*problem, *plan);
}
