/*
 * Turns a finished calculation into text: a report read line by line, the same lines worded for
 * reading aloud, and a copy of the result as tab-separated text or HTML. A ReportText keeps the
 * lines before and after the shifts in head_ and tail_, but makes each shift's line on demand from
 * the shared calculation. A line index therefore runs through head_, then the shifts, then tail_,
 * and every accessor splits it in that order. The column widths are measured in the constructor
 * before any line is written, because the stored header and the later shift rows must agree. The
 * copies share their own list of parts and need no ReportText.
 */
#include "report_text.h"

#include "calculation_report.h"
#include "conversions.h"
#include "plan_check_text.h"
#include "potentials_text.h"
#include "report_layout.h"
#include "solver.h"
#include "table_pictures.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace layout;

const char NoCalculationText[] = "Расчёта ещё не было: нажмите «Расчитать», и здесь появится ход решения.";

namespace {

// The columns of the shifts.
constexpr char NumberHeading[] = "№";
constexpr char PassHeading[] = "Проход";
constexpr char CellHeading[] = "Клетка";
constexpr char CycleHeading[] = "Цикл";
constexpr char GainHeading[] = "Оценка";
constexpr char ThetaHeading[] = "θ";
constexpr char CostAfterHeading[] = "Стоимость после";
// The same columns named in a shift read aloud.
constexpr char NumberSpoken[] = "сдвиг";
constexpr char PassSpoken[] = "проход";
constexpr char CellSpoken[] = "клетка";
constexpr char CycleSpoken[] = "цикл";
constexpr char GainSpoken[] = "оценка";
constexpr char CostAfterSpoken[] = "стоимость после";

// One layout serves every table of the report, so each table's numbers have to be measured here
// before the first is written. The optimal plan is measured whatever the verdict says.
TableLayout MeasureTables(const CalculationReport& report)
{
    TableLayout layout = ProblemLayout(report.problem, report.total);
    // Pointers let the loop visit the three arrays without copying them.
    for (const Table* table :
         {&report.record.NorthWestPlan.Amount, &report.record.FinalPlan.Amount, &report.verdict.optimalPlan})
        layout.Fit(*table);
    FitPotentials(layout, report.balanced, report.potentials);
    return layout;
}

// The method's limits as the report's prose names them.
const std::string CostLimit = IntToStr(EnteringCostLimit);
const std::string ThetaLimit = IntToStr(ThetaCap);

// Starts from the widths of the headings and widens them for the values. The cell column has no
// width here: a name such as "A1B3" is shorter than its heading, and ShiftRow pads to that
// heading.
ReportText::ShiftColumns MeasureShifts(const ShiftList& shifts)
{
    ReportText::ShiftColumns columns{Chars(NumberHeading), Chars(PassHeading),  Chars(CycleHeading),
                                     Chars(GainHeading),   Chars(ThetaHeading), Chars(CostAfterHeading)};
    // Without shifts the headings' widths stand, and back() below would have no element to return.
    if (shifts.empty()) return columns;
    // Shifts are numbered from 1, so their count is the largest number shown.
    Widen(columns.number, int64_t(shifts.size()));
    // The last pass stands for all, which relies on the shifts being listed in the order of their
    // passes.
    Widen(columns.pass, shifts.back().Pass);
    // Estimates, θ, costs and path lengths can rise and fall from shift to shift, so each one is
    // measured. A path of 4 cells needs 6 * 4 - 1 = 23 characters.
    for (size_t k = 0; k < shifts.size(); ++k) {
        const ShiftRecord& shift = shifts[k];
        Widen(columns.gain, shift.Gain);
        Widen(columns.theta, shift.Theta);
        Widen(columns.cost, shift.CostAfter);
        // Every cell of a path takes 5 characters ("+A1B3") and a blank between two.
        columns.cycle = std::max(columns.cycle, size_t(6 * shift.Path.Length() - 1));
    }
    return columns;
}

// Lays out the header as well as the shifts, which keeps them aligned. Names and cycles go to the
// left, numbers to the right. A new column needs a width in MeasureShifts and a text in both
// callers.
std::string ShiftRow(const ReportText::ShiftColumns& columns, const std::string& number, const std::string& pass,
                     const std::string& cell, const std::string& cycle, const std::string& gain,
                     const std::string& theta, const std::string& cost)
{
    return AlignRight(number, columns.number) + Gap + AlignRight(pass, columns.pass) + Gap +
           AlignLeft(cell, Chars(CellHeading)) + Gap + AlignLeft(cycle, columns.cycle) + Gap +
           AlignRight(gain, columns.gain) + Gap + AlignRight(theta, columns.theta) + Gap +
           AlignRight(cost, columns.cost);
}

void AddShiftsIntro(Lines& lines, const ReportText::ShiftColumns& columns, const SolutionRecord& record)
{
    AddHeading(lines, "Сдвиги по циклам пересчёта");
    // AddText does not wrap, so these lines are broken by hand and must be kept short when they
    // are reworded.
    AddText(lines, {
                       "Каждый проход берёт свободную клетку с наименьшей стоимостью (меньше " + CostLimit + "),",
                       "ещё не проверенную после последнего сдвига, и ищет через неё цикл по занятым",
                       "клеткам с наименьшей оценкой. Оценка — изменение стоимости доставки при сдвиге",
                       "одной единицы по циклу. При отрицательной оценке по циклу сдвигается θ единиц:",
                       "наименьшая поставка в клетках со знаком «-», но не больше " + ThetaLimit + ".",
                   });
    lines.push_back({""});
    // The line added here is the last of head_, and the shift rows follow it directly, so nothing
    // may be added after the header. When there are no shifts, a sentence takes the header's
    // place: one for no passes at all, another for passes that found no cycle to use.
    if (record.Passes == 0)
        lines.push_back(
            {"Свободных клеток стоимостью меньше " + CostLimit + " нет: проходов не было, план не изменился."});
    else if (record.Shifts.empty())
        lines.push_back({"Ни один проход не нашёл цикла с отрицательной оценкой: план не изменился."});
    else
        lines.push_back({ShiftRow(columns, NumberHeading, PassHeading, CellHeading, CycleHeading, GainHeading,
                                  ThetaHeading, CostAfterHeading)});
}

void AddPasses(Lines& lines, const SolutionRecord& record)
{
    // Sets the counts apart from the last shift row, or from the sentence that replaces the rows.
    lines.push_back({""});
    lines.push_back({"Проходов: " + IntToStr(record.Passes) +
                     ", из них со сдвигом: " + IntToStr(int64_t(record.Shifts.size())) + "."});
    lines.push_back({"Проходов без сдвига (цикла с отрицательной оценкой не нашлось): " +
                     IntToStr(record.PassesWithoutShift()) + "."});
}

// Each reason as a dash and its lines, worded for a student.
void AddReasons(Lines& lines, const Verdict& verdict)
{
    // The three tests are independent, so several reasons can appear one after the other.
    if (verdict.occupiedCycle)
        AddText(lines, {
                           "– занятые клетки сами образуют цикл с отрицательной оценкой, а метод строит",
                           "  циклы только от свободной клетки и такой цикл не проверяет; он остаётся,",
                           "  когда сдвиг ограничен " + ThetaLimit + " единицами и ни одна клетка не освобождается.",
                       });
    if (verdict.degeneratePlan)
        AddText(lines, {
                           "– план вырожденный: занятые клетки связывают не всех поставщиков и",
                           "  потребителей, и ни из одной свободной клетки стоимостью меньше " + CostLimit + " нет",
                           "  цикла по занятым клеткам с отрицательной оценкой, хотя более дешёвый план",
                           "  существует.",
                       });
    if (verdict.dearCell)
        AddText(lines, {
                           "– до наименьшей стоимости можно дойти только через клетку стоимостью " + CostLimit,
                           "  или больше, а такие клетки метод в план не вводит.",
                       });
}

// The lines under "Вывод"; an optimal plan among them when `withPlan`.
void AddVerdict(Lines& lines, const TableLayout& layout, const TableMargins& margins, const CalculationReport& report,
                bool withPlan)
{
    const Verdict& verdict = report.verdict;
    // An optimal plan needs no comparison, so the optimal cost, the optimal plan and the reasons
    // are used only past this point.
    if (verdict.optimal) {
        lines.push_back({"План оптимален: дешевле доставить нельзя."});
        return;
    }
    lines.push_back(
        {"План не оптимален: наименьшая стоимость доставки = " + IntToStr(verdict.optimalCost) + " " + Unit});
    if (withPlan) {
        lines.push_back({"Например, при таком плане:"});
        AddTable(lines, layout, margins, verdict.optimalPlan, true);
        // Has to follow the table at once, since the picture goes to the last line.
        AttachPicture(lines, PlanPicture(report.problem, verdict.optimalPlan));
    }
    // With a final cost of 1400 and a least cost of 1380 the line speaks of 20. Its colon leads
    // into the reasons, so AddReasons comes next.
    lines.push_back({"Метод остановился на " + IntToStr(report.record.FinalCost - verdict.optimalCost) + " " + Unit +
                     " выше, потому что:"});
    AddReasons(lines, verdict);
}

}  // namespace

