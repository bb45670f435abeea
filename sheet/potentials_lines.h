#pragma once

#include "report_text.h"

#include <vector>

struct PotentialsSolution;

// The solution by the method of potentials from a basic plan, such as the
// northwest one, step by step in the lines of a report: for the first basic
// plan and after each step the basic cells (the zero cells among them), the
// potentials and the estimates of the free cells; for each step the entering
// cell, its cycle with the signs, θ, the leaving cell, the cost and the plan
// after it; last, whether the estimates prove the plan optimal. The tables
// line up with those of `parts`.
std::vector<ReportLine> PotentialsLines(const ReportParts& parts, const PotentialsSolution& solution);
