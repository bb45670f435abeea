#pragma once

#include <string>

struct Invocation;

// --problem: reads the problem file (standard input for "-") into the
// invocation's 19 numbers and, when the file has one, its plan. False on a bad
// file, with the file's name and the reason in `error`.
bool ReadProblemInput(Invocation& invocation, std::string& error);
