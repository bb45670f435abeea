/*
 * Turns a finished PlanCheck into the Russian text of its report. AddPlanCheck settles one table
 * layout for the whole report, then appends to the shared `lines` in reading order: verdict,
 * problem, plan, sums, cost and structure. An infeasible plan ends there; a feasible one goes on
 * to the match with the improvement method and to AddPotentials. The helpers take their facts from
 * the check, and what they may read depends on `feasible`, because the potentials exist for a
 * feasible plan alone.
 */
#include "plan_check_text.h"

#include "conversions.h"
#include "plan_check.h"
#include "potentials_text.h"
#include "report_text.h"
#include "table_pictures.h"

#include <string>
#include <vector>

using namespace layout;

namespace {

// A factor of a product, a negative one in parentheses.
std::string Factor(int64_t value)
{
    if (value >= 0) return IntToStr(value);
    std::string text = "(";  // appended: GCC 12 warns wrongly about a literal before a temporary
    text += IntToStr(value);
    return text + ")";
}

// "A1: 250, запас 250 — верно", the numbers of all the lines aligned.
std::string SumLine(const std::string& name, int64_t sum, const char* target, int64_t wanted, size_t width)
{
    // Both numbers are padded to the same width, so the caller must have measured the targets as
    // well as the sums.
    std::string line = name + ": " + AlignRight(IntToStr(sum), width) + ", " + target + " " +
                       AlignRight(IntToStr(wanted), width) + " — ";
    if (sum == wanted) return line + "верно";
    // The smaller number is subtracted from the larger, so the difference is positive and the last
    // word gives its direction: 240 against 250 reads "на 10 меньше".
    return line + "на " + IntToStr(sum > wanted ? sum - wanted : wanted - sum) + (sum > wanted ? " больше" : " меньше");
}

void AddSums(Lines& lines, const PlanCheck& check)
{
    // All fourteen numbers are measured before the first line is built; a width found line by line
    // would leave the earlier lines out of step with a longer number further down.
    size_t width = 0;
    for (int i = 1; i <= 3; ++i) {
        Widen(width, check.rowSums[i]);
        Widen(width, check.problem.Supply[i]);
    }
    for (int j = 1; j <= 4; ++j) {
        Widen(width, check.columnSums[j]);
        Widen(width, check.problem.Demand[j]);
    }
    lines.push_back({"Суммы поставок по строкам и столбцам:"});
    for (int i = 1; i <= 3; ++i)
        lines.push_back({SumLine(Supplier(i), check.rowSums[i], "запас", check.problem.Supply[i], width)});
    for (int j = 1; j <= 4; ++j)
        lines.push_back({SumLine(Consumer(j), check.columnSums[j], "потребность", check.problem.Demand[j], width)});
}

std::vector<std::string> NegativeCells(const PlanCheck& check)
{
    // Row order matters: FirstMistake names the front element as the first mistake. An entry looks
    // like "A1B2 (-5)".
    std::vector<std::string> cells;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (check.plan.Amount[i][j] < 0)
                cells.push_back(CellName(i, j) + " (" + IntToStr(check.plan.Amount[i][j]) + ")");
    return cells;
}

void AddFeasibility(Lines& lines, const PlanCheck& check)
{
    if (check.feasible) {
        AddParagraph(lines, "План допустимый: каждый поставщик вывозит весь свой запас, каждый потребитель "
                            "получает всю свою потребность, отрицательных поставок нет.");
        return;
    }
    // The plan is known to be infeasible here, so an empty list means that some sum misses its
    // stock or need. When both are wrong the paragraph speaks of the negative amounts, and AddSums
    // has already shown the sums.
    const std::vector<std::string> negative = NegativeCells(check);
    if (!negative.empty())
        AddParagraph(lines, (negative.size() > 1 ? "Отрицательные поставки: " : "Отрицательная поставка: ") +
                                ListText(negative) + " — поставка не может быть меньше~0.");
    AddParagraph(lines, "План недопустимый, и методом потенциалов он не проверяется: сначала исправьте " +
                            std::string(negative.empty() ? "суммы поставок." : "поставки."));
}

// The cost as the sum of cost × amount over the occupied cells, wrapped
// under its first term.
void AddCostSum(Lines& lines, const PlanCheck& check)
{
    const std::string head = std::string(CostText) + " =";
    // A sign and its product form one word, so wrapping cannot part them. The head is the first
    // word, hence a size above 1 means that a term is already there and the next one needs its
    // plus.
    std::vector<std::string> words{head};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (const int16_t amount = check.plan.Amount[i][j]; amount != 0)
                words.push_back((words.size() > 1 ? "+ " : "") + Factor(check.problem.Cost[i][j]) + "·" +
                                Factor(amount));
    // With no occupied cell the head's own "=" is the only one needed, so the line ends in "= 0"
    // and not in "= = 0".
    words.push_back((words.size() > 1 ? "= " : "") + IntToStr(check.cost) + " " + Unit);
    // Later lines start one place past the head, under the first term. Chars is used and not
    // size(), which counts bytes and would indent too far for letters outside ASCII.
    AddWrapped(lines, words, std::string(Chars(head) + 1, ' '));
}

void AddStructure(Lines& lines, const PlanCheck& check)
{
    lines.push_back(
        {"Занятых клеток: " + IntToStr(check.occupied) + " (у невырожденного опорного плана их 3 + 4 - 1 = 6)."});
    // Whether a plan is basic is told for a feasible plan alone; an infeasible one gets just the
    // fact about the cycle. Without a cycle at most 3 + 4 - 1 = 6 cells can be occupied, so the
    // last branch means exactly 6.
    if (check.cycle)
        AddParagraph(lines, "Занятые клетки образуют цикл " + CycleText(*check.cycle) +
                                (check.feasible ? ": план не опорный." : "."));
    else if (!check.feasible)
        lines.push_back({"Цикла по занятым клеткам нет."});
    else if (check.Degenerate())
        lines.push_back({"Цикла по занятым клеткам нет: план опорный, вырожденный."});
    else
        lines.push_back({"Цикла по занятым клеткам нет: план опорный, невырожденный."});
}

void AddMatch(Lines& lines, const PlanCheck& check)
{
    const std::string shifts = IntToStr(int64_t(check.shifts));
    // FindMatch tests the northwest plan before the final one. When the method makes no shift the
    // two are the same plan and the match is NorthWest, so the zero count is what reveals that the
    // plan is final too.
    switch (check.match) {
    case PlanCheck::Match::NorthWest:
        AddParagraph(lines, check.shifts == 0 ? "Это план северо-западного угла; метод его не улучшил, так что это и "
                                                "итоговый план метода."
                                              : "Это план северо-западного угла.");
        return;
    case PlanCheck::Match::Final:
        // The final plan differs from the northwest one here, so at least one shift was made and
        // the total is also the number of the last shift.
        AddParagraph(lines, "Это итоговый план метода: план после сдвига " + shifts + ", последнего.");
        return;
    case PlanCheck::Match::Shift:
        AddParagraph(lines, "Это план метода после сдвига " + IntToStr(int64_t(check.shift)) +
                                " по циклу пересчёта; всего сдвигов " + shifts + ".");
        return;
    case PlanCheck::Match::Optimum:
    case PlanCheck::Match::None:
        break;
    }
    // Optimum and None share this paragraph, as neither is a plan of the method; the ending tells
    // them apart.
    AddParagraph(lines, "С планами метода (северо-западного угла, после сдвигов по циклам пересчёта, итоговым) "
                        "не совпадает" +
                            std::string(check.match == PlanCheck::Match::Optimum ? "; это оптимальный план." : "."));
}

// Where a plan that is not optimal first goes wrong, in the order of the
// details: a negative amount, a row's or a column's sum; for a feasible plan
// the path that its occupied cells close, or else the first free cell of a
// negative estimate.
std::string FirstMistake(const PlanCheck& check)
{
    // The caller must have ruled out an optimal plan, for which none of the tests below finds a
    // mistake to name.
    if (const std::vector<std::string> negative = NegativeCells(check); !negative.empty())
        return "отрицательная поставка " + negative.front() + ".";
    const auto wrong = [](const std::string& name, int64_t sum, const char* target, int64_t wanted) {
        return "сумма поставок " + name + " = " + IntToStr(sum) + ", а " + target + " " + IntToStr(wanted) + ".";
    };
    for (int i = 1; i <= 3; ++i)
        if (check.rowSums[i] != check.problem.Supply[i])
            return wrong(Supplier(i), check.rowSums[i], "запас", check.problem.Supply[i]);
    for (int j = 1; j <= 4; ++j)
        if (check.columnSums[j] != check.problem.Demand[j])
            return wrong(Consumer(j), check.columnSums[j], "потребность", check.problem.Demand[j]);
    // Must come before the estimates: a plan with a cycle is shifted first, so run.first would
    // describe the shifted plan and not the one being checked.
    if (check.cycle) return "занятые клетки образуют цикл " + CycleText(*check.cycle) + ": план не опорный.";
    // Amounts and sums have passed, so the plan is feasible, and CheckPlan sets `feasible` exactly
    // when the potentials have a value. Moving this above the sums would dereference an empty
    // optional.
    const BasicTable& table = check.potentials->run.first;
    // Takes the first negative estimate in row order, which need not be the least one that the
    // method's own step would choose.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (const int64_t delta = table.Delta(check.balanced, {i, j}).c; !table.IsBasic({i, j}) && delta < 0)
                return "у свободной клетки " + CellName(i, j) + " оценка " + IntToStr(delta) +
                       " < 0, план можно удешевить.";
    return {};  // an optimal plan's table has no negative estimate
}

// What a student asks first: feasible or not, the cost, optimal or not, and
// where the first mistake is.
void AddVerdict(Lines& lines, const PlanCheck& check)
{
    const std::string least = IntToStr(check.optimalCost) + " " + Unit;
    lines.push_back({check.feasible ? "План допустимый." : "План недопустимый, поэтому и не оптимален."});
    lines.push_back({"Стоимость доставки по плану = " + IntToStr(check.cost) + " " + Unit});
    // Optimal() requires feasibility too, so a cheap infeasible plan goes on to the lines below
    // and gets its first mistake named.
    if (check.Optimal()) {
        lines.push_back({"План оптимален: дешевле доставить нельзя."});
        return;
    }
    // An infeasible plan may cost less than the least cost of a feasible one.
    lines.push_back({check.feasible ? "План не оптимален: наименьшая стоимость доставки = " + least
                                    : "Наименьшая стоимость доставки допустимым планом = " + least});
    AddParagraph(lines, "Первая ошибка: " + FirstMistake(check));
}

}  // namespace

