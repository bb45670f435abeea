/*
 * Holds the solver's one shared state and does the sums in its fields: after the balance check,
 * BestGain has total supply and DemandTotal total demand.
 */
#include "solver.h"

#include "record.h"

SolverState State{};

bool IsBalanced()
{
    State.BestGain = 0;
    State.DemandTotal = 0;
    for (State.CurRow = 1; State.CurRow <= 3; ++State.CurRow) State.BestGain += State.Supply[State.CurRow];
    for (State.CurRow = 1; State.CurRow <= 4; ++State.CurRow) State.DemandTotal += State.Demand[State.CurRow];
    return State.BestGain == State.DemandTotal;
}

int64_t TotalCost()
{
    State.PathSum = PlanCost(State.Plan, State.Cost);
    return State.PathSum;
}
