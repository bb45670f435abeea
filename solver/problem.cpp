/*
 * Converts a problem between its flat list of 19 numbers and its 1-based tables, and copies those
 * tables into and out of State.
 */
#include "problem.h"

#include "solver.h"

#include <cstring>

namespace {

// SeedProblem and SolverState hold the problem in tables of the same names and shapes.
template <typename From, typename To>
void CopyProblem(const From& from, To& to)
{
    // Each memcpy takes its size from the destination, so equal sizes keep it from reading past
    // the source table.
    static_assert(sizeof from.Cost == sizeof to.Cost && sizeof from.Supply == sizeof to.Supply &&
                  sizeof from.Demand == sizeof to.Demand);
    std::memcpy(to.Cost, from.Cost, sizeof to.Cost);
    std::memcpy(to.Supply, from.Supply, sizeof to.Supply);
    std::memcpy(to.Demand, from.Demand, sizeof to.Demand);
}

}  // namespace

SeedProblem ProblemFromNumbers(std::span<const int16_t, ProblemNumbers> numbers)
{
    SeedProblem problem;
    // One pointer runs through all three tables, so the loop order fixes the layout: numbers[5]
    // lands in Cost[2][2], numbers[12] in Supply[1] and numbers[15] in Demand[1]. NumbersOf must
    // keep the same order.
    const int16_t* next = numbers.data();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) problem.Cost[i][j] = *next++;
    for (int i = 1; i <= 3; ++i) problem.Supply[i] = *next++;
    for (int j = 1; j <= 4; ++j) problem.Demand[j] = *next++;
    return problem;
}

std::array<int16_t, ProblemNumbers> NumbersOf(const SeedProblem& problem)
{
    std::array<int16_t, ProblemNumbers> numbers{};
    int16_t* next = numbers.data();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) *next++ = problem.Cost[i][j];
    for (int i = 1; i <= 3; ++i) *next++ = problem.Supply[i];
    for (int j = 1; j <= 4; ++j) *next++ = problem.Demand[j];
    return numbers;
}

void LoadProblem(const SeedProblem& problem)
{
    CopyProblem(problem, State);
}

// After BuildNorthWestPlan this returns what the walk left in Supply and Demand, not the numbers
// loaded.
SeedProblem StoredProblem()
{
    SeedProblem problem;
    CopyProblem(State, problem);
    return problem;
}
