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
           "h1.title { font-size: xx-large; }\n"
           ".opening pre { margin-bottom: 24px; }\n"
           "h2 { font-size: medium; margin-top: 14px; margin-bottom: 4px; }\n"
           "pre { font-family: \"" +
           MonoFamily + "\", \"Courier New\", monospace; font-size: " + Points(monoSize) +
           "; margin-top: 0; margin-bottom: 0; }\n"
           "@page { size: A4; margin: 20mm; }\n"
           ".table-picture { margin-top: 6px; margin-bottom: 10px; page-break-inside: avoid; break-inside: avoid; }\n"
           ".new-page { page-break-before: always; break-before: page; }\n"
           ".block { page-break-inside: avoid; break-inside: avoid; }\n"
           "table.cards { border-collapse: collapse; border-style: dashed; }\n"
           "table.cards td { border: 1px dashed #000; }\n"
           "table.cards tr { page-break-inside: avoid; break-inside: avoid; }\n"
           "pre.gap { margin-bottom: 14px; }\n" +
           (forBrowsers ? "@media screen {\n"
                          "  body { max-width: 50em; margin: 2em auto; }\n"
                          "  .new-page { border-top: 1px solid #999; margin-top: 2em; padding-top: 1em; }\n"
                          "}\n"
                        : "") +
           "</style>\n";
}

// A heading with the lines under it, or a run of lines, up to a blank line,
// the next heading or a picture (PartsAfter): what no page breaks, so that a
// table stays with its caption, its picture and its cost line.
struct Block {
    size_t first = 0, end = 0;
    bool gap = false;  // a blank line parts it from the next, which is no heading
};

// A picture ends its block, but for one last line under it (its cost line):
// the text that follows a table's picture may begin the next page.
bool PartsAfter(const std::vector<ReportLine>& lines, size_t k)
{
    const auto ends = [&lines](size_t at) { return at >= lines.size() || lines[at].heading || lines[at].text.empty(); };
    return lines[k].picture && !ends(k + 1) && !ends(k + 2);
}

std::vector<Block> Blocks(const std::vector<ReportLine>& lines)
{
    std::vector<Block> blocks;
    bool open = false;
    for (size_t k = 0; k < lines.size(); ++k) {
        const bool blank = !lines[k].heading && lines[k].text.empty();
        // A blank line under a heading leaves the heading with what follows.
        const bool underHeading = open && lines[blocks.back().end - 1].heading;
        if (blank && !underHeading) {
            if (open) blocks.back().gap = true;
            open = false;
        }
        if (blank) continue;
        if (lines[k].heading && !blocks.empty()) blocks.back().gap = false;  // the heading's margin parts them
        if (!open || lines[k].heading) blocks.push_back({k, k, false});
        blocks.back().end = k + 1;
        open = !PartsAfter(lines, k);
    }
    if (!blocks.empty()) blocks.back().gap = false;
    return blocks;
}

// The blocks as the page says: for browsers, each in a division that print
// keeps on one page; for Qt's own layout, which keeps nothing together by
// itself, the block's first paragraph (and a section's title) marked by a
// user state of 0, from which PaintDocument moves a block that a page would
// break to the next page.
struct Marks {
    bool forBrowsers;
    bool titleNext = false;  // a heading that comes first is the document's title
    int count = 0;           // of the pictures

    std::string Picture(const TablePicture& picture)
    {
        const std::string inside = forBrowsers ? TableSvg(picture) : "<img src=\"" + PictureSource(count) + "\">";
        ++count;
        return "<div class=\"table-picture\">" + inside + "</div>\n";
    }

    std::string Mark() const { return forBrowsers ? "" : " style=\"-qt-user-state: 0\""; }
};

// One block: its heading as h2, its lines as one pre, broken where a line
// has a picture under it.
void AddBlock(std::string& html, const std::vector<ReportLine>& lines, const Block& block, Marks& marks)
{
    std::string mark = marks.Mark();
    if (marks.forBrowsers) html += "<div class=\"block\">\n";
    std::vector<std::string> run;
    auto closeRun = [&](bool last) {
        if (run.empty()) return;
        html += "<pre" + mark + (last && block.gap ? " class=\"gap\"" : "") + ">";
        for (size_t k = 0; k < run.size(); ++k) {
            if (k > 0) html += '\n';
            html += Escaped(run[k]);
        }
        html += "</pre>\n";
        run.clear();
        mark.clear();
    };
    for (size_t k = block.first; k < block.end; ++k) {
        const ReportLine& line = lines[k];
        if (line.heading) {
            const char* tag = marks.titleNext && k == 0 ? "h1" : "h2";
            html += std::string("<") + tag + (tag[1] == '1' ? " class=\"title\"" : "") + mark + ">" +
                    Escaped(line.text) + "</" + tag + ">\n";
            mark.clear();
        } else if (!line.text.empty()) {  // a blank line under the heading gives way to its margin
            run.push_back(line.text);
        }
        if (line.picture) {
            closeRun(false);
            html += marks.Picture(*line.picture);
            mark.clear();
        }
    }
    closeRun(true);
    if (marks.forBrowsers) html += "</div>\n";
}

