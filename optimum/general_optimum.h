#pragma once

#include "core/problem.h"

#include <cstdint>
#include <functional>
#include <optional>

// LEMON's network simplex on problems of any size.

// A plan of least cost over the open routes.
struct BestPlan {
    Plan plan;
    int64_t cost = 0;
};

// The least cost of a balanced problem with non-negative stocks and needs
// when closed routes may not be used; nullopt when every plan must use one,
// so that the problem has no feasible plan without forbidden routes.
std::optional<BestPlan> FindBestPlan(const Problem& balanced);

// A least-cost flow over the given cells only, each priced by `price`;
// nullopt when those cells cannot carry every stock to the needs. The plan
// is a basic one: LEMON's spanning-tree solution.
std::optional<Plan> LeastFlow(const Problem& balanced, const std::function<std::optional<int64_t>(Cell)>& price);
