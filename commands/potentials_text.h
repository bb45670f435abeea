#pragma once

#include "core/problem.h"
#include "general_potentials.h"
#include "report_layout.h"

// The part of a report that checks a plan by the method of potentials, as a
// course writes it down: the shifts that make the plan basic, the basis with
// its zero cells, the potentials and the estimates of the free cells; then
// either the proof that the plan is optimal, or every step to the optimum;
// and whether the optimum is unique, with another optimal plan when not.

// Widens the layout for the numbers of the part's tables.
void FitPotentials(layout::TableLayout& layout, const Problem& problem, const PotentialsReport& report);

// The part "Проверка методом потенциалов" of the run's start on the 3 × 4
// `problem`, its plans in tables of `layout` with the problem's `margins`.
void AddPotentials(layout::Lines& lines, const layout::TableLayout& layout, const layout::TableMargins& margins,
                   const Problem& problem, const PotentialsReport& report);
