#include "solve.h"

#include "calculate.h"

#include <algorithm>
#include <chrono>
#include <vector>

Solution Solve(const Input& in, CycleSearch search)
{
    LoadProblem(ProblemFromNumbers(in));
    IsBalanced();
    BuildNorthWestPlan();
    Solution s;
    s.counts = ImprovePlan(search);
    s.total = TotalCost();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            s.plan[CostBox(i, j) - 1] = State.Plan[i][j];
    return s;
}

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

// Repeats until at least 5 runs and half a second have gone by (at most 1001 runs).
double TimeSolve(const Input& in, CycleSearch search, Solution& last)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> runs;
    const auto start = Clock::now();
    while (runs.size() < 5 || (runs.size() < 1001 && Clock::now() - start < std::chrono::milliseconds(500))) {
        const auto before = Clock::now();
        last = Solve(in, search);
        runs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    return Median(runs);
}

