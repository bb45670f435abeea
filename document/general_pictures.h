#pragma once

#include "table_picture.h"

#include "core/cycle.h"
#include "core/problem.h"
#include "general_potentials.h"

#include <optional>
#include <vector>

// The pictures of the tables of a solve of any size, each made from one
// table's data alone. `dummy` names the fictitious line of a balanced
// problem, shaded with its name in italics; a closed route's cost shows as M.

// The most rows or columns that a table is drawn with: a larger one is wider
// than any page or screen, and its pictures alone would take a report of a
// hundred steps of 100 × 100 from a few hundred megabytes to more than a
// gigabyte. Its report keeps its text tables.
inline constexpr int MaxPictureSide = 20;
bool Drawn(const Problem& balanced);

// The problem: the costs, the stocks at the right, the needs at the bottom
// and, when they agree, their total in the corner.
TablePicture ProblemPicture(const Problem& problem, const std::optional<Dummy>& dummy = {});
// A plan: the costs and amounts, a dash in an empty cell, the stocks and
// needs at the margins.
TablePicture PlanPicture(const Problem& balanced, const std::optional<Dummy>& dummy, const Plan& plan);
// A basic plan with its potentials: "0" in a zero cell, the estimate of each
// free cell, u at the right, v at the bottom; with the cycle of the step taken
// from it, when one is, and its entering cell framed.
TablePicture BasicTablePicture(const Problem& balanced, const std::optional<Dummy>& dummy, const BasicTable& table,
                               const Pivot* next);
// A student's plan as checked, with the first closed path through its
// occupied cells when it is not a basic one.
TablePicture CheckedPlanPicture(const Problem& balanced, const std::optional<Dummy>& dummy, const Plan& plan,
                                const std::vector<OccupiedShift>& shifts);
// The cells of a cycle with their signs, in walking order.
// Another optimal plan: its amounts and the problem's costs, without the
// margins of the plan it is another of.
TablePicture OtherOptimumPicture(const Problem& balanced, const Plan& other);
void AddCycle(TablePicture& picture, const Cycle& cycle);
