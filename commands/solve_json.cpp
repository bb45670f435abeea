/*
 * Writes solve reports and plan checks as JSON by joining strings. Small writers turn numbers,
 * cells, plans and tables into values, Field and ObjectList lay these out on indented lines, and
 * JsonSolve and JsonCheck assemble the whole text. Nothing verifies the result, so each writer
 * must return a complete value, and the closing field of an object must be marked as last, since
 * JSON allows no comma after it.
 */
#include "solve_json.h"

#include "solve.h"

#include <functional>
#include <vector>

namespace {

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';  // cell names, signs and method names only: nothing to escape
}

std::string Number(int64_t number)
{
    return std::to_string(number);
}

std::string Bool(bool value)
{
    return value ? "true" : "false";
}

std::string Json(const Value& value)
{
    // A reader has to accept two forms: 15 without M is the plain number 15, while 2M + 15 is
    // {"M": 2, "c": 15}.
    if (!value.HasM()) return Number(value.c);
    return "{\"M\": " + Number(value.m) + ", \"c\": " + Number(value.c) + "}";
}

std::string List(const std::vector<std::string>& items)
{
    std::string text = "[";
    // The comma goes before each item except the first, so no items give "[]" and three give "[1,
    // 2, 3]".
    for (size_t k = 0; k < items.size(); ++k) text += (k > 0 ? ", " : "") + items[k];
    return text + "]";
}

// The writer must return finished JSON, quotes included, as the items are joined unchanged.
template <typename T, typename Write>
std::string ListOf(const std::vector<T>& values, Write write)
{
    std::vector<std::string> items;
    items.reserve(values.size());
    for (const T& value : values) items.push_back(write(value));
    return List(items);
}

// Rows of cells, row by row; appended in place, as a large problem's steps
// make tens of megabytes of them.
std::string Rows(int rows, int columns, const std::function<std::string(Cell)>& cell)
{
    // A 2 × 2 table comes out as "[[1, 2], [3, 4]]", with cells asked for by numbers from 1.
    std::string text = "[";
    for (int i = 1; i <= rows; ++i) {
        text += i > 1 ? ", [" : "[";
        for (int j = 1; j <= columns; ++j) {
            if (j > 1) text += ", ";
            text += cell({i, j});
        }
        text += ']';
    }
    return text + ']';
}

std::string PlanRows(const Plan& plan)
{
    return Rows(plan.amounts.rows(), plan.amounts.columns(), [&plan](Cell cell) { return Number(plan(cell)); });
}

std::string PlanObject(const Plan& plan, const Value& cost)
{
    return "{\"plan\": " + PlanRows(plan) + ", \"cost\": " + Json(cost) + "}";
}

std::string CellName(Cell cell)
{
    // The quotes are already added here, so callers join the name as it is.
    return Quoted(cell.Name());
}

std::string Cells(const std::vector<Cell>& cells)
{
    return ListOf(cells, CellName);
}

std::string Path(const Cycle& cycle)
{
    // The cells keep the cycle's own order, and the sign is part of the string, as in "+A2B4".
    return ListOf(cycle.cells, [](const SignedCell& cell) {
        // Appended: GCC 12 warns wrongly about a literal before a temporary.
        std::string name(1, cell.sign > 0 ? '+' : '-');
        name += cell.cell.Name();
        return Quoted(name);
    });
}

std::string Values(const std::vector<Value>& values)
{
    return ListOf(values, [](const Value& value) { return Json(value); });
}

std::string Potentials(const BasicTable& table)
{
    return "{\"u\": " + Values(table.u) + ", \"v\": " + Values(table.v) + ", \"basis\": " + Cells(table.basis) +
           ", \"zero_cells\": " + Cells(table.ZeroCells()) + "}";
}

// The estimates row by row, null on the basic cells.
std::string Deltas(const Problem& balanced, const BasicTable& table)
{
    // Built once for the table, so that the basis is not searched again for each cell.
    const Grid<char> basic = BasisGrid(balanced, table);
    return Rows(balanced.rows(), balanced.columns(), [&](Cell cell) {
        // With null, a basic cell stays distinct from a free cell whose estimate is 0.
        return basic(cell.row, cell.column) ? std::string("null") : Json(table.Delta(balanced, cell));
    });
}

