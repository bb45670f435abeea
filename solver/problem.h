#pragma once

#include <array>
#include <cstdint>
#include <span>

// Every number of the seed's record is a 16-bit cell.
inline constexpr int64_t MinSeedNumber = INT16_MIN;
inline constexpr int64_t MaxSeedNumber = INT16_MAX;
constexpr bool FitsSeedCell(int64_t number)
{
    return number >= MinSeedNumber && number <= MaxSeedNumber;
}

// A problem apart from the solver's working record: the costs, stocks and
// needs, addressed 1-based like SolverState's tables (index 0 unused).
struct SeedProblem {
    int16_t Cost[4][5] = {};
    int16_t Supply[4] = {};
    int16_t Demand[5] = {};
};

// The 19 numbers of a problem in their usual order, that of the form's input
// boxes: the 12 costs row by row, the 3 stocks, the 4 needs.
constexpr int ProblemNumbers = 19;
SeedProblem ProblemFromNumbers(std::span<const int16_t, ProblemNumbers> numbers);
std::array<int16_t, ProblemNumbers> NumbersOf(const SeedProblem& problem);

// Stores the problem into State's Cost, Supply and Demand.
void LoadProblem(const SeedProblem& problem);
// The problem that State's Cost, Supply and Demand hold.
SeedProblem StoredProblem();
