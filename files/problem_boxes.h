#pragma once

#include "calculate.h"
#include "problem_file.h"

#include <optional>
#include <string>

// Fills the form's boxes from a problem file as if the numbers had been typed:
// boxes 1..19 get their decimal texts, and the shipment boxes the plan's
// nonzero amounts. The other boxes are left as they are.
void WriteToBoxes(const ProblemFile& problem, CalculateForm& form);

// What the form's boxes hold, to be saved: boxes 1..19 checked as Calculate
// checks them, with its messages; the plan when any shipment box is not
// empty, read as ReadShipments does (box_names.h). On a bad box its message
// is shown through the form and nothing is returned.
std::optional<ProblemFile> ReadFromBoxes(CalculateForm& form);
