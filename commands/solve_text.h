#pragma once

#include "report_text.h"

#include <vector>

struct Problem;
struct SolveReport;
struct PlanCheckReport;

// The report of a solve of any size as lines of text, as a student writes it
// down: the problem; whether it is balanced, and its dummy line; the starting
// plan allocation by allocation (Vogel's penalties of every round); the
// method of potentials from it, step by step, and whether the optimum is
// unique; the optimal plan, its cost and LEMON's least cost beside it, or
// that no plan avoids the closed routes. Tables show the dummy line last and
// line up in a fixed-pitch font.
std::vector<ReportLine> SolveLines(const SolveReport& report);

// The problem alone under its heading, as the report begins, drawn: for a
// worksheet.
std::vector<ReportLine> ProblemLines(const Problem& problem);

// The check of a student's plan: its sums and cost, whether it is feasible,
// and the method of potentials from it.
std::vector<ReportLine> CheckLines(const PlanCheckReport& check);
