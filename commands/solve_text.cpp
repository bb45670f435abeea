/*
 * Writes a solved or checked transportation problem as lines of Russian text with tables and, for
 * small problems, pictures. A report is made in two passes. First a Measure takes in the numbers
 * of the tables, so that one layout fits them all; then a Writer tied to that layout and to the
 * balanced problem appends to a shared list of lines. The Add functions write a section each and
 * count on being called in reading order, since some end with a colon for the table that follows.
 * The results come from the report; only running remainders, Vogel's choice of line, estimates and
 * sums are worked out again here.
 */
#include "solve_text.h"

#include "general_pictures.h"
#include "grid_table.h"
#include "solve.h"

#include <string>
#include <vector>

using namespace layout;

namespace {

// Fills a basic cell in the table of estimates. The heading above that table quotes the same
// constant, so the legend and the cells change together.
constexpr char BasicMark[] = "*";
constexpr char NoPlanText[] = "Нет допустимого плана без запрещённых перевозок.";

std::string Number(int64_t number)
{
    return std::to_string(number);
}

// A value within a paragraph, never broken across two lines.
std::string Bound(const std::string& text)
{
    // Works on a copy, as table cells print the same text with plain spaces. The tilde is the mark
    // for an unbreakable space in the paragraphs here, so "a - b" becomes "a~-~b".
    std::string bound = text;
    for (char& c : bound)
        if (c == ' ') c = '~';
    return bound;
}

// For use inside a sentence: the tilde before the unit keeps it on the same line as the amount.
std::string Money(const Value& cost)
{
    return Bound(cost.Text()) + "~" + Unit;
}

// For a line of its own, pushed without AddParagraph, hence the plain spaces that Money avoids.
std::string CostLine(const Value& cost)
{
    return std::string(CostText) + " = " + cost.Text() + " " + Unit;
}

// A factor of a product: a negative number or a sum in parentheses.
std::string Factor(const Value& value)
{
    const std::string text = value.Text();
    // With M, only a positive multiple of M and nothing else stays bare: m = 2, c = 0 needs no
    // parentheses, while m = 1, c = -3 is a sum and m = -1, c = 0 is negative, so both get them.
    // Without M the sign of c decides: 5 stays bare, -5 becomes (-5).
    const bool plain = value.HasM() ? value.c == 0 && value.m > 0 : value.c >= 0;
    return plain ? text : "(" + text + ")";
}

// Keeps the order of the cycle, because neighbours in the text are neighbours on the path. A cycle
// from BasisTree::CycleOf therefore starts with its free cell, as in "+A1B2 -A2B2 +A2B1 -A1B1".
std::string CycleText(const Cycle& cycle)
{
    std::string text;
    for (const SignedCell& cell : cycle.cells) {
        if (!text.empty()) text += ' ';
        text += cell.sign > 0 ? '+' : '-';
        text += cell.cell.Name();
    }
    return text;
}

std::string Names(const std::vector<Cell>& cells)
{
    std::vector<std::string> names;
    for (const Cell cell : cells) names.push_back(cell.Name());
    return ListText(names);
}

// A fragment for the middle of a sentence, without a capital or a full stop; AddBalance and
// CheckLines both build their sentences around it. The amount is a need for a consumer and a stock
// for a supplier.
std::string DummyText(const Dummy& dummy)
{
    return dummy.kind == Dummy::Kind::Consumer
               ? "фиктивный потребитель " + dummy.Name() + ", потребность " + Number(dummy.amount)
               : "фиктивный поставщик " + dummy.Name() + ", запас " + Number(dummy.amount);
}

// The widths that every table of the report needs.
class Measure {
public:
    // Measured on the balanced problem, the layout has room for the dummy row or column and so
    // also suits the smaller table of the problem as given.
    explicit Measure(const Problem& balanced)
    {
        layout_.FitNames(balanced.rows(), balanced.columns());
        for (int i = 1; i <= balanced.rows(); ++i) {
            // Stocks stand in the right margin, which has a width of its own. Needs stand under
            // the costs in the bottom row, so they are measured below as ordinary numbers.
            layout_.FitStock(Number(balanced.stock(i)));
            for (int j = 1; j <= balanced.columns(); ++j) layout_.FitNumber(balanced.costs(i, j).Text());
        }
        for (int j = 1; j <= balanced.columns(); ++j) layout_.FitNumber(Number(balanced.need(j)));
        // The total is printed in the corner, which belongs to the column of stocks.
        layout_.FitStock(Number(balanced.TotalStock()));
    }

