#include "refusal.h"

#include "conversions.h"
#include "text_boxes.h"
#include "whole_files.h"

#include <cstdint>

namespace {

// The name of the number in box 1..19, or of --check's amount in box 21..32:
// a letter and one or two digits.
std::string ArgumentName(int box)
{
    auto name = [](char letter, int digits) { return letter + std::to_string(digits); };
    if (const int cell = box - PlanBox(1, 1); cell >= 0) return name('x', 10 * (cell / 4 + 1) + cell % 4 + 1);
    if (box <= CostBox(3, 4)) {
        const int row = (box - 1) / 4 + 1, column = (box - 1) % 4 + 1;
        return name('c', 10 * row + column);
    }
    if (box <= StockBox(3)) return name('s', box - StockBox(1) + 1);
    return name('n', box - NeedBox(1) + 1);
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

}  // namespace

std::string Refusal(TextBoxes& boxes)
{
    const int box = boxes.RefusedBox();
    const std::string about = box ? ArgumentName(box) + " «" + ShownName(boxes.Box(box)) + "»"
                                  : "запасы " + IntToStr(Sum(boxes, StockBox(1), StockBox(3))) + ", потребности " +
                                        IntToStr(Sum(boxes, NeedBox(1), NeedBox(4)));
    return about + ": " + *boxes.Message();
}
