/*
 * Turns a flat list of number texts into a problem and, on request, a plan for it. One
 * NumberReader walks the list once, so the plan is read from exactly where the problem stopped.
 * The problem must be complete before the plan, because the plan's size and the bound on its
 * amounts come from the balanced problem. The first fault fills the caller's error and ends the
 * reading with nullopt.
 */
#include "sized_input.h"

#include "core/limits.h"
#include "whole_files.h"

#include <charconv>

namespace {

std::optional<int64_t> Integer(const std::string& text, int64_t least, int64_t most)
{
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it cannot use, so "12a" leaves stop short of end and
    // is refused. It skips no spaces and takes no plus sign, so " 5" and "+5" are refused too, and
    // a number beyond 64 bits comes back as an error.
    if (text.empty() || error != std::errc() || stop != end || number < least || number > most) return std::nullopt;
    return number;
}

bool IsM(const std::string& text)
{
    return text == "M" || text == "\u041C";  // Latin or Cyrillic
}

std::string Range(int64_t least, int64_t most)
{
    return "от " + std::to_string(least) + " до " + std::to_string(most);
}

// Reads the numbers one by one; the first refused ends the reading.
class NumberReader {
public:
    NumberReader(const std::vector<std::string>& numbers, SizedInputError& error) : numbers_(numbers), error_(error) {}

    bool Cost(const std::string& name, Value& out)
    {
        const std::string& text = Next();
        // Tested before the integer, as M is valid for a cost only; Amount refuses it for stocks,
        // needs and shipments.
        if (IsM(text)) {
            out = Value::BigM();
            return true;
        }
        const auto number = Integer(text, limits::MinCost, limits::MaxCost);
        if (number) out = *number;
        // Refuse always returns false, so a bad text both records the error and makes the result
        // false, with out left as it was.
        return number || Refuse(name, text,
                                "стоимость — целое число " + Range(limits::MinCost, limits::MaxCost) +
                                    " или M (закрытый маршрут)");
    }

    bool Amount(const std::string& name, const char* noun, int64_t least, int64_t most, int64_t& out)
    {
        const std::string& text = Next();
        const auto number = Integer(text, least, most);
        if (number) out = *number;
        return number || Refuse(name, text, std::string(noun) + " — целое число " + Range(least, most));
    }

    size_t Left() const { return numbers_.size() - next_; }

private:
    // Moves on without checking for the end, so callers must make sure enough numbers are left.
    // For the problem that is rows × columns + rows + columns, 19 for 3 × 4.
    const std::string& Next() { return numbers_[next_++]; }

    bool Refuse(const std::string& name, const std::string& text, const std::string& rule)
    {
        // The false marks a refused number rather than bad usage, which decides the exit code.
        error_ = {false, name + " = «" + ShownName(text) + "»: " + rule};
        return false;
    }

    // Both are references to the caller's objects, which must outlive the reader.
    const std::vector<std::string>& numbers_;
    SizedInputError& error_;
    size_t next_ = 0;
};

// "c12", "s3": built by appending, as GCC 12 warns wrongly about a literal
// before a temporary.
std::string Name(char letter, int i, int j = 0)
{
    std::string name(1, letter);
    name += std::to_string(i);
    if (j > 0) name += std::to_string(j);
    return name;
}

bool ReadProblem(NumberReader& reader, Problem& problem)
{
    // The order of the three loops is the order of the input: for 2 × 3, six costs, two stocks,
    // then three needs.
    for (int i = 1; i <= problem.rows(); ++i)
        for (int j = 1; j <= problem.columns(); ++j)
            if (!reader.Cost(Name('c', i, j), problem.costs(i, j))) return false;
    for (int i = 1; i <= problem.rows(); ++i)
        if (!reader.Amount(Name('s', i), "запас", limits::MinAmount, limits::MaxAmount,
                           problem.stocks[std::size_t(i - 1)]))
            return false;
    for (int j = 1; j <= problem.columns(); ++j)
        if (!reader.Amount(Name('n', j), "потребность", limits::MinAmount, limits::MaxAmount,
                           problem.needs[std::size_t(j - 1)]))
            return false;
    return true;
}

// A plan's amount is at most the balanced total in size; a negative one
// makes the plan infeasible, which the check says.
bool ReadPlan(NumberReader& reader, const Problem& balanced, Plan& plan)
{
    // With balanced stocks of 30 and 20, each amount must lie in -50..50.
    const int64_t most = balanced.TotalStock();
    for (int i = 1; i <= balanced.rows(); ++i)
        for (int j = 1; j <= balanced.columns(); ++j)
            if (!reader.Amount(Name('x', i, j), "поставка", -most, most, plan.amounts(i, j))) return false;
    return true;
}

}  // namespace

std::optional<SizedInput> ReadSizedInput(const std::vector<std::string>& numbers, int rows, int columns, bool withPlan,
                                         SizedInputError& error)
{
    NumberReader reader(numbers, error);
    SizedInput input{Problem::Sized(rows, columns), std::nullopt};
    if (!ReadProblem(reader, input.problem)) return std::nullopt;
    if (!withPlan) return input;
    // Used only to size and bound the plan; the returned problem stays as it was given, without
    // the added row or column.
    const Problem balanced = Balance(input.problem).problem;
    const size_t wanted = size_t(balanced.rows()) * size_t(balanced.columns());
    // If a 3 × 4 problem balances to 3 × 5, exactly 15 amounts must be left. Checking this before
    // ReadPlan keeps the reader from running past the end of the list.
    if (reader.Left() != wanted) {
        // The true marks a wrong count as bad usage, unlike a refused number.
        error = {true, "план задачи с учётом фиктивной строки или столбца — " + std::to_string(balanced.rows()) + "x" +
                           std::to_string(balanced.columns()) + ", нужно " + std::to_string(wanted) +
                           " поставок, а дано " + std::to_string(reader.Left())};
        return std::nullopt;
    }
    input.plan = Plan::For(balanced);
    if (!ReadPlan(reader, balanced, *input.plan)) return std::nullopt;
    return input;
}
