#include "solver.h"

// The fast search visits only the closed paths, in the order of the literal
// enumeration, and keeps the first of the most negative gains as it does.
//
// Which vectors close. A path leaves the entering cell e = (a, b) along its
// column to (r1, b), then along that row to (r1, c2), then along that column to
// (r3, c2). It can close only by a column move onto e, so only from row a:
// - r3 = a: the fourth move onto e closes a four-cell path (any other fourth
//   move stays in row a, and the two moves left cannot come back to it). Of
//   the path's 24 vectors the first, with -2 and -3 as fifth and sixth steps,
//   is the one compared; the others have the same gain and never replace it.
// - r3 is the third row: the fourth move goes to (r3, c4), the fifth back to
//   row a at (a, c4) and the sixth onto e. c4 = b is no path: the fifth move
//   would land on e itself and mark it visited.
// Every other vector fails a move or uses its six moves without closing, and
// leaves BestGain alone. The cells of a closed path lie in distinct places, so
// the Visited marks never stop one.
//
// Why the order is the same: between rows 1..3 and columns 1..4 every move to
// another cell of the same column or row is a legal step, and the step grows
// with the row or column landed on. Trying rows and columns in increasing
// order tries the steps in increasing order, and a gain replaces the best only
// when strictly smaller, so ties go to the vector that comes first.
//
// It leaves BestGain, BestSteps (written only for a negative gain), the cursors
// and the entering cell's Plan amount as the literal search does, and does not
// touch its scratch cells (StepCounter, StepVector, Visited, ClearRow,
// ClearCol, StepIndex, CopyIndex, PathSum).

namespace {

class FastSearch {
public:
    FastSearch(int a, int b) : a_(a), b_(b)
    {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j)
                if (State.Plan[i][j] != 0)
                    occupied_ |= Bit(i, j);
        occupied_ |= Bit(a, b);  // the entering cell counts as occupied
    }

    int64_t Run()
    {
        for (int r1 = 1; r1 <= 3; ++r1)
            if (r1 != a_ && Occupied(r1, b_))
                for (int c2 = 1; c2 <= 4; ++c2)
                    if (c2 != b_ && Occupied(r1, c2))
                        FromSecondCell(r1, c2, Cost(a_, b_) - Cost(r1, b_) + Cost(r1, c2));
        return bestGain_;
    }

    void StoreBestSteps() const
    {
        for (int k = 1; k <= 6; ++k)
            State.BestSteps[k] = bestSteps_[k];
    }

private:
    static int Bit(int row, int col) { return 1 << (4 * (row - 1) + (col - 1)); }
    bool Occupied(int row, int col) const { return (occupied_ & Bit(row, col)) != 0; }
    static int64_t Cost(int row, int col) { return State.Cost[row][col]; }

    // The third move and what may follow it; `sum` is the gain so far.
    void FromSecondCell(int r1, int c2, int64_t sum)
    {
        for (int r3 = 1; r3 <= 3; ++r3) {
            if (r3 == r1 || !Occupied(r3, c2))
                continue;
            const int64_t third = sum - Cost(r3, c2);
            if (r3 == a_) {
                Consider(third, {r1 - a_, c2 - b_, a_ - r1, b_ - c2, -2, -3});
                continue;
            }
            for (int c4 = 1; c4 <= 4; ++c4)
                if (c4 != c2 && c4 != b_ && Occupied(r3, c4) && Occupied(a_, c4))
                    Consider(third + Cost(r3, c4) - Cost(a_, c4),
                             {r1 - a_, c2 - b_, r3 - r1, c4 - c2, a_ - r3, b_ - c4});
        }
    }

    void Consider(int64_t gain, const int (&steps)[6])
    {
        if (gain >= bestGain_)
            return;
        bestGain_ = gain;
        for (int k = 1; k <= 6; ++k)
            bestSteps_[k] = steps[k - 1];
    }

    const int a_, b_;
    int occupied_ = 0;  // one bit per cell
    int16_t bestSteps_[7] = {};
    int64_t bestGain_ = 0;
};

}  // namespace

int64_t FindBestCycle(int row, int column)
{
    FastSearch search(row, column);
    State.BestGain = search.Run();
    if (State.BestGain < 0)
        search.StoreBestSteps();
    State.CurRow = row;
    State.CurCol = column;
    State.Plan[row][column] = 0;
    return State.BestGain;
}
