/*
 * Takes a core problem through the 3 × 4 solver: it is checked, narrowed to the record's 16-bit
 * numbers and solved, then widened back so that the method of potentials can start from the final
 * plan. SolveBySeedMethod runs these steps in order, and the conversions rely on the checks before
 * them, since they test nothing themselves. The solver leaves results both in the report's record
 * and in the shared State, and ProveReport reads both, so no other problem may be solved in
 * between.
 */
#include "seed_method.h"

#include "calculate.h"
#include "record.h"
#include "solver.h"
#include "verdict.h"

namespace {

constexpr int SeedRows = 3, SeedColumns = 4;

SeedRefusal Refused(SeedRefusal::About about, Cell cell, const char* message)
{
    return {about, cell, message};
}

// A stock or need that the record cannot hold, or that the method may not take.
template <typename Fault>
std::optional<SeedRefusal> AmountRefusal(const Problem& problem, Fault fault, const char* message)
{
    // The index that does not apply stays 0, which no real row or column has, as they count from
    // 1.
    for (int i = 1; i <= problem.rows(); ++i)
        if (fault(problem.stock(i))) return Refused(SeedRefusal::About::Stock, {i, 0}, message);
    for (int j = 1; j <= problem.columns(); ++j)
        if (fault(problem.need(j))) return Refused(SeedRefusal::About::Need, {0, j}, message);
    return std::nullopt;
}

}  // namespace

std::optional<SeedRefusal> RecordRefusal(const Problem& problem)
{
    // The size is tested first because the loops below run over a fixed 3 × 4 and would read past
    // a smaller problem.
    if (problem.rows() != SeedRows || problem.columns() != SeedColumns)
        return Refused(SeedRefusal::About::Problem, {}, SeedSizeMessage);
    for (int i = 1; i <= SeedRows; ++i)
        for (int j = 1; j <= SeedColumns; ++j) {
            if (problem.Closed({i, j})) return Refused(SeedRefusal::About::Cost, {i, j}, SeedClosedRouteMessage);
            if (!FitsSeedCell(problem.cost({i, j}).c))
                return Refused(SeedRefusal::About::Cost, {i, j}, OutOfRangeMessage);
        }
    return AmountRefusal(
        problem, [](int64_t amount) { return !FitsSeedCell(amount); }, OutOfRangeMessage);
}

std::optional<SeedRefusal> MethodRefusal(const Problem& problem)
{
    // Each check runs over the whole problem before the next one starts, so a need beyond 16 bits
    // is reported ahead of a negative stock, and a negative stock ahead of totals that differ.
    if (auto refused = RecordRefusal(problem)) return refused;
    if (auto refused = AmountRefusal(
            problem, [](int64_t amount) { return amount < 0; }, NegativeAmountMessage))
        return refused;
    if (!problem.IsBalanced()) return Refused(SeedRefusal::About::Problem, {}, UnbalancedMessage);
    return std::nullopt;
}

SeedProblem ToSeed(const Problem& problem)
{
    SeedProblem seed;
    for (int i = 1; i <= SeedRows; ++i) {
        // The cast cuts larger numbers without a sign of it: 40000 would become -25536.
        // RecordRefusal must have passed the problem first.
        seed.Supply[i] = int16_t(problem.stock(i));
        for (int j = 1; j <= SeedColumns; ++j) seed.Cost[i][j] = int16_t(problem.cost({i, j}).c);
    }
    for (int j = 1; j <= SeedColumns; ++j) seed.Demand[j] = int16_t(problem.need(j));
    return seed;
}

Problem FromSeed(const SeedProblem& seed)
{
    Problem problem = Problem::Sized(SeedRows, SeedColumns);
    for (int i = 1; i <= SeedRows; ++i) {
        // The seed's arrays are filled from index 1, while stocks and needs start at 0.
        problem.stocks[std::size_t(i - 1)] = seed.Supply[i];
        for (int j = 1; j <= SeedColumns; ++j) problem.costs(i, j) = Value(seed.Cost[i][j]);
    }
    for (int j = 1; j <= SeedColumns; ++j) problem.needs[std::size_t(j - 1)] = seed.Demand[j];
    return problem;
}

PlanTable ToSeedPlan(const Plan& plan)
{
    PlanTable table;
    for (int i = 1; i <= SeedRows; ++i)
        for (int j = 1; j <= SeedColumns; ++j) table.Amount[i][j] = int16_t(plan({i, j}));
    return table;
}

Plan FromSeedPlan(const PlanTable& table)
{
    Plan plan{Grid<int64_t>(SeedRows, SeedColumns)};
    for (int i = 1; i <= SeedRows; ++i)
        for (int j = 1; j <= SeedColumns; ++j) plan({i, j}) = table.Amount[i][j];
    return plan;
}

void ProveReport(CalculationReport& report)
{
    report.verdict = JudgePlan(report.problem, State.Plan);
    // Set before the potentials are worked out, as they are computed on this problem.
    report.balanced = FromSeed(report.problem);
    // The method's final plan is always feasible.
    report.potentials = ReportPotentials(
        report.balanced, *SolveByPotentials(report.balanced, FromSeedPlan(report.record.FinalPlan)), true);
}

SeedSolve SolveBySeedMethod(const Problem& problem)
{
    if (auto refused = MethodRefusal(problem)) return {nullptr, std::move(refused)};
    auto report = std::make_shared<CalculationReport>();
    report->problem = ToSeed(problem);
    SolveProblem(report->problem, &report->record);
    // Read straight after SolveProblem, while State still holds this problem.
    report->total = State.DemandTotal;
    ProveReport(*report);
    return {std::move(report), std::nullopt};
}
