#include "json_report.h"

#include "calculation_report.h"
#include "conversions.h"
#include "plan_check.h"
#include "report_text.h"

#include <vector>

namespace {

using Table = int16_t[4][5];

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';  // cell names and signs only: nothing to escape
}

// Three rows of four numbers.
std::string Rows(const Table& table)
{
    std::string text = "[";
    for (int i = 1; i <= 3; ++i) {
        text += i > 1 ? ", [" : "[";
        for (int j = 1; j <= 4; ++j) text += (j > 1 ? ", " : "") + IntToStr(table[i][j]);
        text += "]";
    }
    return text + "]";
}

template <size_t N>
std::string List(const int16_t (&values)[N])
{
    std::string text = "[";
    for (size_t k = 1; k < N; ++k) text += (k > 1 ? ", " : "") + IntToStr(values[k]);
    return text + "]";
}

std::string Plan(const Table& plan, int64_t cost)
{
    return "{\"plan\": " + Rows(plan) + ", \"cost\": " + IntToStr(cost) + "}";
}

std::string Path(const CyclePath& path)
{
    std::string text = "[";
    const auto cells = path.Cells();
    for (int k = 0; k < path.Length(); ++k) text += (k > 0 ? ", " : "") + Quoted(SignedCellName(cells[k]));
    return text + "]";
}

std::string Shift(const ShiftRecord& shift)
{
    return "{\"pass\": " + IntToStr(shift.Pass) +
           ", \"cell\": " + Quoted(CellName(shift.Path.Row(), shift.Path.Column())) +
           ", \"path\": " + Path(shift.Path) + ", \"gain\": " + IntToStr(shift.Gain) +
           ", \"theta\": " + IntToStr(shift.Theta) + ", \"cost\": " + IntToStr(shift.CostAfter) + "}";
}

std::string Shifts(const ShiftList& shifts)
{
    if (shifts.empty()) return "[]";
    std::string text = "[\n";
    for (size_t k = 0; k < shifts.size(); ++k) text += (k > 0 ? ",\n    " : "    ") + Shift(shifts[k]);
    return text + "\n  ]";
}

std::string Bool(bool value)
{
    return value ? "true" : "false";
}

std::string Cell(PlanCell cell)
{
    return Quoted(CellName(cell.Row, cell.Column));
}

std::string Strings(const std::vector<std::string>& texts)
{
    std::string text = "[";
    for (size_t k = 0; k < texts.size(); ++k) text += (k > 0 ? ", " : "") + texts[k];
    return text + "]";
}

// The estimates as three rows of four, null on the basic cells.
std::string Deltas(const PotentialsTable& table)
{
    std::vector<std::string> rows;
    for (int i = 1; i <= 3; ++i) {
        std::vector<std::string> row;
        for (int j = 1; j <= 4; ++j) row.push_back(table.Basic[i][j] ? "null" : IntToStr(table.Delta[i][j]));
        rows.push_back(Strings(row));
    }
    return Strings(rows);
}

std::string Potentials(const PotentialsTable& table)
{
    std::vector<std::string> u, v, basis, zero;
    for (int i = 1; i <= 3; ++i) u.push_back(IntToStr(table.U[i]));
    for (int j = 1; j <= 4; ++j) v.push_back(IntToStr(table.V[j]));
    for (const PlanCell cell : table.BasisCells()) {
        basis.push_back(Cell(cell));
        if (table.IsZero(cell.Row, cell.Column)) zero.push_back(Cell(cell));
    }
    return "{\"u\": " + Strings(u) + ", \"v\": " + Strings(v) + ", \"basis\": " + Strings(basis) +
           ", \"zero_cells\": " + Strings(zero) + "}";
}

std::string CycleShiftJson(const CycleShift& shift)
{
    return "{\"path\": " + Path(shift.Path) + ", \"gain\": " + IntToStr(shift.Gain) +
           ", \"theta\": " + IntToStr(shift.Theta) + ", \"emptied\": " + Cell(shift.Emptied) +
           ", \"plan\": " + Rows(shift.Plan.Amount) + ", \"cost\": " + IntToStr(shift.Cost) + "}";
}

std::string Step(const PotentialsStep& step)
{
    return "{\"cell\": " + Cell({step.Path.Row(), step.Path.Column()}) + ", \"delta\": " + IntToStr(step.Delta) +
           ", \"bland\": " + Bool(step.ByBland) + ", \"path\": " + Path(step.Path) +
           ", \"theta\": " + IntToStr(step.Theta) + ", \"leaving\": " + Cell(step.Leaving) +
           ", \"plan\": " + Rows(step.Table.Plan.Amount) + ", \"cost\": " + IntToStr(step.Table.Cost) +
           ", \"potentials\": " + Potentials(step.Table) + ", \"deltas\": " + Deltas(step.Table) + "}";
}

// A list of objects, one a line, under a field indented by `indent`.
std::string ObjectList(const std::vector<std::string>& objects, const std::string& indent)
{
    if (objects.empty()) return "[]";
    std::string text = "[\n";
    for (size_t k = 0; k < objects.size(); ++k) text += (k > 0 ? ",\n" : "") + indent + "  " + objects[k];
    return text + "\n" + indent + "]";
}

