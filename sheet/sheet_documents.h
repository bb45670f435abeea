#pragma once

#include "document.h"
#include "variants.h"

#include <cstdint>
#include <string>
#include <vector>

// The worksheet: each variant's problem on a page of its own under
// "Вариант k", with a line for the student's name and group, the empty table
// drawn for the student to fill in, the task and the seed that drew it, from
// which a lost key can be made again.
// With `perPage` above 1, that many variants on a page as cards (the drawn
// table without the text one, the texts in short lines) for a PDF or HTML.
Document SheetDocument(const std::vector<Variant>& variants, uint32_t seed, int perPage = 1);

// The answer key, under a heading with `command`, the parts of the command
// line that makes the same sheet again (SheetCommand); on its first page a
// summary (SummaryTitle): for each variant its least cost, whether its
// optimal plan is unique and the steps of the method of potentials; then for
// each variant, from a page of its own, the problem, the northwest-corner plan
// and its cost, the method of potentials from it step by step, the optimal
// plan and its cost, whether it is unique and another optimal plan when it is
// not, and the cost at which the program's own method stops with its verdict.
// Each page of a PDF says at its foot its variant and page.
// A variant of any size has the report of its solve instead, drawn, from
// the start it was solved from.
Document KeyDocument(const std::vector<Variant>& variants, const std::vector<std::string>& command);

// The sheet as a JSON array of {"variant": k, "problem": {…}}; the key's
// objects also hold the whole report of transport-solve --json as "solution"
// and the method of potentials from the northwest plan as "northwest_check";
// a variant of any size has the general solve as "solution" and no
// "northwest_check".
std::string SheetJson(const std::vector<Variant>& variants);
std::string KeyJson(const std::vector<Variant>& variants);

extern const char SummaryTitle[];

// The line for the student's name and group above each variant's problem,
// the task in two lines under its table, and the line after them.
extern const char NameLine[];
extern const char TaskText[];
// The task under a problem of any size, which names its start.
std::string GeneralTask(StartMethod start);
extern const char TaskMethod[];
std::string SeedLine(uint32_t seed);
