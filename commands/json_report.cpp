#include "json_report.h"

#include "calculation_report.h"
#include "conversions.h"
#include "report_text.h"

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
    for (int k = 0; k < path.Length(); ++k)
        text += (k > 0 ? ", " : "") + Quoted(SignedCellName(cells[k]));
    return text + "]";
}

std::string Shift(const ShiftRecord& shift)
{
    return "{\"pass\": " + IntToStr(shift.Pass) + ", \"cell\": " +
           Quoted(CellName(shift.Path.Row(), shift.Path.Column())) + ", \"path\": " + Path(shift.Path) +
           ", \"gain\": " + IntToStr(shift.Gain) + ", \"theta\": " + IntToStr(shift.Theta) +
           ", \"cost\": " + IntToStr(shift.CostAfter) + "}";
}

std::string Shifts(const ShiftList& shifts)
{
    if (shifts.empty()) return "[]";
    std::string text = "[\n";
    for (size_t k = 0; k < shifts.size(); ++k) text += (k > 0 ? ",\n    " : "    ") + Shift(shifts[k]);
    return text + "\n  ]";
}

std::string Reasons(const Verdict& verdict)
{
    std::string text;
    for (const auto& [holds, name] : {std::pair{verdict.occupiedCycle, "occupied_cycle"},
                                      std::pair{verdict.degeneratePlan, "degenerate_plan"},
                                      std::pair{verdict.dearCell, "dear_cell"}})
        if (holds) text += (text.empty() ? "" : ", ") + Quoted(name);
    return "[" + text + "]";
}

}  // namespace

std::string JsonProblem(const Problem& problem)
{
    return "{\"costs\": " + Rows(problem.Cost) + ", \"stocks\": " + List(problem.Supply) +
           ", \"needs\": " + List(problem.Demand) + "}";
}

std::string JsonReport(const CalculationReport& report)
{
    const SolutionRecord& record = report.record;
    const Verdict& verdict = report.verdict;
    return "{\n"
           "  \"problem\": " + JsonProblem(report.problem) + ",\n"
           "  \"total\": " + IntToStr(report.total) + ",\n"
           "  \"northwest\": " + Plan(record.NorthWestPlan.Amount, record.NorthWestCost) + ",\n"
           "  \"shifts\": " + Shifts(record.Shifts) + ",\n"
           "  \"passes\": " + IntToStr(record.Passes) + ",\n"
           "  \"passes_without_shift\": " + IntToStr(record.PassesWithoutShift()) + ",\n"
           "  \"final\": " + Plan(record.FinalPlan.Amount, record.FinalCost) + ",\n"
           "  \"optimal\": " + (verdict.optimal ? "true" : "false") + ",\n"
           "  \"optimum\": " + Plan(verdict.optimalPlan, verdict.optimalCost) + ",\n"
           "  \"reasons\": " + Reasons(verdict) + "\n"
           "}\n";
}
