#pragma once

#include "table_picture.h"

#include "potentials.h"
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
// A basic plan with its potentials: "0" in a zero cell, the estimate of each
// free cell, u at the right, v at the bottom. The costs are the table's own,
// cij = Δij + ui + vj.
TablePicture PotentialsPicture(const PotentialsTable& table);
// The table that a step of the method of potentials starts from, with the
// entering cell framed and its cycle drawn.
TablePicture StepPicture(const PotentialsTable& before, const PotentialsStep& step);
// Another optimal plan: its amounts and the costs, which the optimal table's
// potentials and estimates give.
TablePicture OtherOptimumPicture(const PotentialsTable& optimal, const PlanTable& other);
// A student's plan as checked, with the closed path through its occupied
// cells when it has one.
TablePicture CheckPicture(const PlanCheck& check);

// The cells of a path with their signs, in walking order.
void AddCycle(TablePicture& picture, const CyclePath& path);
