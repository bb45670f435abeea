/*
 * Builds the message for a refused 3 × 4 problem: what the refusal is about, a colon, then the
 * reason. One Refusal starts from a box number and the other from a SeedRefusal, but both get
 * their names from NumberName, so a number is called the same either way. A refusal about the
 * problem as a whole has no single number to quote, so the two totals stand in its place.
 */
#include "refusal.h"

#include "conversions.h"
#include "seed_method.h"
#include "text_boxes.h"
#include "whole_files.h"

#include <cstdint>

namespace {

using About = SeedRefusal::About;

// A letter and one or two digits: c11, s1, n4.
std::string NumberName(About about, Cell cell)
{
    auto name = [](char letter, int digits) { return letter + std::to_string(digits); };
    switch (about) {
    case About::Cost:
        // Row and column become the two digits, so row 2, column 3 gives c23; this holds only
        // while the column is below 10.
        return name('c', 10 * cell.row + cell.column);
    case About::Stock:
        return name('s', cell.row);
    case About::Need:
        return name('n', cell.column);
    case About::Problem:
        break;
    }
    return {};
}

std::string Totals(int64_t stocks, int64_t needs)
{
    return "запасы " + IntToStr(stocks) + ", потребности " + IntToStr(needs);
}

// The name of the number in box 1..19, or of --check's amount in box 21..32.
std::string ArgumentName(int box)
{
    // Must come first, since the tests below have only upper bounds and would take box 26 for a
    // need. Here 26 gives cell 5, so row 2, column 2: x22.
    if (const int cell = box - PlanBox(1, 1); cell >= 0)
        return "x" + std::to_string(10 * (cell / 4 + 1) + cell % 4 + 1);
    // Box 7 gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3, so c23.
    if (box <= CostBox(3, 4)) return NumberName(About::Cost, {(box - 1) / 4 + 1, (box - 1) % 4 + 1});
    if (box <= StockBox(3)) return NumberName(About::Stock, {box - StockBox(1) + 1, 0});
    return NumberName(About::Need, {0, box - NeedBox(1) + 1});
}

// The sum of boxes first..last, which Calculate has read as numbers.
int64_t Sum(TextBoxes& boxes, int first, int last)
{
    int64_t sum = 0;
    for (int box = first; box <= last; ++box) {
        int32_t value = 0;
        TryStrToInt(boxes.Box(box), value);
        sum += value;
    }
    return sum;
}

// The refused number's own text.
std::string NumberText(const Problem& problem, const SeedRefusal& refused)
{
    switch (refused.about) {
    case About::Cost:
        return problem.cost(refused.cell).Text();
    case About::Stock:
        return IntToStr(problem.stock(refused.cell.row));
    case About::Need:
        return IntToStr(problem.need(refused.cell.column));
    case About::Problem:
        break;
    }
    return {};
}

}  // namespace

std::string Refusal(TextBoxes& boxes)
{
    // Box 0 stands for the problem as a whole. Message() is dereferenced below, so call this only
    // after a refusal.
    const int box = boxes.RefusedBox();
    const std::string about = box ? ArgumentName(box) + " «" + ShownName(boxes.Box(box)) + "»"
                                  : Totals(Sum(boxes, StockBox(1), StockBox(3)), Sum(boxes, NeedBox(1), NeedBox(4)));
    return about + ": " + *boxes.Message();
}

std::string Refusal(const Problem& problem, const SeedRefusal& refused)
{
    const std::string about = refused.about == About::Problem
                                  ? Totals(problem.TotalStock(), problem.TotalNeed())
                                  : NumberName(refused.about, refused.cell) + " «" + NumberText(problem, refused) + "»";
    return about + ": " + refused.message;
}
