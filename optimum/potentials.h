#pragma once

#include "cycle_path.h"
#include "problem.h"
#include "record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The method of potentials, as a course teaches it beside the improvement
// method: a basic plan, numbers u1..u3 and v1..v4 with ui + vj = cij on its
// basic cells, and the estimate Δij = cij − (ui + vj) of every free cell. The
// plan is optimal when no estimate is negative; otherwise a free cell enters
// the basis along its cycle, and the table is made again. Every number is an
// exact integer; tables are 1-based like SeedProblem's (index 0 unused).

// A cell of the table: row i is supplier Ai, column j consumer Bj.
struct PlanCell {
    int Row = 0, Column = 0;
    bool operator==(const PlanCell&) const = default;
};

// A basic plan with its potentials and estimates.
struct PotentialsTable {
    PlanTable Plan;
    int64_t Cost = 0;
    // The 6 basic cells: they link all 3 suppliers and 4 consumers without a
    // closed path. They hold every occupied cell; a basic cell that carries 0
    // is a zero cell (the textbook's ε): added where the plan is degenerate,
    // or left at 0 by a step.
    bool Basic[4][5] = {};
    int64_t U[4] = {};  // U[1] = 0
    int64_t V[5] = {};
    // Δij on the free cells, 0 on the basic ones.
    int64_t Delta[4][5] = {};

    bool IsZero(int row, int column) const { return Basic[row][column] && Plan.Amount[row][column] == 0; }
    // The basic cells in row order.
    std::array<PlanCell, 6> BasisCells() const;
    // No estimate is negative: the table proves the plan optimal.
    bool Optimal() const;

    bool operator==(const PotentialsTable&) const = default;
};

// A shift along a closed path of occupied cells, which a plan that is not
// basic needs before its potentials exist. It goes the way that does not
// raise the cost, until a cell empties.
struct CycleShift {
    // Starts at the first of its plus cells in row order; Path.Cells() gives
    // the cells with their signs.
    CyclePath Path;
    int64_t Gain = 0;   // change of the cost per unit moved, 0 or negative
    int16_t Theta = 0;  // the least amount on the minus cells, at least 1
    // The first minus cell along the path that the shift empties; any other
    // minus cell that held Theta empties with it.
    PlanCell Emptied;
    PlanTable Plan;  // after the shift
    int64_t Cost = 0;
};

// One step of the method of potentials: a free cell with a negative estimate
// enters the basis along its cycle through the basic cells, and a basic cell
// leaves it.
struct PotentialsStep {
    // Starts at the entering cell, which receives Theta.
    CyclePath Path;
    int64_t Delta = 0;  // the entering cell's estimate: the change of the cost per unit
    // The least amount on the minus cells; 0 when one of them is a zero
    // cell, and then only the basis changes.
    int16_t Theta = 0;
    PlanCell Leaving;  // a minus cell that held Theta, free after the step
    // How the cells were chosen. Usually the most negative estimate enters
    // (ties in row order) and the first cell along the path that empties
    // leaves. When that step would move nothing, Bland's rule takes over:
    // the first cell in row order with a negative estimate enters, and the
    // first in row order of the minus cells that hold Theta leaves. A step
    // that moves something lowers the cost, so coming back to a basis would
    // take a round of steps that move nothing, all of them Bland's; Bland's
    // theorem rules that out, and the steps end.
    bool ByBland = false;
    PotentialsTable Table;  // after the step: its plan, cost and new basis
};

// From a feasible plan to the optimum by the method of potentials.
struct PotentialsSolution {
    PlanTable Start;  // the plan checked
    int64_t StartCost = 0;
    // The shifts that make the plan basic; none when its occupied cells
    // close no path.
    std::vector<CycleShift> Shifts;
    // The table of the basic plan: its occupied cells completed to a basis by
    // zero cells, each time the free cell of least cost that joins two parts
    // of the basis (ties in row order).
    PotentialsTable First;
    // The steps while an estimate is negative; the last table has none.
    std::vector<PotentialsStep> Steps;
    // No other plan reaches the least cost. Decided exactly: a free cell
    // with Δ = 0 does not make another optimum by itself.
    bool Unique = true;
    // Another plan of the least cost when the optimum is not unique.
    std::optional<PlanTable> Alternative;

    // The table that proves the optimum, its plan and cost the least.
    const PotentialsTable& Last() const { return Steps.empty() ? First : Steps.back().Table; }
    // The plan checked is itself optimal.
    bool StartOptimal() const { return StartCost == Last().Cost; }
    // A plan of the least cost other than the plan checked; nullopt when the
    // optimum is unique.
    std::optional<PlanTable> OtherOptimum() const;
};

// Checks any plan for a problem with non-negative stocks and needs, a
// student's own included; nullopt when the plan is not feasible (an amount
// is negative, or a row or column total is off its stock or need).
std::optional<PotentialsSolution> SolveByPotentials(const SeedProblem& problem, const PlanTable& plan);
// Checks the improvement method's final plan of an input that Calculate
// accepts, which is always feasible.
PotentialsSolution SolveByPotentials(const SeedProblem& problem, const SolutionRecord& record);

// A closed path through occupied cells of any plan, feasible or not: the one
// that the first shift to a basic plan takes. nullopt when the occupied cells
// close none, so that a feasible plan is basic.
std::optional<CyclePath> OccupiedCycle(const SeedProblem& problem, const PlanTable& plan);