    void Fit(const Plan& plan)
    {
        for (int i = 1; i <= plan.amounts.rows(); ++i)
            for (int j = 1; j <= plan.amounts.columns(); ++j) layout_.FitNumber(Number(plan.amounts(i, j)));
    }

    void Fit(const Problem& balanced, const BasicTable& table)
    {
        Fit(table.plan);
        // In the table of estimates u takes the place of the stocks and v that of the needs, so
        // each is measured with the column it will stand in.
        for (const Value& u : table.u) layout_.FitStock(u.Text());
        for (const Value& v : table.v) layout_.FitNumber(v.Text());
        // Basic cells show a mark instead of an estimate, so only the free cells are measured.
        const Grid<char> basic = BasisGrid(balanced, table);
        for (int i = 1; i <= balanced.rows(); ++i)
            for (int j = 1; j <= balanced.columns(); ++j)
                if (!basic(i, j)) layout_.FitNumber(table.Delta(balanced, {i, j}).Text());
    }

    void Fit(const Problem& balanced, const PotentialsReport& potentials)
    {
        // The first table is measured apart, because `tables` holds only the tables reached after
        // each step. The second optimal plan, when there is one, is printed too and must fit as
        // well.
        Fit(balanced, potentials.run.first);
        for (const BasicTable& table : potentials.tables) Fit(balanced, table);
        if (potentials.other) Fit(*potentials.other);
    }

    // A Writer keeps this reference, so the Measure has to outlive it, and the Fit calls have to
    // come before the first table is written; otherwise tables of one report could differ in
    // width.
    const GridLayout& layout() const { return layout_; }

private:
    GridLayout layout_;
};

// Writes the tables of one balanced problem.
class Writer {
public:
    // `dummy` names the fictitious line of a balanced problem, which the
    // pictures shade.
    Writer(Lines& lines, const GridLayout& layout, const Problem& balanced, const std::optional<Dummy>& dummy = {})
        : lines_(lines), layout_(layout), balanced_(balanced), dummy_(dummy)
    {
        // The corner holds the common total; a problem as given may have none.
        margins_ = {StocksHeading, {}, NeedsHeading, {}, balanced.IsBalanced() ? Number(balanced.TotalStock()) : ""};
        // Margins are filled once from the problem this Writer was given: with a dummy line they
        // include its amount, without one they are the original stocks and needs.
        for (int i = 1; i <= balanced.rows(); ++i) margins_.rows.push_back(Number(balanced.stock(i)));
        for (int j = 1; j <= balanced.columns(); ++j) margins_.columns.push_back(Number(balanced.need(j)));
    }

    // For tables with stocks and needs at the margins. Estimates calls AddGrid itself, since its
    // margins hold potentials.
    void Table(const std::function<std::string(Cell)>& cell)
    {
        AddGrid(lines_, layout_, balanced_.rows(), balanced_.columns(), margins_, cell);
    }

    // An open problem gets this table twice: from AddProblem as it was given, with no dummy, and
    // then from the Writer of the balanced problem with the dummy line added.
    void Costs()
    {
        Table([this](Cell cell) { return balanced_.cost(cell).Text(); });
        Draw([this] { return ProblemPicture(balanced_, dummy_); });
    }

    // An empty cell shows a dash. A plan checked is drawn with the closed
    // path through its occupied cells that its first shift takes.
    void PlanTable(const Plan& plan, const std::vector<OccupiedShift>& shifts = {})
    {
        // Only an exact zero becomes a dash. A negative amount in a plan under check keeps its
        // number, so the reader can find the cell that Faults names.
        Table([&plan](Cell cell) { return plan(cell) == 0 ? std::string(EmptyCell) : Number(plan(cell)); });
        Draw([&] { return CheckedPlanPicture(balanced_, dummy_, plan, shifts); });
    }

