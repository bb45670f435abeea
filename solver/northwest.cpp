/*
 * Builds the starting plan in State by walking right or down from cell (1, 1), giving each cell
 * met the smaller of the remaining stock and need. Remainders overwrite Supply and Demand, so
 * another build needs the problem loaded again.
 */
#include "solver.h"

// Stores into the 16-bit cells keep the low 16 bits of the int result.
void NorthWestStep(int row, int column)
{
    const int16_t s = State.Supply[row];
    const int16_t d = State.Demand[column];
    if (d < s) {
        State.Supply[row] = s - d;
        State.Plan[row][column] = d;
        ++State.CurCol;
    } else if (s < d) {
        State.Demand[column] = d - s;
        State.Plan[row][column] = s;
        ++State.CurRow;
    } else {
        // A tie exhausts row and column together, so the cursor moves diagonally, from (1, 1) to
        // (2, 2).
        State.Plan[row][column] = s;
        ++State.CurRow;
        ++State.CurCol;
    }
}

void BuildNorthWestPlan()
{
    for (State.CurRow = 1; State.CurRow <= 3; ++State.CurRow)
        for (State.CurCol = 1; State.CurCol <= 4; ++State.CurCol) {
            State.Plan[State.CurRow][State.CurCol] = 0;
            State.Tried[State.CurRow][State.CurCol] = 0;
        }
    State.CurRow = 1;
    State.CurCol = 1;
    while (State.CurRow <= 3 && State.CurCol <= 4) NorthWestStep(State.CurRow, State.CurCol);
}
