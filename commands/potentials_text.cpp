#include "potentials_text.h"

#include "conversions.h"
#include "report_text.h"
#include "table_pictures.h"

#include <string>
#include <vector>

using namespace layout;

namespace {

constexpr char BasicMark[] = "*";

std::string Name(PlanCell cell)
{
    return CellName(cell.Row, cell.Column);
}

// An amount of money within a paragraph, never broken across two lines.
std::string Money(int64_t cost)
{
    return IntToStr(cost) + "~" + Unit;
}

// Texts joined by ", " and the last by " и ": "A1B3, A2B2 и A3B4".
std::string AndList(const std::vector<std::string>& texts)
{
    if (texts.size() < 2) return ListText(texts);
    return ListText({texts.begin(), texts.end() - 1}) + " и " + texts.back();
}

// The free cells whose estimate `pick` chooses, in row order, each with its
// estimate in parentheses when `withEstimate`.
template <typename Pick>
std::vector<std::string> FreeCells(const PotentialsTable& table, Pick pick, bool withEstimate)
{
    std::vector<std::string> cells;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (!table.Basic[i][j] && pick(table.Delta[i][j]))
                cells.push_back(CellName(i, j) + (withEstimate ? " (" + IntToStr(table.Delta[i][j]) + ")" : ""));
    return cells;
}

// The basic plan: a zero cell shows its 0, a free cell a dash.
void AddBasicPlan(Lines& lines, const TableLayout& layout, const TableMargins& margins, const PotentialsTable& table)
{
    AddTable(lines, layout, margins, [&table](int i, int j) {
        return table.Basic[i][j] ? IntToStr(table.Plan.Amount[i][j]) : std::string(EmptyCell);
    });
}

void AddBasis(Lines& lines, const PotentialsTable& table)
{
    std::vector<std::string> cells;
    bool zero = false;
    for (const PlanCell cell : table.BasisCells()) {
        const bool isZero = table.IsZero(cell.Row, cell.Column);
        cells.push_back(Name(cell) + (isZero ? "~(0)" : ""));
        zero = zero || isZero;
    }
    AddParagraph(lines, "Базисные клетки: " + ListText(cells) + (zero ? "; (0) — нулевая поставка." : "."));
}

// The potentials at the table's margins, u on the right and v at the bottom,
// and the estimate of every free cell; its picture with the cycle of the
// `next` step, if one is taken from the table.
void AddEstimates(Lines& lines, const TableLayout& layout, const PotentialsTable& table, const PotentialsStep* next)
{
    lines.push_back({std::string("Потенциалы и оценки свободных клеток (") + BasicMark + " — базисная клетка):"});
    TableMargins margins{"u", {}, "v", {}, ""};
    for (int i = 1; i <= 3; ++i) margins.rows[i - 1] = IntToStr(table.U[i]);
    for (int j = 1; j <= 4; ++j) margins.columns[j - 1] = IntToStr(table.V[j]);
    AddTable(lines, layout, margins, [&table](int i, int j) {
        return table.Basic[i][j] ? std::string(BasicMark) : IntToStr(table.Delta[i][j]);
    });
    AttachPicture(lines, next ? StepPicture(table, *next) : PotentialsPicture(table));
}

// The minus cells that a shift empties, the one it names first.
std::vector<std::string> EmptiedCells(const CycleShift& shift)
{
    std::vector<std::string> cells{Name(shift.Emptied)};
    const auto path = shift.Path.Cells();
    for (int k = 0; k < shift.Path.Length(); ++k) {
        const PlanCell cell{path[k].row, path[k].column};
        if (path[k].sign < 0 && cell != shift.Emptied && shift.Plan.Amount[cell.Row][cell.Column] == 0)
            cells.push_back(Name(cell));
    }
    return cells;
}

void AddShifts(Lines& lines, const TableLayout& layout, const TableMargins& margins, const PotentialsSolution& solution)
{
    AddText(lines, {
                       "Занятые клетки образуют цикл, поэтому план не опорный и потенциалов у него нет.",
                       "Сначала он делается опорным: по циклу занятых клеток сдвигается θ единиц в ту",
                       "сторону, где стоимость доставки не растёт (оценка цикла не больше 0), пока одна",
                       "из клеток со знаком «-» не освободится.",
                   });
    for (size_t k = 0; k < solution.Shifts.size(); ++k) {
        const CycleShift& shift = solution.Shifts[k];
        const std::vector<std::string> emptied = EmptiedCells(shift);
        lines.push_back({""});
        AddParagraph(lines, "Сдвиг " + IntToStr(int64_t(k + 1)) + ": цикл " + CycleText(shift.Path) + ", оценка " +
                                IntToStr(shift.Gain) + ", θ~=~" + IntToStr(shift.Theta) +
                                (emptied.size() > 1 ? "; освобождаются " : "; освобождается ") + AndList(emptied) +
                                ".");
        AddTable(lines, layout, margins, shift.Plan.Amount, true);
        lines.push_back({CostLine(shift.Cost)});
    }
    lines.push_back({""});
}

void AddFirstTable(Lines& lines, const TableLayout& layout, const PotentialsTable& table, const PotentialsStep* next)
{
    std::vector<std::string> zeroCells;
    int occupied = 0;
    for (const PlanCell cell : table.BasisCells()) {
        if (table.IsZero(cell.Row, cell.Column))
            zeroCells.push_back(Name(cell));
        else
            ++occupied;
    }
    const bool one = zeroCells.size() == 1;
    if (!zeroCells.empty())
        AddParagraph(lines, "План вырожденный: занятых клеток " + IntToStr(occupied) +
                                ", меньше 3~+~4~-~1~=~6. Базис дополнен " + (one ? "клеткой" : "клетками") +
                                " с нулевой поставкой (" + ListText(zeroCells) +
                                (one ? "): самой" : "): каждый раз самой") +
                                " дешёвой свободной клеткой, которая соединяет две части базиса, не замыкая "
                                "цикла.");
    AddBasis(lines, table);
    AddEstimates(lines, layout, table, next);
}

// The free cell of the least estimate, the first in row order of equal ones.
PlanCell LeastEstimateCell(const PotentialsTable& table)
{
    PlanCell least;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (!table.Basic[i][j] && (least.Row == 0 || table.Delta[i][j] < table.Delta[least.Row][least.Column]))
                least = {i, j};
    return least;
}

// A step from the table `before`; `next` is the step after it, whose cycle
// the new table's picture shows.
void AddStep(Lines& lines, const TableLayout& layout, const TableMargins& margins, const PotentialsStep& step,
             const PotentialsTable& before, size_t number, const PotentialsStep* next)
{
    const PlanCell enteringCell{step.Path.Row(), step.Path.Column()};
    const std::string entering = Name(enteringCell);
    const std::string leaving = Name(step.Leaving);
    const std::string delta = IntToStr(step.Delta);
    const int64_t costBefore = before.Cost;
    lines.push_back({""});
    const std::string head = "Шаг " + IntToStr(int64_t(number)) + ". ";
    // Bland's rule that takes the least estimate's cell all the same changes nothing worth telling.
    if (step.ByBland && enteringCell == LeastEstimateCell(before))
        AddParagraph(lines, head + "В базис входит " + entering + " с наименьшей оценкой " + delta +
                                "; вырожденный шаг, θ~=~0.");
    else if (step.ByBland)
        AddParagraph(lines, head +
                                "По циклу клетки с наименьшей оценкой ничего не сдвинулось бы (θ~=~0), поэтому "
                                "в базис входит первая по порядку клетка с отрицательной оценкой (правило Бленда: "
                                "так шаги не зацикливаются): " +
                                entering + " с оценкой " + delta + ".");
    else
        AddParagraph(lines, head + "В базис входит " + entering + " с наименьшей оценкой " + delta + ".");
    if (step.Theta == 0)
        AddParagraph(lines, "Цикл " + CycleText(step.Path) + "; θ~=~0: в клетке " + leaving +
                                " со знаком «-» нулевая поставка. Поставки не меняются, меняется только базис: " +
                                leaving + " выходит из него, " + entering + " входит с нулевой поставкой.");
    else
        AddParagraph(lines, "Цикл " + CycleText(step.Path) + "; θ~=~" + IntToStr(step.Theta) +
                                " — наименьшая поставка в клетках со знаком «-»; из базиса выходит " + leaving + ".");
    AddBasicPlan(lines, layout, margins, step.Table);
    if (step.Theta == 0)
        lines.push_back({CostLine(step.Table.Cost) + " (не изменилась)"});
    else
        lines.push_back({std::string(CostText) + " = " + IntToStr(costBefore) + " - " + IntToStr(-step.Delta) + "·" +
                         IntToStr(step.Theta) + " = " + IntToStr(step.Table.Cost) + " " + Unit});
    AddEstimates(lines, layout, step.Table, next);
}

void AddUniqueness(Lines& lines, const TableLayout& layout, const TableMargins& margins,
                   const PotentialsSolution& solution)
{
    const PotentialsTable& last = solution.Last();
    const std::vector<std::string> zero = FreeCells(
        last, [](int64_t delta) { return delta == 0; }, false);
    const std::string cells = (zero.size() > 1 ? "свободных клеток " : "свободной клетки ") + ListText(zero);
    if (const std::optional<PlanTable> other = solution.OtherOptimum()) {
        AddParagraph(lines, "Оптимальный план не единственный: у " + cells + " оценка 0, и те же " + Money(last.Cost) +
                                " стоит, например, такой план:");
        AddTable(lines, layout, margins, other->Amount, true);
        AttachPicture(lines, OtherOptimumPicture(last, *other));
    } else if (zero.empty()) {
        AddParagraph(lines, "Все оценки свободных клеток положительны: оптимальный план единственный.");
    } else {
        AddParagraph(lines, "Оценка 0 у " + cells + ", но по " + (zero.size() > 1 ? "их циклам" : "её циклу") +
                                " ничего не сдвигается (θ~=~0): другого плана той же стоимости нет, оптимальный "
                                "план единственный.");
    }
}

}  // namespace

