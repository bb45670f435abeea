/*
 * Writes calculation results and plan checks as JSON by joining strings, with no JSON library.
 * Small helpers turn tables, cell names, cycles and lists into finished JSON values; the exported
 * functions set these beside field names and lay out the lines. JsonReport and JsonCheck both
 * start with the problem and both reach PotentialsFields, JsonReport through JsonPotentialsCheck,
 * so the method of potentials has the same fields in either output. Separators and braces are
 * written by hand, so a new field must bring its own comma and line break.
 */
#include "json_report.h"

#include "calculation_report.h"
#include "conversions.h"
#include "plan_check.h"
#include "report_text.h"
#include "seed_method.h"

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
    // Row 0 and column 0 of the 4 × 5 array are unused, because suppliers and consumers are
    // numbered from 1; starting at 0 would put padding into the output.
    std::string text = "[";
    for (int i = 1; i <= 3; ++i) {
        text += i > 1 ? ", [" : "[";
        for (int j = 1; j <= 4; ++j) text += (j > 1 ? ", " : "") + IntToStr(table[i][j]);
        text += "]";
    }
    return text + "]";
}

// N is deduced from the array and counts the unused element 0, so an array of 4 gives three
// numbers. A pointer would not bind here, which keeps the length from being lost.
template <size_t N>
std::string List(const int16_t (&values)[N])
{
    std::string text = "[";
    for (size_t k = 1; k < N; ++k) text += (k > 1 ? ", " : "") + IntToStr(values[k]);
    return text + "]";
}

// The cost is taken from the caller and not worked out from the plan, so the two must belong
// together.
std::string PlanJson(const Table& plan, int64_t cost)
{
    return "{\"plan\": " + Rows(plan) + ", \"cost\": " + IntToStr(cost) + "}";
}

// Length() sets how many cells are written, not the size of what Cells() returns.
std::string Path(const CyclePath& path)
{
    std::string text = "[";
    const auto cells = path.Cells();
    for (int k = 0; k < path.Length(); ++k) text += (k > 0 ? ", " : "") + Quoted(SignedCellName(cells[k]));
    return text + "]";
}

// The cost is the one after this shift, so the last element of the list carries the cost that the
// shifts end with.
std::string Shift(const ShiftRecord& shift)
{
    return "{\"pass\": " + IntToStr(shift.Pass) +
           ", \"cell\": " + Quoted(CellName(shift.Path.Row(), shift.Path.Column())) +
           ", \"path\": " + Path(shift.Path) + ", \"gain\": " + IntToStr(shift.Gain) +
           ", \"theta\": " + IntToStr(shift.Theta) + ", \"cost\": " + IntToStr(shift.CostAfter) + "}";
}

// The indents are fixed for a field two spaces deep in JsonReport: elements at four spaces, the
// closing bracket at two. An empty list stays on the field's own line.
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

std::string CellText(Cell cell)
{
    return Quoted(cell.Name());
}

// The loop has no index, so the length of the text tells whether a cell has been written: it is 1
// while there is only the opening bracket.
std::string Path(const Cycle& cycle)
{
    std::string text = "[";
    for (const SignedCell& on : cycle.cells) text += (text.size() > 1 ? ", " : "") + Quoted(SignedCellName(on));
    return text + "]";
}

// Elements go in as they are, so they must already be JSON values: numbers, null, quoted names or
// whole arrays. For example, "5" and "null" give [5, null].
std::string Strings(const std::vector<std::string>& texts)
{
    std::string text = "[";
    for (size_t k = 0; k < texts.size(); ++k) text += (k > 0 ? ", " : "") + texts[k];
    return text + "]";
}

