#pragma once

#include <string>

struct CalculationReport;
struct PlanCheck;

// The report as one JSON object, its fields as transport-solve --help lists
// them; every number an exact integer.
std::string JsonReport(const CalculationReport& report);
// The check of a plan as one JSON object: the problem and the object "check".
std::string JsonCheck(const PlanCheck& check);
