/*
 * Builds the lines of a report by appending tables, headings and prose to a caller's Lines, with
 * every width counted in characters rather than bytes. A TableLayout has to be widened for all the
 * numbers before the first table is added, because AddTable pads its fields but does not cut them.
 * The problem's margins then give the texts around a table, and a callback the text of its cells.
 * AddWrapped does the line breaking, and the paragraphs of a pivot step reach it through
 * AddParagraph.
 */
#include "report_layout.h"

#include "conversions.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <utility>

namespace layout {

// "Запасы" is 12 bytes but counts as 6. The mask keeps two bits of the widened value, so the test
// holds whether char is signed or not.
size_t Chars(const std::string& text)
{
    // Every byte but the continuation bytes starts a character.
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string AlignRight(const std::string& text, size_t width)
{
    const size_t chars = Chars(text);
    // The comparison comes first because width - chars is unsigned and would wrap round for a text
    // wider than its column; such a text is returned whole.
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

}  // namespace

std::string Consumer(int column)
{
    return Named("B", column);
}

std::string Supplier(int row)
{
    return Named("A", row);
}

std::string CostLine(int64_t cost)
{
    return std::string(CostText) + " = " + IntToStr(cost) + " " + Unit;
}

std::string CycleText(const CyclePath& path)
{
    std::string text;
    const auto cells = path.Cells();
    // Length() sets the number of cells read, not the size of what Cells() returns.
    for (int k = 0; k < path.Length(); ++k) {
        if (k > 0) text += ' ';
        text += SignedCellName(cells[k]);
    }
    return text;
}

std::string CycleText(const Cycle& cycle)
{
    std::string text;
    for (const SignedCell& on : cycle.cells) {
        if (!text.empty()) text += ' ';
        text += SignedCellName(on);
    }
    return text;
}

std::string ListText(const std::vector<std::string>& texts)
{
    std::string text;
    for (const std::string& item : texts) text += (text.empty() ? "" : ", ") + item;
    // The choice looks at the text built so far, so no separator precedes the first item.
    return text;
}

// Widths only grow, so numbers can be measured in any order. A minus sign takes a place too: -15
// needs 3.
void Widen(size_t& width, int64_t value)
{
    width = std::max(width, IntToStr(value).size());
}

// Rows and columns count from 1; row 0 and column 0 are not read.
void TableLayout::Fit(const Table& cells)
{
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) Widen(number, cells[i][j]);
}

TableLayout ProblemLayout(const SeedProblem& problem, int64_t total)
{
    TableLayout layout;
    layout.Fit(problem.Cost);
    // The needs stand under the cells and so share their width; the stocks and the total share the
    // right column.
    for (int j = 1; j <= 4; ++j) Widen(layout.number, problem.Demand[j]);
    for (int i = 1; i <= 3; ++i) Widen(layout.stock, problem.Supply[i]);
    Widen(layout.stock, total);
    return layout;
}

TableMargins ProblemMargins(const SeedProblem& problem, int64_t total)
{
    TableMargins margins{StocksHeading, {}, NeedsHeading, {}, IntToStr(total)};
    // The problem's arrays count from 1, those of the margins from 0.
    for (int i = 1; i <= 3; ++i) margins.rows[i - 1] = IntToStr(problem.Supply[i]);
    for (int j = 1; j <= 4; ++j) margins.columns[j - 1] = IntToStr(problem.Demand[j]);
    return margins;
}

void AddTable(Lines& lines, const TableLayout& layout, const TableMargins& margins,
              const std::function<std::string(int row, int column)>& cell)
{
    std::string header = std::string(layout.label, ' ');
    for (int j = 1; j <= 4; ++j) header += Gap + AlignRight(Consumer(j), layout.number);
    lines.push_back({header + Gap + AlignRight(margins.right, layout.stock)});

    for (int i = 1; i <= 3; ++i) {
        std::string row = AlignLeft(Supplier(i), layout.label);
        for (int j = 1; j <= 4; ++j) row += Gap + AlignRight(cell(i, j), layout.number);
        lines.push_back({row + Gap + AlignRight(margins.rows[i - 1], layout.stock)});
    }

    std::string bottom = AlignLeft(margins.bottom, layout.label);
    for (int j = 1; j <= 4; ++j) bottom += Gap + AlignRight(margins.columns[j - 1], layout.number);
    // An empty corner adds nothing, not even the gap, so the bottom row does not end in blanks.
    if (!margins.corner.empty()) bottom += Gap + AlignRight(margins.corner, layout.stock);
    lines.push_back({bottom});
}

void AddTable(Lines& lines, const TableLayout& layout, const TableMargins& margins, const Table& cells, bool plan)
{
    AddTable(lines, layout, margins, [&cells, plan](int i, int j) {
        // Only a plan turns 0 into a dash; a cost of 0 stays a number. The dash is several bytes
        // but one character, which AlignRight allows for.
        return plan && cells[i][j] == 0 ? std::string(EmptyCell) : IntToStr(cells[i][j]);
    });
}

void AttachPicture(Lines& lines, TablePicture picture)
{
    // Call it directly after AddTable: it marks whatever line is last, and back() needs at least
    // one line.
    lines.back().picture = std::make_shared<const TablePicture>(std::move(picture));
}

void AddHeading(Lines& lines, const std::string& heading)
{
    if (!lines.empty()) lines.push_back({""});
    lines.push_back({heading, true});
}

void AddText(Lines& lines, std::initializer_list<std::string> texts)
{
    for (const std::string& text : texts) lines.push_back({text});
}

// A line may be exactly LineWidth long: after 75 characters a word of 4 fits (75 + 1 + 4 = 80), a
// word of 5 starts a new line. A word longer than the limit is not split but gets a line of its
// own. The indent counts towards the length of the line it starts.
void AddWrapped(Lines& lines, const std::vector<std::string>& words, const std::string& indent)
{
    std::string line;
    for (const std::string& word : words) {
        if (line.empty()) {
            line = word;
        } else if (Chars(line) + 1 + Chars(word) > LineWidth) {
            lines.push_back({line});
            line = indent + word;
        } else {
            line += ' ' + word;
        }
    }
    if (!line.empty()) lines.push_back({line});
}

void AddParagraph(Lines& lines, const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        // Tildes are replaced only after the text is split, so "θ~=~0" reaches AddWrapped as a
        // single word. Replacing them earlier would let a line break inside it. Splitting by the
        // stream also reduces a run of blanks to one.
        std::replace(word.begin(), word.end(), '~', ' ');
        words.push_back(word);
    }
    AddWrapped(lines, words);
}

