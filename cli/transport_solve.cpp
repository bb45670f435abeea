// transport-solve: the Calculate command of the window on numbers given on the
// command line, in a problem file or on one of the window's random examples,
// and the report of its solution as text or JSON.
#include "calculate.h"
#include "command_line.h"
#include "json_report.h"
#include "plan_check.h"
#include "problem_input.h"
#include "refusal.h"
#include "report_text.h"
#include "sized_solve.h"
#include "text_boxes.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void PrintText(const ReportText& text)
{
    for (size_t k = 0; k < text.LineCount(); ++k) Print(text.Line(k) + '\n');
}

void FillBoxes(const Invocation& invocation, TextBoxes& boxes)
{
    if (invocation.example) {
        for (int k = 0; k < *invocation.example; ++k) FillRandomExample(boxes);
        return;
    }
    for (int box = 1; box <= InputBoxes; ++box) boxes.Box(box) = invocation.numbers[box - 1];
}

int Refuse(const std::string& reason)
{
    std::fprintf(stderr, "transport-solve: %s\n", reason.c_str());
    return Refused;
}

// --check: the exit code tells a feasible and optimal plan, a feasible one
// that is not optimal and a plan that is not feasible.
int Check(const Invocation& invocation, const std::vector<std::string>& plan)
{
    TextBoxes boxes;
    FillBoxes(invocation, boxes);
    for (int k = 0; k < PlanNumbers; ++k) boxes.Box(PlanBox(1, 1) + k) = plan[k];
    const std::optional<PlanCheck> check = CheckPlanInBoxes(boxes);
    if (!check) return Refuse(Refusal(boxes));
    if (invocation.json)
        Print(JsonCheck(*check));
    else
        PrintText(ReportText(*check));
    return !check->feasible ? NotFeasible : check->Optimal() ? Success : NotOptimal;
}

// A problem of any size, or one given a starting plan.
int SolveSized(const Invocation& invocation)
{
    std::string error;
    const int code = RunSized(invocation, Print, error);
    if (code == BadUsage) std::fputs(UsageError(error).c_str(), stderr);
    if (code == Refused) return Refuse(error);
    return code;
}

int Solve(Invocation invocation)
{
    std::string error;
    if (!invocation.problemFile.empty() && !ReadProblemInput(invocation, error)) return Refuse(error);
    if (invocation.General()) return SolveSized(invocation);
    if (invocation.check) {
        if (invocation.problemFile.empty())
            return Check(invocation, {invocation.numbers.begin() + InputBoxes, invocation.numbers.end()});
        if (invocation.plan.empty()) return Refuse(invocation.problemFile + ": в файле нет плана («plan») для --check");
        return Check(invocation, invocation.plan);
    }
    TextBoxes boxes;
    FillBoxes(invocation, boxes);
    Calculate(boxes);
    if (boxes.Message()) return Refuse(Refusal(boxes));
    if (invocation.json)
        Print(JsonReport(*boxes.Report()));
    else
        PrintText(ReportText(boxes.Report()));
    return Success;
}

int Run(const Invocation& invocation)
{
    if (invocation.help)
        Print(HelpText());
    else if (invocation.version)
        Print("transport-solve " TRANSPORT_VERSION "\n");
    else
        return Solve(invocation);
    return Success;
}

// Standard output is buffered: a full disk or a closed descriptor shows only
// when it is flushed and closed, so `code` stands only if both succeed.
int Finish(int code)
{
    const bool failed = std::ferror(stdout) != 0;
    if (std::fclose(stdout) == 0 && !failed) return code;
    std::fprintf(stderr, "transport-solve: не удалось записать результат: %s\n", std::strerror(errno));
    return OutputFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    // For the system's error texts in the user's language; nothing here is
    // formatted by the locale.
    std::setlocale(LC_ALL, "");
    std::string error;
    const auto invocation = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!invocation) {
        std::fputs(UsageError(error).c_str(), stderr);
        return BadUsage;
    }
    return Finish(Run(*invocation));
}
