#pragma once

#include "core/cycle.h"
#include "core/problem.h"

#include <optional>
#include <vector>

// The method of potentials on a balanced problem of any size, closed routes
// costing M: a basic plan, potentials u1..um and v1..vn with ui + vj = cij on
// its m + n − 1 basic cells (u1 = 0), and the estimate Δij = cij − (ui + vj)
// of every free cell. The plan is optimal when no estimate is negative;
// otherwise a free cell enters the basis along its cycle and a basic cell
// leaves it. Every number is an exact value c + m·M.

// A basic plan with its potentials.
struct BasicTable {
    Plan plan;
    Value cost;
    std::vector<Cell> basis;  // m + n − 1 cells in row order
    std::vector<Value> u, v;  // 0-based: u[0] is u1 = 0

    bool IsBasic(Cell cell) const;
    // A basic cell that carries 0, the textbook's ε.
    bool IsZero(Cell cell) const { return IsBasic(cell) && plan(cell) == 0; }
    std::vector<Cell> ZeroCells() const;
    // cij − (ui + vj); 0 on the basic cells.
    Value Delta(const Problem& problem, Cell cell) const;
    // No estimate is negative: the table proves the plan optimal.
    bool Optimal(const Problem& problem) const;
};

// A shift around a closed path of occupied cells, which a plan that is not
// basic needs before its potentials exist: the path that the occupied cells
// in row order first close, shifted the way that does not raise the cost
// until a cell empties.
struct OccupiedShift {
    // Starts at the cell that closes the path, + or −, then along its column.
    Cycle cycle;
    Value gain;  // per unit moved, 0 or negative
    int64_t theta = 0;
    Cell emptied;  // the first minus cell along the path that empties
    Value cost;    // after the shift
};

// One step of the method.
struct Pivot {
    // From the entering cell, which receives θ.
    Cycle cycle;
    Value delta;  // the entering cell's estimate: the change of cost per unit
    // The least amount on the minus cells; 0 when one of them is a zero
    // cell, and then only the basis changes.
    int64_t theta = 0;
    Cell leaving;  // a minus cell that held θ, free after the step
    // Usually the most negative estimate enters (ties in row order) and the
    // first cell along the cycle that empties leaves. When that step would
    // move nothing, Bland's rule takes over: the first cell in row order with
    // a negative estimate enters, and the first in row order of the minus
    // cells that hold θ leaves; so the steps never come back to a basis.
    bool byBland = false;
    Value cost;  // after the step

    Cell Entering() const { return cycle.Entering(); }
};

// From a feasible plan to the optimum.
struct PotentialsRun {
    Plan start;
    Value startCost;
    std::vector<OccupiedShift> shifts;  // none when the plan is basic already
    // The first table: the occupied cells completed to a basis by zero
    // cells, each the free cell of least cost that joins two parts of the
    // basis (ties in row order).
    BasicTable first;
    std::vector<Pivot> pivots;
    BasicTable last;  // no estimate negative
    // No other plan reaches the least cost; decided exactly.
    bool unique = true;
    // When not unique: another basic plan of the least cost, reached from
    // the last table by entering the first free cell of estimate 0 (in row
    // order) whose cycle moves something, with the full θ. When every such
    // cycle has a zero cell among its minus cells, the other basic optimum
    // that LEMON finds.
    std::optional<Plan> alternative;

    // The optimum ships on a closed route: the problem has no feasible plan
    // without forbidden routes.
    bool NeedsClosed(const Problem& problem) const { return last.plan.UsesClosed(problem); }
    // The plan checked is itself optimal.
    bool StartOptimal() const { return startCost == last.cost; }
    // A basic plan of the least cost other than the plan checked; nullopt
    // when the optimum is unique. When the alternative is the plan checked,
    // that plan was optimal and basic but not the last one, which differs.
    std::optional<Plan> OtherOptimum() const
    {
        if (alternative && *alternative == start) return last.plan;
        return alternative;
    }
};

// Solves a balanced problem from any plan, a student's own included; nullopt
// when the plan is not feasible.
std::optional<PotentialsRun> SolveByPotentials(const Problem& balanced, const Plan& start);

// The table after a step, for reports that show every table.
BasicTable AfterPivot(const Problem& balanced, const BasicTable& before, const Pivot& pivot);

// The method of potentials from a plan, with the table after every step.
struct PotentialsReport {
    PotentialsRun run;
    std::vector<BasicTable> tables;  // tables[k] after pivots[k]
    // Another basic optimum than the plan that the report shows as optimal:
    // the last table's of a solve, the student's own of a check.
    std::optional<Plan> other;

    // The table after step `k` (from 0), the first one before any.
    const BasicTable& Before(std::size_t k) const { return k == 0 ? run.first : tables[k - 1]; }
};
// ofCheck: the plan was the student's, and `other` differs from it.
PotentialsReport ReportPotentials(const Problem& balanced, PotentialsRun run, bool ofCheck);
// The plan after each of the run's shifts to a basic plan, for the reports
// of a small table that show them.
std::vector<Plan> ShiftedPlans(const PotentialsRun& run);

// The closed path that the first shift to a basic plan takes, oriented the
// way that does not raise the cost: the one that the occupied cells in row
// order first close, from the closing cell along its column. Any plan,
// feasible or not; nullopt when its occupied cells close none.
std::optional<Cycle> OccupiedCycle(const Problem& problem, const Plan& plan);
