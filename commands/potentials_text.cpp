/*
 * Explains in Russian how the method of potentials leads from a plan to the optimum, for the
 * calculation and the plan check alike. FitPotentials has to widen the caller's layout first;
 * AddPotentials then tells the run in order: shifts that break cycles of occupied cells, the first
 * basic table, the steps, and whether the optimum is unique. The numbers come from the finished
 * PotentialsReport, and nothing is solved again here. A picture of a table shows the cycle of the
 * step that follows it, so the helpers are handed the next pivot along with the table.
 */
#include "potentials_text.h"

#include "conversions.h"
#include "general_pictures.h"
#include "report_text.h"
#include "seed_method.h"
#include "table_pictures.h"

#include <string>
#include <vector>

using namespace layout;

namespace {

// Used both in the legend above the estimates and in the cells, so the two cannot drift apart.
constexpr char BasicMark[] = "*";

// The 3 × 4 problem has no closed route: every value is a plain number.
int64_t Estimate(const Problem& problem, const BasicTable& table, Cell cell)
{
    return table.Delta(problem, cell).c;
}

// An amount of money within a paragraph, never broken across two lines.
std::string Money(int64_t cost)
{
    // The ~ joins words that AddParagraph must keep on one line. Lines pushed directly into
    // `lines` use plain spaces, so this text belongs in paragraphs.
    return IntToStr(cost) + "~" + Unit;
}

// Texts joined by ", " and the last by " и ": "A1B3, A2B2 и A3B4".
std::string AndList(const std::vector<std::string>& texts)
{
    // With one text the split would leave nothing before " и ", and with none end() - 1 would be
    // invalid; both go to ListText as they are.
    if (texts.size() < 2) return ListText(texts);
    return ListText({texts.begin(), texts.end() - 1}) + " и " + texts.back();
}

// The free cells whose estimate `pick` chooses, in row order, each with its
// estimate in parentheses when `withEstimate`.
template <typename Pick>
std::vector<std::string> FreeCells(const Problem& problem, const BasicTable& table, Pick pick, bool withEstimate)
{
    std::vector<std::string> cells;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            const int64_t delta = Estimate(problem, table, {i, j});
            // A basic cell has cij = ui + vj and so the estimate 0. Without the IsBasic test a
            // search for zero estimates would return the whole basis as free cells.
            if (!table.IsBasic({i, j}) && pick(delta))
                cells.push_back(CellName(i, j) + (withEstimate ? " (" + IntToStr(delta) + ")" : ""));
        }
    return cells;
}

// The basic plan: a zero cell shows its 0, a free cell a dash.
void AddBasicPlan(Lines& lines, const TableLayout& layout, const TableMargins& margins, const BasicTable& table)
{
    // The text of a cell depends on the basis and not on the amount alone: a basic 0 and an empty
    // free cell both hold the amount 0, and a reader has to see which is which to follow the next
    // cycle.
    AddTable(lines, layout, margins, [&table](int i, int j) {
        return table.IsBasic({i, j}) ? IntToStr(table.plan({i, j})) : std::string(EmptyCell);
    });
}

void AddBasis(Lines& lines, const BasicTable& table)
{
    std::vector<std::string> cells;
    bool zero = false;
    for (const Cell cell : table.basis) {
        // Remembers whether any cell was marked, so that the note explaining (0) appears just when
        // there is a mark to explain.
        const bool isZero = table.IsZero(cell);
        cells.push_back(cell.Name() + (isZero ? "~(0)" : ""));
        zero = zero || isZero;
    }
    AddParagraph(lines, "Базисные клетки: " + ListText(cells) + (zero ? "; (0) — нулевая поставка." : "."));
}

// The potentials at the table's margins, u on the right and v at the bottom,
// and the estimate of every free cell; its picture with the cycle of the
// `next` step, if one is taken from the table.
void AddEstimates(Lines& lines, const TableLayout& layout, const Problem& problem, const BasicTable& table,
                  const Pivot* next)
{
    lines.push_back({std::string("Потенциалы и оценки свободных клеток (") + BasicMark + " — базисная клетка):"});
    TableMargins margins{"u", {}, "v", {}, ""};
    // u and v are stored from 0 while cells are numbered from 1, so the potential of A1 is u[0]
    // and that of B4 is v[3].
    for (int i = 1; i <= 3; ++i) margins.rows[size_t(i - 1)] = IntToStr(table.u[size_t(i - 1)].c);
    for (int j = 1; j <= 4; ++j) margins.columns[size_t(j - 1)] = IntToStr(table.v[size_t(j - 1)].c);
    AddTable(lines, layout, margins, [&](int i, int j) {
        return table.IsBasic({i, j}) ? std::string(BasicMark) : IntToStr(Estimate(problem, table, {i, j}));
    });
    // A null `next` means that no step leaves this table, and the picture is drawn without a
    // cycle.
    AttachPicture(lines, BasicTablePicture(problem, std::nullopt, table, next));
}

