#pragma once

#include "document.h"

class ReportText;

// The lines that the window "Ход решения" shows, a calculation's report or a
// plan's check, laid out as a variant of a worksheet's key: one section under
// the window's title, which stands once even where the text opens with it.
Document ReportDocument(const ReportText& text, const std::string& title);