std::string Step(const Problem& balanced, const Pivot& pivot, const BasicTable& after)
{
    // The cell, estimate, cycle and amount moved come from the pivot; the plan, cost, potentials
    // and estimates come from the table after it.
    return "{\"cell\": " + CellName(pivot.Entering()) + ", \"delta\": " + Json(pivot.delta) +
           ", \"bland\": " + Bool(pivot.byBland) + ", \"path\": " + Path(pivot.cycle) +
           ", \"theta\": " + Number(pivot.theta) + ", \"leaving\": " + CellName(pivot.leaving) +
           ", \"plan\": " + PlanRows(after.plan) + ", \"cost\": " + Json(after.cost) +
           ", \"potentials\": " + Potentials(after) + ", \"deltas\": " + Deltas(balanced, after) + "}";
}

std::string Shift(const OccupiedShift& shift)
{
    return "{\"path\": " + Path(shift.cycle) + ", \"gain\": " + Json(shift.gain) +
           ", \"theta\": " + Number(shift.theta) + ", \"emptied\": " + CellName(shift.emptied) +
           ", \"cost\": " + Json(shift.cost) + "}";
}

// A list of objects, one a line, under a field indented by `indent`.
std::string ObjectList(const std::vector<std::string>& objects, const std::string& indent)
{
    // An empty list stays on the field's line; otherwise the objects sit two spaces deeper than
    // the field and the closing bracket lines up with it.
    if (objects.empty()) return "[]";
    std::string text = "[\n";
    for (size_t k = 0; k < objects.size(); ++k) text += (k > 0 ? ",\n" : "") + indent + "  " + objects[k];
    return text + "\n" + indent + "]";
}

// A field of an object on its own line: `indent` "name": value.
std::string Field(const std::string& indent, const char* name, const std::string& value, bool last = false)
{
    return indent + Quoted(name) + ": " + value + (last ? "\n" : ",\n");
}

// The steps as ObjectList writes a list, each appended in place.
std::string Steps(const Problem& balanced, const PotentialsReport& potentials, const std::string& indent)
{
    const PotentialsRun& run = potentials.run;
    if (run.pivots.empty()) return "[]";
    std::string text = "[\n";
    for (size_t k = 0; k < run.pivots.size(); ++k) {
        if (k > 0) text += ",\n";
        text += indent + "  ";
        // Pivots and tables are paired by index, so there must be at least as many tables as
        // pivots. The table before the first step is not among these: PotentialsCheck writes it
        // from run.first.
        text += Step(balanced, run.pivots[k], potentials.tables[k]);
    }
    return text + "\n" + indent + "]";
}

// Writes bare fields without braces, so that JsonSolve can wrap them in an object of their own and
// JsonCheck can add them after its own fields. A null pointer still gives the same set of fields,
// with empty lists and nulls.
std::string PotentialsCheck(const Problem& balanced, const PotentialsReport* potentials, const std::string& in)
{
    std::vector<std::string> shifts;
    const PotentialsRun* run = potentials ? &potentials->run : nullptr;
    if (run)
        for (const OccupiedShift& shift : run->shifts) shifts.push_back(Shift(shift));
    std::string text = Field(in, "cycle_shifts", ObjectList(shifts, in));
    text += Field(in, "potentials", run ? Potentials(run->first) : "null");
    text += Field(in, "deltas", run ? Deltas(balanced, run->first) : "null");
    text += Field(in, "steps", potentials ? Steps(balanced, *potentials, in) : "[]");
    text += Field(in, "unique", run ? Bool(run->unique) : "null");
    // Marked last because both callers close the object right after it.
    return text +
           Field(in, "alternative", potentials && potentials->other ? PlanRows(*potentials->other) : "null", true);
}

std::string DummyJson(const std::optional<Dummy>& dummy)
{
    if (!dummy) return "null";
    return "{\"kind\": " + Quoted(dummy->kind == Dummy::Kind::Consumer ? "consumer" : "supplier") +
           ", \"name\": " + Quoted(dummy->Name()) + ", \"amount\": " + Number(dummy->amount) + "}";
}

