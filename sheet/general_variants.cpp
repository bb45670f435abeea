/*
 * Draws random transportation problems of a chosen size, with closed routes and equal or unequal
 * totals, and keeps the first that can be solved without a closed route. ShapeError has to pass
 * before anything is drawn, because the drawing code relies on enough open routes and on totals
 * that the amounts can reach. All amounts are drawn in levels and multiplied by the step at the
 * end. The remaining functions reduce a solved problem to a few facts and to a flat list of
 * numbers. Wherever the settings are read, their general part must be present.
 */
#include "general_variants.h"

#include "draws.h"

#include <algorithm>
#include <numeric>

namespace {

// "3 запаса", "5 потребностей": the noun's form after the number.
std::string Counted(int64_t count, const char* one, const char* few, const char* many)
{
    // The last two digits are tested first, since 11 to 14 take the third form despite their last
    // digit: 21 takes the first form, 22 the second, 11 and 112 the third.
    const int64_t tens = count % 100, units = count % 10;
    const char* noun = tens >= 11 && tens <= 14 ? many : units == 1 ? one : units >= 2 && units <= 4 ? few : many;
    return std::to_string(count) + " " + noun;
}

// "даёт" after one of them, "дают" after more.
std::string Give(int64_t count)
{
    return count % 10 == 1 && count % 100 != 11 ? " даёт" : " дают";
}

std::string Stocks(int count)
{
    return Counted(count, "запас", "запаса", "запасов");
}

std::string Needs(int count)
{
    return Counted(count, "потребность", "потребности", "потребностей");
}

std::string AmountsAndStep(const SheetSettings& settings)
{
    return "--amounts " + std::to_string(settings.amounts.low) + ".." + std::to_string(settings.amounts.high) +
           " --step " + std::to_string(settings.step);
}

// Why the stocks' total cannot exceed the needs' (or, with `needsOver`, the
// needs' the stocks'), or with `equal` cannot match it; empty when it can.
std::string TotalsError(const SheetSettings& settings, bool equal)
{
    const GeneralShape& shape = *settings.general;
    const Levels levels = AmountLevels(settings);
    // Compares the most one side can total with the least the other can. With 2 rows, 5 columns
    // and levels 2..5, stocks reach at most 10 and needs at least 10: equal totals are possible,
    // but stocks can never exceed needs. Both directions are tested because unbalanced variants
    // alternate which side is larger.
    const int64_t stocksHigh = shape.rows * levels.high, needsHigh = shape.columns * levels.high;
    const int64_t stocksLow = shape.rows * levels.low, needsLow = shape.columns * levels.low;
    const auto most = [&](int64_t level) { return std::to_string(level * settings.step); };
    const std::string head = AmountsAndStep(settings) + ": ";
    if (equal ? stocksHigh < needsLow : stocksHigh <= needsLow)
        return head + Stocks(shape.rows) + Give(shape.rows) + " в сумме не больше " + most(stocksHigh) + ", а " +
               Needs(shape.columns) + " не меньше " + most(needsLow) +
               (equal ? ", суммы не могут совпасть" : ", запасы не могут превысить потребности");
    if (equal ? needsHigh < stocksLow : needsHigh <= stocksLow)
        return head + Needs(shape.columns) + Give(shape.columns) + " в сумме не больше " + most(needsHigh) + ", а " +
               Stocks(shape.rows) + " не меньше " + most(stocksLow) +
               (equal ? ", суммы не могут совпасть" : ", потребности не могут превысить запасы");
    return {};
}

void CloseRoutes(Problem& problem, int count)
{
    const int cells = problem.rows() * problem.columns();
    for (int k = 0; k < count; ++k) {
        // The drawn-th of the routes still open, in row order.
        int64_t drawn = DrawBetween(0, cells - 1 - k);
        for (int cell = 0;; ++cell) {
            Value& cost = problem.costs(cell / problem.columns() + 1, cell % problem.columns() + 1);
            // A closed route is skipped before the countdown is touched. With route 1 closed and 1
            // drawn, route 0 uses up the count, route 1 is passed over and route 2 closes.
            if (cost.HasM() || drawn-- > 0) continue;
            cost = Value::BigM();
            break;
        }
    }
}

int64_t Sum(const std::vector<int64_t>& parts)
{
    return std::accumulate(parts.begin(), parts.end(), int64_t(0));
}

// The stocks and needs in levels: equal totals, or the larger total the
// stocks' (`stocksOver`) or the needs'.
void DrawAmounts(const SheetSettings& settings, size_t index, Problem& problem)
{
    const GeneralShape& shape = *settings.general;
    const Levels levels = AmountLevels(settings);
    const int m = shape.rows, n = shape.columns;
    if (!shape.unbalanced) {
        // The shared total must be within reach of both sides. For 3 rows, 4 columns and levels
        // 1..10 it lies in 4..30; the needs are then drawn to exactly that sum.
        problem.stocks = DrawParts(m, levels, std::max(m, n) * levels.low, std::min(m, n) * levels.high);
        problem.needs = DrawParts(n, levels, Sum(problem.stocks), Sum(problem.stocks));
    } else if (index % 2 == 0) {
        // The smaller total is drawn first and kept at least one level below the other side's
        // maximum. With 2 rows, 3 columns and levels 1..10 the needs total 3..19, so stocks, at
        // most 20, can still exceed them.
        problem.needs = DrawParts(n, levels, n * levels.low, std::min(n * levels.high, m * levels.high - 1));
        problem.stocks = DrawParts(m, levels, std::max(m * levels.low, Sum(problem.needs) + 1), m * levels.high);
    } else {
        problem.stocks = DrawParts(m, levels, m * levels.low, std::min(m * levels.high, n * levels.high - 1));
        problem.needs = DrawParts(n, levels, std::max(n * levels.low, Sum(problem.stocks) + 1), n * levels.high);
    }
    // Scaling comes last: it keeps equal totals equal and the larger one larger, and makes each
    // amount a multiple of the step.
    for (int64_t& stock : problem.stocks) stock *= settings.step;
    for (int64_t& need : problem.needs) need *= settings.step;
}

Problem DrawGeneralProblem(const SheetSettings& settings, size_t index)
{
    const GeneralShape& shape = *settings.general;
    Problem problem = Problem::Sized(shape.rows, shape.columns);
    for (int i = 1; i <= shape.rows; ++i)
        for (int j = 1; j <= shape.columns; ++j)
            problem.costs(i, j) = DrawBetween(settings.costs.low, settings.costs.high);
    // Routes close after all costs are drawn, or a drawn cost would overwrite the mark. The order
    // of the draws also matters: changing it gives other problems for the same seed.
    CloseRoutes(problem, shape.closed);
    DrawAmounts(settings, index, problem);
    return problem;
}

}  // namespace

