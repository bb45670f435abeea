#pragma once

#include "document.h"

class ReportText;

// A calculation's report as the window "Ход решения" shows it, laid out as a
// variant of a worksheet's key: one section under the window's title.
Document ReportDocument(const ReportText& text);
