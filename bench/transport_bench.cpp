// Solves one problem, given as the form's 19 box texts and checked as the
// window checks them, as the Calculate command does and prints the plan, its
// cost and the loop's counts; with --compare also times the whole solve with
// the fast engine, with the engine filling its record, and with the literal
// search, and prints the record's size; and times the whole Calculate command,
// with its record, the verdict on its plan and the method of potentials, and
// the check of its final plan as a student's plan.
#include "solve.h"

#include "calculate.h"
#include "refusal.h"
#include "text_boxes.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

int Fail(const std::string& message)
{
    std::fprintf(stderr, "transport-bench: %s\n", message.c_str());
    return 1;
}

// The numbers as the window reads its boxes, or nullopt after saying, in the
// window's words, why it refuses them.
std::optional<Input> ReadNumbers(char** texts)
{
    TextBoxes boxes;
    for (int box = 1; box <= InputCount; ++box) boxes.Box(box) = texts[box - 1];
    const std::optional<SeedProblem> problem = ReadProblem(boxes);
    if (!problem) {
        Fail(Refusal(boxes));
        return std::nullopt;
    }
    return NumbersOf(*problem);
}

void Print(const Solution& s)
{
    std::printf("plan:");
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) std::printf(" %d", s.plan.Amount[i][j]);
    std::printf("\ntotal: %lld\npasses: %lld\nshifts: %lld\n", static_cast<long long>(s.total),
                static_cast<long long>(s.counts.passes), static_cast<long long>(s.counts.shifts));
}

bool SameResult(const Solution& x, const Solution& y)
{
    return x.plan == y.plan && x.total == y.total && x.counts.passes == y.counts.passes &&
           x.counts.shifts == y.counts.shifts;
}

int Compare(const Input& in)
{
    Solution fast, recorded, reference;
    const double solveUs = TimeSolve(in, Method::Engine, fast);
    const double recordedUs = TimeSolve(in, Method::EngineRecorded, recorded);
    const double referenceUs = TimeSolve(in, Method::Literal, reference);
    Print(fast);
    std::printf("solve_us: %.1f\nreference_us: %.1f\nspeedup: %.1f\n", solveUs, referenceUs, referenceUs / solveUs);
    std::printf("recorded_us: %.1f\nrecord_bytes: %zu\n", recordedUs, recorded.recordBytes);
    std::printf("calculate_us: %.1f\n", TimeCalculate(in));
    std::printf("check_us: %.1f\n", TimeCheck(in));
    if (!SameResult(fast, reference) || !SameResult(recorded, reference))
        return Fail("the fast engine and the literal search gave different results");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool compare = argc > 1 && std::strcmp(argv[1], "--compare") == 0;
    const int first = compare ? 2 : 1;
    if (argc - first != InputCount)
        return Fail("usage: transport-bench [--compare] c11 c12 c13 c14 c21 c22 c23 c24 "
                    "c31 c32 c33 c34 s1 s2 s3 n1 n2 n3 n4");

    const std::optional<Input> in = ReadNumbers(argv + first);
    if (!in) return 1;
    if (compare) return Compare(*in);
    Print(Solve(*in));
    return 0;
}
