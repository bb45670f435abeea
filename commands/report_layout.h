#pragma once

#include "core/cycle.h"
#include "cycle_path.h"
#include "problem.h"
#include "report_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// How the parts of a report are laid out, so that each part's tables and
// columns line up with the others' in a fixed-pitch font: the calculation's
// report, the method of potentials and the check of a plan.
namespace layout {

using Lines = std::vector<ReportLine>;
using Table = int16_t[4][5];

inline constexpr char Gap[] = "  ";  // between two columns
inline constexpr char EmptyCell[] = "–";
inline constexpr char StocksHeading[] = "Запасы";
inline constexpr char NeedsHeading[] = "Потребность";
inline constexpr char CostText[] = "Общая стоимость доставки";
inline constexpr char Unit[] = "у.е.";
// Prose longer than this is wrapped.
inline constexpr size_t LineWidth = 80;

// Characters (not bytes) in a UTF-8 text.
size_t Chars(const std::string& text);
std::string AlignRight(const std::string& text, size_t width);
std::string AlignLeft(const std::string& text, size_t width);

std::string Consumer(int column);  // "B2"
std::string Supplier(int row);     // "A1"
// "Общая стоимость доставки = 1380 у.е."
std::string CostLine(int64_t cost);
// The cells of a path with their signs, in walking order: "+A2B4 -A3B4 …".
std::string CycleText(const CyclePath& path);
std::string CycleText(const Cycle& cycle);
// Texts joined by ", ".
std::string ListText(const std::vector<std::string>& texts);

void Widen(size_t& width, int64_t value);

// The widths of the tables: one for all, so that the tables line up with
// each other. The right column holds the stocks, the bottom right corner
// their total.
struct TableLayout {
    size_t label = Chars(NeedsHeading);
    size_t number = 2;  // "B1"
    size_t stock = Chars(StocksHeading);

    void Fit(const Table& cells);
};

// The widths that the problem's own table needs.
TableLayout ProblemLayout(const SeedProblem& problem, int64_t total);

// What a table shows around its 3 × 4 cells: the right column's heading and
// its value in each row, the bottom row's label and its value in each column,
// and the corner under the right column.
struct TableMargins {
    std::string right;
    std::array<std::string, 3> rows;
    std::string bottom;
    std::array<std::string, 4> columns;
    std::string corner;
};

// The stocks on the right, the needs at the bottom and their total in the corner.
TableMargins ProblemMargins(const SeedProblem& problem, int64_t total);

// A table laid out as the form is: a header of the consumers and the right
// column's heading, one row per supplier, and the bottom row. `cell` gives
// the text of cell (row, column).
void AddTable(Lines& lines, const TableLayout& layout, const TableMargins& margins,
              const std::function<std::string(int row, int column)>& cell);
// A table of numbers; a plan shows an empty cell as a dash.
void AddTable(Lines& lines, const TableLayout& layout, const TableMargins& margins, const Table& cells, bool plan);

// The picture of the table that the last line ends.
void AttachPicture(Lines& lines, TablePicture picture);

// A heading, after an empty line unless it is the first line.
void AddHeading(Lines& lines, const std::string& heading);
void AddText(Lines& lines, std::initializer_list<std::string> texts);
// Words joined by blanks and wrapped between them to LineWidth, the further
// lines after `indent`; a word may hold blanks of its own.
void AddWrapped(Lines& lines, const std::vector<std::string>& words, const std::string& indent = "");
// A paragraph wrapped at its blanks. A tilde binds two words, as in TeX: it
// is shown as a blank where no line may break ("1380~у.е.", "θ~=~0").
void AddParagraph(Lines& lines, const std::string& text);

// Characters in the longest line.
size_t LongestLine(const Lines& lines);

// The cells, estimate, cycle and θ of a step as the report writes them.
struct PivotWords {
    std::string entering, leaving, delta, cycle, theta;
};

// A step's first paragraph: which cell enters the basis, by Bland's rule when `byBland`.
void AddEnteringParagraph(Lines& lines, const std::string& head, const PivotWords& words, bool byBland);
// Its cycle, θ and the cell that leaves.
void AddCycleParagraph(Lines& lines, const PivotWords& words);

}  // namespace layout
