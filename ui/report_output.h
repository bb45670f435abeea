#pragma once

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QWidget;
class ReportText;

// Printing and saving the report of the window "Ход решения", laid out by the
// renderer of the worksheets as a variant of their key.

enum class ReportFormat { Pdf, Html, Text };

// The report as a file of that format.
QByteArray ReportFile(const ReportText& text, ReportFormat format);
// Paints the report onto the pages of a printer (or a PDF writer).
void PrintReport(const ReportText& text, QPagedPaintDevice& device);

// Qt's print dialog over `parent`; the report goes to the printer chosen.
void AskAndPrintReport(QWidget* parent, const ReportText& text);
// A save dialog over `parent`, in `folder` ("" for the working folder), with
// the types PDF, HTML and text: the report is saved as the type chosen, a
// name typed without an extension getting the type's. `folder` moves to the
// file's; a message box says so when the file cannot be written.
void AskAndSaveReport(QWidget* parent, const ReportText& text, QString& folder);