    // A zero cell shows its 0, a free cell a dash.
    void BasicPlan(const BasicTable& table)
    {
        // The basis decides what is shown, not the amount: a basic cell with nothing in it prints
        // 0 and stays distinct from a free one. No picture is drawn here, because AddStep follows
        // with Estimates on the same table, which draws it.
        const Grid<char> basic = BasisGrid(balanced_, table);
        Table([&](Cell cell) {
            return basic(cell.row, cell.column) ? Number(table.plan(cell)) : std::string(EmptyCell);
        });
    }

    // The potentials at the margins, u on the right and v at the bottom, and
    // the estimate of every free cell; the picture with the cycle of the
    // `next` step, if one is taken from the table.
    void Estimates(const BasicTable& table, const Pivot* next)
    {
        lines_.push_back({std::string("Потенциалы и оценки свободных клеток (") + BasicMark + " — базисная клетка):"});
        // These margins replace the usual ones for this table only. The corner stays empty, as
        // potentials have no common total.
        GridMargins margins{"u", {}, "v", {}, ""};
        for (const Value& u : table.u) margins.rows.push_back(u.Text());
        for (const Value& v : table.v) margins.columns.push_back(v.Text());
        const Grid<char> basic = BasisGrid(balanced_, table);
        AddGrid(lines_, layout_, balanced_.rows(), balanced_.columns(), margins, [&](Cell cell) {
            return basic(cell.row, cell.column) ? std::string(BasicMark) : table.Delta(balanced_, cell).Text();
        });
        // A null `next` means that no step leaves this table, so there is no cycle to show.
        Draw([&] { return BasicTablePicture(balanced_, dummy_, table, next); });
    }

    Lines& lines() { return lines_; }
    const Problem& balanced() const { return balanced_; }

private:
    // The picture under the table just written, for a table small enough.
    template <typename Picture>
    void Draw(Picture picture)
    {
        // The picture comes as a callable, so it is built only after the size test passes; a large
        // table costs no drawing work.
        if (Drawn(balanced_)) AttachPicture(lines_, picture());
    }

