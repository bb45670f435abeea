#include "solver.h"

// Walks a path stored in BestSteps from the cursor cell: a row move lands on
// a minus cell, the column move after it on a plus cell. The walk is back at
// the entering cell (a, b) as soon as a column move returns to its row or column.
void ShiftAlongCycle(int a, int b)
{
    State.StepIndex = 1;
    State.Theta() = 1000;
    do {
        State.CurRow += State.BestSteps[State.StepIndex];
        ++State.StepIndex;
        if (State.Plan[State.CurRow][State.CurCol] < State.Theta())
            State.Theta() = State.Plan[State.CurRow][State.CurCol];
        State.CurCol += State.BestSteps[State.StepIndex];
        ++State.StepIndex;
    } while (State.CurRow != a && State.CurCol != b);

    State.StepIndex = 1;
    do {
        State.Plan[State.CurRow][State.CurCol] += State.Theta();
        State.CurRow += State.BestSteps[State.StepIndex];
        ++State.StepIndex;
        State.Plan[State.CurRow][State.CurCol] -= State.Theta();
        State.CurCol += State.BestSteps[State.StepIndex];
        ++State.StepIndex;
    } while (State.CurRow != a && State.CurCol != b);

    for (State.CurRow = 1; State.CurRow <= 3; ++State.CurRow)
        for (State.CurCol = 1; State.CurCol <= 4; ++State.CurCol)
            State.Tried[State.CurRow][State.CurCol] = 0;
}

ImproveCounts ImprovePlan(CycleSearch search)
{
    ImproveCounts counts;
    while (ChooseEnteringCell() == CellChosen) {
        ++counts.passes;
        search(State.CurRow, State.CurCol);
        if (State.BestGain != 0) {
            ShiftAlongCycle(State.CurRow, State.CurCol);
            ++counts.shifts;
        }
    }
    return counts;
}
