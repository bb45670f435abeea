#pragma once

#include "document.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QWidget;
class ReportText;

// Printing and saving what the window "Ход решения" shows, a calculation's
// report or a plan's check, under the window's title, laid out by the
// renderer of the worksheets as a variant of their key.

enum class ReportFormat { Pdf, Html, Text };

// The lines under `title` as a file of that format; a PDF's pages are told to
// `progress`, which may stop them (and the file is then empty).
QByteArray ReportFile(const ReportText& text, const QString& title, ReportFormat format,
                      const PageProgress& progress = {});
// Paints the lines under `title` onto the pages of a printer (or a PDF writer).
void PrintReport(const ReportText& text, const QString& title, QPagedPaintDevice& device);

// Qt's print dialog over `parent`; the lines go to the printer chosen.
void AskAndPrintReport(QWidget* parent, const ReportText& text, const QString& title);
// A save dialog over `parent`, in `folder` ("" for the working folder), with
// the types PDF, HTML and text: the lines are saved as the type of the
// extension typed, else as the type chosen, a name typed without an extension
// getting the type's. A PDF is made under a progress dialog whose "Отмена"
// leaves the file as it was. `folder` moves to the file's; a message box says
// so when the file cannot be written.
void AskAndSaveReport(QWidget* parent, const ReportText& text, const QString& title, QString& folder);
