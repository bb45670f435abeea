#include "problem_input.h"

#include "command_line.h"
#include "conversions.h"
#include "problem_file.h"
#include "whole_files.h"

#include <QFile>

#include <cstdio>

bool ReadProblemInput(Invocation& invocation, std::string& error)
{
    std::optional<ProblemFile> problem;
    std::string reason;
    if (invocation.problemFile == "-") {
        QFile input;
        if (input.open(stdin, QIODevice::ReadOnly))
            problem = ReadProblemFile(input, reason);
        else
            reason = "Стандартный ввод не открывается.";
    } else {
        problem = LoadProblemFile(invocation.problemFile, reason);
    }
    if (!problem) {
        error =
            (invocation.problemFile == "-" ? "стандартный ввод" : ShownName(invocation.problemFile)) + ": " + reason;
        return false;
    }
    for (const int16_t number : problem->numbers) invocation.numbers.push_back(IntToStr(number));
    if (problem->plan)
        for (const int16_t amount : *problem->plan) invocation.plan.push_back(IntToStr(amount));
    return true;
}
