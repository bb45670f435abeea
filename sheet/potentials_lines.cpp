/*
 * Writes out a finished run of the method of potentials on a 3 × 4 problem as lines of a report;
 * the numbers come from the solution and nothing is solved here. PotentialsLines puts a legend
 * first, then the first table, then the steps in order, each closing with the same two blocks as
 * the first table: basic cells and estimates. The cost before a step is handed on from the table
 * before it. Rows are indexed 1..3 and columns 1..4.
 */
#include "potentials_lines.h"

#include "conversions.h"
#include "potentials.h"

#include <algorithm>

namespace {

using Lines = std::vector<ReportLine>;

constexpr char Gap[] = "  ";
// Used by the table and by the legend in PotentialsLines, so the mark and its explanation cannot
// drift apart.
constexpr char BasicCell[] = "·";

std::string Cells(const std::vector<PlanCell>& cells)
{
    std::string text;
    for (const PlanCell& cell : cells) text += (text.empty() ? "" : ", ") + CellName(cell.Row, cell.Column);
    return text;
}

// The zeros are picked out of the basis itself, so the line on a degenerate plan appears only when
// a basic cell has a zero amount.
void AddBasis(Lines& lines, const PotentialsTable& table)
{
    const auto basis = table.BasisCells();
    std::vector<PlanCell> zeros;
    std::copy_if(basis.begin(), basis.end(), std::back_inserter(zeros),
                 [&table](PlanCell cell) { return table.IsZero(cell.Row, cell.Column); });
    lines.push_back({"Базисные клетки: " + Cells({basis.begin(), basis.end()}) + "."});
    if (!zeros.empty())
        lines.push_back({std::string("План вырожденный: нулевая поставка в ") +
                         (zeros.size() == 1 ? "клетке " : "клетках ") + Cells(zeros) + "."});
}

// The estimates of the free cells, a dot on the basic ones, with u at the
// end of each row and v under each column.
void AddEstimates(Lines& lines, const ReportParts& parts, const PotentialsTable& table)
{
    // One width serves Δ, u and v. It starts from the width of the report's numbers and can only
    // grow: from 2, an estimate of -12 widens the columns to 3.
    size_t width = parts.NumberWidth();
    for (int i = 1; i <= 3; ++i) {
        width = std::max(width, IntToStr(table.U[i]).size());
        for (int j = 1; j <= 4; ++j)
            width = std::max({width, IntToStr(table.Delta[i][j]).size(), IntToStr(table.V[j]).size()});
    }
    std::string header(parts.LabelWidth(), ' ');
    for (int j = 1; j <= 4; ++j) header += Gap + AlignRight("B" + IntToStr(j), width);
    lines.push_back({header + Gap + AlignRight("u", width)});
    for (int i = 1; i <= 3; ++i) {
        std::string row = AlignLeft("A" + IntToStr(i), parts.LabelWidth());
        for (int j = 1; j <= 4; ++j)
            row += Gap + AlignRight(table.Basic[i][j] ? BasicCell : IntToStr(table.Delta[i][j]), width);
        lines.push_back({row + Gap + AlignRight(IntToStr(table.U[i]), width)});
    }
    std::string v = AlignLeft("v", parts.LabelWidth());
    for (int j = 1; j <= 4; ++j) v += Gap + AlignRight(IntToStr(table.V[j]), width);
    lines.push_back({v});
}

void AddTable(Lines& lines, const ReportParts& parts, const PotentialsTable& table)
{
    AddBasis(lines, table);
    AddEstimates(lines, parts, table);
}

void AddStep(Lines& lines, const ReportParts& parts, const PotentialsStep& step, size_t number, int64_t costBefore)
{
    const std::string entering = "Шаг " + IntToStr(int64_t(number)) + ". В базис вводится клетка " +
                                 CellName(step.Path.Row(), step.Path.Column());
    const std::string delta = "Δ = " + IntToStr(step.Delta);
    lines.push_back({""});
    // Under Bland's rule the entering cell need not have the least estimate, so the line must not
    // claim that it has.
    if (step.ByBland) {
        lines.push_back({entering + " с оценкой " + delta + ", первая по порядку с"});
        lines.push_back({"отрицательной оценкой (правило Бленда: шаг с наименьшей оценкой дал бы θ = 0)."});
    } else {
        lines.push_back({entering + " с наименьшей оценкой " + delta + "."});
    }
    lines.push_back({"Цикл " + CycleText(step.Path) + ", θ = " + IntToStr(step.Theta) + "."});
    const std::string leaving = "Из базиса выводится клетка " + CellName(step.Leaving.Row, step.Leaving.Column);
    // With Δ = -3, θ = 20 and a cost of 500 before the step, the line reads 500 - 3 × 20 = 440. Δ
    // is negated because the minus sign is already in the text; the result is read from the table,
    // not computed, so costBefore must be the cost of the table just before.
    if (step.Theta == 0)
        lines.push_back({leaving + "; при θ = 0 поставки и стоимость не меняются."});
    else
        lines.push_back({leaving + "; стоимость " + IntToStr(costBefore) + " - " + IntToStr(-step.Delta) + " × " +
                         IntToStr(step.Theta) + " = " + IntToStr(step.Table.Cost) + " у.е."});
    // The basis goes along with the amounts, which alone cannot tell a basic zero from a free
    // cell.
    const Lines plan = parts.Plan(step.Table.Plan, step.Table.Basic);
    lines.insert(lines.end(), plan.begin(), plan.end());
    lines.push_back({""});
    AddTable(lines, parts, step.Table);
}

}  // namespace

std::vector<ReportLine> PotentialsLines(const ReportParts& parts, const PotentialsSolution& solution)
{
    Lines lines{
        {"Потенциалы ui и vj: ui + vj = cij в базисных клетках, u1 = 0. Оценки свободных"},
        {"клеток: Δij = cij - (ui + vj); в таблице оценок базисные клетки отмечены «" + std::string(BasicCell) + "»."},
        {"Пока есть отрицательная оценка, в базис вводится клетка с наименьшей; θ —"},
        {"наименьшая поставка в клетках её цикла со знаком «-»."},
        {""},
    };
    AddTable(lines, parts, solution.First);
    int64_t cost = solution.First.Cost;
    for (size_t k = 0; k < solution.Steps.size(); ++k) {
        AddStep(lines, parts, solution.Steps[k], k + 1, cost);
        cost = solution.Steps[k].Table.Cost;
    }
    // The estimates are not tested here: the solution passed in must have run until none was
    // negative.
    lines.push_back({""});
    lines.push_back({solution.Steps.empty() ? "Все оценки неотрицательны: план оптимален."
                                            : "Все оценки неотрицательны: план после шага " +
                                                  IntToStr(int64_t(solution.Steps.size())) + " оптимален."});
    return lines;
}
