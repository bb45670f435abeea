#include "document.h"

#include "carried_fonts.h"
#include "document_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Qt's PDF writer dates every file, in the information dictionary that opens
// it, with no way to leave the date out. Taking it out moves every object
// after it back by the bytes taken out: each offset in the cross-reference
// table ("xref", "0 N", then N entries "oooooooooo ggggg n \n" of 20 bytes,
// the first for the free object 0) and the table's own after "startxref". A
// file laid out otherwise is left as it is.
void RemoveCreationDate(QByteArray& pdf)
{
    const qsizetype at = pdf.indexOf("/CreationDate (");
    const qsizetype end = pdf.indexOf(")\n", at) + 2;
    const qsizetype table = pdf.lastIndexOf("\nxref\n0 ") + 8;
    const qsizetype entries = pdf.indexOf('\n', table) + 1;
    const qsizetype startxref = pdf.lastIndexOf("startxref\n") + 10;
    if (at < 0 || end < 2 || table < 8 || entries < 1 || startxref < 10 || !(at < table && table < startxref)) return;
    const qsizetype count = pdf.mid(table, entries - 1 - table).toLongLong();
    qsizetype digits = startxref;
    while (digits < pdf.size() && pdf[digits] >= '0' && pdf[digits] <= '9') ++digits;
    const qsizetype tableOffset = pdf.mid(startxref, digits - startxref).toLongLong();

    const qsizetype removed = end - at;
    pdf.replace(startxref, digits - startxref, QByteArray::number(tableOffset - removed));
    for (qsizetype k = 1; k < count; ++k) {
        const qsizetype entry = entries + 20 * k;
        const qsizetype offset = pdf.mid(entry, 10).toLongLong();
        if (offset > at) pdf.replace(entry, 10, QByteArray::number(offset - removed).rightJustified(10, '0'));
    }
    pdf.remove(at, removed);
}

// Room at the foot of a page for its footer, and the footer's size, in points.
constexpr double FooterRoom = 20;
constexpr double FooterSize = 9;
// What a card keeps beside its picture down, in points: its title and lines
// of text.
constexpr double CardTextRoom = 130;

// The top and the bottom of a paragraph's text, where its lines stand once
// the layout has moved to the next page a line that a page would cut.
double TextTop(const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    return layout->position().y() + (layout->lineCount() > 0 ? layout->lineAt(0).y() : 0);
}

double TextBottom(const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    const int lines = layout->lineCount();
    return layout->position().y() + (lines > 0 ? layout->lineAt(lines - 1).rect().bottom() : 0);
}

// Each block that DocumentPartsHtml marked, from its first paragraph up to
// the next marked one, moved to the next page when a page would break it and
// it fits on one. Qt moves the paragraphs after a change without laying their
// lines out on the pages again, so all after a moved block are laid out anew
// before the next is measured.
void KeepBlocksWhole(QTextDocument& text)
{
    const double page = text.pageSize().height();
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid();) {
        QTextBlock last = block, next = block.next();
        for (; next.isValid() && next.userState() < 0; next = next.next()) last = next;
        layout->blockBoundingRect(last);  // lays the block out
        const double top = TextTop(block), bottom = TextBottom(last);
        if (std::floor(top / page) != std::floor((bottom - 1) / page) && bottom - top < page) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).mergeBlockFormat(format);
            text.markContentsDirty(block.position(), text.characterCount() - block.position());
        }
        block = next;
    }
    layout->blockBoundingRect(text.lastBlock());  // the pages counted after the last move
}

void PaintFooter(QPainter& painter, const QRectF& room, const std::string& footer)
{
    painter.save();
    painter.setFont(QFont(SansFamily, FooterSize));
    painter.setPen(Qt::black);
    painter.drawText(room, Qt::AlignHCenter | Qt::AlignBottom, QString::fromStdString(footer));
    painter.restore();
}

// The most that a picture takes of a card, in points: the card's width and
// its height but for the room of its texts; none for sections on pages of
// their own.
QSizeF CardPictureSize(const Document& document, const QPagedPaintDevice& device)
{
    if (document.sectionsPerPage <= 1) return {};
    const QSizeF page = device.pageLayout().paintRect(QPageLayout::Point).size();
    return {page.width() / CardColumns(document.sectionsPerPage) - CardPadding,
            page.height() / CardRows(document.sectionsPerPage) - CardTextRoom};
}

