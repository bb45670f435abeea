#include "document.h"

#include "carried_fonts.h"
#include "document_pictures.h"
#include "report_layout.h"
#include "table_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// An A4 page's width inside margins of 20 mm, in points.
constexpr double A4LineWidth = (210.0 - 2 * 20.0) / 25.4 * 72.0;
constexpr double LargestMonoSize = 10.0;
// Every glyph of Liberation Mono advances 1229 of its 2048 units.
constexpr double MonoAdvance = 1229.0 / 2048.0;

std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The points to one decimal, rounded down: the lines then fit. Written
// without the locale, which may want a decimal comma.
std::string Points(double points)
{
    char text[16];
    const double tenths = std::floor(points * 10.0) / 10.0;
    const auto end = std::to_chars(text, text + sizeof text, tenths, std::chars_format::fixed, 1).ptr;
    return std::string(text, end) + "pt";
}

double MonoSize(const Document& document, double lineWidth)
{
    size_t longest = 1;
    auto measure = [&longest](const std::vector<ReportLine>& lines) {
        for (const ReportLine& line : lines)
            if (!line.heading) longest = std::max(longest, layout::Chars(line.text));
    };
    measure(document.opening);
    for (const DocumentSection& section : document.sections) measure(section.lines);
    return std::min(LargestMonoSize, lineWidth / (MonoAdvance * double(longest)));
}

// Qt's HTML takes margins in pixels only, and a heading's size only by name.
// It lays pages out by the screen's style, so that one goes to browsers alone.
std::string Style(double monoSize, bool forBrowsers)
{
    return std::string("<style>\n"
                       "body { font-family: \"") +
           SansFamily +
           "\", Arial, sans-serif; font-size: 11pt; }\n"
           "h1 { font-size: x-large; margin-top: 0; margin-bottom: 8px; }\n"
           ".opening pre { margin-bottom: 24px; }\n"
           "h2 { font-size: medium; margin-top: 14px; margin-bottom: 4px; }\n"
           "pre { font-family: \"" +
           MonoFamily + "\", \"Courier New\", monospace; font-size: " + Points(monoSize) +
           "; margin-top: 0; margin-bottom: 0; }\n"
           "@page { size: A4; margin: 20mm; }\n"
           ".table-picture { margin-top: 6px; margin-bottom: 10px; page-break-inside: avoid; break-inside: avoid; }\n"
           ".new-page { page-break-before: always; break-before: page; }\n" +
           (forBrowsers ? "@media screen {\n"
                          "  body { max-width: 50em; margin: 2em auto; }\n"
                          "  .new-page { border-top: 1px solid #999; margin-top: 2em; padding-top: 1em; }\n"
                          "}\n"
                        : "") +
           "</style>\n";
}

// Where the pictures go: inline SVG for browsers, or for Qt's own layout an
// image that PaintDocument replaces by the picture painted in vectors.
struct Pictures {
    bool forBrowsers;
    int count = 0;

    std::string Html(const TablePicture& picture)
    {
        const std::string inside = forBrowsers ? TableSvg(picture) : "<img src=\"" + PictureSource(count) + "\">";
        ++count;
        return "<div class=\"table-picture\">" + inside + "</div>\n";
    }
};

// Headings as h2, the lines between them as one pre each, broken where a
// line has a picture under it; blank lines at the edges of a run give way to
// the headings' margins.
void AddLines(std::string& html, const std::vector<ReportLine>& lines, Pictures& pictures)
{
    std::vector<std::string> run;
    auto closeRun = [&] {
        while (!run.empty() && run.back().empty()) run.pop_back();
        if (run.empty()) return;
        html += "<pre>";
        for (size_t k = 0; k < run.size(); ++k) {
            if (k > 0) html += '\n';
            html += Escaped(run[k]);
        }
        html += "</pre>\n";
        run.clear();
    };
    for (const ReportLine& line : lines) {
        if (line.heading) {
            closeRun();
            html += "<h2>" + Escaped(line.text) + "</h2>\n";
        } else if (!run.empty() || !line.text.empty()) {
            run.push_back(line.text);
        }
        if (line.picture) {
            closeRun();
            html += pictures.Html(*line.picture);
        }
    }
    closeRun();
}

std::string Page(const Document& document, double lineWidth, bool forBrowsers)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       Escaped(document.title) + "</title>\n" + Style(MonoSize(document, lineWidth), forBrowsers) +
                       "</head>\n<body>\n";
    Pictures pictures{forBrowsers};
    if (!document.opening.empty()) {
        html += "<div class=\"opening\">\n";
        AddLines(html, document.opening, pictures);
        html += "</div>\n";
    }
    for (const DocumentSection& section : document.sections) {
        const bool first = &section == &document.sections.front();
        html += first ? "<div class=\"section\">\n" : "<div class=\"section new-page\">\n";
        if (!section.title.empty()) html += "<h1>" + Escaped(section.title) + "</h1>\n";
        AddLines(html, section.lines, pictures);
        html += "</div>\n";
    }
    return html + "</body>\n</html>\n";
}

}  // namespace

std::string DocumentHtml(const Document& document)
{
    return Page(document, A4LineWidth, true);
}

std::string DocumentHtml(const Document& document, double lineWidth)
{
    return Page(document, lineWidth, false);
}
