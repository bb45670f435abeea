#pragma once

#include <string>

struct CalculationReport;

// The report as one JSON object, its fields as transport-solve --help lists
// them; every number an exact integer.
std::string JsonReport(const CalculationReport& report);