// The minus cells that a shift empties, the one it names first.
std::vector<std::string> EmptiedCells(const OccupiedShift& shift, const Plan& after)
{
    std::vector<std::string> cells{shift.emptied.Name()};
    // Several minus cells may hold the same least amount: with 30 and 30 and θ = 30 both become
    // empty, though the record names one. A plus cell gains goods, so only minus cells are looked
    // at, and the named one is skipped to avoid listing it twice.
    for (const SignedCell& on : shift.cycle.cells)
        if (on.sign < 0 && on.cell != shift.emptied && after(on.cell) == 0) cells.push_back(on.cell.Name());
    return cells;
}

void AddShifts(Lines& lines, const TableLayout& layout, const TableMargins& margins, const PotentialsRun& run)
{
    AddText(lines, {
                       "Занятые клетки образуют цикл, поэтому план не опорный и потенциалов у него нет.",
                       "Сначала он делается опорным: по циклу занятых клеток сдвигается θ единиц в ту",
                       "сторону, где стоимость доставки не растёт (оценка цикла не больше 0), пока одна",
                       "из клеток со знаком «-» не освободится.",
                   });
    // Plan k is the state after shift k. The shift records have no plans of their own, so the
    // plans are rebuilt once here and read by the same index.
    const std::vector<Plan> plans = ShiftedPlans(run);
    for (size_t k = 0; k < run.shifts.size(); ++k) {
        const OccupiedShift& shift = run.shifts[k];
        const std::vector<std::string> emptied = EmptiedCells(shift, plans[k]);
        lines.push_back({""});
        AddParagraph(lines, "Сдвиг " + IntToStr(int64_t(k + 1)) + ": цикл " + CycleText(shift.cycle) + ", оценка " +
                                IntToStr(shift.gain.c) + ", θ~=~" + IntToStr(shift.theta) +
                                (emptied.size() > 1 ? "; освобождаются " : "; освобождается ") + AndList(emptied) +
                                ".");
        AddTable(lines, layout, margins, ToSeedPlan(plans[k]).Amount, true);
        lines.push_back({CostLine(shift.cost.c)});
    }
    // Parts the last shift from the first basic table, which the caller adds next.
    lines.push_back({""});
}

void AddFirstTable(Lines& lines, const TableLayout& layout, const Problem& problem, const BasicTable& table,
                   const Pivot* next)
{
    std::vector<std::string> zeroCells;
    for (const Cell cell : table.ZeroCells()) zeroCells.push_back(cell.Name());
    // The basis counts its zero cells too, so the occupied ones are the rest: 6 basic cells with 2
    // zeros leave 4 occupied.
    const int64_t occupied = int64_t(table.basis.size() - zeroCells.size());
    // Chooses singular or plural wording for the added cells.
    const bool one = zeroCells.size() == 1;
    if (!zeroCells.empty())
        AddParagraph(lines, "План вырожденный: занятых клеток " + IntToStr(occupied) +
                                ", меньше 3~+~4~-~1~=~6. Базис дополнен " + (one ? "клеткой" : "клетками") +
                                " с нулевой поставкой (" + ListText(zeroCells) +
                                (one ? "): самой" : "): каждый раз самой") +
                                " дешёвой свободной клеткой, которая соединяет две части базиса, не замыкая "
                                "цикла.");
    AddBasis(lines, table);
    // `next` is the first step of the run or null, so the first picture already shows where the
    // goods will move.
    AddEstimates(lines, layout, problem, table, next);
}

// The free cell of the least estimate, the first in row order of equal ones.
Cell LeastEstimateCell(const Problem& problem, const BasicTable& table)
{
    // Row 0 stands for "none found yet": cells of the table are numbered from 1, and the search
    // relies on a new Cell starting there. The test of row 0 comes first, so no estimate is asked
    // for that empty cell.
    Cell least;
    // The strict comparison keeps the earlier of equal cells: with -3 at both A1B2 and A2B1 the
    // result is A1B2.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (!table.IsBasic({i, j}) &&
                (least.row == 0 || Estimate(problem, table, {i, j}) < Estimate(problem, table, least)))
                least = {i, j};
    return least;
}

