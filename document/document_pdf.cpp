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
#include <QTextDocument>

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

}  // namespace

bool PaintDocument(const Document& document, QPagedPaintDevice& device, const PageProgress& progress)
{
    const QPageLayout page = device.pageLayout();
    QTextDocument text;
    text.documentLayout()->setPaintDevice(&device);
    // The margins are the page layout's; the carried font even where the
    // HTML names none, so that no font of the system's gets in.
    text.setDocumentMargin(0);
    text.setDefaultFont(QFont(SansFamily, 11));
    text.setHtml(QString::fromStdString(DocumentHtml(document, page.paintRect(QPageLayout::Point).width())));
    EmbedPictures(text, DocumentPictures(document));
    const QSizeF size = page.paintRectPixels(device.logicalDpiX()).size();
    text.setPageSize(size);

    // Page by page as QTextDocument::print does, but with the clip a pixel
    // inside the page: a line that begins where the page ends belongs to the
    // next, and would otherwise be written into this page's text as well,
    // out of sight but there for a search or a copy.
    const QPageRanges ranges = device.pageRanges();
    QPainter painter(&device);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    bool first = true;
    const int pages = text.pageCount();
    for (int number = 1; number <= pages; ++number) {
        if (!ranges.isEmpty() && !ranges.contains(number)) continue;
        if (!first) device.newPage();
        first = false;
        const QRectF view(0, (number - 1) * size.height() + 1, size.width(), size.height() - 2);
        painter.save();
        painter.translate(0, -(number - 1) * size.height());
        painter.setClipRect(view);
        context.clip = view;
        text.documentLayout()->draw(&painter, context);
        painter.restore();
        if (progress && !progress(number, pages)) return false;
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
