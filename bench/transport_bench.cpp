// Solves one problem as the Calculate command does and prints the plan, its
// cost and the loop's counts; with --compare also times the whole solve with
// the fast engine, with the engine filling its record, and with the literal
// search, and prints the record's size; and times the whole Calculate command,
// with its record, the verdict on its plan and the method of potentials, and
// the check of its final plan as a student's plan.
#include "solve.h"

#include <charconv>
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

// Reads a plain decimal integer with an optional minus sign, within 16 bits,
// into `value`; returns the reason when the text is refused.
std::optional<std::string> ParseNumber(const char* text, int16_t& value)
{
    long long parsed = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, parsed);
    if (error == std::errc::invalid_argument || stop != end)
        return std::string("not an integer: ") + text;
    if (error == std::errc::result_out_of_range || parsed < -32768 || parsed > 32767)
        return std::string("outside -32768..32767: ") + text;
    value = static_cast<int16_t>(parsed);
    return std::nullopt;
}

void Print(const Solution& s)
{
    std::printf("plan:");
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            std::printf(" %d", s.plan.Amount[i][j]);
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
    std::printf("solve_us: %.1f\nreference_us: %.1f\nspeedup: %.1f\n", solveUs, referenceUs,
                referenceUs / solveUs);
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

    Input in{};
    for (int k = 0; k < InputCount; ++k)
        if (auto error = ParseNumber(argv[first + k], in[k]))
            return Fail(*error);
    for (int k = 12; k < InputCount; ++k)
        if (in[k] < 0)
            return Fail("negative stock or need: " + std::to_string(in[k]));

    LoadProblem(ProblemFromNumbers(in));
    if (!IsBalanced())
        return Fail("stocks total " + std::to_string(State.BestGain) + " differs from needs total " +
                      std::to_string(State.DemandTotal));

    if (compare)
        return Compare(in);
    Print(Solve(in));
    return 0;
}