// Step `k` (from 0) of the report; the step after it, if any, shows its cycle
// in the new table's picture.
void AddStep(Lines& lines, const TableLayout& layout, const TableMargins& margins, const Problem& problem,
             const PotentialsReport& report, size_t k)
{
    const Pivot& step = report.run.pivots[k];
    // The step was chosen from `before`, so its estimates decide how the choice is worded and its
    // cost starts the sum below; `after` supplies the plan and the potentials shown.
    const BasicTable& before = report.Before(k);
    const BasicTable& after = report.tables[k];
    // Null after the last step, when there is no further cycle to draw.
    const Pivot* next = k + 1 < report.run.pivots.size() ? &report.run.pivots[k + 1] : nullptr;
    const std::string entering = step.Entering().Name();
    const std::string leaving = step.leaving.Name();
    const std::string delta = IntToStr(step.delta.c);
    const std::string cycle = CycleText(step.cycle);
    lines.push_back({""});
    const std::string head = "Шаг " + IntToStr(int64_t(k + 1)) + ". ";
    // The paragraph on the entering cell and the one on the cycle take the same words, so both
    // name the same cells and the same θ.
    const PivotWords words{entering, leaving, delta, cycle, IntToStr(step.theta)};
    // Bland's rule that takes the least estimate's cell all the same changes nothing worth telling.
    if (step.byBland && step.Entering() == LeastEstimateCell(problem, before))
        AddParagraph(lines, head + "В базис входит " + entering + " с наименьшей оценкой " + delta +
                                "; вырожденный шаг, θ~=~0.");
    else
        AddEnteringParagraph(lines, head, words, step.byBland);
    AddCycleParagraph(lines, words);
    AddBasicPlan(lines, layout, margins, after);
    // With θ = 0 the basis changes but no goods move, and a sum would only subtract 0. Otherwise
    // delta is negative, so its sign is turned to follow the written minus: cost 1000, delta -4
    // and θ = 20 read "1000 - 4·20 = 920".
    if (step.theta == 0)
        lines.push_back({CostLine(after.cost.c) + " (не изменилась)"});
    else
        lines.push_back({std::string(CostText) + " = " + IntToStr(before.cost.c) + " - " + IntToStr(-step.delta.c) +
                         "·" + IntToStr(step.theta) + " = " + IntToStr(after.cost.c) + " " + Unit});
    AddEstimates(lines, layout, problem, after, next);
}

void AddUniqueness(Lines& lines, const TableLayout& layout, const TableMargins& margins, const Problem& problem,
                   const PotentialsReport& report)
{
    const BasicTable& last = report.run.last;
    // Looks at the last table of the run, the one that proves the optimum, since only there does a
    // zero estimate hint at another plan of the same cost.
    const std::vector<std::string> zero = FreeCells(
        problem, last, [](int64_t delta) { return delta == 0; }, false);
    // When no estimate is zero this phrase has no cell to name; the branch for that case does not
    // use it.
    const std::string cells = (zero.size() > 1 ? "свободных клеток " : "свободной клетки ") + ListText(zero);
    // A zero estimate alone does not prove a second optimum, so the other plan is asked about
    // first. If there is none, the empty list separates "all estimates positive" from "zero
    // estimates whose cycles move nothing".
    if (report.other) {
        AddParagraph(lines, "Оптимальный план не единственный: у " + cells + " оценка 0, и те же " +
                                Money(last.cost.c) + " стоит, например, такой план:");
        AddTable(lines, layout, margins, ToSeedPlan(*report.other).Amount, true);
        AttachPicture(lines, OtherOptimumPicture(problem, *report.other));
    } else if (zero.empty()) {
        AddParagraph(lines, "Все оценки свободных клеток положительны: оптимальный план единственный.");
    } else {
        AddParagraph(lines, "Оценка 0 у " + cells + ", но по " + (zero.size() > 1 ? "их циклам" : "её циклу") +
                                " ничего не сдвигается (θ~=~0): другого плана той же стоимости нет, оптимальный "
                                "план единственный.");
    }
}

}  // namespace

