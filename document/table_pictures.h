#pragma once

#include "table_picture.h"

#include "core/problem.h"
#include "problem.h"
#include "record.h"

#include <cstdint>

struct PlanCheck;

// The pictures of a report's tables, each made from one table's data alone.

// The problem: the costs, the stocks at the right, the needs at the bottom
// and their total in the corner.
TablePicture ProblemPicture(const SeedProblem& problem, int64_t total);
// The table that a student fills in: the problem's, with the amounts and the
// potentials u and v empty.
TablePicture TaskPicture(const SeedProblem& problem, int64_t total);
// A plan, a northwest-corner or an optimal one: the costs and amounts, a
// dash in an empty cell, the stocks and needs at the margins.
TablePicture PlanPicture(const SeedProblem& problem, const int16_t (&amount)[4][5]);
// Another optimal plan: its amounts and the problem's costs.
TablePicture OtherOptimumPicture(const SeedProblem& problem, const Plan& other);
// A student's plan as checked, with the closed path through its occupied
// cells when it has one.
TablePicture CheckPicture(const PlanCheck& check);

// The cells of a path with their signs, in walking order.
void AddCycle(TablePicture& picture, const CyclePath& path);
