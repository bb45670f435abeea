// transport-sheet: variants of the problem for a class, drawn from a seed and
// filtered, and their answer key, as text, HTML, PDF or JSON.
#include "carried_fonts.h"
#include "document.h"
#include "sheet_command_line.h"
#include "sheet_documents.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QHashFunctions>

#include <cstdio>
#include <memory>

namespace {

using Format = SheetInvocation::Format;

struct Files {
    QByteArray sheet, key;
};

// The PDF writer needs Qt's Gui module, which runs here without a display
// unless told otherwise; the carried fonts make the pages the same everywhere.
std::unique_ptr<QGuiApplication> StartGui(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    QCoreApplication::setApplicationName("transport-sheet");
    LoadCarriedFonts();
    return application;
}

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

Files Render(const SheetInvocation& invocation, const std::vector<Variant>& variants)
{
    const Document sheet = SheetDocument(variants, invocation.settings.seed);
    const Document key = KeyDocument(variants, SheetCommand(invocation));
    switch (invocation.format) {
    case Format::Text:
        return {Bytes(DocumentText(sheet)), Bytes(DocumentText(key))};
    case Format::Html:
        return {Bytes(DocumentHtml(sheet)), Bytes(DocumentHtml(key))};
    case Format::Pdf:
        return {DocumentPdf(sheet), DocumentPdf(key)};
    case Format::Json:
        return {Bytes(SheetJson(variants)), Bytes(KeyJson(variants))};
    }
    return {};
}

bool Write(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    std::fprintf(stderr, "transport-sheet: не удалось записать %s: %s\n", qPrintable(name),
                 qPrintable(file.errorString()));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt's hash tables order the fonts inside a PDF; seeded alike in every
    // run, the same arguments give the same bytes.
    QHashSeed::setDeterministicGlobalSeed();

    std::string error;
    const auto invocation = ParseSheetCommandLine({argv + 1, argv + argc}, error);
    if (!invocation) {
        std::fprintf(stderr, "%s\n", SheetUsageLine(error).c_str());
        return BadUsage;
    }
    if (invocation->action == SheetInvocation::Action::Help) {
        std::fputs(SheetHelpText, stdout);
        return Success;
    }
    if (invocation->action == SheetInvocation::Action::Version) {
        std::puts("transport-sheet " TRANSPORT_VERSION);
        return Success;
    }

    const auto variants = MakeVariants(invocation->settings, error);
    if (!variants) {
        std::fprintf(stderr, "transport-sheet: %s\n", error.c_str());
        return BadUsage;  // no more variants pass the filters
    }
    std::unique_ptr<QGuiApplication> gui;
    if (invocation->format == Format::Pdf) gui = StartGui(argc, argv);
    const Files files = Render(*invocation, *variants);
    const QString prefix = QString::fromStdString(invocation->prefix);
    const QString extension = Extension(invocation->format);
    const bool written =
        Write(prefix + "-sheet." + extension, files.sheet) && Write(prefix + "-key." + extension, files.key);
    return written ? Success : WriteFailed;
}
