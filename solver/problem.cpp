#include "problem.h"

#include "solver.h"

Problem ProblemFromNumbers(std::span<const int16_t, ProblemNumbers> numbers)
{
    Problem problem;
    const int16_t* next = numbers.data();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            problem.Cost[i][j] = *next++;
    for (int i = 1; i <= 3; ++i)
        problem.Supply[i] = *next++;
    for (int j = 1; j <= 4; ++j)
        problem.Demand[j] = *next++;
    return problem;
}

void LoadProblem(const Problem& problem)
{
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            State.Cost[i][j] = problem.Cost[i][j];
    for (int i = 1; i <= 3; ++i)
        State.Supply[i] = problem.Supply[i];
    for (int j = 1; j <= 4; ++j)
        State.Demand[j] = problem.Demand[j];
}
