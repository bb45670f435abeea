/*
 * Writes a document as plain text, the opening first and then the sections in order.
 */
#include "document.h"

namespace {

void AddLines(std::string& text, const std::vector<ReportLine>& lines)
{
    for (const ReportLine& line : lines) text += line.text + '\n';
}

}  // namespace

std::string DocumentText(const Document& document)
{
    std::string text;
    AddLines(text, document.opening);
    for (size_t k = 0; k < document.sections.size(); ++k) {
        const DocumentSection& section = document.sections[k];
        // Lines end with their own newline, so this leaves two blank lines between sections and
        // one after the opening.
        if (k > 0)
            text += "\n\n";
        else if (!text.empty())
            text += '\n';
        if (!section.title.empty()) text += section.title + "\n\n";
        AddLines(text, section.lines);
    }
    return text;
}
