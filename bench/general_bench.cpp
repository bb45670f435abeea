// Times the method of potentials from each start against LEMON's network
// simplex on seeded square problems of growing size, the two alternating
// problem by problem, and prints a line a size and start:
//   100x100 vogel: potentials 12.345 ms, LEMON 3.210 ms, ratio 3.8
// The times are the means over the size's problems; the potentials' include
// the start, the uniqueness decided and the other optimum. Every optimum is
// checked against LEMON's; a difference ends the run with exit code 1.
// Usage: transport-general-bench [--sizes 10,30,...] [--problems K]
#include "general_optimum.h"
#include "general_potentials.h"
#include "starts.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Settings {
    std::vector<int> sizes{10, 30, 100, 300};
    int problems = 0;  // 0: as many as the size allows in a few seconds
};

// Costs 1..1000, stocks and needs 1..1000, the last need making the totals
// equal (the stocks' share drawn large enough that it stays positive).
Problem SeededProblem(int size, unsigned seed)
{
    std::mt19937 rng(seed);
    auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    Problem problem = Problem::Sized(size, size);
    for (int i = 1; i <= size; ++i)
        for (int j = 1; j <= size; ++j) problem.costs(i, j) = between(1, 1000);
    for (int64_t& stock : problem.stocks) stock = between(500, 1000);
    for (int64_t& need : problem.needs) need = between(1, 500);
    problem.needs.back() += problem.TotalStock() - problem.TotalNeed();
    return problem;
}

int DefaultProblems(int size)
{
    return size <= 10 ? 200 : size <= 30 ? 20 : size <= 100 ? 5 : 1;
}

template <typename Call>
double Milliseconds(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool BenchSize(int size, int problems)
{
    const StartMethod methods[] = {StartMethod::NorthWest, StartMethod::LeastCost, StartMethod::Vogel};
    double potentialsMs[3] = {}, lemonMs[3] = {};
    for (int k = 0; k < problems; ++k) {
        const Problem problem = SeededProblem(size, unsigned(1000 * size + k));
        for (int m = 0; m < 3; ++m) {
            std::optional<PotentialsRun> run;
            std::optional<BestPlan> best;
            potentialsMs[m] +=
                Milliseconds([&] { run = SolveByPotentials(problem, BuildStart(problem, methods[m]).plan); });
            lemonMs[m] += Milliseconds([&] { best = FindBestPlan(problem); });
            if (!(run->last.cost == Value(best->cost))) {
                std::fprintf(stderr, "transport-general-bench: %dx%d problem %d from %s: %s, LEMON %lld\n", size, size,
                             k + 1, StartMethodName(methods[m]), run->last.cost.Text().c_str(),
                             static_cast<long long>(best->cost));
                return false;
            }
        }
    }
    for (int m = 0; m < 3; ++m)
        std::printf("%dx%d %s: potentials %.3f ms, LEMON %.3f ms, ratio %.1f\n", size, size,
                    StartMethodName(methods[m]), potentialsMs[m] / problems, lemonMs[m] / problems,
                    potentialsMs[m] / lemonMs[m]);
    std::fflush(stdout);
    return true;
}

std::optional<Settings> ReadSettings(int argc, char** argv)
{
    Settings settings;
    for (int k = 1; k < argc; ++k) {
        const bool hasValue = k + 1 < argc;
        if (!std::strcmp(argv[k], "--sizes") && hasValue) {
            settings.sizes.clear();
            std::istringstream list(argv[++k]);
            for (std::string size; std::getline(list, size, ',');) {
                const int n = std::atoi(size.c_str());
                if (n < 1 || n > 1000) return std::nullopt;
                settings.sizes.push_back(n);
            }
        } else if (!std::strcmp(argv[k], "--problems") && hasValue) {
            settings.problems = std::atoi(argv[++k]);
            if (settings.problems < 1) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return settings;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Settings> settings = ReadSettings(argc, argv);
    if (!settings) {
        std::fprintf(stderr, "usage: transport-general-bench [--sizes 10,30,...] [--problems K]\n");
        return 2;
    }
    for (const int size : settings->sizes)
        if (!BenchSize(size, settings->problems ? settings->problems : DefaultProblems(size))) return 1;
    return 0;
}
