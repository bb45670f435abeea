#pragma once

#include <string>

class TextBoxes;
struct Problem;
struct SeedRefusal;

// What a command-line tool says when Calculate refuses the numbers in `boxes`:
// the window's message after the number it is about (its name c11 … c34,
// s1 … s3, n1 … n4, or x11 … x34 for a plan's amount, and its text), or after
// the totals of the stocks and of the needs when it is about the problem as a
// whole.
std::string Refusal(TextBoxes& boxes);

// The same for a problem that the seed's method refuses.
std::string Refusal(const Problem& problem, const SeedRefusal& refused);
