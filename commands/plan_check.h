#pragma once

#include "calculate.h"
#include "core/cycle.h"
#include "core/problem.h"
#include "general_potentials.h"
#include "problem.h"
#include "record.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// A plan that a student made for a problem, checked as a teacher checks it:
// its sums against the stocks and needs, its cost, whether it is basic and
// degenerate, which of the improvement method's plans it is, and for a
// feasible plan the method of potentials from it to the optimum.
struct PlanCheck {
    SeedProblem problem;
    Problem balanced;   // the same in the core's terms
    int64_t total = 0;  // the common total of the stocks and needs
    PlanTable plan;
    // What each supplier ships and each consumer receives, 1-based.
    int64_t rowSums[4] = {};
    int64_t columnSums[5] = {};
    // No amount is negative and every sum is its stock or need.
    bool feasible = false;
    int64_t cost = 0;
    int occupied = 0;  // cells of a nonzero amount
    // A closed path through occupied cells, the first that the method of
    // potentials shifts along; none when the occupied cells close no path.
    std::optional<Cycle> cycle;

    // Which of the method's plans it is: the first of these that holds.
    enum class Match {
        None,
        NorthWest,  // the northwest-corner plan
        Final,      // the method's final plan, after its last shift
        Shift,      // the plan after shift number `shift`, not the last
        Optimum,    // none of the method's plans, but of the least cost
    };
    Match match = Match::None;
    size_t shift = 0;   // Shift: the number of the shift, from 1
    size_t shifts = 0;  // the shifts that the method makes for the problem, whatever the plan

    int64_t optimalCost = 0;
    // From the plan to the optimum by the method of potentials; feasible
    // plans only.
    std::optional<PotentialsReport> potentials;

    // A feasible plan without such a path is basic: it has at most 6 occupied
    // cells, and fewer make it degenerate. Only a feasible plan is either.
    bool Basic() const { return !cycle; }
    bool Degenerate() const { return feasible && Basic() && occupied < 6; }
    bool Optimal() const { return feasible && cost == optimalCost; }
};

// Checks any plan, negative amounts included, for a problem that Calculate
// accepts: a balanced one with non-negative stocks and needs.
PlanCheck CheckPlan(const SeedProblem& problem, const PlanTable& plan);

// The command "Проверить план": reads boxes 1..19 exactly as Calculate does,
// then the shipment boxes as ReadShipments does (box_names.h). On the first
// bad box it shows its one message through form.ShowError and returns
// nullopt. It writes no box and leaves the solver's State as it was.
std::optional<PlanCheck> CheckPlanInBoxes(CalculateForm& form);