    // The lines, the layout and the problem are held by reference and must outlive the Writer.
    Lines& lines_;
    const GridLayout& layout_;
    const Problem& balanced_;
    // A copy, unlike the members above: the constructor's default argument is a temporary, and a
    // reference to it would dangle once the constructor returns.
    std::optional<Dummy> dummy_;
    GridMargins margins_;
};

// The presence of a dummy decides between the two texts. The open one ends with a colon, so the
// table of balanced costs has to come next, as SolveLines arranges.
void AddBalance(Lines& lines, const SolveReport& report)
{
    const int64_t stock = report.problem.TotalStock(), need = report.problem.TotalNeed();
    if (!report.balanced.dummy) {
        AddParagraph(lines, "Задача закрытая: сумма запасов равна сумме потребностей (" + Number(stock) + ").");
        return;
    }
    const Dummy& dummy = *report.balanced.dummy;
    const bool consumer = dummy.kind == Dummy::Kind::Consumer;
    AddParagraph(lines, "Задача открытая: сумма запасов " + Number(stock) + (consumer ? " больше" : " меньше") +
                            " суммы потребностей " + Number(need) + ". Вводится " + DummyText(dummy) +
                            ", стоимости доставки " + (consumer ? "к нему" : "от него") + " равны~0:");
}

// What an allocation closes: "строка A1", "столбец B2" or both.
std::string Closed(Cell cell, int64_t stockLeft, int64_t needLeft)
{
    // Expects the remainders after the allocation has been subtracted. With 30 in stock and 20
    // needed, 10 and 0 are left and only the column closes; with 20 and 20 both close at once.
    // When neither is zero the result is empty and the caller's sentence simply ends.
    std::vector<std::string> closed;
    if (stockLeft == 0) closed.push_back("строка " + Supplier(cell.row));
    if (needLeft == 0) closed.push_back("столбец " + Consumer(cell.column));
    if (closed.empty()) return "";
    return ", закрывается " + (closed.size() > 1 ? closed[0] + " и " + closed[1] : closed[0]);
}

// The position in the vector is the number of the line, so closed lines keep their place and show
// a dash. Skipping them would shift the names of all later ones.
std::string PenaltyList(const std::vector<std::optional<Value>>& penalties, bool rows)
{
    std::vector<std::string> texts;
    for (size_t k = 0; k < penalties.size(); ++k)
        texts.push_back((rows ? Supplier(int(k + 1)) : Consumer(int(k + 1))) + "~" +
                        (penalties[k] ? Bound(penalties[k]->Text()) : std::string(EmptyCell)));
    return ListText(texts);
}

// Whether Vogel's round chose the cell's row rather than its column: the line
// of the largest penalty, and when both have it, the row unless the cell is
// not the row's cheapest open one (the column's cheapest was cheaper).
bool ChoseRow(const Problem& balanced, const Penalties& penalties, Cell cell)
{
    // The largest penalty is sought over rows and columns together. Closed lines have no penalty
    // and are passed over.
    std::optional<Value> largest;
    for (const auto* line : {&penalties.rows, &penalties.columns})
        for (const std::optional<Value>& penalty : *line)
            if (penalty && (!largest || *penalty > *largest)) largest = penalty;
    // Compares optionals: a closed row holds nothing and so cannot equal a largest penalty that
    // was found.
    const bool row = penalties.rows[std::size_t(cell.row - 1)] == largest;
    if (!row || penalties.columns[std::size_t(cell.column - 1)] != largest) return row;
    // Both lines tie here. A column with a penalty was open in this round, and had the row chosen,
    // it would have taken its cheapest open cell. If A1B2 costs 4 and was taken while A1B1 was
    // open at 2, the choice was made by column B2.
    for (int j = 1; j <= balanced.columns(); ++j)
        if (penalties.columns[std::size_t(j - 1)] && balanced.costs(cell.row, j) < balanced.cost(cell)) return false;
    return true;
}

// Returns the start of a sentence with a space at its end, to which AddAllocations adds the cell's
// name. The penalty is read without a test, so the cell must lie in a line that was open in this
// round.
std::string VogelChoice(const Problem& balanced, const Penalties& penalties, Cell cell)
{
    const bool row = ChoseRow(balanced, penalties, cell);
    const std::optional<Value>& penalty =
        row ? penalties.rows[std::size_t(cell.row - 1)] : penalties.columns[std::size_t(cell.column - 1)];
    return "Наибольший штраф " + Bound(penalty->Text()) + " — у " +
           (row ? "строки " + Supplier(cell.row) + ", в ней" : "столбца " + Consumer(cell.column) + ", в нём") +
           " самая дешёвая открытая клетка ";
}

void AddAllocations(Lines& lines, const Problem& balanced, const StartingPlan& start)
{
    // The stocks and needs are copied and run down again from their full amounts, in the order of
    // the allocations, to recover the remainders that each minimum was taken from.
    std::vector<int64_t> stock = balanced.stocks, need = balanced.needs;
    for (size_t k = 0; k < start.allocations.size(); ++k) {
        const Allocation& allocation = start.allocations[k];
        const Cell cell = allocation.cell;
        // References into the copies, so that the subtraction below carries over to later
        // allocations in the same row or column.
        int64_t& left = stock[std::size_t(cell.row - 1)];
        int64_t& wanted = need[std::size_t(cell.column - 1)];
        std::string text = Number(int64_t(k + 1)) + ". ";
        if (allocation.penalties) {
            AddParagraph(lines, text + "Штрафы строк: " + PenaltyList(allocation.penalties->rows, true) +
                                    "; столбцов: " + PenaltyList(allocation.penalties->columns, false) + ".");
            // Vogel's rounds take two paragraphs. The number has already gone out with the
            // penalties, so the second starts with the choice in its place; the other methods keep
            // the number before the cell.
            text = VogelChoice(balanced, *allocation.penalties, cell);
        }
        // Written before the subtraction, because the minimum is of what was there. From 60 and 40
        // the text gives 40; then 20 and 0 remain, and Closed names the column.
        text += cell.Name() + ":~min(" + Number(left) + ",~" + Number(wanted) + ")~=~" + Number(allocation.amount);
        left -= allocation.amount;
        wanted -= allocation.amount;
        AddParagraph(lines, text + Closed(cell, left, wanted) + ".");
    }
}

// The north-west corner is what remains after the switch, here and in StartRule. A method added
// without a case in both would be described as north-west.
const char* StartHeading(StartMethod method)
{
    switch (method) {
    case StartMethod::LeastCost:
        return "Начальный план методом минимального элемента";
    case StartMethod::Vogel:
        return "Начальный план методом Фогеля";
    case StartMethod::NorthWest:
        break;
    }
    return "Начальный план методом северо-западного угла";
}

// Goes with StartHeading, method by method. The rule for Vogel also explains the dash that
// PenaltyList prints for a closed line.
const char* StartRule(StartMethod method)
{
    switch (method) {
    case StartMethod::LeastCost:
        return "Каждый раз самая дешёвая клетка открытых строк и столбцов (при равенстве — первая по строкам) "
               "получает min(остаток запаса, остаток потребности).";
    case StartMethod::Vogel:
        return "Штраф открытой строки или столбца — разность двух наименьших открытых стоимостей в нём (одна "
               "стоимость, если открыта одна клетка). Строка или столбец с наибольшим штрафом получает в самой "
               "дешёвой открытой клетке min(остаток запаса, остаток потребности); «–» — закрытая строка или "
               "столбец.";
    case StartMethod::NorthWest:
        break;
    }
    return "Начиная с клетки A1B1, каждая клетка получает min(остаток запаса, остаток потребности); затем вправо, "
           "если закрылся столбец, вниз, если закрылась строка.";
}

void AddStart(Writer& out, const StartingPlan& start)
{
    Lines& lines = out.lines();
    AddHeading(lines, StartHeading(start.method));
    AddParagraph(lines, StartRule(start.method));
    AddAllocations(lines, out.balanced(), start);
    out.PlanTable(start.plan);
    // The plan covers the dummy line too, so its cost has to be taken with the balanced problem.
    lines.push_back({CostLine(start.plan.Cost(out.balanced()))});
}

void AddFirstTable(Writer& out, const BasicTable& table, const Pivot* next)
{
    Lines& lines = out.lines();
    const std::vector<Cell> zero = table.ZeroCells();
    const Problem& balanced = out.balanced();
    // A basis of m rows and n columns has m + n - 1 cells. For 3 by 4 that is 6; with 2 of them at
    // zero, 4 are occupied and the plan is degenerate.
    const int64_t needed = int64_t(balanced.rows() + balanced.columns() - 1);
    if (!zero.empty())
        AddParagraph(lines, "План вырожденный: занятых клеток " + Number(needed - int64_t(zero.size())) + ", меньше " +
                                Number(balanced.rows()) + "~+~" + Number(balanced.columns()) + "~-~1~=~" +
                                Number(needed) + ". Базис дополнен клетками с нулевой поставкой (" + Names(zero) +
                                "): каждый раз самой дешёвой свободной клеткой, которая соединяет две части "
                                "базиса, не замыкая цикла.");
    std::vector<std::string> cells;
    // Cells that hold nothing are marked (0), and the legend for the mark is added below only when
    // there are such cells.
    for (const Cell cell : table.basis) cells.push_back(cell.Name() + (table.IsZero(cell) ? "~(0)" : ""));
    AddParagraph(lines, "Базисные клетки: " + ListText(cells) + (zero.empty() ? "." : "; (0) — нулевая поставка."));
    out.Estimates(table, next);
}

// Comes before the first table, for a plan whose occupied cells close a path: the conditions ui +
// vj = cij along such a path are not independent, so potentials in general cannot meet them all.
void AddShifts(Lines& lines, const std::vector<OccupiedShift>& shifts)
{
    AddParagraph(lines, "Занятые клетки образуют цикл, поэтому план не опорный и потенциалов у него нет. Сначала он "
                        "делается опорным: по циклу занятых клеток сдвигается θ единиц в ту сторону, где стоимость "
                        "доставки не растёт, пока одна из клеток со знаком «-» не освободится.");
    for (size_t k = 0; k < shifts.size(); ++k) {
        const OccupiedShift& shift = shifts[k];
        AddParagraph(lines, "Сдвиг " + Number(int64_t(k + 1)) + ": цикл " + CycleText(shift.cycle) + ", оценка " +
                                Bound(shift.gain.Text()) + ", θ~=~" + Number(shift.theta) + "; освобождается " +
                                shift.emptied.Name() + "; стоимость " + Money(shift.cost));
    }
}

// A step from `before`; `next` is the step after it, whose cycle the new
// table's picture shows.
void AddStep(Writer& out, const Pivot& pivot, const BasicTable& before, const BasicTable& after, size_t number,
             const Pivot* next)
{
    Lines& lines = out.lines();
    const std::string entering = pivot.Entering().Name(), leaving = pivot.leaving.Name();
    const std::string delta = Bound(pivot.delta.Text());
    const std::string head = "Шаг " + Number(int64_t(number)) + ". ";
    // An empty line sets the steps apart.
    lines.push_back({""});
    // Both paragraphs of the step draw on the same words, so the cells, the estimate and the
    // amount agree between them.
    const PivotWords words{entering, leaving, delta, CycleText(pivot.cycle), Number(pivot.theta)};
    AddEnteringParagraph(lines, head, words, pivot.byBland);
    AddCycleParagraph(lines, words);
    out.BasicPlan(after);
    // A step with θ = 0 changes the basis but moves nothing, so a subtraction would only take away
    // zero. Otherwise the negative estimate is turned positive for the formula: from 200 with an
    // estimate of -3 and θ = 10 it reads 200 - 3·10 = 170.
    if (pivot.theta == 0)
        lines.push_back({CostLine(after.cost) + " (не изменилась)"});
    else
        lines.push_back({std::string(CostText) + " = " + before.cost.Text() + " - " + Factor(-pivot.delta) + "·" +
                         Number(pivot.theta) + " = " + after.cost.Text() + " " + Unit});
    out.Estimates(after, next);
}

// Tells three outcomes apart: a unique plan, other plans of equal cost without an example in
// `other`, and an example, which is then shown as a table.
void AddUniqueness(Writer& out, const PotentialsReport& potentials)
{
    if (potentials.run.unique) {
        AddParagraph(out.lines(), "Другого плана той же стоимости нет: оптимальный план единственный.");
        return;
    }
    const std::string cost = Money(potentials.run.last.cost);
    if (!potentials.other) {
        AddParagraph(out.lines(), "Оптимальный план не единственный: есть и другие планы стоимостью " + cost + ".");
        return;
    }
    AddParagraph(out.lines(), "Оптимальный план не единственный (у свободных клеток есть оценки~0): те же " + cost +
                                  " стоит, например, такой опорный план:");
    out.PlanTable(*potentials.other);
}

// The negative estimates of the first table, which the steps remove.
void AddNegative(Writer& out, const BasicTable& table)
{
    // Basic cells need no test: their potentials add up to their cost, so their estimate is 0 and
    // never negative. Call this only when a step follows, as AddPotentials does, since the
    // sentence declares the plan not optimal even for an empty list.
    const Problem& balanced = out.balanced();
    std::vector<std::string> cells;
    for (int i = 1; i <= balanced.rows(); ++i)
        for (int j = 1; j <= balanced.columns(); ++j)
            if (const Value delta = table.Delta(balanced, {i, j}); delta < Value(0))
                cells.push_back(Cell{i, j}.Name() + "~(" + Bound(delta.Text()) + ")");
    AddParagraph(out.lines(), (cells.size() > 1 ? "Отрицательные оценки: " : "Отрицательная оценка: ") +
                                  ListText(cells) +
                                  " — план не оптимален. Каждый шаг вводит в базис свободную клетку с наименьшей "
                                  "оценкой и выводит из него клетку со знаком «-» на её цикле, поставка в которой "
                                  "наименьшая~(θ).");
}

void AddPotentials(Writer& out, const PotentialsReport& potentials)
{
    Lines& lines = out.lines();
    const PotentialsRun& run = potentials.run;
    AddHeading(lines, "Метод потенциалов");
    AddParagraph(lines, "Потенциалы поставщиков ui и потребителей vj находятся из условий u1~=~0 и ui~+~vj~=~cij "
                        "для каждой базисной клетки. Оценка свободной клетки Δij~=~cij~-~(ui~+~vj) — на сколько "
                        "изменится стоимость доставки, если ввести в эту клетку единицу груза по её циклу. План "
                        "оптимален, когда ни одна оценка не отрицательна.");
    if (!run.shifts.empty()) AddShifts(lines, run.shifts);
    // Gives the step that leaves table k, or null after the last one. Table 0 is run.first and
    // table k + 1 is potentials.tables[k], so with two steps the tables get steps 0, 1 and null.
    // The pointers lead into the report and are not owned.
    const auto next = [&run](size_t k) { return k < run.pivots.size() ? &run.pivots[k] : nullptr; };
    AddFirstTable(out, run.first, next(0));
    if (!run.pivots.empty()) AddNegative(out, run.first);
    // Trails one table behind, so each step can show the cost it started from. `tables` needs an
    // entry for each pivot.
    const BasicTable* before = &run.first;
    for (size_t k = 0; k < run.pivots.size(); ++k) {
        AddStep(out, run.pivots[k], *before, potentials.tables[k], k + 1, next(k + 1));
        before = &potentials.tables[k];
    }
    AddParagraph(lines, "Все оценки неотрицательны (Δij~≥~0): план оптимален, его стоимость " + Money(run.last.cost));
}

void AddOptimum(Writer& out, const PotentialsReport& potentials, const std::optional<BestPlan>& optimum)
{
    Lines& lines = out.lines();
    const PotentialsRun& run = potentials.run;
    // Without an optimum the final plan uses a closed route, so uniqueness and an optimal plan are
    // not discussed at all.
    if (!optimum) {
        AddHeading(lines, "Вывод");
        AddParagraph(lines, std::string(NoPlanText) +
                                " Оптимальный план метода потенциалов перевозит груз по закрытому маршруту "
                                "(стоимость с M), а без таких маршрутов запасы не распределить.");
        return;
    }
    AddUniqueness(out, potentials);
    AddHeading(lines, "Оптимальный план");
    out.PlanTable(run.last.plan);
    lines.push_back({CostLine(run.last.cost)});
    // A cross-check of two independent methods: LEMON's integer cost is wrapped as a Value to
    // compare with the cost from the potentials, and a mismatch is printed in the report rather
    // than hidden.
    AddParagraph(lines, "Наименьшая стоимость по LEMON (сетевой симплекс-метод): " + Money(Value(optimum->cost)) +
                            (Value(optimum->cost) == run.last.cost ? "~—~та~же." : "~—~не~совпадает!"));
}

void AddProblem(Lines& lines, const GridLayout& layout, const Problem& problem)
{
    AddHeading(lines, "Условие задачи");
    // This Writer gets no dummy, and its margins come from the problem as given, so the corner is
    // empty when the totals differ.
    Writer(lines, layout, problem).Costs();
}

}  // namespace