void AddLines(std::string& html, const std::vector<ReportLine>& lines, Marks& marks)
{
    for (const Block& block : Blocks(lines)) {
        AddBlock(html, lines, block, marks);
        marks.titleNext = false;
    }
}

void AddSection(std::string& html, const DocumentSection& section, Marks& marks)
{
    if (!section.title.empty()) html += "<h1" + marks.Mark() + ">" + Escaped(section.title) + "</h1>\n";
    AddLines(html, section.lines, marks);
}

// The sections from `first` up to `end` as cards, in a table for each page
// whose dashed borders are the cut lines.
void AddCards(std::string& html, const Document& document, size_t first, size_t end, Marks& marks)
{
    const size_t perPage = size_t(document.sectionsPerPage), columns = size_t(CardColumns(document.sectionsPerPage));
    for (size_t page = first; page < end; page += perPage) {
        html += std::string("<table class=\"cards") + (page > first ? " new-page" : "") +
                "\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"10\">\n";
        const size_t pageEnd = std::min(end, page + perPage);
        for (size_t row = page; row < pageEnd; row += columns) {
            html += "<tr>\n";
            for (size_t k = row; k < row + columns; ++k) {
                html += "<td width=\"" + std::to_string(100 / columns) + "%\" valign=\"top\">\n";
                if (k < pageEnd) AddSection(html, document.sections[k], marks);
                html += "</td>\n";
            }
            html += "</tr>\n";
        }
        html += "</table>\n";
    }
}

double PageMonoSize(const Document& document, double lineWidth)
{
    const double cardWidth = lineWidth / CardColumns(document.sectionsPerPage) - CardPadding;
    return MonoSize(document, document.sectionsPerPage > 1 ? cardWidth : lineWidth);
}

// The sections from `first` up to `end`, with the opening when `first` is 0.
std::string Page(const Document& document, double monoSize, bool forBrowsers, size_t first, size_t end)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       Escaped(document.title) + "</title>\n" + Style(monoSize, forBrowsers) + "</head>\n<body>\n";
    Marks marks{forBrowsers};
    if (first == 0 && !document.opening.empty()) {
        html += "<div class=\"opening\">\n";
        marks.titleNext = true;
        AddLines(html, document.opening, marks);
        html += "</div>\n";
    }
    if (document.sectionsPerPage > 1) {
        AddCards(html, document, first, end, marks);
        return html + "</body>\n</html>\n";
    }
    for (size_t k = first; k < end; ++k) {
        html += k == first ? "<div class=\"section\">\n" : "<div class=\"section new-page\">\n";
        AddSection(html, document.sections[k], marks);
        html += "</div>\n";
    }
    return html + "</body>\n</html>\n";
}

}  // namespace

std::string DocumentHtml(const Document& document)
{
    return Page(document, PageMonoSize(document, A4LineWidth), true, 0, document.sections.size());
}

std::vector<std::string> DocumentPartsHtml(const Document& document, double lineWidth)
{
    const double monoSize = PageMonoSize(document, lineWidth);
    std::vector<std::string> pages;
    for (const auto& [first, end] : DocumentParts(document))
        pages.push_back(Page(document, monoSize, false, first, end));
    return pages;
}

std::vector<std::pair<size_t, size_t>> DocumentParts(const Document& document)
{
    const size_t sections = document.sections.size(), perPage = size_t(std::max(1, document.sectionsPerPage));
    std::vector<std::pair<size_t, size_t>> parts;
    for (size_t first = 0; first < sections; first += perPage)
        parts.emplace_back(first, std::min(sections, first + perPage));
    if (parts.empty()) parts.emplace_back(0, 0);
    return parts;
}

int CardColumns(int sectionsPerPage)
{
    return sectionsPerPage > 3 ? 2 : 1;
}

int CardRows(int sectionsPerPage)
{
    return (sectionsPerPage + CardColumns(sectionsPerPage) - 1) / CardColumns(sectionsPerPage);
}