// Rows 1..3 and columns 1..4 give 4 characters, 5 with a sign; MeasureShifts relies on that
// length.
std::string CellName(int row, int column)
{
    return Supplier(row) + Consumer(column);
}

std::string SignedCellName(const CycleCell& cell)
{
    // Any sign that is not positive is written as a minus.
    std::string name = cell.sign > 0 ? "+" : "-";
    name += CellName(cell.row, cell.column);
    return name;
}

// Goes through CycleCell so that both kinds of cycle are written alike.
std::string SignedCellName(const SignedCell& cell)
{
    return SignedCellName(CycleCell{cell.cell.row, cell.cell.column, cell.sign});
}

ReportText::ReportText(std::shared_ptr<const CalculationReport> report) : report_(std::move(report))
{
    // The parameter has been moved from by now, so the calculation is reached through report_. It
    // is dereferenced without a test and must not be null.
    const CalculationReport& r = *report_;
    const TableLayout layout = MeasureTables(r);
    const TableMargins margins = ProblemMargins(r.problem, r.total);
    // Must be set before AddShiftsIntro writes the header and before ShiftLine is first called.
    columns_ = MeasureShifts(r.record.Shifts);

    AddHeading(head_, "Условие задачи");
    AddTable(head_, layout, margins, r.problem.Cost, false);
    AttachPicture(head_, ProblemPicture(r.problem));
    AddHeading(head_, "План северо-западного угла");
    AddTable(head_, layout, margins, r.record.NorthWestPlan.Amount, true);
    AttachPicture(head_, PlanPicture(r.problem, r.record.NorthWestPlan.Amount));
    head_.push_back({CostLine(r.record.NorthWestCost)});
    AddShiftsIntro(head_, columns_, r.record);

    // From here on lines go to tail_, because their indices come after those of the shifts.
    AddPasses(tail_, r.record);
    AddHeading(tail_, "Итоговый план");
    AddTable(tail_, layout, margins, r.record.FinalPlan.Amount, true);
    AttachPicture(tail_, PlanPicture(r.problem, r.record.FinalPlan.Amount));
    tail_.push_back({CostLine(r.record.FinalCost)});
    AddHeading(tail_, "Вывод");
    AddVerdict(tail_, layout, margins, r, true);
    AddPotentials(tail_, layout, margins, r.balanced, r.potentials);

    width_ = std::max(LongestLine(head_), LongestLine(tail_));
    // The shift rows are not stored, so LongestLine does not see them. Padding gives them one
    // common width, and the first row stands for all.
    if (!r.record.Shifts.empty()) width_ = std::max(width_, Chars(ShiftLine(0)));
}

