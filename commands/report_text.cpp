#include "report_text.h"

#include "calculation_report.h"
#include "conversions.h"
#include "solver.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

const char NoCalculationText[] = "Расчёта ещё не было: нажмите «Расчитать», и здесь появится ход решения.";

namespace {

using Lines = std::vector<ReportLine>;
using Table = int16_t[4][5];

constexpr char Gap[] = "  ";  // between two columns
constexpr char EmptyCell[] = "–";
constexpr char StocksHeading[] = "Запасы";
constexpr char NeedsHeading[] = "Потребность";
constexpr char CostText[] = "Общая стоимость доставки";
constexpr char Unit[] = "у.е.";
// The columns of the shifts.
constexpr char NumberHeading[] = "№";
constexpr char PassHeading[] = "Проход";
constexpr char CellHeading[] = "Клетка";
constexpr char CycleHeading[] = "Цикл";
constexpr char GainHeading[] = "Оценка";
constexpr char ThetaHeading[] = "θ";
constexpr char CostAfterHeading[] = "Стоимость после";

}  // namespace

// Every byte but the continuation bytes starts a character.
size_t Chars(const std::string& text)
{
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string AlignRight(const std::string& text, size_t width)
{
    const size_t chars = Chars(text);
    return chars < width ? std::string(width - chars, ' ') + text : text;
}

std::string AlignLeft(const std::string& text, size_t width)
{
    const size_t chars = Chars(text);
    return chars < width ? text + std::string(width - chars, ' ') : text;
}

namespace {

// Appended rather than prefixed: GCC 12 warns wrongly about inserting a
// literal before a temporary string.
std::string Named(const char* prefix, int64_t number)
{
    std::string name = prefix;
    name += IntToStr(number);
    return name;
}

std::string Consumer(int column)
{
    return Named("B", column);
}

std::string Supplier(int row)
{
    return Named("A", row);
}

// The widths of the tables of the problem and the plans: one for all, so
// that the tables line up with each other.
struct TableLayout {
    size_t label = Chars(NeedsHeading);
    size_t number = 2;  // "B1"
    size_t stock = Chars(StocksHeading);
};

void Widen(size_t& width, int64_t value)
{
    width = std::max(width, IntToStr(value).size());
}

TableLayout MeasureTables(const CalculationReport& report)
{
    TableLayout layout;
    const Problem& problem = report.problem;
    for (const Table* table : {&problem.Cost, &report.record.NorthWestPlan.Amount,
                               &report.record.FinalPlan.Amount, &report.verdict.optimalPlan})
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) Widen(layout.number, (*table)[i][j]);
    for (int j = 1; j <= 4; ++j) Widen(layout.number, problem.Demand[j]);
    for (int i = 1; i <= 3; ++i) Widen(layout.stock, problem.Supply[i]);
    Widen(layout.stock, report.total);
    return layout;
}

// A table laid out as the form is: a header of the consumers and the stocks,
// one row per supplier with its stock, and the needs with their total. Plans
// show an empty cell as a dash, and a cell that `zero` marks as 0.
void AddTable(Lines& lines, const TableLayout& layout, const CalculationReport& report, const Table& cells,
              bool plan, const bool (*zero)[5] = nullptr)
{
    std::string header = std::string(layout.label, ' ');
    for (int j = 1; j <= 4; ++j) header += Gap + AlignRight(Consumer(j), layout.number);
    lines.push_back({header + Gap + AlignRight(StocksHeading, layout.stock)});

    for (int i = 1; i <= 3; ++i) {
        std::string row = AlignLeft(Supplier(i), layout.label);
        for (int j = 1; j <= 4; ++j) {
            const bool empty = plan && cells[i][j] == 0 && !(zero && zero[i][j]);
            row += Gap + AlignRight(empty ? EmptyCell : IntToStr(cells[i][j]), layout.number);
        }
        lines.push_back({row + Gap + AlignRight(IntToStr(report.problem.Supply[i]), layout.stock)});
    }

    std::string needs = AlignLeft(NeedsHeading, layout.label);
    for (int j = 1; j <= 4; ++j) needs += Gap + AlignRight(IntToStr(report.problem.Demand[j]), layout.number);
    lines.push_back({needs + Gap + AlignRight(IntToStr(report.total), layout.stock)});
}

void AddHeading(Lines& lines, const char* heading)
{
    if (!lines.empty()) lines.push_back({""});
    lines.push_back({heading, true});
}

void AddText(Lines& lines, std::initializer_list<std::string> texts)
{
    for (const std::string& text : texts) lines.push_back({text});
}

// The method's limits as the report's prose names them.
const std::string CostLimit = IntToStr(EnteringCostLimit);
const std::string ThetaLimit = IntToStr(ThetaCap);

ReportText::ShiftColumns MeasureShifts(const ShiftList& shifts)
{
    ReportText::ShiftColumns columns{Chars(NumberHeading), Chars(PassHeading),  Chars(CycleHeading),
                                     Chars(GainHeading),   Chars(ThetaHeading), Chars(CostAfterHeading)};
    if (shifts.empty()) return columns;
    Widen(columns.number, int64_t(shifts.size()));
    Widen(columns.pass, shifts.back().Pass);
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

std::string ShiftRow(const ReportText::ShiftColumns& columns, const std::string& number, const std::string& pass,
                     const std::string& cell, const std::string& cycle, const std::string& gain,
                     const std::string& theta, const std::string& cost)
{
    return AlignRight(number, columns.number) + Gap + AlignRight(pass, columns.pass) + Gap +
           AlignLeft(cell, Chars(CellHeading)) + Gap + AlignLeft(cycle, columns.cycle) + Gap +
           AlignRight(gain, columns.gain) + Gap + AlignRight(theta, columns.theta) + Gap +
           AlignRight(cost, columns.cost);
}

}  // namespace

std::string CycleText(const CyclePath& path)
{
    std::string text;
    const auto cells = path.Cells();
    for (int k = 0; k < path.Length(); ++k) {
        if (k > 0) text += ' ';
        text += SignedCellName(cells[k]);
    }
    return text;
}

namespace {

void AddShiftsIntro(Lines& lines, const ReportText::ShiftColumns& columns, const SolutionRecord& record)
{
    AddHeading(lines, "Сдвиги по циклам пересчёта");
    AddText(lines, {
        "Каждый проход берёт свободную клетку с наименьшей стоимостью (меньше " + CostLimit + "),",
        "ещё не проверенную после последнего сдвига, и ищет через неё цикл по занятым",
        "клеткам с наименьшей оценкой. Оценка — изменение стоимости доставки при сдвиге",
        "одной единицы по циклу. При отрицательной оценке по циклу сдвигается θ единиц:",
        "наименьшая поставка в клетках со знаком «-», но не больше " + ThetaLimit + ".",
    });
    lines.push_back({""});
    if (record.Passes == 0)
        lines.push_back({"Свободных клеток стоимостью меньше " + CostLimit +
                         " нет: проходов не было, план не изменился."});
    else if (record.Shifts.empty())
        lines.push_back({"Ни один проход не нашёл цикла с отрицательной оценкой: план не изменился."});
    else
        lines.push_back({ShiftRow(columns, NumberHeading, PassHeading, CellHeading, CycleHeading, GainHeading,
                                  ThetaHeading, CostAfterHeading)});
}

void AddPasses(Lines& lines, const SolutionRecord& record)
{
    lines.push_back({""});
    lines.push_back({"Проходов: " + IntToStr(record.Passes) + ", из них со сдвигом: " +
                     IntToStr(int64_t(record.Shifts.size())) + "."});
    lines.push_back({"Проходов без сдвига (цикла с отрицательной оценкой не нашлось): " +
                     IntToStr(record.PassesWithoutShift()) + "."});
}

// Each reason as a dash and its lines, worded for a student.
void AddReasons(Lines& lines, const Verdict& verdict)
{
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

void AddVerdict(Lines& lines, const TableLayout& layout, const CalculationReport& report, bool withPlan)
{
    const Verdict& verdict = report.verdict;
    if (verdict.optimal) {
        lines.push_back({"План оптимален: дешевле доставить нельзя."});
        return;
    }
    lines.push_back({"План не оптимален: наименьшая стоимость доставки = " + IntToStr(verdict.optimalCost) + " " +
                     Unit});
    if (withPlan) {
        lines.push_back({"Например, при таком плане:"});
        AddTable(lines, layout, report, verdict.optimalPlan, true);
    }
    lines.push_back({"Метод остановился на " + IntToStr(report.record.FinalCost - verdict.optimalCost) +
                     " " + Unit + " выше, потому что:"});
    AddReasons(lines, verdict);
}

void Append(Lines& lines, const Lines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// A part that begins with its heading, after a blank line.
void AddPart(Lines& lines, const Lines& part)
{
    if (!lines.empty()) lines.push_back({""});
    Append(lines, part);
}

size_t LongestLine(const Lines& lines)
{
    size_t width = 0;
    for (const ReportLine& line : lines) width = std::max(width, Chars(line.text));
    return width;
}

}  // namespace

std::string CostLine(int64_t cost)
{
    return std::string(CostText) + " = " + IntToStr(cost) + " " + Unit;
}

std::string CellName(int row, int column)
{
    return Supplier(row) + Consumer(column);
}

std::string SignedCellName(const CycleCell& cell)
{
    std::string name = cell.sign > 0 ? "+" : "-";
    name += CellName(cell.row, cell.column);
    return name;
}

struct ReportParts::Layout : TableLayout {};

ReportParts::ReportParts(const CalculationReport& report)
    : report_(report), layout_(std::make_unique<Layout>(Layout{MeasureTables(report)}))
{
}

ReportParts::~ReportParts() = default;

std::vector<ReportLine> ReportParts::Problem() const
{
    Lines lines;
    AddHeading(lines, "Условие задачи");
    AddTable(lines, *layout_, report_, report_.problem.Cost, false);
    return lines;
}

std::vector<ReportLine> ReportParts::NorthWest() const
{
    Lines lines;
    AddHeading(lines, "План северо-западного угла");
    AddTable(lines, *layout_, report_, report_.record.NorthWestPlan.Amount, true);
    lines.push_back({CostLine(report_.record.NorthWestCost)});
    return lines;
}

std::vector<ReportLine> ReportParts::Plan(const PlanTable& plan, const bool (*zero)[5]) const
{
    Lines lines;
    AddTable(lines, *layout_, report_, plan.Amount, true, zero);
    return lines;
}

std::vector<ReportLine> ReportParts::Verdict(bool withPlan) const
{
    Lines lines;
    AddVerdict(lines, *layout_, report_, withPlan);
    return lines;
}

size_t ReportParts::LabelWidth() const
{
    return layout_->label;
}

size_t ReportParts::NumberWidth() const
{
    return layout_->number;
}

ReportText::ReportText(std::shared_ptr<const CalculationReport> report) : report_(std::move(report))
{
    const CalculationReport& r = *report_;
    const ReportParts parts(r);
    columns_ = MeasureShifts(r.record.Shifts);

    head_ = parts.Problem();
    AddPart(head_, parts.NorthWest());
    AddShiftsIntro(head_, columns_, r.record);

    AddPasses(tail_, r.record);
    AddHeading(tail_, "Итоговый план");
    Append(tail_, parts.Plan(r.record.FinalPlan));
    tail_.push_back({CostLine(r.record.FinalCost)});
    AddHeading(tail_, "Вывод");
    Append(tail_, parts.Verdict(true));

    width_ = std::max(LongestLine(head_), LongestLine(tail_));
    if (!r.record.Shifts.empty()) width_ = std::max(width_, Chars(ShiftLine(0)));
}

size_t ReportText::LineCount() const
{
    return head_.size() + report_->record.Shifts.size() + tail_.size();
}

std::string ReportText::Line(size_t index) const
{
    if (index < head_.size()) return head_[index].text;
    index -= head_.size();
    const size_t shifts = report_->record.Shifts.size();
    if (index < shifts) return ShiftLine(index);
    return tail_.at(index - shifts).text;
}

bool ReportText::IsHeading(size_t index) const
{
    if (index < head_.size()) return head_[index].heading;
    const size_t shifts = report_->record.Shifts.size();
    return index >= head_.size() + shifts && tail_.at(index - head_.size() - shifts).heading;
}

std::string ReportText::ShiftLine(size_t shift) const
{
    const ShiftRecord& s = report_->record.Shifts[shift];
    return ShiftRow(columns_, IntToStr(int64_t(shift + 1)), IntToStr(s.Pass), CellName(s.Path.Row(), s.Path.Column()),
                    CycleText(s.Path), IntToStr(s.Gain), IntToStr(s.Theta), IntToStr(s.CostAfter));
}

std::string VerdictTip(const CalculationReport& report)
{
    const std::string how = "Ход решения — F2";
    if (report.verdict.optimal) return "План оптимален. " + how;
    return "Оптимальная стоимость — " + IntToStr(report.verdict.optimalCost) + " " + Unit + " " + how;
}

namespace {

using Cells = std::vector<std::string>;

std::string TabRow(const Cells& cells)
{
    std::string row = cells.front();
    for (size_t k = 1; k < cells.size(); ++k) row += '\t' + cells[k];
    return row + '\n';
}

Cells ConsumersRow(const char* corner)
{
    return {corner, Consumer(1), Consumer(2), Consumer(3), Consumer(4)};
}

// A plan shows an empty cell as an empty field, as the form does.
Cells SupplierRow(const Table& table, int i, bool plan)
{
    Cells row{Supplier(i)};
    for (int j = 1; j <= 4; ++j) row.push_back(plan && table[i][j] == 0 ? "" : IntToStr(table[i][j]));
    return row;
}

}  // namespace

std::string ResultTable(const CalculationReport& report)
{
    const Problem& p = report.problem;
    Cells header = ConsumersRow("Стоимости");
    header.push_back(StocksHeading);
    std::string text = TabRow(header);
    for (int i = 1; i <= 3; ++i) {
        Cells row = SupplierRow(p.Cost, i, false);
        row.push_back(IntToStr(p.Supply[i]));
        text += TabRow(row);
    }
    Cells needs{NeedsHeading};
    for (int j = 1; j <= 4; ++j) needs.push_back(IntToStr(p.Demand[j]));
    needs.push_back(IntToStr(report.total));
    text += TabRow(needs);

    text += '\n' + TabRow(ConsumersRow("Поставки"));
    for (int i = 1; i <= 3; ++i) text += TabRow(SupplierRow(report.record.FinalPlan.Amount, i, true));
    return text + '\n' + TabRow({CostText, IntToStr(report.record.FinalCost), Unit});
}