// The estimates as three rows of four, null on the basic cells; the 3 × 4
// problem has no closed route.
std::string Deltas(const Problem& problem, const BasicTable& table)
{
    std::vector<std::string> rows;
    for (int i = 1; i <= 3; ++i) {
        std::vector<std::string> row;
        // A free cell with the estimate 0 is written as 0 and a basic cell as null, so a reader
        // can tell a possible second optimum from a cell of the basis.
        for (int j = 1; j <= 4; ++j)
            row.push_back(table.IsBasic({i, j}) ? "null" : IntToStr(table.Delta(problem, {i, j}).c));
        // The finished row is itself an element of the outer list, which is how Strings builds the
        // nested array.
        rows.push_back(Strings(row));
    }
    return Strings(rows);
}

// The zero cells are listed in the basis too: they are the basic cells that carry no goods, and
// their number is how far a degenerate plan falls short of a full basis.
std::string Potentials(const BasicTable& table)
{
    std::vector<std::string> u, v, basis, zero;
    for (const Value& value : table.u) u.push_back(IntToStr(value.c));
    for (const Value& value : table.v) v.push_back(IntToStr(value.c));
    for (const Cell cell : table.basis) basis.push_back(CellText(cell));
    for (const Cell cell : table.ZeroCells()) zero.push_back(CellText(cell));
    return "{\"u\": " + Strings(u) + ", \"v\": " + Strings(v) + ", \"basis\": " + Strings(basis) +
           ", \"zero_cells\": " + Strings(zero) + "}";
}

// The shift record holds the path and the cost but not the resulting plan, so the caller passes
// the plan that stands after this same shift.
std::string CycleShiftJson(const OccupiedShift& shift, const Plan& after)
{
    return "{\"path\": " + Path(shift.cycle) + ", \"gain\": " + IntToStr(shift.gain.c) +
           ", \"theta\": " + IntToStr(shift.theta) + ", \"emptied\": " + CellText(shift.emptied) +
           ", \"plan\": " + Rows(ToSeedPlan(after).Amount) + ", \"cost\": " + IntToStr(shift.cost.c) + "}";
}

// Joins two moments: the entering cell, delta, path and theta describe the move out of the
// previous table, while the plan, cost, potentials and deltas are those of the table it leads to.
// The entering cell's delta is therefore not found in this object's own deltas, where that cell is
// basic and null.
std::string Step(const Problem& problem, const Pivot& step, const BasicTable& after)
{
    return "{\"cell\": " + CellText(step.Entering()) + ", \"delta\": " + IntToStr(step.delta.c) +
           ", \"bland\": " + Bool(step.byBland) + ", \"path\": " + Path(step.cycle) +
           ", \"theta\": " + IntToStr(step.theta) + ", \"leaving\": " + CellText(step.leaving) +
           ", \"plan\": " + Rows(ToSeedPlan(after.plan).Amount) + ", \"cost\": " + IntToStr(after.cost.c) +
           ", \"potentials\": " + Potentials(after) + ", \"deltas\": " + Deltas(problem, after) + "}";
}

// A list of objects, one a line, under a field indented by `indent`.
std::string ObjectList(const std::vector<std::string>& objects, const std::string& indent)
{
    // With an indent of four spaces the objects stand at six and the closing bracket at four,
    // under the field name. An empty list takes no lines of its own.
    if (objects.empty()) return "[]";
    std::string text = "[\n";
    for (size_t k = 0; k < objects.size(); ++k) text += (k > 0 ? ",\n" : "") + indent + "  " + objects[k];
    return text + "\n" + indent + "]";
}

