#pragma once

#include "table_picture.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct CalculationReport;
struct CycleCell;
struct SignedCell;
struct PlanCheck;

// The cell of supplier Ai and consumer Bj as the report names it: "A2B4".
std::string CellName(int row, int column);
// A cell of a cycle with its sign: "+A2B4" receives the goods moved, "-A2B4"
// gives them up.
std::string SignedCellName(const CycleCell& cell);
std::string SignedCellName(const SignedCell& cell);

// A line of a report, whether it heads a part of it, and the picture of the
// table that the line ends, drawn under it where pictures are shown.
struct ReportLine {
    std::string text;
    bool heading = false;
    std::shared_ptr<const TablePicture> picture = nullptr;
};

// The report of one calculation as lines of text, in the order in which a
// student writes it down: the problem; the northwest-corner plan and its cost;
// the shifts along cycles, one per line; how many passes found no cheaper
// cycle; the final plan and its cost; whether that plan is optimal, or else
// the least cost, a plan that reaches it and why the method stopped above it;
// and the check of that plan by the method of potentials. Columns line up in
// a fixed-pitch font.
//
// The lines of the shifts are made when asked for, so that a report of
// hundreds of thousands of shifts takes no longer to show than a short one.
//
// The check of a plan that a student typed in makes a report of the same
// kind, with no shifts (plan_check_text.h).
class ReportText {
public:
    explicit ReportText(std::shared_ptr<const CalculationReport> report);
    explicit ReportText(const PlanCheck& check);
    // Lines made elsewhere, such as the solve of a problem of any size.
    explicit ReportText(std::vector<ReportLine> lines);

    size_t LineCount() const;
    std::string Line(size_t index) const;
    bool IsHeading(size_t index) const;
    // The picture under the line; null for none.
    std::shared_ptr<const TablePicture> Picture(size_t index) const;
    // The lines with a picture, in order.
    std::vector<size_t> PictureLines() const;
    // The line as a screen reader should say it: a shift names each of its
    // numbers ("сдвиг 1, проход 2, клетка A2B4, …"); any other line as shown.
    std::string SpokenLine(size_t index) const;
    // Characters (not bytes) in the longest line.
    size_t Width() const { return width_; }

    // How wide each column of the shifts is, in characters.
    struct ShiftColumns {
        size_t number, pass, cycle, gain, theta, cost;
    };

private:
    size_t ShiftCount() const;
    // The line at the index among head_ and tail_; null for a shift's.
    const ReportLine* Stored(size_t index) const;
    std::string ShiftLine(size_t shift) const;

    std::shared_ptr<const CalculationReport> report_;  // null for a plan's check
    std::vector<ReportLine> head_, tail_;              // the lines before the shifts and after them
    ShiftColumns columns_{};
    size_t width_ = 0;
};

// The report window's one line before the first calculation.
extern const char NoCalculationText[];

// The verdict on the method's final plan as the report words it under
// "Вывод", but without a table of an optimal plan: for documents that show
// that plan apart, such as a worksheet's key.
std::vector<ReportLine> VerdictLines(const CalculationReport& report);

// One line on whether the plan is optimal, or else what the least cost is,
// for the total cost's tooltip.
std::string VerdictTip(const CalculationReport& report);

// The problem and its result as tab-separated rows that paste into a
// spreadsheet: the costs with the stocks and needs, the shipments, and the
// total delivery cost; for a plan that is not optimal, also an optimal plan
// and the least cost, laid out alike.
std::string ResultTable(const CalculationReport& report);
// The same as an HTML document of tables, for word processors and mail.
std::string ResultHtml(const CalculationReport& report);