// Leaves report_ null and tail_ empty: the whole text is in head_, and the index arithmetic works
// with 0 shifts.
ReportText::ReportText(const PlanCheck& check)
{
    AddPlanCheck(head_, check);
    width_ = LongestLine(head_);
}

// Takes finished lines as they are; as with a plan check, there is no calculation behind them.
ReportText::ReportText(std::vector<ReportLine> lines) : head_(std::move(lines))
{
    width_ = LongestLine(head_);
}

size_t ReportText::ShiftCount() const
{
    // The test for null lets the accessors treat reports with and without a calculation alike.
    return report_ ? report_->record.Shifts.size() : 0;
}

size_t ReportText::LineCount() const
{
    return head_.size() + ShiftCount() + tail_.size();
}

std::string ReportText::Line(size_t index) const
{
    if (index < head_.size()) return head_[index].text;
    index -= head_.size();
    const size_t shifts = ShiftCount();
    if (index < shifts) return ShiftLine(index);
    return tail_.at(index - shifts).text;
}

bool ReportText::IsHeading(size_t index) const
{
    const ReportLine* line = Stored(index);
    // A shift's line has no stored entry and so is not a heading.
    return line && line->heading;
}

// Null means a shift's line, not a bad index: past the end at() throws. The pointer leads into
// head_ or tail_ and is good only while this report exists and they stay unchanged.
const ReportLine* ReportText::Stored(size_t index) const
{
    if (index < head_.size()) return &head_[index];
    const size_t shifts = ShiftCount();
    if (index < head_.size() + shifts) return nullptr;
    return &tail_.at(index - head_.size() - shifts);
}

