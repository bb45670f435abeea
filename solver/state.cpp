#include "solver.h"

SolverState State{};

bool IsBalanced()
{
    State.BestGain = 0;
    State.DemandTotal = 0;
    for (State.CurRow = 1; State.CurRow <= 3; ++State.CurRow)
        State.BestGain += State.Supply[State.CurRow];
    for (State.CurRow = 1; State.CurRow <= 4; ++State.CurRow)
        State.DemandTotal += State.Demand[State.CurRow];
    return State.BestGain == State.DemandTotal;
}

int64_t TotalCost()
{
    State.PathSum = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (State.Plan[i][j] != 0)
                State.PathSum += State.Plan[i][j] * State.Cost[i][j];
    return State.PathSum;
}
