/*
 * Draws transport problems at random, solves each one and keeps those that pass the filters.
 * MakeVariants checks the ranges, seeds the generator, then loops over draw, solve, filter and
 * duplicate check. The 3 × 4 problems are drawn and solved here, while problems of any size come
 * from DrawGeneralVariant; both kinds are reduced to VariantFacts, so Meets judges them alike.
 * Amounts are drawn as levels, in units of the step, and multiplied back when a problem is filled
 * in. The generator keeps its state between calls, so the number and order of draws decide what a
 * seed gives.
 */
#include "variants.h"

#include "draws.h"
#include "general_variants.h"

#include "random.h"
#include "seed_method.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

Levels AmountLevels(const SheetSettings& settings)
{
    // The low end rounds up and the high end down, so each level times the step stays in the
    // range: 15..44 with step 10 gives levels 2..4, that is 20, 30 and 40. The step must be at
    // least 1.
    return {(settings.amounts.low + settings.step - 1) / settings.step, settings.amounts.high / settings.step};
}

// Uniform on low..high (at most 2^31 values): the generator's 31 bits, drawn
// again above the last whole multiple of the count so that no value is favoured.
int64_t DrawBetween(int64_t low, int64_t high)
{
    const uint32_t count = uint32_t(high - low + 1);
    // For 9 values the limit is 2147483646, so the top two of the 2^31 possible numbers are drawn
    // again. For a count of 2^31 the remainder is 0 and nothing is rejected.
    const uint32_t limit = 0x80000000u - 0x80000000u % count;
    uint32_t drawn = 0;
    do drawn = uint32_t(NextRandom());
    while (drawn >= limit);
    return low + drawn % count;
}

// `count` numbers from low..high whose sum lies in sumLow..sumHigh, which
// such numbers can reach: each drawn uniformly from the values that leave the
// rest a sum they can make, so that the last may have a single value.
std::vector<int64_t> DrawParts(int count, Levels levels, int64_t sumLow, int64_t sumHigh)
{
    std::vector<int64_t> parts;
    // `rest` is how many parts are still to come after this one; sumLow and sumHigh are what this
    // part and those must make together.
    for (int64_t rest = count - 1; rest >= 0; --rest) {
        // The lower bound supposes that the rest are all at their highest, the upper bound that
        // they are all at their lowest. With levels 1..30 and a sum of 4..90, stocks that begin 1,
        // 1 leave 2..88, so the third starts at 2 and the total can still be shared among 4 needs.
        const int64_t from = std::max(levels.low, sumLow - rest * levels.high);
        const int64_t to = std::min(levels.high, sumHigh - rest * levels.low);
        // A single possible value takes nothing from the generator; drawing here as well would
        // shift every later number of the same seed.
        const int64_t part = from == to ? from : DrawBetween(from, to);
        parts.push_back(part);
        sumLow -= part;
        sumHigh -= part;
    }
    return parts;
}

namespace {

struct FilterNaming {
    Filter::Kind kind;
    const char* name;
};

// FilterName and ParseFilter both read this table, so a kind left out of it would be named by an
// empty string and could not be parsed.
constexpr FilterNaming FilterNames[] = {
    {Filter::Kind::DegenerateStart, "degenerate-start"},
    {Filter::Kind::RegularStart, "regular-start"},
    {Filter::Kind::MethodOptimal, "method-optimal"},
    {Filter::Kind::MethodNotOptimal, "method-not-optimal"},
    {Filter::Kind::UniqueOptimum, "unique-optimum"},
    {Filter::Kind::SeveralOptima, "several-optima"},
    {Filter::Kind::MinSteps, "min-steps"},
    {Filter::Kind::MaxSteps, "max-steps"},
    {Filter::Kind::Steps, "steps"},
};

bool CountsSteps(Filter::Kind kind)
{
    return kind == Filter::Kind::MinSteps || kind == Filter::Kind::MaxSteps || kind == Filter::Kind::Steps;
}

std::string Range(const char* option, NumberRange range)
{
    return std::string(option) + " " + std::to_string(range.low) + ".." + std::to_string(range.high);
}

SeedProblem DrawProblem(const SheetSettings& settings, Levels levels)
{
    SeedProblem problem;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) problem.Cost[i][j] = int16_t(DrawBetween(settings.costs.low, settings.costs.high));
    // The stocks' total is one that 4 needs can make as well.
    const std::vector<int64_t> stocks = DrawParts(3, levels, 4 * levels.low, 3 * levels.high);
    // The total is still in levels; passing it as both bounds below forces the needs to sum to
    // exactly that.
    const int64_t total = stocks[0] + stocks[1] + stocks[2];
    const std::vector<int64_t> needs = DrawParts(4, levels, total, total);
    // The casts lose nothing once RangeError has passed the settings: a level times the step is at
    // most amounts.high, which is no more than 32767.
    for (int i = 1; i <= 3; ++i) problem.Supply[i] = int16_t(stocks[i - 1] * settings.step);
    for (int j = 1; j <= 4; ++j) problem.Demand[j] = int16_t(needs[j - 1] * settings.step);
    return problem;
}