// Shares ownership, so a caller may keep the picture after the report is gone. Null for a line
// without one, including each shift's line.
std::shared_ptr<const TablePicture> ReportText::Picture(size_t index) const
{
    const ReportLine* line = Stored(index);
    return line ? line->picture : nullptr;
}

// Gives the indices in ascending order, in the same numbering as Line. The shifts carry no
// pictures, but their count still moves the lines of tail_ along.
std::vector<size_t> ReportText::PictureLines() const
{
    std::vector<size_t> indices;
    for (size_t k = 0; k < head_.size(); ++k)
        if (head_[k].picture) indices.push_back(k);
    const size_t tailStart = head_.size() + ShiftCount();
    for (size_t k = 0; k < tail_.size(); ++k)
        if (tail_[k].picture) indices.push_back(tailStart + k);
    return indices;
}

std::string ReportText::SpokenLine(size_t index) const
{
    // Only the shifts are reworded, because columns mean nothing to a listener; other lines are
    // read as they stand. An index past the end also goes to Line, which throws.
    if (index < head_.size() || index >= head_.size() + ShiftCount()) return Line(index);
    const size_t shift = index - head_.size();
    const ShiftRecord& s = report_->record.Shifts[shift];
    const auto named = [](const char* name, const std::string& value) { return std::string(name) + ' ' + value; };
    // Reads like "сдвиг 1, проход 2, клетка A1B3, …": each value follows its name, in the order of
    // the columns.
    return named(NumberSpoken, IntToStr(int64_t(shift + 1))) + ", " + named(PassSpoken, IntToStr(s.Pass)) + ", " +
           named(CellSpoken, CellName(s.Path.Row(), s.Path.Column())) + ", " + named(CycleSpoken, CycleText(s.Path)) +
           ", " + named(GainSpoken, IntToStr(s.Gain)) + ", " + named(ThetaHeading, IntToStr(s.Theta)) + ", " +
           named(CostAfterSpoken, IntToStr(s.CostAfter));
}

// Counts shifts from 0 but shows them from 1. The index is not checked here, so callers make sure
// it is below ShiftCount().
std::string ReportText::ShiftLine(size_t shift) const
{
    const ShiftRecord& s = report_->record.Shifts[shift];
    return ShiftRow(columns_, IntToStr(int64_t(shift + 1)), IntToStr(s.Pass), CellName(s.Path.Row(), s.Path.Column()),
                    CycleText(s.Path), IntToStr(s.Gain), IntToStr(s.Theta), IntToStr(s.CostAfter));
}

std::vector<ReportLine> VerdictLines(const CalculationReport& report)
{
    Lines lines;
    // Without the plan no table is written, so the layout and the margins only satisfy the
    // signature.
    AddVerdict(lines, MeasureTables(report), ProblemMargins(report.problem, report.total), report, false);
    return lines;
}

std::string VerdictTip(const CalculationReport& report)
{
    const std::string how = "Ход решения — F2";
    if (report.verdict.optimal) return "План оптимален. " + how;
    // Unit already ends in a full stop, so a blank is enough before the hint.
    return "План не оптимален: наименьшая стоимость — " + IntToStr(report.verdict.optimalCost) + " " + Unit + " " + how;
}

