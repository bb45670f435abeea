#pragma once

#include "table_picture.h"

#include "problem.h"
#include "record.h"

#include <cstdint>

struct PlanCheck;

// The pictures of the 3 × 4 report's tables, drawn as those of any size are
// (general_pictures.h) from the seed's data.

// The problem: the costs, the stocks at the right, the needs at the bottom
// and their total in the corner.
TablePicture ProblemPicture(const SeedProblem& problem);
// The table that a student fills in: the problem's, with the amounts and the
// potentials u and v empty.
TablePicture TaskPicture(const SeedProblem& problem);
// A plan, a northwest-corner or an optimal one: the costs and amounts, a
// dash in an empty cell, the stocks and needs at the margins.
TablePicture PlanPicture(const SeedProblem& problem, const int16_t (&amount)[4][5]);
// A student's plan as checked, with the closed path through its occupied
// cells when it has one.
TablePicture CheckPicture(const PlanCheck& check);
