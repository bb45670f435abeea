// transport-sheet: variants of the problem for a class, drawn from a seed and
// filtered, and their answer key, as text, HTML, PDF or JSON.
#include "carried_fonts.h"
#include "document.h"
#include "sheet_command_line.h"
#include "sheet_documents.h"
#include "whole_files.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHashFunctions>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

using Format = SheetInvocation::Format;

struct Files {
    QByteArray sheet, key;
};

// What Qt says while it starts (such as "XDG_RUNTIME_DIR not set"), held
// back and printed only when the run fails.
std::string& HeldMessages()
{
    static std::string messages;
    return messages;
}

void HoldMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    HeldMessages() += message.toStdString() + '\n';
}

int Fail(const std::string& line, int code)
{
    std::fputs(HeldMessages().c_str(), stderr);
    std::fprintf(stderr, "transport-sheet: %s\n", line.c_str());
    return code;
}

// The PDF writer needs Qt's Gui module, which runs here without a display
// unless told otherwise; the carried fonts make the pages the same everywhere.
std::unique_ptr<QGuiApplication> StartGui(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    QCoreApplication::setApplicationName("transport-sheet");
    LoadCarriedFonts();
    return application;
}

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// On a terminal, the pages of a PDF counted on standard error as they are
// made: a thousand variants take seconds.
PageProgress TerminalProgress(const std::string& name)
{
    if (!isatty(STDERR_FILENO)) return {};
    return [name](int page, int pages) {
        // A line rewritten at each hundredth, not at each page.
        if (page == pages || page * 100 / pages != (page - 1) * 100 / pages)
            std::fprintf(stderr, "\rtransport-sheet: %s, страница %d из %d%s", name.c_str(), page, pages,
                         page == pages ? "\n" : "");
        return true;
    };
}

Files Render(const SheetInvocation& invocation, const std::vector<Variant>& variants, const std::string& prefix)
{
    // Text has no pages to put cards on.
    const int perPage = invocation.format == Format::Text ? 1 : invocation.perPage;
    const Document sheet = SheetDocument(variants, invocation.settings.seed, perPage);
    const Document key = KeyDocument(variants, SheetCommand(invocation));
    switch (invocation.format) {
    case Format::Text:
        return {Bytes(DocumentText(sheet)), Bytes(DocumentText(key))};
    case Format::Html:
        return {Bytes(DocumentHtml(sheet)), Bytes(DocumentHtml(key))};
    case Format::Pdf:
        return {DocumentPdf(sheet, TerminalProgress(ShownName(prefix + "-sheet.pdf"))),
                DocumentPdf(key, TerminalProgress(ShownName(prefix + "-key.pdf")))};
    case Format::Json:
        return {Bytes(SheetJson(variants)), Bytes(KeyJson(variants))};
    }
    return {};
}

// The start of the files' names: --output as given, but a folder (a name
// that ends in "/" or names one) holds files of the default name.
std::string Prefix(const std::string& output)
{
    struct stat info {};
    if (output.ends_with('/')) return output + SheetInvocation{}.prefix;
    if (stat(output.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return output + '/' + SheetInvocation{}.prefix;
    return output;
}

// Both files or neither, in their folder, made when it is missing.
int Write(const std::string& prefix, const char* extension, const Files& files)
{
    const size_t slash = prefix.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        const std::string folder = prefix.substr(0, slash);
        if (const std::string reason = MakeFolders(folder); !reason.empty())
            return Fail("не удалось создать папку " + ShownName(folder) + ": " + reason, WriteFailed);
    }
    const auto text = [](const QByteArray& bytes) { return std::string_view(bytes.constData(), bytes.size()); };
    const auto failure = WriteWholeFiles(
        {{prefix + "-sheet." + extension, text(files.sheet)}, {prefix + "-key." + extension, text(files.key)}});
    if (failure) return Fail("не удалось записать " + ShownName(failure->path) + ": " + failure->reason, WriteFailed);
    return Success;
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
    if (invocation->action != SheetInvocation::Action::Write) {
        std::fputs(invocation->action == SheetInvocation::Action::Help ? SheetHelpText
                                                                       : "transport-sheet " TRANSPORT_VERSION "\n",
                   stdout);
        return FinishStandardOutput("transport-sheet", Success, OutputFailed);
    }

    const auto variants = MakeVariants(invocation->settings, error);
    if (!variants) {
        std::fprintf(stderr, "transport-sheet: %s\n", error.c_str());
        return BadUsage;  // no more variants pass the filters
    }
    std::unique_ptr<QGuiApplication> gui;
    if (invocation->format == Format::Pdf) gui = StartGui(argc, argv);
    const std::string prefix = Prefix(invocation->prefix);
    return Write(prefix, Extension(invocation->format), Render(*invocation, *variants, prefix));
}
