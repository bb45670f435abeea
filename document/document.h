#pragma once

#include "report_text.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPagedPaintDevice;

// A document made of report lines, to print or save: an opening, then sections
// that each begin on a page of their own under a title ("Вариант 1"). A run of
// lines between two headings stays one block in a fixed-pitch font, so that
// the report's tables line up as they do on screen.
struct DocumentSection {
    std::string title;
    std::vector<ReportLine> lines;
};

// A heading that opens the opening is the document's title, larger than the
// sections' titles. A heading with the lines under it, or a run of lines, up
// to a blank line, the next heading or a picture with more than one line
// under it, is never broken across two pages where it fits on one: a table
// stays with its caption, its picture and its cost line.
struct Document {
    std::string title;                // of the file: the HTML page's title, the PDF's
    std::vector<ReportLine> opening;  // above the first section, on its page
    std::vector<DocumentSection> sections;
    // Each page of a PDF or a print says at its foot the section and the
    // page within it: "Вариант 7 — стр. 2 из 3"; the opening's pages name
    // the document's title.
    bool pageFooters = false;
    // Sections on a page of a PDF, a print or a browser's print, as cards
    // parted by dashed cut lines: one column for up to 3, two for more, each
    // picture made smaller where it would not fit its card. 1 gives each
    // section pages of its own.
    int sectionsPerPage = 1;
};

// The cards' columns and rows on a page of `sectionsPerPage` sections.
int CardColumns(int sectionsPerPage);
int CardRows(int sectionsPerPage);

// UTF-8 text: the lines as they stand, each section under its title, two
// blank lines between sections.
std::string DocumentText(const Document& document);

// One HTML page with nothing outside it: headings in Liberation Sans, the
// lines in Liberation Mono, each section on a new page when printed, and the
// sections parted by a rule on screen. The fixed-pitch size is the largest up
// to 10 pt at which the longest line fits an A4 page inside margins of 20 mm.
std::string DocumentHtml(const Document& document);
// The pages that PaintDocument lays out one part at a time, for lines
// `lineWidth` points wide: part 0 the opening with the first page's
// sections, part k the sections of the part k (DocumentParts). The same as for browsers but for the screen's style,
// which Qt would apply to the pages too, with the fixed-pitch size of the whole.
std::vector<std::string> DocumentPartsHtml(const Document& document, double lineWidth);

// The parts that PaintDocument lays out apart, each from a page of its own:
// for each, its first section and the one past its last.
std::vector<std::pair<size_t, size_t>> DocumentParts(const Document& document);

// Told of each page painted, `page` of `pages`, for a progress bar; false
// stops the painting.
using PageProgress = std::function<bool(int page, int pages)>;

// Lays the document out on the pages of `device`, a PDF writer or a printer,
// inside its page layout's margins, and paints it; false when `progress`
// stopped it. Needs a QGuiApplication with the carried fonts loaded
// (LoadCarriedFonts).
bool PaintDocument(const Document& document, QPagedPaintDevice& device, const PageProgress& progress = {});

// The document as a PDF on A4 pages with margins of 20 mm, made by Qt's PDF
// writer, without the date it writes in: a process that fixes its hash seed
// (QHashSeed::setDeterministicGlobalSeed) makes the same bytes from the same
// document every time. Empty when `progress` stopped it.
QByteArray DocumentPdf(const Document& document, const PageProgress& progress = {});
