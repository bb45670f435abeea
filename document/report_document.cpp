#include "report_document.h"

Document ReportDocument(const ReportText& text, const std::string& title)
{
    DocumentSection section{title, {}};
    section.lines.reserve(text.LineCount());
    // A text that opens with the title as its heading (a plan's check does)
    // has it once, as the section's.
    const bool opensWithTitle = text.LineCount() > 0 && text.IsHeading(0) && text.Line(0) == title;
    for (size_t k = opensWithTitle ? 1 : 0; k < text.LineCount(); ++k)
        section.lines.push_back({text.Line(k), text.IsHeading(k), text.Picture(k)});
    return {title, {}, {std::move(section)}};
}
