#include "plan_check.h"

#include "conversions.h"
#include "optimum.h"
#include "report_text.h"
#include "solver.h"

#include <algorithm>
#include <ranges>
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

// Runs the method and finds the plan among its plans. The cost falls with
// every shift, so only the shift whose cost is the plan's can have led to it.
void FindMatch(PlanCheck& check)
{
    SolutionRecord record;
    SolveProblem(check.problem, &record);
    const size_t shifts = record.Shifts.size();
    check.shifts = shifts;
    if (check.plan == record.NorthWestPlan) {
        check.match = PlanCheck::Match::NorthWest;
        return;
    }
    if (check.plan == record.FinalPlan) {
        check.match = PlanCheck::Match::Final;
        return;
    }
    const auto indexes = std::views::iota(size_t{0}, shifts);
    const auto found =
        std::ranges::partition_point(indexes, [&](size_t k) { return record.Shifts[k].CostAfter > check.cost; });
    if (found != indexes.end() && record.Shifts[*found].CostAfter == check.cost &&
        PlanAfterShifts(record, *found + 1) == check.plan) {
        check.match = PlanCheck::Match::Shift;
        check.shift = *found + 1;
    } else if (check.Optimal()) {
        check.match = PlanCheck::Match::Optimum;
    }
}

// The shipment boxes row by row, an empty one as 0; nullopt after showing
// the message of the first bad one.
std::optional<PlanTable> ReadShipments(CalculateForm& form)
{
    PlanTable plan;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            const std::string text = form.BoxText(PlanBox(i, j));
            if (text.empty()) continue;
            if (const char* message = BoxError(text)) {
                form.ShowError(ShipmentMessagePrefix + CellName(i, j) + ": " + message, PlanBox(i, j));
                return std::nullopt;
            }
            int32_t amount = 0;
            TryStrToInt(text, amount);
            plan.Amount[i][j] = int16_t(amount);
        }
    return plan;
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
    check.cycle = OccupiedCycle(problem, plan);
    check.optimalCost = FindOptimum(problem).cost;
    check.potentials = SolveByPotentials(problem, plan);
    check.feasible = check.potentials.has_value();
    if (check.feasible) {
        const KeptState kept;
        FindMatch(check);
    }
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
