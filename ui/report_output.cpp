/*
 * Turns a report into a Document and sends it to a file or a printer. ReportFile and PrintReport
 * do the conversion without asking anything; the two Ask functions put the dialogs in front of
 * them. Saving makes all the bytes in memory first and writes them only if the user has not
 * cancelled.
 */
#include "report_output.h"

#include "messagebox.h"
#include "report_document.h"
#include "whole_files.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace {

struct FileType {
    ReportFormat format;
    const char* filter;
    const char* suffix;
};

constexpr FileType FileTypes[] = {
    {ReportFormat::Pdf, "PDF (*.pdf)", "pdf"},
    {ReportFormat::Html, "HTML (*.html)", "html"},
    {ReportFormat::Text, "Текст (*.txt)", "txt"},
};

// A long report takes a moment to lay out on pages.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each one set needs one restore; the destructor
    // gives it on an early return too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The type of the extension typed, else that of the filter chosen.
const FileType& TypeOf(const QString& path, const QString& filter, const QStringList& filters)
{
    // Lower case lets "Plan.PDF" match "pdf"; "htm" counts as HTML as well.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FileType& type : FileTypes)
        if (suffix == type.suffix || (suffix == "htm" && type.format == ReportFormat::Html)) return type;
    // Reached for an unknown extension such as "plan.doc". The filters were listed in the order of
    // FileTypes, so an index in one fits the other; a filter not found gives -1, which becomes 0,
    // the PDF.
    return FileTypes[std::max(0, int(filters.indexOf(filter)))];
}

}  // namespace

QByteArray ReportFile(const ReportText& text, const QString& title, ReportFormat format, const PageProgress& progress)
{
    const Document document = ReportDocument(text, title.toStdString());
    switch (format) {
    case ReportFormat::Pdf:
        // Only this format reports pages; the other two never call `progress`.
        return DocumentPdf(document, progress);
    case ReportFormat::Html:
        return QByteArray::fromStdString(DocumentHtml(document));
    case ReportFormat::Text:
        return QByteArray::fromStdString(DocumentText(document));
    }
    return {};
}

void PrintReport(const ReportText& text, const QString& title, QPagedPaintDevice& device)
{
    PaintDocument(ReportDocument(text, title.toStdString()), device);
}

void AskAndPrintReport(QWidget* parent, const ReportText& text, const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // The dialog writes the user's choices into `printer` itself, so the painting below must use
    // this same object.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("Печать «" + title + "»");
    if (dialog.exec() != QDialog::Accepted) return;
    // Set after the dialog has closed, so that the user does not choose a printer under a wait
    // cursor.
    const WaitCursor wait;
    PrintReport(text, title, printer);
}

void AskAndSaveReport(QWidget* parent, const ReportText& text, const QString& title, QString& folder)
{
    QStringList filters;
    for (const FileType& type : FileTypes) filters << type.filter;
    QFileDialog dialog(parent, "Сохранить «" + title + "»", folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(FileTypes[0].suffix);
    // The default suffix follows the filter: after a change to HTML, "plan" is completed as
    // "plan.html" and no longer as "plan.pdf".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        dialog.setDefaultSuffix(FileTypes[std::max(0, int(filters.indexOf(filter)))].suffix);
    });
    dialog.selectFile(title);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    const FileType& type = TypeOf(path, dialog.selectedNameFilter(), filters);
    folder = QFileInfo(path).absolutePath();

    std::optional<WriteFailure> failure;
    {
        // The block ends before the message box, so the ordinary cursor is back and the progress
        // dialog gone when an error is shown.
        const WaitCursor wait;
        // A range of 0 to 0 shows a busy bar until the first page tells how many there are.
        QProgressDialog progress("Сохраняется «" + QFileInfo(path).fileName() + "»…", "Отмена", 0, 0, parent);
        progress.setWindowTitle("Сохранение");
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        // For a modal progress dialog setValue also handles waiting events, which is how a click
        // on "Отмена" is noticed between pages; returning false then stops the PDF.
        const QByteArray bytes = ReportFile(text, title, type.format, [&progress](int page, int pages) {
            progress.setMaximum(pages);
            progress.setValue(page);
            return !progress.wasCanceled();
        });
        if (progress.wasCanceled()) return;  // the old file, if any, as it was
        // The size goes with the pointer because a PDF may hold zero bytes, which would cut short
        // a C string.
        failure = WriteWholeFiles({{QFile::encodeName(path).toStdString(), {bytes.constData(), size_t(bytes.size())}}});
    }
    if (failure) {
        const std::string name = QFileInfo(path).fileName().toStdString();
        MessageBoxA(nullptr, "Файл «" + name + "» не сохранён.\nПричина: " + failure->reason + ".", "Ошибка!!!",
                    MB_OK | MB_ICONERROR);
    }
}
