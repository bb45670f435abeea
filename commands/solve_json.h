#pragma once

#include <string>

struct Problem;
struct SolveReport;
struct PlanCheckReport;

// {"costs": [[c11, …], …], "stocks": [s1, …], "needs": [n1, …]}, a closed
// route's cost as {"M": b, "c": a}.
std::string JsonProblem(const Problem& problem);

// The solve of any size as one JSON object: "problem" as given, "balanced",
// "dummy", "start", "potentials_check", "final" and "optimum" (or "no_plan"
// true when every plan must use a closed route); a value with M as
// {"M": b, "c": a}, any other as an exact integer.
std::string JsonSolve(const SolveReport& report);

// The check of a plan of any size: "problem", "balanced", "dummy" and "check".
std::string JsonCheck(const PlanCheckReport& check);
