#pragma once

#include "calculate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QByteArray;
class QFile;
class QJsonObject;
class QString;

// What a problem file holds: the 19 numbers of boxes 1..19 and, when the file
// has one, the plan typed into the shipment boxes 21..32.
//
// The file is JSON in UTF-8, the "problem" object of transport-solve --json and
// an optional plan:
//   {"problem": {"costs": [[c11, … c14], [c21, …], [c31, …]], "stocks": [s1, s2, s3], "needs": [n1, … n4]},
//    "plan": [[x11, … x14], [x21, …], [x31, …]]}
// Every number is an integer in -32768..32767 (1e3 and 1000.0 are the integer
// 1000; 1.5, "7", true and null are no numbers). Fields the program does not
// know are ignored, so the whole output of transport-solve --json is a problem
// file too.
struct ProblemFile {
    static constexpr int PlanCells = 12;

    std::array<int16_t, InputBoxes> numbers{};           // box k at index k - 1
    std::optional<std::array<int16_t, PlanCells>> plan;  // box PlanBox(i, j) at CostBox(i, j) - 1; 0: empty

    bool operator==(const ProblemFile&) const = default;
};

// A problem file is a few hundred bytes; anything larger is refused unread.
constexpr int64_t MaxProblemFileBytes = 1 << 20;

// Reads a file's bytes. A bad file gives nullopt and one line in Russian in
// `error` that says what is wrong and where: the line and column of a JSON
// error, or the field's name, such as «problem.costs[2][3]» (indexes count
// from 1, as the rows A1..A3 and the columns B1..B4).
std::optional<ProblemFile> ParseProblemFile(const QByteArray& bytes, std::string& error);

// The file's text, in the layout of transport-solve --json: "problem" on one
// line, then "plan" when there is one.
QByteArray ProblemFileText(const ProblemFile& problem);

// The JSON object of a problem file's bytes, with ParseProblemFile's messages
// for what is no JSON object; for readers of other shapes of problem.
std::optional<QJsonObject> ParseProblemJson(const QByteArray& bytes, std::string& error);
// The bytes of a problem file, read as ReadProblemFile and LoadProblemFile
// read them.
std::optional<QByteArray> ReadProblemBytes(QFile& file, std::string& error);
std::optional<QByteArray> LoadProblemBytes(const QString& path, std::string& error);

// Reads a problem file from an open file (standard input too), at most one
// byte more than the limit; as ParseProblemFile otherwise.
std::optional<ProblemFile> ReadProblemFile(QFile& file, std::string& error);
// Opens and reads the file at `path`.
std::optional<ProblemFile> LoadProblemFile(const QString& path, std::string& error);
// Writes the file at `path` at once or not at all (through a temporary file
// in the same folder); false with the reason in `error`.
bool SaveProblemFile(const QString& path, const ProblemFile& problem, std::string& error);
