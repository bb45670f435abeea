#pragma once

#include "variants.h"

#include <optional>
#include <string>
#include <vector>

// What transport-sheet is asked to do.
struct SheetInvocation {
    enum class Action { Write, Help, Version };
    enum class Format { Text, Html, Pdf, Json };
    Action action = Action::Write;
    SheetSettings settings;
    Format format = Format::Pdf;
    std::string prefix = "variants";  // the files are PREFIX-sheet.EXT and PREFIX-key.EXT
    int perPage = 1;                  // the sheet's variants on a page, as cards
};

// The most variants on a page of the sheet.
constexpr int MaxPerPage = 6;

// transport-sheet's exit codes, as --help lists them.
enum SheetExitCode { Success = 0, WriteFailed = 1, BadUsage = 2, OutputFailed = 5 };

// Reads the arguments that follow the program's name; nullopt on bad usage,
// the reason in `error`: an unknown option, an option given twice (but
// --filter) or without its value, a value that is not one, costs or amounts
// that RangeError refuses.
std::optional<SheetInvocation> ParseSheetCommandLine(const std::vector<std::string>& arguments, std::string& error);

// The one line printed on bad usage, from the reason that the parser gave.
std::string SheetUsageLine(const std::string& error);

// The command line that writes the same files again, every setting spelt
// out: the program's name, then each option with its value as one part that
// no line should break, a value quoted for the shell where it needs it.
std::vector<std::string> SheetCommand(const SheetInvocation& invocation);

// "txt", "html", "pdf" or "json".
const char* Extension(SheetInvocation::Format format);

// What --help prints.
extern const char SheetHelpText[];