int OccupiedCells(const PlanTable& plan)
{
    // A basic cell that holds zero is not counted, which is how a degenerate plan shows: fewer
    // than 3 + 4 − 1 = 6 nonzero cells.
    int occupied = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) occupied += plan.Amount[i][j] != 0;
    return occupied;
}

std::string Names(const std::vector<Filter>& filters)
{
    std::string names;
    for (const Filter& filter : filters) names += (names.empty() ? "" : ", ") + FilterName(filter);
    return names;
}

// Why the last MaxFailedDraws draws gave nothing: the filters that none of
// them passed, or the filters together, or only variants taken already; and
// how many of the variants asked for were found before them.
std::string SearchError(const SheetSettings& settings, const std::vector<int>& passed, int passedAll, size_t found)
{
    const std::vector<Filter>& filters = settings.filters;
    const std::string count = std::to_string(found) + " из " + std::to_string(settings.count);
    const std::string draws = (found > 0 ? "найдено вариантов: " + count + ", дальше " : "") + "ни одна из " +
                              std::to_string(MaxFailedDraws) + " задач подряд не прошла ";
    // Blame goes from the narrowest cause to the widest: filters that no draw passed, then filters
    // passed singly but never together, and last, draws that passed everything but repeated a
    // variant already taken.
    std::vector<Filter> never;
    for (size_t k = 0; k < filters.size(); ++k)
        if (passed[k] == 0) never.push_back(filters[k]);
    if (!never.empty()) return draws + (never.size() == 1 ? "фильтр " : "фильтры ") + Names(never);
    if (passedAll == 0) return draws + "все фильтры сразу: " + Names(filters);
    return "из " + std::to_string(MaxFailedDraws) + " задач подряд ни одна не дала нового варианта; разных " +
           "вариантов в этих диапазонах" + (filters.empty() ? "" : " с этими фильтрами") + " найдено: " + count;
}

VariantFacts SeedFacts(const Variant& variant)
{
    return {OccupiedCells(variant.report->record.NorthWestPlan) < 6, variant.report->verdict.optimal,
            variant.potentials.run.unique, variant.potentials.run.pivots.size()};
}

std::vector<int64_t> KeyOf(const Variant& variant)
{
    // Two variants count as the same when their problems have the same numbers; the plans play no
    // part. One run takes a single branch for all its variants, so the two forms of key never meet
    // in one set.
    if (variant.solve) return GeneralKey(*variant.solve);
    const auto numbers = NumbersOf(variant.report->problem);
    return {numbers.begin(), numbers.end()};
}

}  // namespace

std::string FilterName(const Filter& filter)
{
    for (const auto& [kind, known] : FilterNames) {
        if (kind != filter.kind) continue;
        std::string name = known;
        if (CountsSteps(kind)) name += '=' + std::to_string(filter.steps);
        return name;
    }
    return {};
}

std::optional<Filter> ParseFilter(const std::string& text)
{
    // Without "=", find gives npos and substr takes the whole text as the name.
    const size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    for (const auto& [kind, known] : FilterNames) {
        if (name != known) continue;
        // A filter without a count rejects any "=", even with nothing after it.
        if (!CountsSteps(kind)) return equals == std::string::npos ? std::optional(Filter{kind}) : std::nullopt;
        if (equals == std::string::npos) return std::nullopt;
        int steps = -1;
        const char* begin = text.data() + equals + 1;
        const char* end = text.data() + text.size();
        const auto [stop, failure] = std::from_chars(begin, end, steps);
        // The empty case comes first so that *begin is read only when there is a character.
        // from_chars would accept a minus sign, so it is refused here; `stop != end` refuses
        // trailing text such as "3x", and `failure` a number too large for int.
        if (begin == end || *begin == '-' || *begin == '+' || failure != std::errc() || stop != end)
            return std::nullopt;
        return Filter{kind, steps};
    }
    return std::nullopt;
}

