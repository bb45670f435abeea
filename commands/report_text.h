#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CalculationReport;
struct CycleCell;
class CyclePath;
struct PlanTable;

// The cell of supplier Ai and consumer Bj as the report names it: "A2B4".
std::string CellName(int row, int column);
// A cell of a cycle with its sign: "+A2B4" receives the goods moved, "-A2B4"
// gives them up.
std::string SignedCellName(const CycleCell& cell);
// The cells of a cycle with their signs in walking order: "+A2B4 -A3B4 +A3B3 -A2B3".
std::string CycleText(const CyclePath& path);

// Characters (not bytes) in a UTF-8 text, and the text padded with blanks
// on the left or the right to `width` characters.
size_t Chars(const std::string& text);
std::string AlignRight(const std::string& text, size_t width);
std::string AlignLeft(const std::string& text, size_t width);

// A line of a report, and whether it heads a part of it.
struct ReportLine {
    std::string text;
    bool heading = false;
};

// The report of one calculation as lines of text, in the order in which a
// student writes it down: the problem; the northwest-corner plan and its cost;
// the shifts along cycles, one per line; how many passes found no cheaper
// cycle; the final plan and its cost; and whether that plan is optimal, or
// else the least cost, a plan that reaches it and why the method stopped
// above it. Columns line up in a fixed-pitch font.
//
// The lines of the shifts are made when asked for, so that a report of
// hundreds of thousands of shifts takes no longer to show than a short one.
class ReportText {
public:
    explicit ReportText(std::shared_ptr<const CalculationReport> report);

    size_t LineCount() const;
    std::string Line(size_t index) const;
    bool IsHeading(size_t index) const;
    // Characters (not bytes) in the longest line.
    size_t Width() const { return width_; }

    // How wide each column of the shifts is, in characters.
    struct ShiftColumns {
        size_t number, pass, cycle, gain, theta, cost;
    };

private:
    std::string ShiftLine(size_t shift) const;

    std::shared_ptr<const CalculationReport> report_;
    std::vector<ReportLine> head_, tail_;  // the lines before the shifts and after them
    ShiftColumns columns_{};
    size_t width_ = 0;
};

// "Общая стоимость доставки = 1380 у.е."
std::string CostLine(int64_t cost);

// The parts of a report for documents that arrange them otherwise, such as the
// answer key of a worksheet, with the tables laid out as in the report.
class ReportParts {
public:
    explicit ReportParts(const CalculationReport& report);
    ~ReportParts();

    // "Условие задачи" and the table of costs, stocks and needs.
    std::vector<ReportLine> Problem() const;
    // "План северо-западного угла", its table and its cost.
    std::vector<ReportLine> NorthWest() const;
    // A plan's table, a dash for an empty cell; a cell that `zero` marks
    // (a basic cell that carries nothing) is written 0.
    std::vector<ReportLine> Plan(const PlanTable& plan, const bool (*zero)[5] = nullptr) const;
    // The lines under "Вывод": optimal, or the least cost (with a plan that
    // reaches it when `withPlan`) and why the method stopped above it.
    std::vector<ReportLine> Verdict(bool withPlan) const;
    // How wide the tables' first column and each of their number columns
    // are, in characters, for other tables that line up with them.
    size_t LabelWidth() const;
    size_t NumberWidth() const;

private:
    struct Layout;
    const CalculationReport& report_;
    std::unique_ptr<const Layout> layout_;
};

// The report window's one line before the first calculation.
extern const char NoCalculationText[];

// One line on whether the plan is optimal, for the total cost's tooltip.
std::string VerdictTip(const CalculationReport& report);

// The problem and its result as tab-separated rows that paste into a
// spreadsheet or a text: the costs with the stocks and needs, the shipments,
// and the total delivery cost.
std::string ResultTable(const CalculationReport& report);
