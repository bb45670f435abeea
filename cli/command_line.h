#pragma once

#include <optional>
#include <string>
#include <vector>

// What transport-solve is asked to do.
struct Invocation {
    enum class Action { Solve, Example, Help };
    Action action = Action::Solve;
    bool json = false;
    // --check: the numbers go on with the 12 amounts of a plan to check, row by row.
    bool check = false;
    std::vector<std::string> numbers;  // Solve: the 19 texts in the form's box order
    int example = 0;                   // Example: K, the K-th random example of a run
};

// The amounts of a plan that --check takes after the problem's numbers.
constexpr int PlanNumbers = 12;

// The largest K of --example: each example takes the generator's 18 draws.
constexpr int MaxExample = 1000000;

// Reads the arguments that follow the program's name. Numbers may begin with a
// minus sign: only "-h" and the words after "--" are options. Returns nullopt
// on bad usage, with the reason in `error`.
std::optional<Invocation> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

// The one line printed on bad usage, from the reason that ParseCommandLine gave.
std::string UsageLine(const std::string& error);

// What --help prints.
extern const char HelpText[];
