#pragma once

#include <string>

struct CalculationReport;
struct PlanCheck;
struct PotentialsReport;
struct Problem;
struct SeedProblem;

// {"costs": [[c11, … c14], … [c31, … c34]], "stocks": [s1, s2, s3], "needs": [n1, … n4]}
std::string JsonProblem(const SeedProblem& problem);

// The report as one JSON object, its fields as transport-solve --help lists
// them; every number an exact integer.
std::string JsonReport(const CalculationReport& report);
// The method of potentials from a plan of the 3 × 4 `problem` as one JSON
// object, the fields of "potentials_check"; its lines after the first are
// indented by `indent`.
std::string JsonPotentialsCheck(const Problem& problem, const PotentialsReport& report, const std::string& indent = "");
// The check of a plan as one JSON object: the problem and the object "check".
std::string JsonCheck(const PlanCheck& check);
