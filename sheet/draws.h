#pragma once

#include "variants.h"

#include <cstdint>
#include <vector>

// The draws that make a variant's numbers, from the generator that the seed
// starts.

// Stocks and needs in units of the step: the amounts are level * step.
struct Levels {
    int64_t low, high;
};
Levels AmountLevels(const SheetSettings& settings);

// Uniform on low..high (at most 2^31 values).
int64_t DrawBetween(int64_t low, int64_t high);

// `count` numbers from low..high whose sum lies in sumLow..sumHigh, which
// such numbers can reach.
std::vector<int64_t> DrawParts(int count, Levels levels, int64_t sumLow, int64_t sumHigh);