void FitPotentials(TableLayout& layout, const PotentialsSolution& solution)
{
    auto fitTable = [&layout](const PotentialsTable& table) {
        layout.Fit(table.Plan.Amount);
        for (int i = 1; i <= 3; ++i) {
            Widen(layout.stock, table.U[i]);
            for (int j = 1; j <= 4; ++j) Widen(layout.number, table.Delta[i][j]);
        }
        for (int j = 1; j <= 4; ++j) Widen(layout.number, table.V[j]);
    };
    for (const CycleShift& shift : solution.Shifts) layout.Fit(shift.Plan.Amount);
    fitTable(solution.First);
    for (const PotentialsStep& step : solution.Steps) fitTable(step.Table);
    if (const std::optional<PlanTable> other = solution.OtherOptimum()) layout.Fit(other->Amount);
}

void AddPotentials(Lines& lines, const TableLayout& layout, const TableMargins& margins,
                   const PotentialsSolution& solution)
{
    AddHeading(lines, "Проверка методом потенциалов");
    AddText(lines, {
                       "Потенциалы поставщиков ui и потребителей vj находятся из условий u1 = 0",
                       "и ui + vj = cij для каждой базисной клетки. Оценка свободной клетки",
                       "Δij = cij - (ui + vj) — на сколько изменится стоимость доставки, если ввести",
                       "в эту клетку единицу груза по её циклу. План оптимален, когда ни одна оценка",
                       "не отрицательна.",
                   });
    lines.push_back({""});
    if (!solution.Shifts.empty()) AddShifts(lines, layout, margins, solution);
    const std::vector<PotentialsStep>& steps = solution.Steps;
    AddFirstTable(lines, layout, solution.First, steps.empty() ? nullptr : &steps.front());

    const PotentialsTable& last = solution.Last();
    if (solution.Steps.empty()) {
        AddParagraph(lines, "Все оценки неотрицательны (Δij~≥~0) — это доказательство оптимальности: дешевле " +
                                Money(last.Cost) + " доставить нельзя.");
    } else {
        const std::vector<std::string> negative = FreeCells(
            solution.First, [](int64_t delta) { return delta < 0; }, true);
        const std::string estimates =
            (negative.size() > 1 ? "Отрицательные оценки: " : "Отрицательная оценка: ") + ListText(negative);
        // Steps that move nothing leave the cost; only a degenerate plan has them.
        const bool movesGoods = last.Cost < solution.First.Cost;
        AddParagraph(lines, estimates + (movesGoods ? " — план не оптимален."
                                                    : ". План вырожденный, и такая таблица ещё не решает, оптимален "
                                                      "ли он: сдвиг по циклу через нулевую поставку может ничего не "
                                                      "перенести (θ~=~0)."));
        AddText(lines, {
                           "Каждый шаг вводит в базис свободную клетку с наименьшей оценкой и выводит из",
                           "него клетку со знаком «-» на её цикле, поставка в которой наименьшая (θ).",
                       });
        for (size_t k = 0; k < steps.size(); ++k)
            AddStep(lines, layout, margins, steps[k], k == 0 ? solution.First : steps[k - 1].Table, k + 1,
                    k + 1 < steps.size() ? &steps[k + 1] : nullptr);
        AddParagraph(lines, "Все оценки неотрицательны (Δij~≥~0): план оптимален, наименьшая стоимость доставки =~" +
                                Money(last.Cost));
        if (!movesGoods) AddParagraph(lines, "Шаги сменили только базис, поставки не менялись: план был оптимален.");
    }
    if (!solution.Shifts.empty())
        AddParagraph(lines, solution.StartOptimal()
                                ? "Сдвиги не изменили стоимости, поэтому и план до них оптимален."
                                : "План до сдвигов стоил " + Money(solution.StartCost) + ", на " +
                                      Money(solution.StartCost - last.Cost) + " больше: он не оптимален.");
    AddUniqueness(lines, layout, margins, solution);
}
