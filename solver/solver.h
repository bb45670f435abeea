#pragma once

#include <cstdint>

// The one record that holds a 3 x 4 transportation problem and every working
// value of its solution. Tables are addressed with 1-based numbers (rows 1..3,
// columns 1..4, steps 1..6); index 0 of every array is never used.
//
// Every field is a 16-bit signed cell that keeps the low 16 bits of what is
// stored into it, except the three cells that hold sums (PathSum, BestGain,
// DemandTotal): they are 64 bits wide so that totals and gains stay exact.
//
// One global record, and loops that count in its cells rather than in
// locals, on purpose. The operations hand each other their values through it
// (ChooseEnteringCell leaves the entering cell in CurRow and CurCol, where
// FindBestCycle and ShiftAlongCycle start), and the window's handlers count
// in it as well (CurRow in the grid drawing and in Clear, StepIndex over the
// boxes in Calculate), so what a command leaves in the cells is part of what
// it does: the tests check it, and the fast engine leaves what the literal
// loop leaves. A counter moved into a local changes that; a new loop that
// hands nothing on may use a local.
struct SolverState {
    int16_t Cost[4][5];
    int16_t Plan[4][5];
    int16_t Tried[4][5];
    int16_t Supply[4];
    int16_t Demand[5];
    int16_t Visited[4][5];
    int16_t StepVector[7];
    int16_t BestSteps[7];

    int16_t ClearRow;
    int16_t ClearCol;
    int16_t StepIndex;
    int16_t CopyIndex;
    int64_t PathSum;
    int64_t BestGain;
    int64_t DemandTotal;
    int16_t RandomNeed3;
    int16_t CurRow;
    int16_t CurCol;
    // One cell under two names: MinCost while the entering cell is chosen,
    // Theta while goods are shifted around the cycle.
    int16_t MinCost;
    int16_t StepCounter[7];

    int16_t& Theta() { return MinCost; }
};

// The single instance, zero at start, shared by the solver and the window.
extern SolverState State;

// Forms the stocks total in BestGain and the needs total in DemandTotal;
// true when they are equal.
bool IsBalanced();
// Delivery cost of the current Plan, accumulated in PathSum.
int64_t TotalCost();

// The method's two limits. Only an empty cell whose cost is under
// EnteringCostLimit can enter (MinCost starts at it), and a shift moves at
// most ThetaCap units (Theta starts at it).
constexpr int16_t EnteringCostLimit = 100;
constexpr int16_t ThetaCap = 1000;

// One step of the northwest-corner walk at the cursor cell; moves CurRow/CurCol.
void NorthWestStep(int row, int column);
// Clears Plan and Tried and fills Plan by the northwest-corner rule.
void BuildNorthWestPlan();

// ChooseEnteringCell's results.
constexpr int CellChosen = 0;       // the cheapest untried empty cell is in
                                    // CurRow/CurCol and marked in Tried
constexpr int NoCandidateLeft = 1;  // no candidate is left
int ChooseEnteringCell();
// Best (most negative) gain of a closed path through the empty cell, also left
// in BestGain, with its step vector in BestSteps; 0 when none is negative.
int64_t FindBestCycle(int row, int column);
// The same search done literally: all 13,824 step vectors in order. Kept as the
// oracle that FindBestCycle is checked and measured against.
int64_t FindBestCycleReference(int row, int column);

// Moves Theta around the path in BestSteps, starting at the cursor cell.
void ShiftAlongCycle(int row, int column);

struct SolutionRecord;
struct ImproveCounts {
    int64_t passes = 0;  // entering cells chosen
    int64_t shifts = 0;  // ShiftAlongCycle runs
};
// Improves the plan pass by pass until no untried candidate is left, with the
// fast engine (solver/engine.h): the same passes, shifts and final cells as
// the loop below with either search. Fills `record` when one is given.
ImproveCounts ImprovePlan(SolutionRecord* record = nullptr);

using CycleSearch = int64_t (*)(int row, int column);
// The loop as written: ChooseEnteringCell, `search`, ShiftAlongCycle on a
// negative gain, until no candidate is left. Fills `record` when one is given.
ImproveCounts ImprovePlan(CycleSearch search, SolutionRecord* record = nullptr);
