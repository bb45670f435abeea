#include "report_document.h"

Document ReportDocument(const ReportText& text, const std::string& title)
{
    DocumentSection section{title, {}};
    section.lines.reserve(text.LineCount());
    for (size_t k = 0; k < text.LineCount(); ++k)
        section.lines.push_back({text.Line(k), text.IsHeading(k), text.Picture(k)});
    return {title, {}, {std::move(section)}};
}
