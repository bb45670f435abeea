#include "problem_boxes.h"

#include "conversions.h"

#include <algorithm>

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

    std::array<std::string, ProblemFile::PlanCells> texts;
    for (int cell = 0; cell < ProblemFile::PlanCells; ++cell) texts[cell] = form.BoxText(PlanBox(1, 1) + cell);
    if (std::all_of(texts.begin(), texts.end(), [](const std::string& text) { return text.empty(); })) return problem;
    auto& plan = problem.plan.emplace();
    for (int cell = 0; cell < ProblemFile::PlanCells; ++cell) {
        if (texts[cell].empty()) continue;
        if (const char* message = BoxError(texts[cell])) {
            form.ShowError(PlanBoxMessage(PlanBox(1, 1) + cell, message), PlanBox(1, 1) + cell);
            return std::nullopt;
        }
        plan[cell] = BoxValue(texts[cell]);
    }
    return problem;
}

std::string PlanBoxMessage(int box, const std::string& message)
{
    const int cell = box - PlanBox(1, 1);
    return "Поставка в клетке A" + IntToStr(cell / 4 + 1) + "B" + IntToStr(cell % 4 + 1) + ": " + message;
}
