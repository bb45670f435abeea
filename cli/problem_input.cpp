#include "problem_input.h"

#include "command_line.h"
#include "problem_file.h"
#include "seed_method.h"
#include "whole_files.h"

#include <QFile>

namespace {

// The window's file as a problem of the core; its plan, when it has one, in
// row order.
SizedProblemFile SeedFile(const ProblemFile& file)
{
    SizedProblemFile seed{FromSeed(ProblemFromNumbers(file.numbers)), std::nullopt};
    if (file.plan) {
        seed.plan = Plan::For(seed.problem);
        auto amount = file.plan->begin();
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) (*seed.plan)({i, j}) = *amount++;
    }
    return seed;
}

// The window's 3 × 4 file goes to its method unless a start is asked for;
// a file of any other shape (or with M, or beyond 16 bits) to the solve of
// any size. False, with the reason, on a file that neither takes.
bool TakeProblem(Invocation& invocation, const QByteArray& bytes, std::string& reason)
{
    std::string seedReason;
    const std::optional<ProblemFile> seed = invocation.start ? std::nullopt : ParseProblemFile(bytes, seedReason);
    if (seed) {
        invocation.seedFile = SeedFile(*seed);
        return true;
    }
    std::optional<SizedProblemFile> sized = ParseSizedProblemFile(bytes, reason);
    if (sized && (invocation.start || RecordRefusal(sized->problem))) {
        invocation.sizedFile = std::move(sized);
        return true;
    }
    if (!invocation.start && (sized || HasSeedShape(bytes))) reason = seedReason;
    return false;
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
        bytes = LoadProblemBytes(invocation.problemFile, reason);
    }
    if (bytes && TakeProblem(invocation, *bytes, reason)) return true;
    error = (invocation.problemFile == "-" ? "стандартный ввод" : ShownName(invocation.problemFile)) + ": " + reason;
    return false;
}
