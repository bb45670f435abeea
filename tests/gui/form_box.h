#pragma once

#include "edit.h"
#include "unit1.h"

#include <QString>

// The main form's edit box EditN, numbered as calculate.h numbers the boxes
// (CostBox, PlanBox, TotalBox, ...).
inline TEdit* Box(int number)
{
    return Form1->findChild<TEdit*>(QString("Edit%1").arg(number));
}