// The fields of the method of potentials from a plan, each on its line
// after `indent`.
std::string PotentialsFields(const Problem& problem, const PotentialsReport* report, const std::string& indent)
{
    // Without a report both lists stay empty and are written as [], while the single values below
    // become null; the set of fields is the same either way.
    std::vector<std::string> shifts, steps;
    if (report) {
        // Plan k is the one after shift k, so the two lists are walked by one index. In the same
        // way tables[k] is the table after pivot k.
        const std::vector<Plan> plans = ShiftedPlans(report->run);
        for (size_t k = 0; k < plans.size(); ++k) shifts.push_back(CycleShiftJson(report->run.shifts[k], plans[k]));
        for (size_t k = 0; k < report->tables.size(); ++k)
            steps.push_back(Step(problem, report->run.pivots[k], report->tables[k]));
    }
    // No report and no second optimum both give a null alternative; "unique" tells them apart,
    // being null in the first case and true or false in the second.
    const std::optional<Plan> other = report ? report->other : std::nullopt;
    // The last field ends with a line break and no comma, so these fields must come last in their
    // object and the caller goes straight on to the closing brace.
    return indent + "\"cycle_shifts\": " + ObjectList(shifts, indent) + ",\n" + indent +
           "\"potentials\": " + (report ? Potentials(report->run.first) : "null") + ",\n" + indent +
           "\"deltas\": " + (report ? Deltas(problem, report->run.first) : "null") + ",\n" + indent +
           "\"steps\": " + ObjectList(steps, indent) + ",\n" + indent +
           "\"unique\": " + (report ? Bool(report->run.unique) : "null") + ",\n" + indent +
           "\"alternative\": " + (other ? Rows(ToSeedPlan(*other).Amount) : "null") + "\n";
}

std::string Matches(const PlanCheck& check)
{
    // None leaves the switch for the null below. There is no default, so a compiler that warns of
    // unhandled enumerators can point here when Match gains a value.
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

// Gives names in row order without the amounts, which are in the "plan" field.
std::string NegativeCells(const PlanCheck& check)
{
    std::vector<std::string> cells;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (check.plan.Amount[i][j] < 0) cells.push_back(CellText({i, j}));
    return Strings(cells);
}

// The pointer carries no length: the array must have count + 1 elements, as rowSums has 4 for 3
// rows and columnSums 5 for 4 columns.
std::string Sums(const int64_t* sums, int count)
{
    std::vector<std::string> texts;
    for (int k = 1; k <= count; ++k) texts.push_back(IntToStr(sums[k]));
    return Strings(texts);
}

std::string Reasons(const Verdict& verdict)
{
    std::string text;
    // The literals decay to const char* inside std::pair, so the three pairs have one type and can
    // form a single list. Several reasons may hold at once; they keep this order, and none gives
    // an empty array.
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
    // Neighbouring literals are joined by the compiler; a + needs a std::string on one side, and
    // here JsonProblem supplies the first one.
    return "{\n"
           "  \"problem\": " +
           JsonProblem(report.problem) +
           ",\n"
           "  \"total\": " +
           IntToStr(report.total) +
           ",\n"
           "  \"northwest\": " +
           PlanJson(record.NorthWestPlan.Amount, record.NorthWestCost) +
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
           PlanJson(record.FinalPlan.Amount, record.FinalCost) +
           ",\n"
           "  \"optimal\": " +
           (verdict.optimal ? "true" : "false") +
           ",\n"
           "  \"optimum\": " +
           PlanJson(verdict.optimalPlan, verdict.optimalCost) +
           ",\n"
           "  \"reasons\": " +
           Reasons(verdict) +
           ",\n"
           "  \"potentials_check\": " +
           JsonPotentialsCheck(report.balanced, report.potentials, "  ") +
           "\n"
           "}\n";
}

std::string JsonPotentialsCheck(const Problem& problem, const PotentialsReport& report, const std::string& indent)
{
    // The opening brace has no indent because it follows a field name on the same line, and no
    // line break follows the closing one: the caller adds what comes next.
    return "{\n" + PotentialsFields(problem, &report, indent + "  ") + indent + "}";
}

std::string JsonCheck(const PlanCheck& check)
{
    const char* const in = "    ";
    // An infeasible plan has no potentials, so a null pointer goes to PotentialsFields, and
    // CheckPlan leaves its match at None, which comes out as null. "degenerate" is null for it as
    // well, since the question has no meaning there.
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
           PotentialsFields(check.balanced, check.potentials ? &*check.potentials : nullptr, in) +
           "  }\n"
           "}\n";
}