std::string RangeError(const SheetSettings& settings)
{
    const NumberRange costs = settings.costs, amounts = settings.amounts;
    if (costs.low > costs.high || !FitsSeedCell(costs.low) || !FitsSeedCell(costs.high))
        return Range("--costs", costs) + ": нужны A..B с A не больше B, от -32768 до 32767";
    // The low end needs no upper check of its own, being no greater than the high end.
    if (amounts.low > amounts.high || amounts.low < 0 || !FitsSeedCell(amounts.high))
        return Range("--amounts", amounts) + ": нужны A..B с A не больше B, от 0 до 32767";
    // This has to come before AmountLevels, which divides by the step.
    if (settings.step < 1 || !FitsSeedCell(settings.step))
        return "--step " + std::to_string(settings.step) + ": шаг должен быть от 1 до 32767";
    const Levels levels = AmountLevels(settings);
    const std::string amountsAndStep = Range("--amounts", amounts) + " --step " + std::to_string(settings.step);
    // For example, 11..19 with step 10 gives levels 2..1, which is empty.
    if (levels.low > levels.high) return amountsAndStep + ": в диапазоне нет чисел, кратных шагу";
    if (settings.general) return ShapeError(settings);
    // Amounts 80..100 with step 10 give levels 8..10: 3 stocks reach at most 300 but 4 needs take
    // at least 320. DrawParts relies on this check to have a sum it can reach.
    if (4 * levels.low > 3 * levels.high)
        return amountsAndStep + ": 3 запаса дают в сумме не больше " + std::to_string(3 * levels.high * settings.step) +
               ", а 4 потребности не меньше " + std::to_string(4 * levels.low * settings.step) +
               ", суммы не могут совпасть";
    return {};
}

Variant SolveVariant(const SeedProblem& problem)
{
    Variant variant;
    variant.report = SolveBySeedMethod(FromSeed(problem)).report;
    const Problem& balanced = variant.report->balanced;
    // Starting from the plan recorded in the report makes both methods work from the same
    // northwest plan of the same balanced problem.
    const Plan northwest = FromSeedPlan(variant.report->record.NorthWestPlan);
    variant.potentials = ReportPotentials(balanced, *SolveByPotentials(balanced, northwest), false);
    return variant;
}

bool Meets(const Variant& variant, const Filter& filter)
{
    const VariantFacts facts = variant.solve ? GeneralFacts(*variant.solve) : SeedFacts(variant);
    switch (filter.kind) {
    case Filter::Kind::DegenerateStart:
        return facts.degenerateStart;
    case Filter::Kind::RegularStart:
        return !facts.degenerateStart;
    case Filter::Kind::MethodOptimal:
        return facts.methodOptimal;
    case Filter::Kind::MethodNotOptimal:
        return !facts.methodOptimal;
    case Filter::Kind::UniqueOptimum:
        return facts.unique;
    case Filter::Kind::SeveralOptima:
        return !facts.unique;
    case Filter::Kind::MinSteps:
        // The cast expects a count that is not negative, as ParseFilter ensures for the filters it
        // makes.
        return facts.steps >= size_t(filter.steps);
    case Filter::Kind::MaxSteps:
        return facts.steps <= size_t(filter.steps);
    case Filter::Kind::Steps:
        return facts.steps == size_t(filter.steps);
    }
    return false;
}

std::optional<std::vector<Variant>> MakeVariants(const SheetSettings& settings, std::string& error)
{
    error = RangeError(settings);
    if (!error.empty()) return std::nullopt;
    const Levels levels = AmountLevels(settings);
    // Seeding on each call makes the result depend on the settings alone, not on earlier draws.
    SeedRandom(settings.seed);

    std::vector<Variant> variants;
    std::set<std::vector<int64_t>> taken;
    // Over the draws since the last variant taken: how many passed each filter, and all of them.
    std::vector<int> passed(settings.filters.size());
    int passedAll = 0, failed = 0;
    while (variants.size() < size_t(settings.count)) {
        // The general draw gets the number of variants kept so far, which stays the same while
        // failed draws are repeated for one place on the sheet.
        std::optional<Variant> drawn = settings.general ? DrawGeneralVariant(settings, variants.size(), error)
                                                        : SolveVariant(DrawProblem(settings, levels));
        if (!drawn) return std::nullopt;
        Variant variant = std::move(*drawn);
        bool passes = true;
        // The loop goes on after a filter fails, because SearchError needs a separate count for
        // each filter.
        for (size_t k = 0; k < settings.filters.size(); ++k) {
            const bool meets = Meets(variant, settings.filters[k]);
            passed[k] += meets;
            passes = passes && meets;
        }
        passedAll += passes;
        // The key is inserted only for a variant that passes, and a repeat makes insert report
        // false, so it counts as a failed draw. KeyOf must run before the variant is moved from.
        if (passes && taken.insert(KeyOf(variant)).second) {
            variants.push_back(std::move(variant));
            std::fill(passed.begin(), passed.end(), 0);
            passedAll = failed = 0;
        } else if (++failed == MaxFailedDraws) {
            // Giving up returns no variants at all, even when some were found; the message tells
            // how many.
            error = SearchError(settings, passed, passedAll, variants.size());
            return std::nullopt;
        }
    }
    return variants;
}
