#pragma once

#include "cycle_path.h"
#include "record.h"
#include "solver.h"

#include <array>
#include <cstdint>

// The improvement loop of ImprovePlan, made fast and kept to the same passes.
//
// Costs do not change during a solve, so every closed path of every cell that
// can enter is found once, with its gain, and only those with a negative gain
// are kept, sorted by gain and then by the literal search's order: the first
// of a cell's paths whose cells are all occupied is the one that search finds,
// ties included. Cells are numbered in the order in which ChooseEnteringCell
// takes them (cost, then row order), so that the entering cell is the lowest
// bit of the untried empty candidates; occupancy and Tried are bit masks.
//
// After a shift Tried is clear, so what the following passes do up to the next
// shift depends on the occupied cells alone. Run() keeps, for each occupancy
// met, how many passes lead to the next shift and which path it takes, and
// goes from shift to shift.
class ImproveEngine {
public:
    // Takes Cost, Plan, Tried and the cells that a pass leaves from State;
    // shifts go into `record` when one is given.
    explicit ImproveEngine(SolutionRecord* record = nullptr);

    // One pass as ChooseEnteringCell, FindBestCycle and, on a negative gain,
    // ShiftAlongCycle make it; false when no candidate is left.
    bool Pass();
    // Passes until no candidate is left.
    void Run();
    // Writes into State what the literal loop leaves: Plan, Tried, CurRow,
    // CurCol, MinCost/Theta, BestGain and, once a shift was made, BestSteps.
    // The cells that the walks count and sum in (StepCounter, StepVector,
    // Visited, ClearRow, ClearCol, StepIndex, CopyIndex, PathSum) keep what
    // they held: the literal search rewrites them in every pass, so what a
    // shift leaves in StepIndex does not outlast the next pass, and nothing
    // reads them after the loop.
    void Store() const;

    const ImproveCounts& Counts() const { return counts_; }

private:
    static constexpr int Cells = 12;
    static constexpr int MaxPaths = Cells * 18;  // 18 closed paths through each cell
    static constexpr uint8_t NoPath = 0xFE;
    static constexpr uint8_t Unknown = 0xFF;
    static_assert(MaxPaths < NoPath, "a path's index fits a byte beside the two marks");

    // A four-cell path ends on the spare cell twice, as a plus and a minus
    // cell, so that every shift walks six cells. It holds Theta's cap and
    // costs nothing: it never lowers Theta and a shift leaves it as it was.
    static constexpr int Spare = Cells;
    static constexpr uint16_t AllCells = (1u << Cells) - 1;

    struct Path {
        uint16_t need;      // bits of the cells after the entering one
        uint16_t cellMask;  // bits of all its cells
        uint8_t cells[6];   // in walking order: even places plus, odd minus
        int32_t gain;
        CyclePath path;
    };
    // What follows a shift that leaves `occupancy`: the passes up to and
    // including the next shift, and its path; NoPath when no shift follows.
    struct Segment {
        uint8_t passes = 0;
        uint8_t path = Unknown;
    };

    static uint16_t Bit(int cell) { return uint16_t(1u << cell); }
    void FindPaths();
    uint8_t FirstOpenPath(int cell, uint16_t occupied) const;
    Segment NextSegment(uint16_t occupied) const;
    // Shifts along path `index`; returns the new occupancy.
    uint16_t Shift(uint8_t index, uint16_t occupied);

    SolutionRecord* record_;
    // Cell k of the engine is (row_[k], column_[k]) of State.
    std::array<uint8_t, Cells> row_{}, column_{};
    std::array<int16_t, Cells + 1> costOf_{}, amount_{};  // the spare cell last
    uint16_t candidates_ = 0;                             // cells whose cost is below EnteringCostLimit
    uint16_t occupied_ = Bit(Spare), tried_ = 0;

    std::array<Path, MaxPaths> paths_;              // written by FindPaths before use
    std::array<uint8_t, Cells + 1> firstPath_{};    // cell k's paths: firstPath_[k] .. firstPath_[k + 1]
    std::array<Segment, AllCells + 1> segments_{};  // by occupancy of the real cells

    ImproveCounts counts_;
    int64_t cost_ = 0;  // of the current plan, for the record
    // The cells that the literal loop leaves, as they stand now.
    int16_t curRow_, curCol_, minCost_;
    int64_t bestGain_;
    int lastShiftPath_ = -1;
};
