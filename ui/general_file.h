#pragma once

#include "core/problem.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// The problem file that the window of any size saves, which
// ParseSizedProblemFile reads back: "problem" as transport-solve --json
// writes it, a closed route's cost as {"M": 1, "c": 0}, then "plan", of the
// balanced size, when there is one.
QByteArray GeneralFileText(const Problem& problem, const std::optional<Plan>& plan);

// Writes the text at `path` at once or not at all, through a temporary file
// in the same folder; false with the reason in `error`.
bool SaveGeneralFile(const QString& path, const QByteArray& text, std::string& error);
