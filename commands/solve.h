#pragma once

#include "core/problem.h"
#include "general_optimum.h"
#include "general_potentials.h"
#include "starts.h"

#include <optional>
#include <vector>

// The solve of a problem of any size as a student writes it down: balanced by
// a dummy line when its totals differ, a starting plan, the method of
// potentials from it to the optimum, and LEMON's optimum beside it.

struct SolveOptions {
    StartMethod start = StartMethod::NorthWest;
};

struct SolveReport {
    Problem problem;    // as given
    Balanced balanced;  // the problem solved, the dummy line last
    StartingPlan start;
    PotentialsReport potentials;
    // LEMON's optimum over the open routes; nullopt when every plan must use a
    // closed one: "Нет допустимого плана без запрещённых перевозок."
    std::optional<BestPlan> optimum;

    bool Feasible() const { return optimum.has_value(); }
    const BasicTable& Final() const { return potentials.run.last; }
};

// The basic cells of a table as a grid of flags: a look-up that does not
// walk the basis, for the reports that visit every cell of every table.
Grid<char> BasisGrid(const Problem& balanced, const BasicTable& table);

// Stocks and needs must be non-negative.
SolveReport Solve(const Problem& problem, SolveOptions options = {});

// The check of a student's plan of the balanced size, the dummy line included.
struct PlanCheckReport {
    Problem problem;  // as given
    Balanced balanced;
    Plan plan;
    Value cost;
    bool feasible = false;  // no amount negative, every row and column adds up
    // From the plan to the optimum; only for a feasible plan.
    std::optional<PotentialsReport> potentials;
    std::optional<BestPlan> optimum;

    // Feasible, on open routes only, and of the least cost.
    bool Optimal() const;
};

// nullopt when the plan is not of the balanced size.
std::optional<PlanCheckReport> CheckPlan(const Problem& problem, const Plan& plan);
