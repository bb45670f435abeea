#include "problem_input.h"

#include "command_line.h"
#include "conversions.h"
#include "problem_file.h"

#include <QFile>

#include <cstdio>

namespace {

// The window's 3 × 4 file goes to its method unless a start is asked for;
// a file of any other shape (or with M, or beyond 16 bits) to the solve of
// any size.
std::optional<ProblemFile> TakeProblem(Invocation& invocation, const QByteArray& bytes, std::string& reason)
{
    std::string seedReason;
    std::optional<ProblemFile> seed = invocation.start ? std::nullopt : ParseProblemFile(bytes, seedReason);
    if (seed) return seed;
    std::optional<SizedProblemFile> sized = ParseSizedProblemFile(bytes, reason);
    if (sized && (invocation.start || !FitsSeed(sized->problem))) {
        invocation.sizedFile = std::move(sized);
        return std::nullopt;
    }
    if (!invocation.start && (sized || HasSeedShape(bytes))) reason = seedReason;
    return std::nullopt;
}

}  // namespace

bool ReadProblemInput(Invocation& invocation, std::string& error)
{
    std::optional<QByteArray> bytes;
    std::string reason;
    if (invocation.problemFile == "-") {
        QFile input;
        if (input.open(stdin, QIODevice::ReadOnly))
            bytes = ReadProblemBytes(input, reason);
        else
            reason = "Стандартный ввод не открывается.";
    } else {
        bytes = LoadProblemBytes(QFile::decodeName(invocation.problemFile.c_str()), reason);
    }
    const std::optional<ProblemFile> problem = bytes ? TakeProblem(invocation, *bytes, reason) : std::nullopt;
    if (invocation.sizedFile) return true;
    if (!problem) {
        error = (invocation.problemFile == "-" ? "стандартный ввод" : invocation.problemFile) + ": " + reason;
        return false;
    }
    for (const int16_t number : problem->numbers) invocation.numbers.push_back(IntToStr(number));
    if (problem->plan)
        for (const int16_t amount : *problem->plan) invocation.plan.push_back(IntToStr(amount));
    return true;
}
