#pragma once

#include "variants.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The variants of a worksheet of any size (SheetSettings::general), solved by
// the method of potentials from the chosen start.

// Why no variant of the shape can have the settings' numbers, in one line;
// empty when they can: closed routes fewer than the cells, stocks and needs
// from the amounts that can have the same total (or, unbalanced, each total
// the larger one), and no filter on the form's own method, which solves
// 3 × 4 problems alone.
std::string ShapeError(const SheetSettings& settings);

// The next variant, the `index`-th taken (0-based): its costs drawn row by
// row from the costs' range, then its closed routes, distinct cells each drawn
// uniformly from those still open, then its stocks and needs as the 3 × 4
// ones are drawn, but when unbalanced its needs first and its stocks with a
// larger total for an even index, its stocks first and its needs with a
// larger total for an odd one. Drawn again while every plan must use a
// closed route; nullopt, with the reason in `error`, after MaxFailedDraws
// such draws in a row.
std::optional<Variant> DrawGeneralVariant(const SheetSettings& settings, size_t index, std::string& error);

// What the filters ask of a variant.
struct VariantFacts {
    bool degenerateStart = false;  // fewer than m + n − 1 occupied cells, the dummy line's counted
    bool methodOptimal = false;    // the form's method reaches the least cost
    bool unique = false;
    size_t steps = 0;
};
VariantFacts GeneralFacts(const SolveReport& solve);

// The numbers that tell two variants apart: the size, the costs (M as a
// number no cost reaches), the stocks and the needs.
std::vector<int64_t> GeneralKey(const SolveReport& solve);
