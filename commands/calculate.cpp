#include "calculate.h"

#include "calculation_report.h"
#include "conversions.h"
#include "seed_method.h"
#include "solver.h"

#include <cstdint>
#include <utility>

const char* ReadBoxNumber(const std::string& text, int64_t least, int64_t most, const char* range, int64_t& number,
                          const char* negative)
{
    if (text.empty()) return EmptyBoxMessage;
    int32_t value = 0;
    switch (ReadInteger(text, value)) {
    case IntegerText::Invalid:
        return InvalidCharacterMessage;
    case IntegerText::OutOfRange:
        return range;  // beyond 32 bits is beyond every box's range too
    case IntegerText::Valid:
        break;
    }
    if (negative && value < 0) return negative;
    if (value < least || value > most) return range;
    number = value;
    return nullptr;
}

const char* BoxError(const std::string& text)
{
    int64_t number = 0;
    return ReadBoxNumber(text, MinSeedNumber, MaxSeedNumber, OutOfRangeMessage, number);
}

bool ValidateBoxes(CalculateForm& form)
{
    for (State.CurRow = 1; State.CurRow <= InputBoxes; ++State.CurRow) {
        if (const char* message = BoxError(form.BoxText(State.CurRow))) {
            form.ShowError(message, State.CurRow);
            return false;
        }
    }
    return true;
}

namespace {

// The value of the box that StepIndex names; the counter moves on to the next box.
int16_t ReadBox(CalculateForm& form)
{
    int32_t value = 0;
    TryStrToInt(form.BoxText(State.StepIndex), value);  // cannot fail after ValidateBoxes
    ++State.StepIndex;
    return static_cast<int16_t>(value);
}

// Boxes 1..12 into Cost row by row, 13..15 into Supply, 16..19 into Demand.
void ReadBoxes(CalculateForm& form)
{
    State.StepIndex = 1;
    for (State.CurRow = 1; State.CurRow <= 3; ++State.CurRow)
        for (State.CurCol = 1; State.CurCol <= 4; ++State.CurCol)
            State.Cost[State.CurRow][State.CurCol] = ReadBox(form);
    for (State.CurRow = 1; State.CurRow <= 3; ++State.CurRow) State.Supply[State.CurRow] = ReadBox(form);
    for (State.CurRow = 1; State.CurRow <= 4; ++State.CurRow) State.Demand[State.CurRow] = ReadBox(form);
}

// The solver only guarantees to finish on non-negative stocks and needs: the
// box of the first negative one, or 0 when there is none.
int NegativeAmountBox()
{
    for (State.CurRow = 1; State.CurRow <= 3; ++State.CurRow)
        if (State.Supply[State.CurRow] < 0) return StockBox(State.CurRow);
    for (State.CurRow = 1; State.CurRow <= 4; ++State.CurRow)
        if (State.Demand[State.CurRow] < 0) return NeedBox(State.CurRow);
    return 0;
}

// Calls write(box, amount) for each plan cell row by row, StepIndex naming
// its box 21..32.
template <typename Write>
void ForEachPlanBox(Write write)
{
    State.StepIndex = PlanBox(1, 1);
    for (State.CurRow = 1; State.CurRow <= 3; ++State.CurRow)
        for (State.CurCol = 1; State.CurCol <= 4; ++State.CurCol, ++State.StepIndex)
            write(State.StepIndex, State.Plan[State.CurRow][State.CurCol]);
}

// The northwest-corner plan: shipped amounts only; the other boxes are left alone.
void ShowNorthWestPlan(CalculateForm& form)
{
    ForEachPlanBox([&form](int box, int16_t amount) {
        if (amount > 0) form.SetBoxText(box, IntToStr(amount));
    });
}

// The final plan: every box rewritten, empty for an unoccupied cell.
void ShowFinalPlan(CalculateForm& form)
{
    ForEachPlanBox([&form](int box, int16_t amount) { form.SetBoxText(box, amount != 0 ? IntToStr(amount) : ""); });
}

}  // namespace

std::optional<SeedProblem> ReadProblem(CalculateForm& form)
{
    if (!ValidateBoxes(form)) return std::nullopt;
    ReadBoxes(form);
    if (const int box = NegativeAmountBox()) {
        form.ShowError(NegativeAmountMessage, box);
        return std::nullopt;
    }
    if (!IsBalanced()) {
        form.ShowError(UnbalancedMessage, 0);
        return std::nullopt;
    }
    return StoredProblem();
}

void Calculate(CalculateForm& form)
{
    const std::optional<SeedProblem> problem = ReadProblem(form);
    if (!problem) return;
    auto report = std::make_shared<CalculationReport>();
    report->problem = *problem;
    report->total = State.DemandTotal;
    // Shown before the solver runs: the northwest walk consumes Supply and Demand.
    form.ShowTotal(IntToStr(State.DemandTotal));
    BuildNorthWestPlan();
    ShowNorthWestPlan(form);
    ImprovePlan(&report->record);
    ShowFinalPlan(form);
    form.ShowCost(IntToStr(TotalCost()));
    ProveReport(*report);
    form.ShowReport(std::move(report));
}
