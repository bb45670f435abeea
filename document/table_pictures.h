#pragma once

#include "table_picture.h"

#include "core/cycle.h"
#include "general_potentials.h"
#include "problem.h"
#include "record.h"

#include <cstdint>

struct PlanCheck;

// The pictures of a report's tables, each made from one table's data alone.

// The problem: the costs, the stocks at the right, the needs at the bottom
// and their total in the corner.
TablePicture ProblemPicture(const SeedProblem& problem, int64_t total);
// A plan, a northwest-corner or an optimal one: the costs and amounts, a
// dash in an empty cell, the stocks and needs at the margins.
TablePicture PlanPicture(const SeedProblem& problem, const int16_t (&amount)[4][5]);
// A basic plan of the 3 × 4 `problem` with its potentials: "0" in a zero
// cell, the estimate of each free cell, u at the right, v at the bottom.
TablePicture PotentialsPicture(const Problem& problem, const BasicTable& table);
// The table that a step of the method of potentials starts from, with the
// entering cell framed and its cycle drawn.
TablePicture StepPicture(const Problem& problem, const BasicTable& before, const Pivot& step);
// Another optimal plan: its amounts and the costs.
TablePicture OtherOptimumPicture(const Problem& problem, const Plan& other);
// A student's plan as checked, with the closed path through its occupied
// cells when it has one.
TablePicture CheckPicture(const PlanCheck& check);

// The cells of a path with their signs, in walking order.
void AddCycle(TablePicture& picture, const CyclePath& path);
void AddCycle(TablePicture& picture, const Cycle& cycle);