// The fields of the method of potentials from a plan, each on its line
// after `indent`.
std::string PotentialsFields(const PotentialsSolution* solution, const std::string& indent)
{
    std::vector<std::string> shifts, steps;
    if (solution) {
        for (const CycleShift& shift : solution->Shifts) shifts.push_back(CycleShiftJson(shift));
        for (const PotentialsStep& step : solution->Steps) steps.push_back(Step(step));
    }
    const std::optional<PlanTable> other = solution ? solution->OtherOptimum() : std::nullopt;
    return indent + "\"cycle_shifts\": " + ObjectList(shifts, indent) + ",\n" + indent +
           "\"potentials\": " + (solution ? Potentials(solution->First) : "null") + ",\n" + indent +
           "\"deltas\": " + (solution ? Deltas(solution->First) : "null") + ",\n" + indent +
           "\"steps\": " + ObjectList(steps, indent) + ",\n" + indent +
           "\"unique\": " + (solution ? Bool(solution->Unique) : "null") + ",\n" + indent +
           "\"alternative\": " + (other ? Rows(other->Amount) : "null") + "\n";
}

std::string Matches(const PlanCheck& check)
{
    switch (check.match) {
    case PlanCheck::Match::NorthWest:
        return Quoted("northwest");
    case PlanCheck::Match::Final:
        return Quoted("final");
    case PlanCheck::Match::Shift:
        return Quoted("shift " + IntToStr(int64_t(check.shift)));
    case PlanCheck::Match::Optimum:
        return Quoted("optimum");
    case PlanCheck::Match::None:
        break;
    }
    return "null";
}

std::string NegativeCells(const PlanCheck& check)
{
    std::vector<std::string> cells;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (check.plan.Amount[i][j] < 0) cells.push_back(Cell({i, j}));
    return Strings(cells);
}

std::string Sums(const int64_t* sums, int count)
{
    std::vector<std::string> texts;
    for (int k = 1; k <= count; ++k) texts.push_back(IntToStr(sums[k]));
    return Strings(texts);
}

std::string Reasons(const Verdict& verdict)
{
    std::string text;
    for (const auto& [holds, name] :
         {std::pair{verdict.occupiedCycle, "occupied_cycle"}, std::pair{verdict.degeneratePlan, "degenerate_plan"},
          std::pair{verdict.dearCell, "dear_cell"}})
        if (holds) text += (text.empty() ? "" : ", ") + Quoted(name);
    return "[" + text + "]";
}

}  // namespace

std::string JsonProblem(const SeedProblem& problem)
{
    return "{\"costs\": " + Rows(problem.Cost) + ", \"stocks\": " + List(problem.Supply) +
           ", \"needs\": " + List(problem.Demand) + "}";
}

std::string JsonReport(const CalculationReport& report)
{
    const SolutionRecord& record = report.record;
    const Verdict& verdict = report.verdict;
    return "{\n"
           "  \"problem\": " +
           JsonProblem(report.problem) +
           ",\n"
           "  \"total\": " +
           IntToStr(report.total) +
           ",\n"
           "  \"northwest\": " +
           Plan(record.NorthWestPlan.Amount, record.NorthWestCost) +
           ",\n"
           "  \"shifts\": " +
           Shifts(record.Shifts) +
           ",\n"
           "  \"passes\": " +
           IntToStr(record.Passes) +
           ",\n"
           "  \"passes_without_shift\": " +
           IntToStr(record.PassesWithoutShift()) +
           ",\n"
           "  \"final\": " +
           Plan(record.FinalPlan.Amount, record.FinalCost) +
           ",\n"
           "  \"optimal\": " +
           (verdict.optimal ? "true" : "false") +
           ",\n"
           "  \"optimum\": " +
           Plan(verdict.optimalPlan, verdict.optimalCost) +
           ",\n"
           "  \"reasons\": " +
           Reasons(verdict) +
           ",\n"
           "  \"potentials_check\": " +
           JsonPotentialsCheck(report.potentials, "  ") +
           "\n"
           "}\n";
}

std::string JsonPotentialsCheck(const PotentialsSolution& solution, const std::string& indent)
{
    return "{\n" + PotentialsFields(&solution, indent + "  ") + indent + "}";
}

std::string JsonCheck(const PlanCheck& check)
{
    const char* const in = "    ";
    return "{\n"
           "  \"problem\": " +
           JsonProblem(check.problem) +
           ",\n"
           "  \"total\": " +
           IntToStr(check.total) +
           ",\n"
           "  \"check\": {\n" +
           in + "\"plan\": " + Rows(check.plan.Amount) + ",\n" + in + "\"row_sums\": " + Sums(check.rowSums, 3) +
           ",\n" + in + "\"column_sums\": " + Sums(check.columnSums, 4) + ",\n" + in +
           "\"negative_cells\": " + NegativeCells(check) + ",\n" + in + "\"feasible\": " + Bool(check.feasible) +
           ",\n" + in + "\"cost\": " + IntToStr(check.cost) + ",\n" + in + "\"occupied\": " + IntToStr(check.occupied) +
           ",\n" + in + "\"basic\": " + Bool(check.Basic()) + ",\n" + in +
           "\"cycle\": " + (check.cycle ? Path(*check.cycle) : "null") + ",\n" + in +
           "\"degenerate\": " + (check.feasible ? Bool(check.Degenerate()) : "null") + ",\n" + in +
           "\"matches\": " + Matches(check) + ",\n" + in + "\"method_shifts\": " + IntToStr(int64_t(check.shifts)) +
           ",\n" + in + "\"optimal\": " + Bool(check.Optimal()) + ",\n" + in +
           "\"optimum\": " + IntToStr(check.optimalCost) + ",\n" +
           PotentialsFields(check.potentials ? &*check.potentials : nullptr, in) +
           "  }\n"
           "}\n";
}
