// Times the true optimum and the verdict on the method's plan, which the
// program computes after every Calculate, and the method of potentials from
// that plan, on a few problems of its own; and prints what the verdict and
// the potentials say about each.
#include "general_potentials.h"
#include "known_problems.h"
#include "optimum.h"
#include "seed_method.h"
#include "solve.h"
#include "verdict.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Example {
    const char* name;
    Input numbers;
};

const Example Examples[] = {
    {"default data", DefaultData},
    {"degenerate", DegenerateData},
    {"degenerate, needing a dear cell", DearDegenerateData},
    {"13,045 passes", LongData},
    {"762,361 passes", WorstData},
};

// Median microseconds of one call, over batches of calls.
template <typename Call>
double MedianMicroseconds(Call call)
{
    using Clock = std::chrono::steady_clock;
    constexpr int Batches = 21, CallsPerBatch = 500;
    std::vector<double> batches;
    for (int b = 0; b < Batches; ++b) {
        const auto start = Clock::now();
        for (int c = 0; c < CallsPerBatch; ++c) call();
        batches.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / CallsPerBatch);
    }
    std::nth_element(batches.begin(), batches.begin() + Batches / 2, batches.end());
    return batches[Batches / 2];
}

void Report(const Example& example)
{
    const Solution method = Solve(example.numbers);
    const SeedProblem problem = ProblemFromNumbers(example.numbers);

    const Problem balanced = FromSeed(problem);
    const Plan plan = FromSeedPlan(method.plan);
    Verdict verdict;
    std::optional<PotentialsRun> potentials;
    const double optimumUs = MedianMicroseconds([&] { FindOptimum(problem); });
    const double verdictUs = MedianMicroseconds([&] { verdict = JudgePlan(problem, method.plan.Amount); });
    const double potentialsUs = MedianMicroseconds([&] { potentials = SolveByPotentials(balanced, plan); });
    std::printf("problem: %s\nmethod: %lld\noptimum: %lld\nreasons:%s%s%s%s\n", example.name,
                static_cast<long long>(method.total), static_cast<long long>(verdict.optimalCost),
                verdict.optimal ? " none" : "", verdict.occupiedCycle ? " occupied-cycle" : "",
                verdict.degeneratePlan ? " degenerate-plan" : "", verdict.dearCell ? " dear-cell" : "");
    std::printf("potentials: %lld, shifts %zu, steps %zu, %s\n", static_cast<long long>(potentials->last.cost.c),
                potentials->shifts.size(), potentials->pivots.size(), potentials->unique ? "unique" : "not unique");
    std::printf("optimum_us: %.1f\nverdict_us: %.1f\npotentials_us: %.1f\n", optimumUs, verdictUs, potentialsUs);
}

}  // namespace

int main()
{
    for (const Example& example : Examples) Report(example);
    return 0;
}
