/*
 * Carries a problem between the file's arrays, counted from 0, and the form's boxes, counted from
 * 1. In reading, ValidateBoxes must come before BoxValue, which ignores whether its conversion
 * succeeded.
 */
#include "problem_boxes.h"

#include "box_names.h"
#include "conversions.h"

namespace {

// The value of a text that BoxError accepts.
int16_t BoxValue(const std::string& text)
{
    int32_t value = 0;
    TryStrToInt(text, value);
    return static_cast<int16_t>(value);
}

}  // namespace

void WriteToBoxes(const ProblemFile& problem, CalculateForm& form)
{
    for (int box = 1; box <= InputBoxes; ++box) form.SetBoxText(box, IntToStr(problem.numbers[box - 1]));
    if (!problem.plan) return;
    for (int cell = 0; cell < ProblemFile::PlanCells; ++cell)
        if (const int16_t amount = (*problem.plan)[cell]) form.SetBoxText(PlanBox(1, 1) + cell, IntToStr(amount));
}

std::optional<ProblemFile> ReadFromBoxes(CalculateForm& form)
{
    if (!ValidateBoxes(form)) return std::nullopt;
    ProblemFile problem;
    for (int box = 1; box <= InputBoxes; ++box) problem.numbers[box - 1] = BoxValue(form.BoxText(box));

    bool typed = false;
    // All shipment boxes empty means a problem without a plan, which differs from a plan of zeros.
    for (int box = PlanBox(1, 1); box <= PlanBox(3, 4); ++box) typed = typed || !form.BoxText(box).empty();
    if (!typed) return problem;
    const std::optional<PlanTable> shipments = ReadShipments(form);
    if (!shipments) return std::nullopt;
    auto& plan = problem.plan.emplace();
    // Amount is indexed from 1 in both directions: cell 6 comes from row 2, column 3.
    for (int cell = 0; cell < ProblemFile::PlanCells; ++cell)
        plan[cell] = shipments->Amount[cell / 4 + 1][cell % 4 + 1];
    return problem;
}
