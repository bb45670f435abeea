#pragma once

#include "report_layout.h"

struct PlanCheck;

// The report of a plan's check, "Проверка плана", in the layout of a
// calculation's report: first the verdict (feasible or not, the cost,
// optimal or not and the first mistake); then the problem and the plan; each row's and column's
// sum against its stock or need; the cost written out as a sum of cost ×
// amount; the occupied cells, whether the plan is basic and degenerate;
// which of the method's plans it is; and for a feasible plan its check by
// the method of potentials.
void AddPlanCheck(layout::Lines& lines, const PlanCheck& check);
