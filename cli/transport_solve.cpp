// transport-solve: the Calculate command of the window on numbers given on the
// command line, or on one of the window's random examples, and the report of
// its solution as text or JSON.
#include "calculate.h"
#include "command_line.h"
#include "json_report.h"
#include "plan_check.h"
#include "report_text.h"
#include "text_boxes.h"

#include <cstdio>
#include <string>

namespace {

// The name that the usage gives the number in box 1..19: c11 .. c34, s1 .. s3,
// n1 .. n4; and the amount of --check in box 21..32: x11 .. x34.
std::string ArgumentName(int box)
{
    if (const int cell = box - PlanBox(1, 1); cell >= 0)
        return "x" + std::to_string(cell / 4 + 1) + std::to_string(cell % 4 + 1);
    if (box <= CostBox(3, 4)) return "c" + std::to_string((box - 1) / 4 + 1) + std::to_string((box - 1) % 4 + 1);
    if (box <= StockBox(3)) return "s" + std::to_string(box - StockBox(1) + 1);
    return "n" + std::to_string(box - NeedBox(1) + 1);
}

// The window's message, after the number it is about when it is about one.
int Refuse(TextBoxes& boxes)
{
    std::string about;
    if (const int box = boxes.RefusedBox()) about = ArgumentName(box) + " «" + boxes.Box(box) + "»: ";
    std::fprintf(stderr, "transport-solve: %s%s\n", about.c_str(), boxes.Message()->c_str());
    return 1;
}

void PrintText(const ReportText& text)
{
    for (size_t k = 0; k < text.LineCount(); ++k) {
        const std::string line = text.Line(k);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
}

void FillBoxes(const Invocation& invocation, TextBoxes& boxes)
{
    if (invocation.action == Invocation::Action::Example) {
        for (int k = 0; k < invocation.example; ++k) FillRandomExample(boxes);
        return;
    }
    for (int box = 1; box <= InputBoxes; ++box) boxes.Box(box) = invocation.numbers[box - 1];
}

// --check: the exit code tells a feasible and optimal plan (0), a feasible
// one that is not optimal (3) and a plan that is not feasible (4).
int Check(const Invocation& invocation)
{
    TextBoxes boxes;
    FillBoxes(invocation, boxes);
    for (int k = 0; k < PlanNumbers; ++k) boxes.Box(PlanBox(1, 1) + k) = invocation.numbers[InputBoxes + k];
    const std::optional<PlanCheck> check = CheckPlanInBoxes(boxes);
    if (!check) return Refuse(boxes);
    if (invocation.json)
        std::fputs(JsonCheck(*check).c_str(), stdout);
    else
        PrintText(ReportText(*check));
    return !check->feasible ? 4 : check->Optimal() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto invocation = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!invocation) {
        std::fprintf(stderr, "%s\n", UsageLine(error).c_str());
        return 2;
    }
    if (invocation->action == Invocation::Action::Help) {
        std::fputs(HelpText, stdout);
        return 0;
    }
    if (invocation->check) return Check(*invocation);

    TextBoxes boxes;
    FillBoxes(*invocation, boxes);
    Calculate(boxes);
    if (boxes.Message()) return Refuse(boxes);
    if (invocation->json)
        std::fputs(JsonReport(*boxes.Report()).c_str(), stdout);
    else
        PrintText(ReportText(boxes.Report()));
    return 0;
}
