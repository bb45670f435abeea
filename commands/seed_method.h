#pragma once

#include "calculation_report.h"
#include "core/problem.h"
#include "problem.h"

#include <memory>
#include <optional>
#include <string>

// The seed's 3 × 4 method entered on numbers: a problem of the core loaded
// into the seed's record, or refused where the record or the method cannot
// take it, with the messages that Calculate shows for the same faults.

inline constexpr char SeedSizeMessage[] = "Этот метод решает только задачи 3 × 4.";
inline constexpr char SeedClosedRouteMessage[] = "Этот метод не решает задач с запрещёнными перевозками (M).";

// What the seed's method refuses in a problem, and which number it is about.
struct SeedRefusal {
    enum class About { Problem, Cost, Stock, Need };
    About about = About::Problem;
    Cell cell;  // Cost: the route; Stock: its row; Need: its column
    std::string message;

    bool operator==(const SeedRefusal&) const = default;
};

// What keeps the seed's record from holding the problem: a size other than
// 3 × 4, then in Calculate's order of the numbers a closed route or a number
// beyond 16 bits.
std::optional<SeedRefusal> RecordRefusal(const Problem& problem);
// All that the method refuses, in Calculate's order: what the record cannot
// hold, a negative stock or need, totals that differ.
std::optional<SeedRefusal> MethodRefusal(const Problem& problem);

// The problem in the seed's record and back; ToSeed takes only a problem
// that the record holds.
SeedProblem ToSeed(const Problem& problem);
Problem FromSeed(const SeedProblem& problem);
// A 3 × 4 plan as the seed's table and back.
PlanTable ToSeedPlan(const Plan& plan);
Plan FromSeedPlan(const PlanTable& plan);

// The Calculate command's solve and report without the form: the report, or
// nullptr with the refusal.
struct SeedSolve {
    std::shared_ptr<const CalculationReport> report;
    std::optional<SeedRefusal> refusal;
};
SeedSolve SolveBySeedMethod(const Problem& problem);

// Calculate's report once the solver's State holds the problem and its final
// plan: the verdict on that plan and the method of potentials from it, which
// shows another optimum only if it differs from that plan.
void ProveReport(CalculationReport& report);
