#include "sheet_documents.h"

#include "conversions.h"
#include "json_report.h"
#include "potentials_lines.h"

#include <sstream>

namespace {

using Lines = std::vector<ReportLine>;

// Lines wider than this are broken at a blank, the rest indented.
constexpr size_t LineWidth = 80;

std::string VariantTitle(size_t index)
{
    return "Вариант " + std::to_string(index + 1);
}

void Append(Lines& lines, const Lines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// A part of its own: a blank line, the heading and the lines.
void AddPart(Lines& lines, const std::string& heading, const Lines& part = {})
{
    if (!lines.empty()) lines.push_back({""});
    lines.push_back({heading, true});
    Append(lines, part);
}

// The command's words, as many to a line as fit, the lines after the first
// indented by four blanks.
Lines Wrapped(const std::string& command)
{
    Lines lines;
    std::string line, word;
    std::istringstream words(command);
    while (words >> word) {
        if (line.empty()) {
            line = word;
        } else if (Chars(line) + 1 + Chars(word) <= LineWidth) {
            line += ' ' + word;
        } else {
            lines.push_back({line});
            line = "    " + word;
        }
    }
    if (!line.empty()) lines.push_back({line});
    return lines;
}

Lines KeyOpening(const std::string& command)
{
    Lines lines{{"Ответы к вариантам транспортной задачи", true}, {"Те же варианты и ответы даёт команда:"}};
    Append(lines, Wrapped(command));
    return lines;
}

Lines OptimumLines(const ReportParts& parts, const PotentialsSolution& solution)
{
    Lines lines = parts.Plan(solution.Last().Plan);
    lines.push_back({CostLine(solution.Last().Cost)});
    if (solution.Unique) {
        lines.push_back({"Оптимальный план единственный."});
    } else {
        lines.push_back({"Оптимальный план не единственный, вот другой с той же стоимостью:"});
        Append(lines, parts.Plan(*solution.Alternative));
    }
    return lines;
}

Lines MethodLines(const ReportParts& parts, const CalculationReport& report)
{
    Lines lines{{"Метод программы останавливается на стоимости " + IntToStr(report.record.FinalCost) +
                 " у.е. (сдвигов: " + IntToStr(int64_t(report.record.Shifts.size())) + ")."}};
    Append(lines, parts.Verdict(false));
    return lines;
}

Lines KeyLines(const Variant& variant)
{
    const CalculationReport& report = *variant.report;
    const ReportParts parts(report);
    Lines lines = parts.Problem();
    lines.push_back({""});
    Append(lines, parts.NorthWest());
    AddPart(lines, "Метод потенциалов от плана северо-западного угла", PotentialsLines(parts, variant.potentials));
    AddPart(lines, "Оптимальный план", OptimumLines(parts, variant.potentials));
    AddPart(lines, "Сдвиги по циклам пересчёта (метод программы)", MethodLines(parts, report));
    return lines;
}

// Each line of a JSON text after the first, indented by `blanks` more.
std::string Indented(std::string json, size_t blanks)
{
    while (!json.empty() && json.back() == '\n') json.pop_back();
    std::string indented;
    for (const char c : json) {
        indented += c;
        if (c == '\n') indented += std::string(blanks, ' ');
    }
    return indented;
}

template <typename Object>
std::string JsonArray(const std::vector<Variant>& variants, Object object)
{
    std::string json = "[";
    for (size_t k = 0; k < variants.size(); ++k)
        json += (k > 0 ? ",\n  " : "\n  ") + object(k, variants[k]);
    return json + "\n]\n";
}

std::string VariantJson(size_t index, const Variant& variant)
{
    return "{\"variant\": " + std::to_string(index + 1) + ", \"problem\": " + JsonProblem(variant.report->problem);
}

}  // namespace

const char TaskText[] = "От плана северо-западного угла методом потенциалов найдите наименьшую стоимость.";

Document SheetDocument(const std::vector<Variant>& variants)
{
    Document document{"Варианты транспортной задачи", {}, {}};
    for (size_t k = 0; k < variants.size(); ++k) {
        Lines lines = ReportParts(*variants[k].report).Problem();
        lines.push_back({""});
        lines.push_back({TaskText});
        document.sections.push_back({VariantTitle(k), std::move(lines)});
    }
    return document;
}

Document KeyDocument(const std::vector<Variant>& variants, const std::string& command)
{
    Document document{"Ответы к вариантам транспортной задачи", KeyOpening(command), {}};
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
        return VariantJson(k, variant) + ",\n   \"solution\": " + Indented(JsonReport(*variant.report), 3) + "}";
    });
}
