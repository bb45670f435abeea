#include "solver.h"

int ChooseEnteringCell()
{
    State.MinCost = EnteringCostLimit;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (State.Plan[i][j] == 0 && State.Cost[i][j] < State.MinCost && State.Tried[i][j] == 0) {
                State.MinCost = State.Cost[i][j];
                State.CurRow = i;
                State.CurCol = j;
            }
    if (State.MinCost == EnteringCostLimit) return NoCandidateLeft;
    State.Tried[State.CurRow][State.CurCol] = 1;
    return CellChosen;
}

// The literal search: every step vector is tested from scratch, in order.

namespace {

bool OnPathCell(int row, int col)
{
    return State.Plan[row][col] != 0 && State.Visited[row][col] == 0;
}

void ClearVisited()
{
    for (State.ClearRow = 1; State.ClearRow <= 3; ++State.ClearRow)
        for (State.ClearCol = 1; State.ClearCol <= 4; ++State.ClearCol)
            State.Visited[State.ClearRow][State.ClearCol] = 0;
}

void KeepIfBest()
{
    if (State.PathSum < State.BestGain) {
        State.BestGain = State.PathSum;
        for (State.CopyIndex = 1; State.CopyIndex <= 6; ++State.CopyIndex)
            State.BestSteps[State.CopyIndex] = State.StepVector[State.CopyIndex];
    }
}

// Walks the path of StepCounter[1..6] from the entering cell (a, b).
void TestPath(int a, int b)
{
    for (int k = 1; k <= 6; ++k) State.StepVector[k] = State.StepCounter[k];
    ClearVisited();
    State.CurRow = a;
    State.CurCol = b;
    State.PathSum = State.Cost[a][b];
    State.Plan[a][b] = 1;  // the entering cell counts as occupied during the test

    State.StepIndex = 1;
    while (State.StepIndex < 7) {
        State.CurRow += State.StepVector[State.StepIndex];
        ++State.StepIndex;
        if (State.CurRow < 1 || State.CurRow > 3 || !OnPathCell(State.CurRow, State.CurCol)) return;
        State.PathSum -= State.Cost[State.CurRow][State.CurCol];
        State.Visited[State.CurRow][State.CurCol] = 1;

        State.CurCol += State.StepVector[State.StepIndex];
        if (State.CurCol < 1 || State.CurCol > 4 || !OnPathCell(State.CurRow, State.CurCol)) return;
        State.PathSum += State.Cost[State.CurRow][State.CurCol];
        State.Visited[State.CurRow][State.CurCol] = 1;

        if (State.CurRow == a && State.CurCol == b) {
            State.PathSum -= State.Cost[a][b];
            KeepIfBest();
            return;
        }
        ++State.StepIndex;
    }
}

// Counter `level` (odd: row step, even: column step) runs through its steps in
// increasing order, 0 skipped; level 1 is the outermost of the six loops.
void RunStepLoops(int level, int a, int b)
{
    const int16_t largest = level % 2 == 1 ? 2 : 3;
    for (State.StepCounter[level] = -largest; State.StepCounter[level] <= largest; ++State.StepCounter[level]) {
        if (State.StepCounter[level] == 0) continue;
        if (level == 6)
            TestPath(a, b);
        else
            RunStepLoops(level + 1, a, b);
    }
}

}  // namespace

int64_t FindBestCycleReference(int row, int column)
{
    State.BestGain = 0;
    RunStepLoops(1, row, column);
    State.CurRow = row;
    State.CurCol = column;
    State.Plan[row][column] = 0;
    return State.BestGain;
}
