#pragma once

#include "core/problem.h"
#include "sized_problem_file.h"

#include <optional>
#include <string>
#include <vector>

struct Invocation;

// The numbers of a problem of any size as the command line gives them:
// the costs c11 … cmn row by row (M, Latin or Cyrillic, for a closed route),
// the stocks s1 … sm and the needs n1 … nn, decimal integers.
// With --check, the plan's amounts of the balanced size, row by row.
using SizedInput = SizedProblemFile;

// What is wrong with the numbers: bad usage (a wrong count) or a number
// refused, with the reason in Russian.
struct SizedInputError {
    bool usage = false;
    std::string reason;
};

// Reads `numbers`, a problem of rows × columns and, with `withPlan`, a plan
// after it; nullopt with `error` set when they are refused.
std::optional<SizedInput> ReadSizedInput(const std::vector<std::string>& numbers, int rows, int columns, bool withPlan,
                                         SizedInputError& error);