std::vector<ReportLine> SolveLines(const SolveReport& report)
{
    const Problem& balanced = report.balanced.problem;
    // Measuring must be complete before AddProblem writes the first table, even though that table
    // needs only the costs.
    Measure measure(balanced);
    measure.Fit(report.start.plan);
    measure.Fit(balanced, report.potentials);
    Lines lines;
    AddProblem(lines, measure.layout(), report.problem);
    AddBalance(lines, report);
    Writer out(lines, measure.layout(), balanced, report.balanced.dummy);
    // Completes the sentence that AddBalance ended with a colon. A balanced problem would only
    // repeat the table above.
    if (report.balanced.dummy) out.Costs();
    AddStart(out, report.start);
    AddPotentials(out, report.potentials);
    AddOptimum(out, report.potentials, report.optimum);
    return lines;
}

std::vector<ReportLine> ProblemLines(const Problem& problem)
{
    Lines lines;
    // The temporary Measure lives until the end of this statement, long enough for the Writer
    // inside AddProblem that refers to its layout.
    AddProblem(lines, Measure(problem).layout(), problem);
    return lines;
}

// The lines whose sums differ from their stock or need, and the negative
// amounts: " Не сходятся: A1 — 50 вместо 60. Отрицательные поставки: A2B1 (-10)."
std::string Faults(const Problem& balanced, const Plan& plan)
{
    std::vector<std::string> sums, negative;
    // Row and column sums are gathered in one pass. Negative amounts are listed and also added in,
    // so a plan may have the right sums and still be at fault.
    std::vector<int64_t> rows(std::size_t(balanced.rows()), 0), columns(std::size_t(balanced.columns()), 0);
    for (int i = 1; i <= balanced.rows(); ++i)
        for (int j = 1; j <= balanced.columns(); ++j) {
            const int64_t amount = plan.amounts(i, j);
            rows[std::size_t(i - 1)] += amount;
            columns[std::size_t(j - 1)] += amount;
            if (amount < 0) negative.push_back(Cell{i, j}.Name() + "~(" + Number(amount) + ")");
        }
    // Called for the rows first and then the columns, which sets the order of the list.
    const auto differs = [&sums](const std::string& name, int64_t sum, int64_t wanted) {
        if (sum != wanted) sums.push_back(name + "~—~" + Number(sum) + "~вместо~" + Number(wanted));
    };
    for (int i = 1; i <= balanced.rows(); ++i) differs(Supplier(i), rows[std::size_t(i - 1)], balanced.stock(i));
    for (int j = 1; j <= balanced.columns(); ++j) differs(Consumer(j), columns[std::size_t(j - 1)], balanced.need(j));
    std::string text;
    // Each part begins with a space because it is joined to a finished sentence. Both may appear,
    // and a plan without faults gives an empty text.
    if (!sums.empty()) text += " Не сходятся суммы: " + ListText(sums) + ".";
    if (!negative.empty())
        text += (negative.size() > 1 ? " Отрицательные поставки: " : " Отрицательная поставка: ") + ListText(negative) +
                ".";
    return text;
}