namespace {

using Fields = std::vector<std::string>;

// A part of the copy of the result: a table, headed by its first row and its
// first column, or one line of fields.
struct CopyPart {
    std::vector<Fields> rows;
    // When false, ResultHtml reads just the first row, so such a part must hold exactly one.
    bool table = true;
};

Fields ConsumersRow(const char* corner)
{
    return {corner, Consumer(1), Consumer(2), Consumer(3), Consumer(4)};
}

// A plan shows an empty cell as an empty field, as the form does.
Fields SupplierRow(const Table& table, int i, bool plan)
{
    Fields row{Supplier(i)};
    // An empty shipment still gets its field; leaving it out would move the later columns to the
    // left.
    for (int j = 1; j <= 4; ++j) row.push_back(plan && table[i][j] == 0 ? "" : IntToStr(table[i][j]));
    return row;
}

CopyPart PlanPart(const char* corner, const Table& plan)
{
    // The inner braces make a list of one row, the header; `table` keeps its default.
    CopyPart part{{ConsumersRow(corner)}};
    for (int i = 1; i <= 3; ++i) part.rows.push_back(SupplierRow(plan, i, true));
    return part;
}

CopyPart CostPart(const char* text, int64_t cost)
{
    return {{{text, IntToStr(cost), Unit}}, false};
}

// The costs with the stocks and needs, the shipments and their cost; for a
// plan that is not optimal also an optimal plan and the least cost.
std::vector<CopyPart> ResultParts(const CalculationReport& report)
{
    const SeedProblem& p = report.problem;
    CopyPart problem{{ConsumersRow("Стоимости")}};
    // The header gets a sixth field for the stocks. Each supplier's row adds its stock and the
    // last row the total, so all five rows have equal length.
    problem.rows.front().push_back(StocksHeading);
    for (int i = 1; i <= 3; ++i) {
        problem.rows.push_back(SupplierRow(p.Cost, i, false));
        problem.rows.back().push_back(IntToStr(p.Supply[i]));
    }
    Fields needs{NeedsHeading};
    for (int j = 1; j <= 4; ++j) needs.push_back(IntToStr(p.Demand[j]));
    needs.push_back(IntToStr(report.total));
    problem.rows.push_back(needs);

    std::vector<CopyPart> parts{problem, PlanPart("Поставки", report.record.FinalPlan.Amount),
                                CostPart(CostText, report.record.FinalCost)};
    // A final plan that is already optimal would only be repeated, so these two parts are left out
    // for it.
    if (!report.verdict.optimal) {
        parts.push_back(PlanPart("Оптимальный план", report.verdict.optimalPlan));
        parts.push_back(CostPart("Наименьшая стоимость доставки", report.verdict.optimalCost));
    }
    return parts;
}

std::string Joined(const Fields& fields, char separator)
{
    // Needs at least one field, since front() of an empty list is undefined.
    std::string text = fields.front();
    for (size_t k = 1; k < fields.size(); ++k) text += separator + fields[k];
    return text;
}

}  // namespace

std::string ResultTable(const CalculationReport& report)
{
    std::string text;
    for (const CopyPart& part : ResultParts(report)) {
        // Each row already ends its own line, so one more line break leaves an empty line between
        // two parts.
        if (!text.empty()) text += '\n';
        for (const Fields& row : part.rows) text += Joined(row, '\t') + '\n';
    }
    return text;
}

// Every field is a number or one of the report's own words: nothing to escape.
std::string ResultHtml(const CalculationReport& report)
{
    // The declared charset makes the Cyrillic words readable for a program that would otherwise
    // assume another encoding.
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n";
    for (const CopyPart& part : ResultParts(report)) {
        if (!part.table) {
            html += "<p>" + Joined(part.rows.front(), ' ') + "</p>\n";
            continue;
        }
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
        for (size_t r = 0; r < part.rows.size(); ++r) {
            html += "<tr>";
            // The first row and the first column become header cells. The problem's 5 rows of 6
            // fields thus give 6 + 4 = 10 header cells and 20 cells aligned to the right.
            for (size_t c = 0; c < part.rows[r].size(); ++c)
                html += r == 0 || c == 0 ? "<th>" + part.rows[r][c] + "</th>"
                                         : "<td align=\"right\">" + part.rows[r][c] + "</td>";
            html += "</tr>\n";
        }
        html += "</table>\n";
    }
    return html + "</body></html>\n";
}
