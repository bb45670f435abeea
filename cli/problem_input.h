#pragma once

#include <string>

struct Invocation;

// --problem: reads the problem file (standard input for "-") into the
// invocation's seedFile or sizedFile, with its plan when it has one. False on
// a bad file, with the file's name and the reason in `error`.
bool ReadProblemInput(Invocation& invocation, std::string& error);