std::string Penalties(const std::vector<std::optional<Value>>& penalties)
{
    // A missing penalty is written as null rather than left out, so that each position still
    // matches its row or column.
    return ListOf(penalties, [](const std::optional<Value>& penalty) { return penalty ? Json(*penalty) : "null"; });
}

std::string AllocationJson(const Allocation& allocation)
{
    std::string text = "{\"cell\": " + CellName(allocation.cell) + ", \"amount\": " + Number(allocation.amount);
    // Without penalties the field is left out altogether, not set to null.
    if (allocation.penalties)
        text += ", \"penalties\": {\"rows\": " + Penalties(allocation.penalties->rows) +
                ", \"columns\": " + Penalties(allocation.penalties->columns) + "}";
    return text + "}";
}

std::string Start(const Problem& balanced, const StartingPlan& start)
{
    // The fields sit at four spaces and the closing brace at two, as the object is the value of a
    // field that JsonSolve indents by two.
    const std::string in = "    ";
    std::vector<std::string> allocations;
    for (const Allocation& allocation : start.allocations) allocations.push_back(AllocationJson(allocation));
    return "{\n" + Field(in, "method", Quoted(StartMethodName(start.method))) +
           Field(in, "plan", PlanRows(start.plan)) + Field(in, "cost", Json(start.plan.Cost(balanced))) +
           Field(in, "allocations", ObjectList(allocations, in), true) + "  }";
}

std::string Head(const Problem& problem, const Balanced& balanced)
{
    // Opens the outermost brace, which JsonSolve and JsonCheck close at their end. The flag is
    // true when no dummy line was needed.
    return "{\n" + Field("  ", "problem", JsonProblem(problem)) +
           Field("  ", "balanced", Bool(!balanced.dummy.has_value())) + Field("  ", "dummy", DummyJson(balanced.dummy));
}

std::string Optimum(const std::optional<BestPlan>& optimum)
{
    // The best plan's cost is a plain number without M, and is made a Value so that PlanObject can
    // write it like the others.
    return optimum ? PlanObject(optimum->plan, Value(optimum->cost)) : "null";
}

}  // namespace

std::string JsonProblem(const Problem& problem)
{
    // Head passes the problem as given, so these costs may have a row or column fewer than the
    // plans, which include the dummy line.
    return "{\"costs\": " +
           Rows(problem.rows(), problem.columns(), [&problem](Cell cell) { return Json(problem.cost(cell)); }) +
           ", \"stocks\": " + ListOf(problem.stocks, Number) + ", \"needs\": " + ListOf(problem.needs, Number) + "}";
}

std::string JsonSolve(const SolveReport& report)
{
    const Problem& balanced = report.balanced.problem;
    const BasicTable& last = report.Final();
    return Head(report.problem, report.balanced) + Field("  ", "start", Start(balanced, report.start)) +
           "  \"potentials_check\": {\n" + PotentialsCheck(balanced, &report.potentials, "    ") + "  },\n" +
           Field("  ", "no_plan", Bool(!report.Feasible())) +
           Field("  ", "final", report.Feasible() ? PlanObject(last.plan, last.cost) : "null") +
           Field("  ", "optimum", Optimum(report.optimum), true) + "}\n";
}

std::string JsonCheck(const PlanCheckReport& check)
{
    const Problem& balanced = check.balanced.problem;
    const std::string in = "    ";
    // Points into the check itself, and is null for a plan that is not feasible, which
    // PotentialsCheck accepts.
    const PotentialsReport* potentials = check.potentials ? &*check.potentials : nullptr;
    return Head(check.problem, check.balanced) + "  \"check\": {\n" + Field(in, "plan", PlanRows(check.plan)) +
           Field(in, "feasible", Bool(check.feasible)) + Field(in, "cost", Json(check.cost)) +
           Field(in, "optimal", Bool(check.Optimal())) + Field(in, "optimum", Optimum(check.optimum)) +
           PotentialsCheck(balanced, potentials, in) + "  }\n}\n";
}