void FitPotentials(TableLayout& layout, const Problem& problem, const PotentialsReport& report)
{
    // Measures whatever AddEstimates and AddBasicPlan print from a table. The u values stand in
    // the right margin and widen the stock column; estimates and the v values under them widen the
    // number columns.
    auto fitTable = [&](const BasicTable& table) {
        layout.Fit(ToSeedPlan(table.plan).Amount);
        for (int i = 1; i <= 3; ++i) {
            Widen(layout.stock, table.u[size_t(i - 1)].c);
            for (int j = 1; j <= 4; ++j) Widen(layout.number, Estimate(problem, table, {i, j}));
        }
        for (int j = 1; j <= 4; ++j) Widen(layout.number, table.v[size_t(j - 1)].c);
    };
    // The shifted plans are not among the basic tables, so they are measured separately, as is the
    // second optimum below. Any new table printed with this layout has to be measured here as
    // well.
    for (const Plan& plan : ShiftedPlans(report.run)) layout.Fit(ToSeedPlan(plan).Amount);
    fitTable(report.run.first);
    for (const BasicTable& table : report.tables) fitTable(table);
    if (report.other) layout.Fit(ToSeedPlan(*report.other).Amount);
}

void AddPotentials(Lines& lines, const TableLayout& layout, const TableMargins& margins, const Problem& problem,
                   const PotentialsReport& report)
{
    const PotentialsRun& run = report.run;
    AddHeading(lines, "Проверка методом потенциалов");
    AddText(lines, {
                       "Потенциалы поставщиков ui и потребителей vj находятся из условий u1 = 0",
                       "и ui + vj = cij для каждой базисной клетки. Оценка свободной клетки",
                       "Δij = cij - (ui + vj) — на сколько изменится стоимость доставки, если ввести",
                       "в эту клетку единицу груза по её циклу. План оптимален, когда ни одна оценка",
                       "не отрицательна.",
                   });
    lines.push_back({""});
    // Shifts come first because potentials need a basic plan: run.first is the table reached after
    // them, not the plan that was given.
    if (!run.shifts.empty()) AddShifts(lines, layout, margins, run);
    AddFirstTable(lines, layout, problem, run.first, run.pivots.empty() ? nullptr : &run.pivots.front());

    const int64_t least = run.last.cost.c;
    // No step means that the first table already has no negative estimate, which is the proof
    // itself; there is nothing to list.
    if (run.pivots.empty()) {
        AddParagraph(lines, "Все оценки неотрицательны (Δij~≥~0) — это доказательство оптимальности: дешевле " +
                                Money(least) + " доставить нельзя.");
    } else {
        const std::vector<std::string> negative = FreeCells(
            problem, run.first, [](int64_t delta) { return delta < 0; }, true);
        const std::string estimates =
            (negative.size() > 1 ? "Отрицательные оценки: " : "Отрицательная оценка: ") + ListText(negative);
        // Steps that move nothing leave the cost; only a degenerate plan has them.
        const bool movesGoods = least < run.first.cost.c;
        // A negative estimate disproves optimality only if goods can move along the cycle. When
        // the cost after all the steps equals the first table's, the wording leaves the question
        // open, and the last sentence of this branch settles it.
        AddParagraph(lines, estimates + (movesGoods ? " — план не оптимален."
                                                    : ". План вырожденный, и такая таблица ещё не решает, оптимален "
                                                      "ли он: сдвиг по циклу через нулевую поставку может ничего не "
                                                      "перенести (θ~=~0)."));
        AddText(lines, {
                           "Каждый шаг вводит в базис свободную клетку с наименьшей оценкой и выводит из",
                           "него клетку со знаком «-» на её цикле, поставка в которой наименьшая (θ).",
                       });
        // The steps are told in order, since each starts from the table that the previous one
        // ended with.
        for (size_t k = 0; k < run.pivots.size(); ++k) AddStep(lines, layout, margins, problem, report, k);
        AddParagraph(lines, "Все оценки неотрицательны (Δij~≥~0): план оптимален, наименьшая стоимость доставки =~" +
                                Money(least));
        if (!movesGoods) AddParagraph(lines, "Шаги сменили только базис, поставки не менялись: план был оптимален.");
    }
    // So far the text has judged the plan after the shifts. This returns to the plan as it was
    // given: with a start cost of 1000 and a least cost of 920 it was 80 too dear, even if the
    // shifts alone brought it to the optimum.
    if (!run.shifts.empty())
        AddParagraph(lines, run.StartOptimal() ? "Сдвиги не изменили стоимости, поэтому и план до них оптимален."
                                               : "План до сдвигов стоил " + Money(run.startCost.c) + ", на " +
                                                     Money(run.startCost.c - least) + " больше: он не оптимален.");
    AddUniqueness(lines, layout, margins, problem, report);
}