void AddPlanCheck(Lines& lines, const PlanCheck& check)
{
    // The layout must be final before the first table is added, since the tables share it: a wide
    // number in a late step of the method widens the problem's table as well.
    TableLayout layout = ProblemLayout(check.problem, check.total);
    layout.Fit(check.plan.Amount);
    if (check.potentials) FitPotentials(layout, check.balanced, *check.potentials);
    const TableMargins margins = ProblemMargins(check.problem, check.total);

    AddHeading(lines, "Проверка плана");
    AddVerdict(lines, check);
    lines.push_back({""});
    lines.push_back({"Условие задачи:"});
    AddTable(lines, layout, margins, check.problem.Cost, false);
    AttachPicture(lines, ProblemPicture(check.problem));
    lines.push_back({""});
    lines.push_back({"План:"});
    AddTable(lines, layout, margins, check.plan.Amount, true);
    AttachPicture(lines, CheckPicture(check));
    lines.push_back({""});
    AddSums(lines, check);
    AddFeasibility(lines, check);
    lines.push_back({""});
    AddCostSum(lines, check);
    AddStructure(lines, check);
    // Nothing below may run for an infeasible plan: its match was never looked for, and the
    // potentials dereferenced in the last call are absent.
    if (!check.feasible) return;
    AddMatch(lines, check);
    AddPotentials(lines, layout, margins, check.balanced, *check.potentials);
}
