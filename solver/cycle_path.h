#pragma once

#include <array>
#include <cstdint>

// One cell of a closed path.
struct CycleCell {
    int row, column;
    int sign;  // +1 receives Theta, -1 gives it up
};

// A closed path through an empty cell e = (a, b), in the direction in which the
// cycle search walks it: along e's column to (r1, b), along that row to
// (r1, c2), along that column to (r3, c2). When r3 is a, the next move closes
// the four-cell path; otherwise the walk goes on along row r3 to (r3, c4),
// along column c4 to (a, c4) and back to e. The cells alternate between plus
// cells, which receive Theta (e, (r1, c2) and (r3, c4)), and minus cells,
// which give it up.
//
// Stored in 16 bits, two for each of a, b, r1, c2, r3 and c4.
class CyclePath {
public:
    CyclePath() = default;
    // c4 is ignored when r3 == a (a four-cell path).
    CyclePath(int a, int b, int r1, int c2, int r3, int c4)
        : bits_(uint16_t((a - 1) | (b - 1) << 2 | (r1 - 1) << 4 | (c2 - 1) << 6 | (r3 - 1) << 8 |
                         (r3 == a ? 0 : c4 - 1) << 10))
    {
    }
    // The path that a step vector of BestSteps (1-based) walks from (a, b).
    static CyclePath FromSteps(int a, int b, const int16_t (&steps)[7])
    {
        const int r1 = a + steps[1], c2 = b + steps[2], r3 = r1 + steps[3];
        return CyclePath(a, b, r1, c2, r3, c2 + steps[4]);
    }

    int Row() const { return Field(0); }
    int Column() const { return Field(1); }
    int Length() const { return Field(4) == Row() ? 4 : 6; }

    // The cells in walking order, e first; a four-cell path uses the first four.
    std::array<CycleCell, 6> Cells() const
    {
        const int a = Row(), b = Column(), r1 = Field(2), c2 = Field(3), r3 = Field(4), c4 = Field(5);
        return {{{a, b, 1}, {r1, b, -1}, {r1, c2, 1}, {r3, c2, -1}, {r3, c4, 1}, {a, c4, -1}}};
    }

    // The step vector as the search stores it in BestSteps[1..6]: a four-cell
    // path gets -2 and -3 as its unused fifth and sixth steps.
    std::array<int16_t, 6> Steps() const
    {
        const int a = Row(), b = Column(), r1 = Field(2), c2 = Field(3), r3 = Field(4), c4 = Field(5);
        if (Length() == 4) return {int16_t(r1 - a), int16_t(c2 - b), int16_t(a - r1), int16_t(b - c2), -2, -3};
        return {int16_t(r1 - a), int16_t(c2 - b), int16_t(r3 - r1), int16_t(c4 - c2), int16_t(a - r3), int16_t(b - c4)};
    }

    bool operator==(const CyclePath&) const = default;

private:
    int Field(int n) const { return 1 + (bits_ >> (2 * n) & 3); }

    uint16_t bits_ = 0;
};

// Calls visit(path, gain) for every closed path through (a, b), whatever the
// plan, in the order in which the literal search meets them. The gain is
// Cost(e) - Cost(p1) + Cost(p2) - ...: the change of the total cost when one
// unit goes around the path.
//
// Which step vectors close. A vector can close only by a column move onto e,
// so only from row a:
// - r3 = a: the fourth move onto e closes a four-cell path (any other fourth
//   move stays in row a, and the two moves left cannot come back to it). Of
//   the path's 24 vectors the first, with -2 and -3 as fifth and sixth steps,
//   is the one compared; the others have the same gain and never replace it.
// - r3 is the third row: the fourth move goes to (r3, c4), the fifth back to
//   row a at (a, c4) and the sixth onto e. c4 = b is no path: the fifth move
//   would land on e itself and mark it visited.
// Every other vector fails a move or uses its six moves without closing. The
// cells of a closed path lie in distinct places, so the Visited marks never
// stop one.
//
// Why the order is the same: between rows 1..3 and columns 1..4 every move to
// another cell of the same column or row is a legal step, and the step grows
// with the row or column landed on. Trying rows and columns in increasing
// order tries the steps in increasing order, and a four-cell path's vector
// sits among the six-cell ones by its third step, r3 - r1.
template <typename Visit>
void ForEachCyclePath(int a, int b, const int16_t (&cost)[4][5], Visit visit)
{
    for (int r1 = 1; r1 <= 3; ++r1)
        for (int c2 = 1; c2 <= 4; ++c2) {
            if (r1 == a || c2 == b) continue;
            const int64_t second = int64_t(cost[a][b]) - cost[r1][b] + cost[r1][c2];
            for (int r3 = 1; r3 <= 3; ++r3) {
                if (r3 == r1) continue;
                const int64_t third = second - cost[r3][c2];
                if (r3 == a) {
                    visit(CyclePath(a, b, r1, c2, a, 0), third);
                    continue;
                }
                for (int c4 = 1; c4 <= 4; ++c4)
                    if (c4 != c2 && c4 != b) visit(CyclePath(a, b, r1, c2, r3, c4), third + cost[r3][c4] - cost[a][c4]);
            }
        }
}
