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
#include "seed_method.h"
#include "sized_solve.h"
#include "text_boxes.h"
#include "whole_files.h"

#include <cstdio>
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
int PrintCheck(const Invocation& invocation, const PlanCheck& check)
{
    if (invocation.json)
        Print(JsonCheck(check));
    else
        PrintText(ReportText(check));
    return !check.feasible ? NotFeasible : check.Optimal() ? Success : NotOptimal;
}

int PrintReport(const Invocation& invocation, const std::shared_ptr<const CalculationReport>& report)
{
    if (invocation.json)
        Print(JsonReport(*report));
    else
        PrintText(ReportText(report));
    return Success;
}

// The numbers as texts, read as the window reads its boxes.
int SolveNumbers(const Invocation& invocation)
{
    TextBoxes boxes;
    FillBoxes(invocation, boxes);
    if (!invocation.check) {
        Calculate(boxes);
        return boxes.Message() ? Refuse(Refusal(boxes)) : PrintReport(invocation, boxes.Report());
    }
    for (int k = 0; k < PlanNumbers; ++k) boxes.Box(PlanBox(1, 1) + k) = invocation.numbers[size_t(InputBoxes + k)];
    const std::optional<PlanCheck> check = CheckPlanInBoxes(boxes);
    return check ? PrintCheck(invocation, *check) : Refuse(Refusal(boxes));
}

// The window's 3 × 4 file, its numbers handed to the method as they are.
int SolveSeedFile(const Invocation& invocation)
{
    const SizedProblemFile& file = *invocation.seedFile;
    if (invocation.check && !file.plan)
        return Refuse(ShownName(invocation.problemFile) + ": в файле нет плана («plan») для --check");
    if (const std::optional<SeedRefusal> refused = MethodRefusal(file.problem))
        return Refuse(Refusal(file.problem, *refused));
    if (invocation.check) return PrintCheck(invocation, CheckPlan(ToSeed(file.problem), ToSeedPlan(*file.plan)));
    return PrintReport(invocation, SolveBySeedMethod(file.problem).report);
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
    if (invocation.seedFile) return SolveSeedFile(invocation);
    return SolveNumbers(invocation);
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

}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto invocation = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!invocation) {
        std::fputs(UsageError(error).c_str(), stderr);
        return BadUsage;
    }
    return FinishStandardOutput("transport-solve", Run(*invocation), OutputFailed);
}
