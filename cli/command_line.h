#pragma once

#include "sized_problem_file.h"
#include "starts.h"

#include <optional>
#include <string>
#include <vector>

// What transport-solve is asked to do. --help wins over --version, and either
// over solving.
struct Invocation {
    bool help = false;
    bool version = false;
    bool json = false;
    // --check: a plan to check, the 12 amounts row by row after the problem's
    // numbers, or the "plan" of the problem file.
    bool check = false;
    std::optional<int> example;        // --example K: the K-th random example of a run
    std::string problemFile;           // --problem FILE: the file to read, "-" for standard input
    std::vector<std::string> numbers;  // otherwise the 19 texts in the form's box order
    // --size MxN: a problem of any size, its M·N costs, M stocks and N needs
    // in `numbers` (with --check, the plan's amounts after them).
    std::optional<std::pair<int, int>> size;
    // --start: the starting plan of the solve of any size; a 3 × 4 problem
    // given by its 19 numbers or an example takes that path too.
    std::optional<StartMethod> start;

    // --problem: the window's 3 × 4 file, for its method.
    std::optional<SizedProblemFile> seedFile;
    // --problem: a file of a shape that only the solve of any size takes (or
    // any file, with --start).
    std::optional<SizedProblemFile> sizedFile;

    // The solve of any size rather than the window's method.
    bool General() const { return size || start || sizedFile; }
};

// The amounts of a plan that --check takes after the problem's numbers.
constexpr int PlanNumbers = 12;

// The largest K of --example: each example takes the generator's 18 draws.
constexpr int MaxExample = 1000000;

// transport-solve's exit codes, as --help lists them.
// With --check, Success means a feasible and optimal plan.
enum ExitCode { Success = 0, Refused = 1, BadUsage = 2, NotOptimal = 3, NotFeasible = 4, OutputFailed = 5 };

// Reads the arguments that follow the program's name. Numbers may begin with a
// minus sign: only "-h" and the words that begin with "--" are options, and
// each may be given once. Returns nullopt on bad usage, with the reason in
// `error`.
std::optional<Invocation> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

// What bad usage prints: the reason, and where to read more.
std::string UsageError(const std::string& reason);

// What --help prints, within 80 columns.
std::string HelpText();
