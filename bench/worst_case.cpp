// Searches for the accepted problem on which the improvement loop takes the
// most passes: stocks and needs 0..32767 that balance, costs over the whole
// 16-bit range. A seeded hill climb with restarts, so a run can be repeated.
//
//   transport-worst [--seed N] [--rounds N] [--steps N] [--start random|chained|both]
//
// A climb starts from a random problem or from a chained one (see
// ChainedProblem); with "both", the default, the rounds alternate. Prints the
// worst problem found in box order (ready for transport-bench), the kind of
// start it came from, its pass and shift counts and the median time of one
// whole solve.
#include "calculate.h"
#include "solve.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// The 16-bit range of the seed's record, as plain ints for the draws.
constexpr int Lowest = int(MinSeedNumber), Highest = int(MaxSeedNumber);

using Random = std::mt19937_64;

int Draw(Random& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// The number of box `box` (1..19) of a problem in box order.
int16_t& Box(Input& in, int box)
{
    return in[box - 1];
}

int RandomCostBox(Random& random)
{
    return Draw(random, CostBox(1, 1), CostBox(3, 4));
}

// Costs below 100 can enter the plan; mixing small and full-range costs lets
// the climb try both kinds of cell.
int16_t RandomCost(Random& random)
{
    return int16_t(Draw(random, 0, 1) ? Draw(random, Lowest, Highest) : Draw(random, -100, 200));
}

// Four needs of at most 32767 each that add up to `total`.
void SplitNeeds(Random& random, int total, Input& in)
{
    int left;
    do {
        left = total;
        for (int j = 1; j <= 3; ++j) {
            Box(in, NeedBox(j)) = int16_t(Draw(random, 0, std::min(left, Highest)));
            left -= Box(in, NeedBox(j));
        }
    } while (left > Highest);
    Box(in, NeedBox(4)) = int16_t(left);
}

Input RandomProblem(Random& random)
{
    Input in{};
    for (int box = CostBox(1, 1); box <= CostBox(3, 4); ++box) Box(in, box) = RandomCost(random);
    int total = 0;
    for (int i = 1; i <= 3; ++i) total += Box(in, StockBox(i)) = int16_t(Draw(random, 0, Highest));
    SplitNeeds(random, total, in);
    return in;
}

// Stocks and needs close to 32767 but for one small need, so that the
// northwest plan is a chain of large amounts with one or two units between
// them, and costs that all can enter. Moving goods between the large cells
// then goes through a cell that holds a unit or two: Theta is that unit, and
// each of the 2 x 2 and 2 x 3 blocks of the chain moves its 32,000 units one
// at a time, with the empty cells that fail tried between the shifts.
Input ChainedProblem(Random& random)
{
    Input in{};
    for (int box = CostBox(1, 1); box <= CostBox(3, 4); ++box) Box(in, box) = int16_t(Draw(random, -100, 99));
    int surplus = 0;
    for (int i = 1; i <= 3; ++i) surplus += Box(in, StockBox(i)) = int16_t(Highest - Draw(random, 0, 8));
    const int small = Draw(random, 1, 4);
    for (int j = 1; j <= 4; ++j)
        surplus -= Box(in, NeedBox(j)) = int16_t(j == small ? Draw(random, 0, 8) : Highest - Draw(random, 0, 8));
    // Balance on the small need, or on a large one when the needs are ahead.
    const int fix = surplus > 0 ? small : (small == 1 ? 2 : 1);
    Box(in, NeedBox(fix)) = int16_t(Box(in, NeedBox(fix)) + surplus);
    return in;
}

// Moves up to `amount` from box `from` to box `to` (both stocks or both
// needs), keeping both within 0..32767 so that the problem stays balanced.
void MoveAmount(Input& in, int from, int to, int amount)
{
    amount = std::min({amount, int(Box(in, from)), Highest - Box(in, to)});
    Box(in, from) = int16_t(Box(in, from) - amount);
    Box(in, to) = int16_t(Box(in, to) + amount);
}

// Large moves reshape a plan; moves of a few units tune the small cells of a chain.
int MoveSize(Random& random)
{
    return Draw(random, 0, 1) ? Draw(random, 1, 2000) : Draw(random, 1, 4);
}

Input Mutate(Input in, Random& random)
{
    switch (Draw(random, 0, 3)) {
    case 0:
        Box(in, RandomCostBox(random)) = RandomCost(random);
        break;
    case 1: {
        int16_t& cost = Box(in, RandomCostBox(random));
        cost = int16_t(std::clamp(cost + Draw(random, -10, 10), Lowest, Highest));
        break;
    }
    case 2:
        MoveAmount(in, StockBox(Draw(random, 1, 3)), StockBox(Draw(random, 1, 3)), MoveSize(random));
        break;
    default:
        MoveAmount(in, NeedBox(Draw(random, 1, 4)), NeedBox(Draw(random, 1, 4)), MoveSize(random));
        break;
    }
    return in;
}

int64_t Passes(const Input& in)
{
    return Solve(in).counts.passes;
}

struct Found {
    Input problem{};
    int64_t passes = -1;
    const char* start = "";
};

// One climb from a start of the given kind: a step is kept when it takes no
// fewer passes.
Found Climb(Random& random, int steps, bool chained)
{
    Found current{chained ? ChainedProblem(random) : RandomProblem(random), 0, chained ? "chained" : "random"};
    current.passes = Passes(current.problem);
    for (int step = 0; step < steps; ++step) {
        const Input next = Mutate(current.problem, random);
        const int64_t passes = Passes(next);
        if (passes >= current.passes) current = {next, passes, current.start};
    }
    return current;
}

const char* Option(int argc, char** argv, const char* name, const char* fallback)
{
    for (int k = 1; k + 1 < argc; ++k)
        if (std::strcmp(argv[k], name) == 0) return argv[k + 1];
    return fallback;
}

long Option(int argc, char** argv, const char* name, long fallback)
{
    const char* text = Option(argc, argv, name, nullptr);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

}  // namespace

int main(int argc, char** argv)
{
    const long seed = Option(argc, argv, "--seed", 1);
    const long rounds = Option(argc, argv, "--rounds", 20);
    const long steps = Option(argc, argv, "--steps", 2000);
    const std::string start = Option(argc, argv, "--start", "both");
    if (start != "random" && start != "chained" && start != "both") {
        std::fprintf(stderr, "transport-worst: --start takes random, chained or both\n");
        return 1;
    }

    Random random(seed);
    Found worst;
    for (long round = 0; round < rounds; ++round) {
        const bool chained = start == "chained" || (start == "both" && round % 2 == 1);
        const Found found = Climb(random, int(steps), chained);
        if (found.passes > worst.passes) worst = found;
    }

    Solution solution;
    const double solveUs = TimeSolve(worst.problem, Method::Engine, solution);
    std::printf("problem:");
    for (int16_t number : worst.problem) std::printf(" %d", number);
    std::printf("\nstart: %s\npasses: %lld\nshifts: %lld\nsolve_us: %.1f\n", worst.start,
                static_cast<long long>(solution.counts.passes), static_cast<long long>(solution.counts.shifts),
                solveUs);
    return 0;
}
