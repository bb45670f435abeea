// transport-solve: the Calculate command of the window on numbers given on the
// command line, in a problem file or on one of the window's random examples,
// and the report of its solution as text or JSON.
#include "calculate.h"
#include "command_line.h"
#include "json_report.h"
#include "problem_input.h"
#include "report_text.h"
#include "text_boxes.h"

#include <cstdio>
#include <string>

namespace {

// The name that the usage gives the number in box 1..19: c11 .. c34, s1 .. s3, n1 .. n4.
std::string ArgumentName(int box)
{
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

}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    auto invocation = ParseCommandLine({argv + 1, argv + argc}, error);
    if (!invocation) {
        std::fprintf(stderr, "%s\n", UsageLine(error).c_str());
        return 2;
    }
    if (invocation->action == Invocation::Action::Help) {
        std::fputs(HelpText, stdout);
        return 0;
    }
    if (!invocation->problemFile.empty() && !ReadProblemInput(*invocation, error)) {
        std::fprintf(stderr, "transport-solve: %s\n", error.c_str());
        return 1;
    }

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
