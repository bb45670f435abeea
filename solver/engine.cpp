#include "engine.h"

#include <algorithm>
#include <bit>
#include <numeric>

ImproveEngine::ImproveEngine(SolutionRecord* record)
    : record_(record), curRow_(State.CurRow), curCol_(State.CurCol), minCost_(State.MinCost), bestGain_(State.BestGain)
{
    // Cost order, ties in row order, as ChooseEnteringCell's strict comparison takes them.
    std::array<uint8_t, Cells> byCost;
    std::iota(byCost.begin(), byCost.end(), 0);
    auto costAt = [](int index) { return State.Cost[1 + index / 4][1 + index % 4]; };
    std::sort(byCost.begin(), byCost.end(),
              [&](int x, int y) { return costAt(x) != costAt(y) ? costAt(x) < costAt(y) : x < y; });
    for (int k = 0; k < Cells; ++k) {
        row_[k] = uint8_t(1 + byCost[k] / 4);
        column_[k] = uint8_t(1 + byCost[k] % 4);
        costOf_[k] = State.Cost[row_[k]][column_[k]];
        amount_[k] = State.Plan[row_[k]][column_[k]];
        if (costOf_[k] < EnteringCostLimit) candidates_ |= Bit(k);
        if (amount_[k] != 0) occupied_ |= Bit(k);
        if (State.Tried[row_[k]][column_[k]] != 0) tried_ |= Bit(k);
    }
    amount_[Spare] = ThetaCap;
    cost_ = PlanCost(State.Plan, State.Cost);
    FindPaths();
}

void ImproveEngine::FindPaths()
{
    std::array<uint8_t, 4 * 5> cellAt{};  // engine cell of (row, column), at 5 * row + column
    for (int k = 0; k < Cells; ++k) cellAt[5 * row_[k] + column_[k]] = uint8_t(k);

    int count = 0;
    for (int k = 0; k < Cells; ++k) {
        firstPath_[k] = uint8_t(count);
        if ((candidates_ & Bit(k)) == 0) continue;  // never enters
        // The negative gains, sorted as they come: a later path goes after
        // every earlier one of the same gain, as the literal search ranks them.
        struct Found {
            int32_t gain;
            CyclePath path;
        };
        std::array<Found, 18> found;
        int n = 0;
        ForEachCyclePath(row_[k], column_[k], State.Cost, [&](const CyclePath& path, int64_t gain) {
            if (gain >= 0) return;  // never replaces a best gain of 0
            int i = n++;
            for (; i > 0 && found[i - 1].gain > gain; --i) found[i] = found[i - 1];
            found[i] = {int32_t(gain), path};
        });
        for (int i = 0; i < n; ++i) {
            Path& p = paths_[count++];
            const auto cells = found[i].path.Cells();
            const int length = found[i].path.Length();
            p.need = 0;
            for (int m = 0; m < 6; ++m) {
                p.cells[m] = m < length ? cellAt[5 * cells[m].row + cells[m].column] : Spare;
                if (m > 0 && m < length) p.need |= Bit(p.cells[m]);
            }
            p.cellMask = uint16_t(p.need | Bit(p.cells[0]));
            p.gain = found[i].gain;
            p.path = found[i].path;
        }
    }
    firstPath_[Cells] = uint8_t(count);
}

uint8_t ImproveEngine::FirstOpenPath(int cell, uint16_t occupied) const
{
    for (int i = firstPath_[cell]; i < firstPath_[cell + 1]; ++i)
        if ((paths_[i].need & ~occupied) == 0) return uint8_t(i);
    return NoPath;
}

ImproveEngine::Segment ImproveEngine::NextSegment(uint16_t occupied) const
{
    Segment segment;
    segment.path = NoPath;
    for (uint16_t open = candidates_ & ~occupied; open != 0 && segment.path == NoPath; open &= open - 1) {
        ++segment.passes;
        segment.path = FirstOpenPath(std::countr_zero(open), occupied);
    }
    return segment;
}

bool ImproveEngine::Pass()
{
    const uint16_t open = candidates_ & ~occupied_ & ~tried_;
    minCost_ = EnteringCostLimit;
    if (open == 0) return false;
    const int cell = std::countr_zero(open);
    tried_ |= Bit(cell);
    curRow_ = row_[cell];
    curCol_ = column_[cell];
    minCost_ = costOf_[cell];
    ++counts_.passes;
    const uint8_t path = FirstOpenPath(cell, occupied_);
    if (path == NoPath)
        bestGain_ = 0;
    else
        occupied_ = Shift(path, occupied_);
    return true;
}

void ImproveEngine::Run()
{
    while (tried_ != 0)
        if (!Pass()) return;
    uint16_t occupied = occupied_;  // in a register through the hot loop
    for (;;) {
        Segment& segment = segments_[occupied & AllCells];
        if (segment.path == Unknown) segment = NextSegment(occupied);
        if (segment.path == NoPath) break;
        counts_.passes += segment.passes;
        occupied = Shift(segment.path, occupied);
    }
    occupied_ = occupied;
    // The passes without a shift at the end leave their marks and cursors.
    while (Pass()) {}
}

uint16_t ImproveEngine::Shift(uint8_t index, uint16_t occupiedBefore)
{
    // Each cell's new amount and occupancy bit apart from the others', so
    // that the next shift waits on as short a chain as possible.
    const Path& p = paths_[index];
    int16_t theta = ThetaCap;
    for (int n = 1; n < 6; n += 2) theta = std::min(theta, amount_[p.cells[n]]);
    uint16_t occupied = 0;
    int64_t change = 0;
    for (int n = 0; n < 6; ++n) {
        const int cell = p.cells[n];
        const int16_t before = amount_[cell];
        const int16_t after = int16_t(n % 2 == 0 ? before + theta : before - theta);
        amount_[cell] = after;
        change += int64_t(after - before) * costOf_[cell];  // exact even if an amount wraps
        occupied |= uint16_t((after != 0) << cell);
    }
    cost_ += change;
    tried_ = 0;
    curRow_ = 4;  // ShiftAlongCycle's clearing of Tried leaves its counters there
    curCol_ = 5;
    minCost_ = theta;
    bestGain_ = p.gain;
    lastShiftPath_ = index;
    ++counts_.shifts;
    if (record_) record_->Shifts.push_back({counts_.passes, cost_, p.gain, theta, p.path});
    return uint16_t((occupiedBefore & ~p.cellMask) | occupied);
}

void ImproveEngine::Store() const
{
    for (int k = 0; k < Cells; ++k) {
        State.Plan[row_[k]][column_[k]] = amount_[k];
        State.Tried[row_[k]][column_[k]] = (tried_ & Bit(k)) != 0;
    }
    State.CurRow = curRow_;
    State.CurCol = curCol_;
    State.MinCost = minCost_;
    State.BestGain = bestGain_;
    if (lastShiftPath_ < 0) return;
    const Path& last = paths_[lastShiftPath_];
    const auto steps = last.path.Steps();
    for (int k = 1; k <= 6; ++k) State.BestSteps[k] = steps[k - 1];
}
