/*
 * Builds the two outputs of a sheet, the problems for students and the key with answers, each
 * either as a Document of lines or as JSON. Throughout, `variant.solve` decides the path: when
 * set, the variant is of any size and its text comes from the solve report; otherwise
 * `variant.report` must be set, and the 3 × 4 tables are laid out here with `variant.potentials`.
 * SheetDocument and KeyDocument make one section for each variant, in the order given, and the
 * JSON functions keep that order too.
 */
#include "sheet_documents.h"

#include "conversions.h"
#include "json_report.h"
#include "potentials_text.h"
#include "report_layout.h"
#include "seed_method.h"
#include "solve_json.h"
#include "solve_text.h"
#include "table_pictures.h"

using namespace layout;

const char NameLine[] = "Фамилия, имя: ________________________________   Группа: ____________";
const char TaskText[] = "Задание: найдите оптимальный план и наименьшую стоимость, начав с плана";
const char TaskMethod[] = "северо-западного угла, методом потенциалов.";

namespace {

// Variants are counted from 0 in the code and from 1 on paper; VariantJson numbers them the same
// way, so that both forms agree.
std::string VariantTitle(size_t index)
{
    return "Вариант " + std::to_string(index + 1);
}

void Append(Lines& lines, const Lines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// The command as it pastes into a shell: broken between its parts where a
// line is full, with a backslash at the end of each line that goes on.
Lines KeyOpening(const std::vector<std::string>& command)
{
    Lines lines{{"Ответы к вариантам транспортной задачи", true}, {"Те же варианты и ответы даёт команда:"}};
    // Its length is reserved whenever a part is added, even the last, so that the backslash still
    // fits if the next part has to go on a new line. A line of 60 characters and a part of 15 need
    // 60 + 1 + 15 + 2 = 78.
    const std::string goesOn = " \\";
    std::string line;
    for (const std::string& part : command) {
        if (line.empty()) {
            line = part;
        } else if (Chars(line) + 1 + Chars(part) + goesOn.size() > LineWidth) {
            lines.push_back({line + goesOn});
            // A part is moved whole, never cut, so an option stays beside its value; one longer
            // than the line simply runs over.
            line = "    " + part;
        } else {
            line += ' ' + part;
        }
    }
    // The last line has no backslash, or the shell would wait for more.
    lines.push_back({line});
    return lines;
}

void AddProblem(Lines& lines, const TableLayout& layout, const CalculationReport& report)
{
    AddHeading(lines, "Условие задачи");
    AddTable(lines, layout, ProblemMargins(report.problem, report.total), report.problem.Cost, false);
}

// The problem under its heading, for the student.
Lines ProblemPart(const Variant& variant)
{
    if (variant.solve) return ProblemLines(variant.solve->problem);
    const CalculationReport& report = *variant.report;
    Lines lines;
    AddProblem(lines, ProblemLayout(report.problem, report.total), report);
    return lines;
}

Lines KeyLines(const Variant& variant)
{
    if (variant.solve) return SolveLines(*variant.solve);
    const CalculationReport& report = *variant.report;
    const PotentialsReport& potentials = variant.potentials;
    // The optimum is taken from the last table of the potentials, not from the program's own
    // method, which may stop at a higher cost; that cost is reported separately at the end.
    const PlanTable optimal = ToSeedPlan(potentials.run.last.plan);
    TableLayout layout = ProblemLayout(report.problem, report.total);
    // The layout is fitted to the plan and the potentials before the first table is added, because
    // the tables of the key share it and their columns must line up.
    layout.Fit(report.record.NorthWestPlan.Amount);
    FitPotentials(layout, report.balanced, potentials);
    const TableMargins margins = ProblemMargins(report.problem, report.total);

    Lines lines;
    AddProblem(lines, layout, report);
    AttachPicture(lines, ProblemPicture(report.problem));
    AddHeading(lines, "План северо-западного угла");
    AddTable(lines, layout, margins, report.record.NorthWestPlan.Amount, true);
    AttachPicture(lines, PlanPicture(report.problem, report.record.NorthWestPlan.Amount));
    lines.push_back({CostLine(report.record.NorthWestCost)});
    // From the northwest plan to the optimum, whether it is unique and another optimal plan when not.
    AddPotentials(lines, layout, margins, report.balanced, potentials);
    AddHeading(lines, "Оптимальный план");
    AddTable(lines, layout, margins, optimal.Amount, true);
    AttachPicture(lines, PlanPicture(report.problem, optimal.Amount));
    lines.push_back({CostLine(potentials.run.last.cost.c)});
    AddHeading(lines, "Сдвиги по циклам пересчёта (метод программы)");
    lines.push_back({"Метод программы останавливается на стоимости " + IntToStr(report.record.FinalCost) + " " + Unit +
                     " (сдвигов: " + IntToStr(int64_t(report.record.Shifts.size())) + ")."});
    Append(lines, VerdictLines(report));
    return lines;
}

// What the summary tells of a variant's answer.
struct Answer {
    std::string cost;
    bool unique = true;
    size_t steps = 0;
};

// The cost is kept as text, since for a problem with closed routes it need not be a plain number.
// The steps are the pivots of the run, which for a variant with `solve` starts from the plan its
// settings chose.
Answer AnswerOf(const Variant& variant)
{
    const PotentialsRun& run = variant.solve ? variant.solve->potentials.run : variant.potentials.run;
    return {run.last.cost.Text(), run.unique, run.pivots.size()};
}

// For each variant its least cost, whether one plan alone has it, and the
// steps of the method of potentials from the northwest plan, one a line.
Lines SummaryLines(const std::vector<Variant>& variants)
{
    const std::vector<std::string> headings{"Вариант", "Наименьшая стоимость", "Оптимальный план", "Шагов"};
    std::string header;
    for (const std::string& heading : headings) header += (header.empty() ? "" : "  ") + heading;
    Lines lines{{header}};
    for (size_t k = 0; k < variants.size(); ++k) {
        const Answer answer = AnswerOf(variants[k]);
        const std::vector<std::string> cells{std::to_string(k + 1), answer.cost + " " + Unit,
                                             answer.unique ? "единственный" : "не единственный",
                                             std::to_string(answer.steps)};
        std::string line;
        // A column is as wide as its heading, measured in characters: "Вариант" has 7 of them but
        // 14 bytes in UTF-8, and size() would push the numbers out of line.
        for (size_t c = 0; c < cells.size(); ++c)
            line += (c > 0 ? "  " : "") + AlignRight(cells[c], Chars(headings[c]));
        lines.push_back({line});
    }
    return lines;
}

// The words of `text` in lines of at most `width` characters.
Lines Wrapped(const std::string& text, size_t width)
{
    // Starting with one empty line means back() is valid from the first word on, and an empty text
    // gives one empty line.
    Lines lines{{""}};
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        std::string& line = lines.back().text;
        // With a width of 10, "aa bbb cccc dd" becomes "aa bbb" (adding "cccc" would make 11) and
        // "cccc dd". An empty line takes its word whatever the length, so an overlong word stands
        // alone with no blank line before it.
        if (!line.empty() && Chars(line) + 1 + Chars(word) > width)
            lines.push_back({word});
        else
            line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return lines;
}

// Draws under the last line the problem of a variant of any size, for the
// student: the picture that its problem's table carries, without the text
// table.
void AttachTaskPicture(Lines& lines, const Problem& problem)
{
    // `lines` must not be empty, as the picture hangs on its last line. The text table is
    // generated only to get at that picture and is then dropped.
    for (const ReportLine& line : ProblemLines(problem))
        if (line.picture) lines.back().picture = line.picture;
}

Lines SheetLines(const Variant& variant, uint32_t seed)
{
    Lines lines{{NameLine}};
    if (variant.solve) {
        Append(lines, ProblemPart(variant));
        lines.push_back({""});
        AddParagraph(lines, GeneralTask(variant.solve->start.method));
        lines.push_back({""});
    } else {
        const CalculationReport& report = *variant.report;
        AddProblem(lines, ProblemLayout(report.problem, report.total), report);
        AttachPicture(lines, TaskPicture(report.problem));
        AddText(lines, {TaskText, TaskMethod, ""});
    }
    // The seed is printed on the student's page so that lost answers can be made again from it,
    // given the same other options.
    lines.push_back({SeedLine(seed)});
    return lines;
}

// A card, narrow and short: the drawn table alone, which holds every number
// of the problem, and the texts in short lines.
Lines CardLines(const Variant& variant, uint32_t seed)
{
    Lines lines;
    AddText(lines, {"Фамилия, имя: ____________________", "Группа: __________"});
    if (variant.solve) {
        // Wrapped to 40 characters to suit a card; the 3 × 4 text below is broken by hand instead.
        Append(lines, Wrapped("Задание: " + GeneralTask(variant.solve->start.method), 40));
        AttachTaskPicture(lines, variant.solve->problem);
    } else {
        const CalculationReport& report = *variant.report;
        AddText(lines, {"Задание: найдите оптимальный план", "и наименьшую стоимость, начав с плана",
                        "северо-западного угла, методом потенциалов."});
        AttachPicture(lines, TaskPicture(report.problem));
    }
    lines.push_back({SeedLine(seed)});
    return lines;
}

// Each line of a JSON text after the first, indented by `blanks` more.
std::string Indented(std::string json, size_t blanks)
{
    while (!json.empty() && json.back() == '\n') json.pop_back();
    std::string indented;
    for (const char c : json) {
        indented += c;
        // Raw line breaks in JSON are layout only, since inside strings they are escaped, so
        // adding blanks after them changes no value. With 3 blanks, a closing brace on its own
        // line moves to column 4, under the field that holds the object.
        if (c == '\n') indented += std::string(blanks, ' ');
    }
    return indented;
}

template <typename Object>
std::string JsonArray(const std::vector<Variant>& variants, Object object)
{
    std::string json = "[";
    // The comma goes before an element, not after it, so none trails the last one; with no
    // variants the result is still a valid empty array.
    for (size_t k = 0; k < variants.size(); ++k) json += (k > 0 ? ",\n  " : "\n  ") + object(k, variants[k]);
    return json + "\n]\n";
}

// Leaves the object open: the caller adds its own fields, if it has any, and the closing brace.
std::string VariantJson(size_t index, const Variant& variant)
{
    return "{\"variant\": " + std::to_string(index + 1) + ", \"problem\": " +
           (variant.solve ? JsonProblem(variant.solve->problem) : JsonProblem(variant.report->problem));
}

}  // namespace

const char SummaryTitle[] = "Сводка ответов";

std::string GeneralTask(StartMethod start)
{
    // Any start other than the two tested is named as the northwest corner, so a new StartMethod
    // needs a branch here.
    const char* method = start == StartMethod::Vogel       ? "Фогеля"
                         : start == StartMethod::LeastCost ? "минимального элемента"
                                                           : "северо-западного угла";
    return std::string("Постройте начальный план методом ") + method +
           ", затем методом потенциалов найдите наименьшую стоимость.";
}

std::string SeedLine(uint32_t seed)
{
    return "Начальное число генератора: --seed " + std::to_string(seed);
}

Document SheetDocument(const std::vector<Variant>& variants, uint32_t seed, int perPage)
{
    Document document{"Варианты транспортной задачи", {}, {}, false, perPage};
    for (size_t k = 0; k < variants.size(); ++k) {
        // More than one variant on a page switches to the short cards; a single one gets the full
        // sheet with the text table and room for the task.
        document.sections.push_back(
            {VariantTitle(k), perPage > 1 ? CardLines(variants[k], seed) : SheetLines(variants[k], seed)});
    }
    return document;
}

Document KeyDocument(const std::vector<Variant>& variants, const std::vector<std::string>& command)
{
    // The summary goes in as the first section, ahead of the variants appended below.
    Document document{
        "Ответы к вариантам транспортной задачи", KeyOpening(command), {{SummaryTitle, SummaryLines(variants)}}, true};
    for (size_t k = 0; k < variants.size(); ++k) document.sections.push_back({VariantTitle(k), KeyLines(variants[k])});
    return document;
}

std::string SheetJson(const std::vector<Variant>& variants)
{
    return JsonArray(variants, [](size_t k, const Variant& variant) { return VariantJson(k, variant) + "}"; });
}

std::string KeyJson(const std::vector<Variant>& variants)
{
    return JsonArray(variants, [](size_t k, const Variant& variant) {
        // The check from the northwest corner is added only for 3 × 4 variants; for the others
        // JsonSolve is the whole answer.
        if (variant.solve)
            return VariantJson(k, variant) + ",\n   \"solution\": " + Indented(JsonSolve(*variant.solve), 3) + "}";
        return VariantJson(k, variant) + ",\n   \"solution\": " + Indented(JsonReport(*variant.report), 3) +
               ",\n   \"northwest_check\": " +
               Indented(JsonPotentialsCheck(variant.report->balanced, variant.potentials), 3) + "}";
    });
}
