#include "solver.h"

#include "engine.h"
#include "record.h"

#include <cstring>
#include <utility>

// Walks a path stored in BestSteps from the cursor cell: a row move lands on
// a minus cell, the column move after it on a plus cell. The walk is back at
// the entering cell (a, b) as soon as a column move returns to its row or column.
void ShiftAlongCycle(int a, int b)
{
    State.StepIndex = 1;
    State.Theta() = ThetaCap;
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
        for (State.CurCol = 1; State.CurCol <= 4; ++State.CurCol) State.Tried[State.CurRow][State.CurCol] = 0;
}

PlanTable CurrentPlan()
{
    PlanTable plan;
    std::memcpy(plan.Amount, State.Plan, sizeof plan.Amount);
    return plan;
}

namespace {

void StartRecord(SolutionRecord* record)
{
    if (!record) return;
    // The shift list keeps its memory, so that a record filled again and
    // again (one per Calculate) allocates only for a longer solve.
    ShiftList shifts = std::move(record->Shifts);
    shifts.clear();
    *record = SolutionRecord{};
    record->Shifts = std::move(shifts);
    record->NorthWestPlan = CurrentPlan();
    record->NorthWestCost = PlanCost(State.Plan, State.Cost);
}

void FinishRecord(SolutionRecord* record, const ImproveCounts& counts)
{
    if (!record) return;
    record->Passes = counts.passes;
    record->FinalPlan = CurrentPlan();
    record->FinalCost = PlanCost(State.Plan, State.Cost);
}

}  // namespace

ImproveCounts ImprovePlan(CycleSearch search, SolutionRecord* record)
{
    StartRecord(record);
    ImproveCounts counts;
    while (ChooseEnteringCell() == CellChosen) {
        ++counts.passes;
        search(State.CurRow, State.CurCol);
        if (State.BestGain != 0) {
            const CyclePath path = CyclePath::FromSteps(State.CurRow, State.CurCol, State.BestSteps);
            ShiftAlongCycle(State.CurRow, State.CurCol);
            ++counts.shifts;
            if (record)
                record->Shifts.push_back(
                    {counts.passes, PlanCost(State.Plan, State.Cost), int32_t(State.BestGain), State.Theta(), path});
        }
    }
    FinishRecord(record, counts);
    return counts;
}

ImproveCounts ImprovePlan(SolutionRecord* record)
{
    StartRecord(record);
    ImproveEngine engine(record);
    engine.Run();
    engine.Store();
    FinishRecord(record, engine.Counts());
    return engine.Counts();
}
