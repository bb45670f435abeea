#include "sized_solve.h"

#include "command_line.h"
#include "random_example.h"
#include "sized_input.h"
#include "solve.h"
#include "solve_json.h"
#include "solve_text.h"
#include "text_boxes.h"

namespace {

using Print = std::function<void(const std::string&)>;

// Line by line: a large problem's report runs to hundreds of megabytes.
void PrintLines(const std::vector<ReportLine>& lines, const Print& print)
{
    for (const ReportLine& line : lines) print(line.text + '\n');
}

// The 19 numbers of the K-th random example, in the form's box order, which
// is the order of a 3 × 4 problem's numbers here too.
std::vector<std::string> ExampleNumbers(int k)
{
    TextBoxes boxes;
    for (int n = 0; n < k; ++n) FillRandomExample(boxes);
    std::vector<std::string> numbers;
    for (int box = 1; box <= InputBoxes; ++box) numbers.push_back(boxes.Box(box));
    return numbers;
}

int Check(const Invocation& invocation, const Problem& problem, const Plan& plan, const Print& print)
{
    const std::optional<PlanCheckReport> check = CheckPlan(problem, plan);
    if (invocation.json)
        print(JsonCheck(*check));
    else
        PrintLines(CheckLines(*check), print);
    if (!check->feasible || !check->optimum) return NotFeasible;
    return check->Optimal() ? Success : NotOptimal;
}

// The problem of a file, or of the numbers on the command line.
std::optional<SizedInput> Input(const Invocation& invocation, SizedInputError& refused)
{
    if (invocation.sizedFile) return invocation.sizedFile;
    const auto [rows, columns] = invocation.size.value_or(std::pair{3, 4});
    const std::vector<std::string> numbers =
        invocation.example ? ExampleNumbers(*invocation.example) : invocation.numbers;
    return ReadSizedInput(numbers, rows, columns, invocation.check, refused);
}

}  // namespace

int RunSized(const Invocation& invocation, const Print& print, std::string& error)
{
    SizedInputError refused;
    const std::optional<SizedInput> input = Input(invocation, refused);
    if (!input) {
        error = refused.reason;
        return refused.usage ? BadUsage : Refused;
    }
    if (invocation.check && !input->plan) {
        error = invocation.problemFile + ": в файле нет плана («plan») для --check";
        return Refused;
    }
    if (invocation.check) return Check(invocation, input->problem, *input->plan, print);
    const SolveReport report = Solve(input->problem, {invocation.start.value_or(StartMethod::NorthWest)});
    if (invocation.json)
        print(JsonSolve(report));
    else
        PrintLines(SolveLines(report), print);
    return report.Feasible() ? Success : NotFeasible;
}
