#pragma once

#include "document.h"
#include "variants.h"

#include <cstdint>
#include <string>
#include <vector>

// The worksheet: each variant's problem on a page of its own under
// "Вариант k", with the task in one line and the seed that drew it, from
// which a lost key can be made again.
Document SheetDocument(const std::vector<Variant>& variants, uint32_t seed);

// The answer key, under a heading with `command`, the parts of the command
// line that makes the same sheet again (SheetCommand): for each variant the problem, the northwest-corner
// plan and its cost, the method of potentials from it step by step, the
// optimal plan and its cost, whether it is unique and another optimal plan
// when it is not, and the cost at which the program's own method stops with
// its verdict. A variant of any size has the report of its solve instead,
// drawn, from the start it was solved from.
Document KeyDocument(const std::vector<Variant>& variants, const std::vector<std::string>& command);

// The sheet as a JSON array of {"variant": k, "problem": {…}}; the key's
// objects also hold the whole report of transport-solve --json as "solution"
// and the method of potentials from the northwest plan as "northwest_check";
// a variant of any size has the general solve as "solution" and no
// "northwest_check".
std::string SheetJson(const std::vector<Variant>& variants);
std::string KeyJson(const std::vector<Variant>& variants);

// The task under each variant's problem, and the line after it.
extern const char TaskText[];
// The task under a problem of any size, which names its start.
std::string GeneralTask(StartMethod start);
std::string SeedLine(uint32_t seed);
