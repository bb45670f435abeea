#include "cycle_path.h"
#include "solver.h"

// The fast search visits only the step vectors that close (ForEachCyclePath
// meets them in the literal enumeration's order) and keeps the first of the
// most negative gains, as the literal search does.
//
// It leaves BestGain, BestSteps (written only for a negative gain), the cursors
// and the entering cell's Plan amount as the literal search does, and does not
// touch its scratch cells (StepCounter, StepVector, Visited, ClearRow,
// ClearCol, StepIndex, CopyIndex, PathSum).

namespace {

bool AllOccupied(const CyclePath& path)
{
    const auto cells = path.Cells();
    for (int k = 1; k < path.Length(); ++k)
        if (State.Plan[cells[k].row][cells[k].column] == 0) return false;
    return true;
}

}  // namespace

int64_t FindBestCycle(int row, int column)
{
    int64_t best = 0;
    CyclePath bestPath;
    ForEachCyclePath(row, column, State.Cost, [&](const CyclePath& path, int64_t gain) {
        if (gain < best && AllOccupied(path)) {
            best = gain;
            bestPath = path;
        }
    });
    State.BestGain = best;
    if (best < 0) {
        const auto steps = bestPath.Steps();
        for (int k = 1; k <= 6; ++k) State.BestSteps[k] = steps[k - 1];
    }
    State.CurRow = int16_t(row);
    State.CurCol = int16_t(column);
    State.Plan[row][column] = 0;
    return best;
}
