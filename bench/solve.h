#pragma once

#include "problem.h"
#include "record.h"
#include "solver.h"

#include <array>
#include <cstddef>
#include <cstdint>

// One problem as its 19 numbers in their usual order.
constexpr int InputCount = ProblemNumbers;
using Input = std::array<int16_t, InputCount>;

// How the plan is improved.
enum class Method {
    Engine,          // ImprovePlan(), as Calculate does
    EngineRecorded,  // the same, filling a SolutionRecord
    Literal,         // pass by pass with the literal search
};

struct Solution {
    PlanTable plan;
    int64_t total = 0;
    ImproveCounts counts;
    size_t recordBytes = 0;  // with Method::EngineRecorded
};

// The Calculate command's sequence on a balanced input.
Solution Solve(const Input& in, Method method = Method::Engine);
// Median microseconds of one whole solve over repeated runs; `last` gets the
// last result.
double TimeSolve(const Input& in, Method method, Solution& last);
// Median microseconds of the whole report of the Calculate command on the
// input: the solve with its record, the verdict on its plan, the method of
// potentials from it, and a new report each time.
double TimeCalculate(const Input& in);
// Median microseconds of the check of the method's final plan as a student's
// plan: the method run again and replayed to find the plan among its plans,
// the optimum and the method of potentials.
double TimeCheck(const Input& in);