std::string ShapeError(const SheetSettings& settings)
{
    const GeneralShape& shape = *settings.general;
    for (const Filter& filter : settings.filters)
        if (filter.kind == Filter::Kind::MethodOptimal || filter.kind == Filter::Kind::MethodNotOptimal)
            return "фильтр " + FilterName(filter) +
                   " — о методе программы, а он решает только задачи 3 × 4 без --size, --start, --unbalanced и "
                   "--closed";
    const int cells = shape.rows * shape.columns;
    // At least one route must stay open, so a 3 by 4 problem allows up to 11 closed ones.
    if (shape.closed >= cells)
        return "--closed " + std::to_string(shape.closed) + ": в задаче " + std::to_string(shape.rows) + "x" +
               std::to_string(shape.columns) + " закрытых маршрутов может быть от 0 до " + std::to_string(cells - 1);
    if (!shape.unbalanced) return TotalsError(settings, true);
    return TotalsError(settings, false);
}

std::optional<Variant> DrawGeneralVariant(const SheetSettings& settings, size_t index, std::string& error)
{
    // A retry continues the same generator and so draws new numbers, while the unchanged index
    // keeps the larger total on the same side.
    for (int draw = 0; draw < MaxFailedDraws; ++draw) {
        auto solve =
            std::make_shared<const SolveReport>(Solve(DrawGeneralProblem(settings, index), {settings.general->start}));
        if (solve->Feasible()) return Variant{nullptr, {}, std::move(solve)};
    }
    error = "ни одна из " + std::to_string(MaxFailedDraws) + " задач подряд с --closed " +
            std::to_string(settings.general->closed) + " не решается без запрещённых перевозок";
    return std::nullopt;
}

VariantFacts GeneralFacts(const SolveReport& solve)
{
    const Problem& balanced = solve.balanced.problem;
    // The size comes from the balanced problem, the one the starting plan belongs to. For 3 by 4 a
    // basis has 6 cells, so a start with 5 occupied cells sets the first fact.
    const size_t basis = size_t(balanced.rows() + balanced.columns() - 1);
    return {solve.start.plan.Occupied().size() < basis, false, solve.potentials.run.unique,
            solve.potentials.run.pivots.size()};
}

std::vector<int64_t> GeneralKey(const SolveReport& solve)
{
    const Problem& problem = solve.problem;
    // The dimensions come first, so problems of different shapes cannot give the same list. A
    // closed route is written as INT64_MAX in place of a cost. A 2 by 2 problem gives 10 numbers:
    // 2 sizes, 4 costs, 2 stocks and 2 needs.
    std::vector<int64_t> key{problem.rows(), problem.columns()};
    for (int i = 1; i <= problem.rows(); ++i)
        for (int j = 1; j <= problem.columns(); ++j)
            key.push_back(problem.Closed({i, j}) ? INT64_MAX : problem.costs(i, j).c);
    key.insert(key.end(), problem.stocks.begin(), problem.stocks.end());
    key.insert(key.end(), problem.needs.begin(), problem.needs.end());
    return key;
}
