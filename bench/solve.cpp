#include "solve.h"

#include "plan_check.h"
#include "record.h"
#include "seed_method.h"

#include <algorithm>
#include <chrono>
#include <vector>

Solution Solve(const Input& in, Method method)
{
    // One record filled again on every solve, as a window keeps the last
    // calculation's: it allocates on the first solve only.
    static SolutionRecord record;
    const bool recorded = method == Method::EngineRecorded;
    Solution s;
    s.counts = SolveProblem(ProblemFromNumbers(in), recorded ? &record : nullptr,
                            method == Method::Literal ? FindBestCycleReference : nullptr)
                   .value();
    s.recordBytes = recorded ? record.Bytes() : 0;
    s.total = State.PathSum;  // TotalCost's
    s.plan = CurrentPlan();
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

namespace {

// Median microseconds of `run`, repeated until at least 5 runs and half a
// second have gone by (at most 1001 runs), or until 20 seconds have gone by: a
// solve of the literal search can take most of a minute.
template <typename Run>
double MedianMicroseconds(Run run)
{
    using Clock = std::chrono::steady_clock;
    using std::chrono::seconds, std::chrono::milliseconds;
    std::vector<double> runs;
    const auto start = Clock::now();
    auto more = [&] {
        const auto spent = Clock::now() - start;
        return runs.empty() ||
               (spent < seconds(20) && (runs.size() < 5 || (runs.size() < 1001 && spent < milliseconds(500))));
    };
    while (more()) {
        const auto before = Clock::now();
        run();
        runs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    return Median(runs);
}

}  // namespace

double TimeSolve(const Input& in, Method method, Solution& last)
{
    return MedianMicroseconds([&] { last = Solve(in, method); });
}

double TimeCalculate(const Input& in)
{
    const Problem problem = FromSeed(ProblemFromNumbers(in));
    return MedianMicroseconds([&] { SolveBySeedMethod(problem); });
}

double TimeCheck(const Input& in)
{
    const SeedProblem problem = ProblemFromNumbers(in);
    const PlanTable plan = Solve(in).plan;
    return MedianMicroseconds([&] { CheckPlan(problem, plan); });
}
