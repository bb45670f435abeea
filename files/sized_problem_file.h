#pragma once

#include "core/problem.h"

#include <optional>
#include <string>

class QByteArray;

// A problem file of any shape: the "problem" object of transport-solve --json,
// m rows of n costs, m stocks and n needs, and an optional "plan" of the
// balanced size (the fictitious row or column included). A cost is an integer,
// null for the textbook's M (a closed route), or {"M": b, "c": a} as the JSON
// of a solve writes a value with M.
struct SizedProblemFile {
    Problem problem;
    std::optional<Plan> plan;
};

// nullopt with one line in Russian in `error` naming the field, such as
// «problem.costs[2]» for a row shorter than the first (indexes from 1).
std::optional<SizedProblemFile> ParseSizedProblemFile(const QByteArray& bytes, std::string& error);

// The file's text, which ParseSizedProblemFile reads back: "problem" on one
// line as transport-solve --json writes it (a closed route's cost as
// {"M": 1, "c": 0}), then "plan" when there is one.
QByteArray SizedProblemFileText(const SizedProblemFile& file);
// Writes the file at `path` (the system's bytes of its name) at once or not
// at all, as SaveProblemFile does; false with the reason in `error`.
bool SaveSizedProblemFile(const std::string& path, const SizedProblemFile& file, std::string& error);

// The file's "problem.costs" is 3 rows of 4, or the bytes are no JSON object:
// the window's own messages fit what is wrong with it.
bool HasSeedShape(const QByteArray& bytes);
