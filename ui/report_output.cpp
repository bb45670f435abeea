#include "report_output.h"

#include "messagebox.h"
#include "report_document.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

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
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

bool Write(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    error = file.errorString();
    return false;
}

}  // namespace

QByteArray ReportFile(const ReportText& text, const QString& title, ReportFormat format)
{
    const Document document = ReportDocument(text, title.toStdString());
    switch (format) {
    case ReportFormat::Pdf:
        return DocumentPdf(document);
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
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle("Печать «" + title + "»");
    if (dialog.exec() != QDialog::Accepted) return;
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
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        dialog.setDefaultSuffix(FileTypes[std::max(0, int(filters.indexOf(filter)))].suffix);
    });
    dialog.selectFile(title);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    const FileType& type = FileTypes[std::max(0, int(filters.indexOf(dialog.selectedNameFilter())))];
    folder = QFileInfo(path).absolutePath();

    QString error;
    bool written = false;
    {
        const WaitCursor wait;
        written = Write(path, ReportFile(text, title, type.format), error);
    }
    if (!written) {
        const std::string name = QFileInfo(path).fileName().toStdString();
        MessageBoxA(nullptr, "Файл «" + name + "» не сохранён.\n" + error.toStdString(), "Ошибка!!!",
                    MB_OK | MB_ICONERROR);
    }
}
