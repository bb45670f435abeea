#pragma once

#include <cstdint>

// Every bound on a problem, named once: what the command line, the problem
// files and the window accept.
namespace limits {

// Suppliers (rows) and consumers (columns) on the command line and in files.
inline constexpr int MinSize = 1;
inline constexpr int MaxSize = 100;
// The same in the window, where every box must stay readable.
inline constexpr int MaxWindowSize = 10;

// A unit cost of an open route.
inline constexpr int64_t MinCost = -1'000'000;
inline constexpr int64_t MaxCost = 1'000'000;

// A stock or a need.
inline constexpr int64_t MinAmount = 0;
inline constexpr int64_t MaxAmount = 1'000'000;

}  // namespace limits