std::vector<ReportLine> CheckLines(const PlanCheckReport& check)
{
    const Problem& balanced = check.balanced.problem;
    Measure measure(balanced);
    measure.Fit(check.plan);
    // The potentials are optional here, and their tables are measured only if there are any to
    // print.
    if (check.potentials) measure.Fit(balanced, *check.potentials);
    Lines lines;
    AddProblem(lines, measure.layout(), check.problem);
    Writer out(lines, measure.layout(), balanced, check.balanced.dummy);
    if (check.balanced.dummy) {
        const Dummy& dummy = *check.balanced.dummy;
        AddParagraph(lines, "Задача открытая: вводится " + DummyText(dummy) + "; план проверяется вместе с его " +
                                (dummy.kind == Dummy::Kind::Consumer ? "столбцом:" : "строкой:"));
        out.Costs();
    }
    AddHeading(lines, "Проверка плана");
    // If the occupied cells close a path, the shifts go along so that the picture can show it;
    // otherwise an empty list leaves the plan plain.
    out.PlanTable(check.plan, check.potentials ? check.potentials->run.shifts : std::vector<OccupiedShift>{});
    lines.push_back({CostLine(check.cost)});
    // An infeasible plan ends the report with its faults. The code below reads the potentials
    // without a test, so a feasible plan must come with them.
    if (!check.feasible) {
        AddParagraph(lines, "План недопустимый: суммы поставок по строкам и столбцам должны равняться запасам и "
                            "потребностям, а поставки не могут быть отрицательны." +
                                Faults(balanced, check.plan));
        return lines;
    }
    AddParagraph(lines, "План допустимый: каждый поставщик вывозит весь свой запас, каждый потребитель получает всю "
                        "свою потребность, отрицательных поставок нет.");
    AddPotentials(out, *check.potentials);
    AddOptimum(out, *check.potentials, check.optimum);
    // Without an optimum AddOptimum has already said that no plan avoids the closed routes, and
    // there is no least cost to judge this plan by.
    if (check.optimum)
        AddParagraph(lines, check.Optimal() ? "Проверяемый план оптимален."
                                            : "Проверяемый план не оптимален: он стоит " + Money(check.cost) +
                                                  ", а наименьшая стоимость " + Money(Value(check.optimum->cost)));
    return lines;
}