// A part of the document (DocumentPartsHtml) laid out on pages of the size.
std::unique_ptr<QTextDocument> LayOutPart(const Document& document, const std::string& html,
                                          std::vector<const TablePicture*> pictures, QPagedPaintDevice& device,
                                          const QSizeF& size)
{
    auto text = std::make_unique<QTextDocument>();
    text->documentLayout()->setPaintDevice(&device);
    // The margins are the page layout's; the carried font even where the
    // HTML names none, so that no font of the system's gets in.
    text->setDocumentMargin(0);
    text->setDefaultFont(QFont(SansFamily, 11));
    text->setHtml(QString::fromStdString(html));
    EmbedPictures(*text, std::move(pictures), CardPictureSize(document, device));
    text->setPageSize(size);
    KeepBlocksWhole(*text);
    return text;
}

// "Вариант 7 — стр. 2 из 3": the part's first section, or the document's
// title for an opening alone, and the page among the part's.
std::string Footer(const Document& document, size_t firstSection, int page, int pages)
{
    const std::string& name =
        firstSection < document.sections.size() ? document.sections[firstSection].title : document.title;
    return name + " — стр. " + std::to_string(page) + " из " + std::to_string(pages);
}

}  // namespace

// Each section is laid out apart from the others, as it begins on a page of
// its own: a block moved to the next page moves the section's pages alone.
bool PaintDocument(const Document& document, QPagedPaintDevice& device, const PageProgress& progress)
{
    const QSizeF paper = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    const double footer = document.pageFooters ? FooterRoom * device.logicalDpiY() / 72.0 : 0;
    const QSizeF size(paper.width(), paper.height() - footer);
    std::vector<std::unique_ptr<QTextDocument>> parts;
    int pages = 0;
    const std::vector<std::string> html =
        DocumentPartsHtml(document, device.pageLayout().paintRect(QPageLayout::Point).width());
    std::vector<std::vector<const TablePicture*>> pictures = DocumentPictures(document);
    std::vector<size_t> firsts;  // each part's first section
    for (const auto& [first, end] : DocumentParts(document)) firsts.push_back(first);
    for (size_t part = 0; part < html.size(); ++part) {
        parts.push_back(LayOutPart(document, html[part], std::move(pictures[part]), device, size));
        pages += parts.back()->pageCount();
    }

    // Page by page as QTextDocument::print does, but with the clip a pixel
    // inside the page: a line that begins where the page ends belongs to the
    // next, and would otherwise be written into this page's text as well,
    // out of sight but there for a search or a copy.
    const QPageRanges ranges = device.pageRanges();
    QPainter painter(&device);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    bool first = true;
    int number = 0;
    for (size_t part = 0; part < parts.size(); ++part) {
        QTextDocument& text = *parts[part];
        const int partPages = text.pageCount();
        for (int page = 0; page < partPages; ++page) {
            ++number;
            if (!ranges.isEmpty() && !ranges.contains(number)) continue;
            if (!first) device.newPage();
            first = false;
            const QRectF view(0, page * size.height() + 1, size.width(), size.height() - 2);
            painter.save();
            painter.translate(0, -page * size.height());
            painter.setClipRect(view);
            context.clip = view;
            text.documentLayout()->draw(&painter, context);
            painter.restore();
            if (document.pageFooters)
                PaintFooter(painter, QRectF(0, size.height(), size.width(), footer),
                            Footer(document, firsts[part], page + 1, partPages));
            if (progress && !progress(number, pages)) return false;
        }
    }
    return true;
}

QByteArray DocumentPdf(const Document& document, const PageProgress& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(QString::fromStdString(document.title));
        writer.setCreator(QCoreApplication::applicationName());
        if (!PaintDocument(document, writer, progress)) return {};
    }
    QByteArray pdf = buffer.buffer();
    RemoveCreationDate(pdf);
    return pdf;
}