size_t LongestLine(const Lines& lines)
{
    size_t width = 0;
    for (const ReportLine& line : lines) width = std::max(width, Chars(line.text));
    return width;
}

// The head is joined on without a separator, so one that isn't empty has to bring its own closing
// blank.
void AddEnteringParagraph(Lines& lines, const std::string& head, const PivotWords& words, bool byBland)
{
    if (byBland)
        AddParagraph(lines, head +
                                "По циклу клетки с наименьшей оценкой ничего не сдвинулось бы (θ~=~0), поэтому "
                                "в базис входит первая по порядку клетка с отрицательной оценкой (правило Бленда: "
                                "так шаги не зацикливаются): " +
                                words.entering + " с оценкой " + words.delta + ".");
    else
        AddParagraph(lines, head + "В базис входит " + words.entering + " с наименьшей оценкой " + words.delta + ".");
}

void AddCycleParagraph(Lines& lines, const PivotWords& words)
{
    // θ is already text here, so a step that moves nothing is recognised by the exact text "0".
    if (words.theta == "0")
        AddParagraph(lines, "Цикл " + words.cycle + "; θ~=~0: в клетке " + words.leaving +
                                " со знаком «-» нулевая поставка. Поставки не меняются, меняется только базис: " +
                                words.leaving + " выходит из него, " + words.entering + " входит с нулевой поставкой.");
    else
        AddParagraph(lines, "Цикл " + words.cycle + "; θ~=~" + words.theta +
                                " — наименьшая поставка в клетках со знаком «-»; из базиса выходит " + words.leaving +
                                ".");
}

}  // namespace layout
