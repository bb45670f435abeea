// The variants of a worksheet: every variant within its ranges and balanced,
// each filter held against a check of its own written apart from it, the
// search that gives up on filters that cannot be met, and the same variants
// from the same settings.
#include "basic_plans.h"

#include "calculation_report.h"
#include "seed_method.h"
#include "variants.h"

#include <QTest>

#include <set>

// Draws problem variants through MakeVariants and compares them with conditions recomputed here
// from the finished reports. Small builders turn ranges, filters or a shape into SheetSettings,
// Make draws the variants, and Holds or HoldsGeneral judges a filter on one of them. Tests without
// a general shape read the 3 by 4 problem in a variant's `report`, while those with one read
// `solve`. The order tests flatten variants into plain numbers and rely on a fixed seed giving a
// repeatable sequence. Data rows carry settings, filters and shapes, which is why these types are
// registered with Qt's metatype system.
Q_DECLARE_METATYPE(SheetSettings)
Q_DECLARE_METATYPE(Filter)
Q_DECLARE_METATYPE(GeneralShape)

namespace {

// Leaves the filters, the seed and the general shape at their defaults, so a row built here varies
// the ranges, the step and the count alone.
SheetSettings Settings(NumberRange costs, NumberRange amounts, int step, int count = 30)
{
    SheetSettings settings;
    settings.count = count;
    settings.costs = costs;
    settings.amounts = amounts;
    settings.step = step;
    return settings;
}

// Keeps the default ranges and seed. Two calls that differ in their filters therefore describe the
// same draw, which the order tests depend on.
SheetSettings Filtered(std::vector<Filter> filters, int count = 30)
{
    SheetSettings settings;
    settings.count = count;
    settings.filters = std::move(filters);
    return settings;
}

std::vector<Variant> Make(const SheetSettings& settings)
{
    std::string error;
    auto variants = MakeVariants(settings, error);
    // qFatal ends the whole program, not just the current test, so a refusal here hides the
    // results of later tests. Tests that expect a refusal call MakeVariants themselves.
    if (!variants) qFatal("no variants: %s", error.c_str());
    return std::move(*variants);
}

// The northwest-corner rule, walked on its own.
int NorthWestCells(const SeedProblem& problem)
{
    // The walk uses up its stocks and needs, so it works on copies. Index 0 is unused, as the
    // problem numbers its rows and columns from 1.
    int64_t supply[4], demand[5];
    std::copy(problem.Supply, problem.Supply + 4, supply);
    std::copy(problem.Demand, problem.Demand + 5, demand);
    int cells = 0;
    for (int i = 1, j = 1; i <= 3 && j <= 4;) {
        // The walk visits 3 + 4 - 1 = 6 cells of a balanced problem and counts those that receive
        // something. With stocks 10, 20, 30 and needs 10, 20, 15, 15 it places 10, 0, 20, 0, 15,
        // 15: four occupied cells, hence a degenerate start.
        const int64_t amount = std::min(supply[i], demand[j]);
        cells += amount > 0;
        supply[i] -= amount;
        demand[j] -= amount;
        // When a stock and a need run out together the walk goes down, not diagonally. The next
        // cell then lies in a column with nothing left to need and gets 0, which is how a tie
        // lowers the count. In the last row the walk can only go right.
        if (supply[i] == 0 && i < 3)
            ++i;
        else
            ++j;
    }
    return cells;
}

// The condition each filter names, checked with the basic plans of
// basic_plans.h for the optimum and its uniqueness.
bool Holds(const Filter& filter, const Variant& variant)
{
    const SeedProblem& problem = variant.report->problem;
    // Two different runs are judged here: the cost comes from the method recorded in the report,
    // the number of steps from the pivots of the method of potentials.
    const int64_t methodCost = variant.report->record.FinalCost;
    const size_t steps = variant.potentials.run.pivots.size();
    switch (filter.kind) {
    case Filter::Kind::DegenerateStart:
        return NorthWestCells(problem) < 6;
    case Filter::Kind::RegularStart:
        return NorthWestCells(problem) == 6;
    case Filter::Kind::MethodOptimal:
        return methodCost == LeastBasicCost(problem);
    case Filter::Kind::MethodNotOptimal:
        return methodCost > LeastBasicCost(problem);
    case Filter::Kind::UniqueOptimum:
        // The plans of a balanced problem form a bounded polytope, so the optimum is unique
        // exactly when a single corner reaches the least cost. Two optimal corners make every
        // mixture of them optimal too.
        return OptimalCorners(problem) == 1;
    case Filter::Kind::SeveralOptima:
        return OptimalCorners(problem) > 1;
    case Filter::Kind::MinSteps:
        // The cast avoids comparing signed with unsigned, and it needs a bound that is not
        // negative: -1 would turn into a huge number.
        return steps >= size_t(filter.steps);
    case Filter::Kind::MaxSteps:
        return steps <= size_t(filter.steps);
    case Filter::Kind::Steps:
        return steps == size_t(filter.steps);
    }
    // Reached only by a kind the switch does not list. Such a filter counts as not met, so its
    // test fails instead of passing unnoticed.
    return false;
}

// The 19 numbers of a variant's problem.
std::vector<int16_t> NumbersOf(const Variant& variant)
{
    const SeedProblem& p = variant.report->problem;
    std::vector<int16_t> numbers;
    // The order is fixed: 12 costs row by row, 3 stocks, 4 needs. Equal vectors therefore mean
    // equal problems.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) numbers.push_back(p.Cost[i][j]);
    for (int i = 1; i <= 3; ++i) numbers.push_back(p.Supply[i]);
    for (int j = 1; j <= 4; ++j) numbers.push_back(p.Demand[j]);
    return numbers;
}

// Keeps the order of the variants, so comparing two results checks their sequence as well as their
// contents.
std::vector<std::vector<int16_t>> NumbersOf(const std::vector<Variant>& variants)
{
    std::vector<std::vector<int16_t>> all;
    for (const Variant& variant : variants) all.push_back(NumbersOf(variant));
    return all;
}

SheetSettings Shaped(GeneralShape shape, std::vector<Filter> filters = {}, int count = 30)
{
    SheetSettings settings = Filtered(std::move(filters), count);
    settings.general = shape;
    return settings;
}

// The condition each filter names on a variant of any size, checked from its
// report's tables: the start's occupied cells counted, the other optimum's
// cost and difference from the optimum.
bool HoldsGeneral(const Filter& filter, const SolveReport& solve)
{
    // Counting goes over the balanced problem, so a dummy row or column belongs to the plan. A 3 ×
    // 4 problem with a dummy consumer has 3 rows and 5 columns, and a regular start occupies 3 + 5
    // - 1 = 7 cells.
    const Problem& balanced = solve.balanced.problem;
    int occupied = 0;
    for (int i = 1; i <= balanced.rows(); ++i)
        for (int j = 1; j <= balanced.columns(); ++j) occupied += solve.start.plan.amounts(i, j) > 0;
    const PotentialsRun& run = solve.potentials.run;
    // The second plan is not taken on trust: it must exist, cost the same as the last plan, differ
    // from it and be feasible.
    const bool several = run.alternative && run.alternative->Cost(balanced) == run.last.cost &&
                         *run.alternative != run.last.plan && run.alternative->Feasible(balanced);
    const size_t steps = run.pivots.size();
    switch (filter.kind) {
    case Filter::Kind::DegenerateStart:
        return occupied < balanced.rows() + balanced.columns() - 1;
    case Filter::Kind::RegularStart:
        return occupied == balanced.rows() + balanced.columns() - 1;
    case Filter::Kind::UniqueOptimum:
        // The flag and the second plan must agree. A run that says its optimum is not unique but
        // gives no valid second plan meets neither this filter nor SeveralOptima.
        return run.unique && !run.alternative;
    case Filter::Kind::SeveralOptima:
        return !run.unique && several;
    case Filter::Kind::MinSteps:
        return steps >= size_t(filter.steps);
    case Filter::Kind::MaxSteps:
        return steps <= size_t(filter.steps);
    case Filter::Kind::Steps:
        return steps == size_t(filter.steps);
    // The two filters on the method's cost end here. They are refused for a general shape, which
    // generalRefused checks.
    default:
        return false;
    }
}

// The numbers of a variant of any size: its costs (M as -1, no drawn cost
// here being negative), stocks and needs.
std::vector<std::vector<int64_t>> GeneralNumbers(const std::vector<Variant>& variants)
{
    // The size is not part of the numbers: a 2 × 3 and a 3 × 2 problem both give 6 + 5 of them.
    // Compare only variants of the same shape.
    std::vector<std::vector<int64_t>> all;
    for (const Variant& variant : variants) {
        const Problem& problem = variant.solve->problem;
        std::vector<int64_t> numbers;
        for (int i = 1; i <= problem.rows(); ++i)
            for (int j = 1; j <= problem.columns(); ++j)
                numbers.push_back(problem.Closed({i, j}) ? -1 : problem.costs(i, j).c);
        numbers.insert(numbers.end(), problem.stocks.begin(), problem.stocks.end());
        numbers.insert(numbers.end(), problem.needs.begin(), problem.needs.end());
        all.push_back(numbers);
    }
    return all;
}

// The braces fill GeneralShape by position, so the arguments must keep the order of its fields.
GeneralShape Shape(int rows, int columns, StartMethod start, bool unbalanced = false, int closed = 0)
{
    return {rows, columns, start, unbalanced, closed};
}

}  // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name and the
// ending _data. A failed QVERIFY or QCOMPARE returns from the function it stands in, so the
// helpers above return values and leave the checking to the slots.
class TestVariants : public QObject {
    Q_OBJECT

private slots:
    void withinRangesAndBalanced_data()
    {
        QTest::addColumn<SheetSettings>("settings");
        QTest::newRow("defaults") << SheetSettings{};
        // Neither 3 nor 100 is a multiple of 7, so the amounts must run from 7 to 98.
        QTest::newRow("negative costs, step 7 off both ends") << Settings({-20, -5}, {3, 100}, 7);
        // Three stocks can add up to 98301 here, well beyond 16 bits, which is why the test sums
        // them in 64 bits.
        QTest::newRow("the whole 16-bit range, step 1") << Settings({INT16_MIN, INT16_MAX}, {0, INT16_MAX}, 1);
        QTest::newRow("large steps") << Settings({0, 99}, {0, 32000}, 8000);
        // 3 x 40 = 4 x 30: only one total, every stock 40 and every need 30.
        QTest::newRow("one total only") << Settings({1, 200}, {30, 40}, 10);
        // Each stock and need is 0, which still counts as a multiple of 5, so the nine variants
        // can differ in their costs alone.
        QTest::newRow("one number only") << Settings({1, 9}, {0, 0}, 5, 9);
    }

    void withinRangesAndBalanced()
    {
        QFETCH(SheetSettings, settings);
        const std::vector<Variant> variants = Make(settings);
        QCOMPARE(int(variants.size()), settings.count);
        // Collects the numbers of each problem. A repeated problem would leave the set smaller
        // than the list of variants, which the last check catches.
        std::set<std::vector<int>> seen;
        for (const Variant& variant : variants) {
            const SeedProblem& p = variant.report->problem;
            std::vector<int> numbers;
            int64_t stocks = 0, needs = 0;
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 4; ++j) {
                    QVERIFY(p.Cost[i][j] >= settings.costs.low && p.Cost[i][j] <= settings.costs.high);
                    numbers.push_back(p.Cost[i][j]);
                }
            // Records the amount as well as testing it, so stocks and needs also count when two
            // problems are compared.
            auto amount = [&](int16_t value) {
                numbers.push_back(value);
                return value >= settings.amounts.low && value <= settings.amounts.high && value % settings.step == 0;
            };
            for (int i = 1; i <= 3; ++i) {
                QVERIFY(amount(p.Supply[i]));
                stocks += p.Supply[i];
            }
            for (int j = 1; j <= 4; ++j) {
                QVERIFY(amount(p.Demand[j]));
                needs += p.Demand[j];
            }
            QCOMPARE(stocks, needs);
            QCOMPARE(variant.report->total, stocks);
            seen.insert(numbers);
        }
        QCOMPARE(seen.size(), variants.size());
    }

    // Every value of a range turns up, so that no end is left out.
    void drawsEveryValue()
    {
        // Gives 480 costs over five values and 280 amounts over four. The seed is fixed, so the
        // outcome does not change from run to run.
        const std::vector<Variant> variants = Make(Settings({-2, 2}, {0, 30}, 10, 40));
        std::set<int> costs, amounts;
        for (const Variant& variant : variants) {
            const SeedProblem& p = variant.report->problem;
            for (int i = 1; i <= 3; ++i) {
                amounts.insert(p.Supply[i]);
                for (int j = 1; j <= 4; ++j) costs.insert(p.Cost[i][j]);
            }
            for (int j = 1; j <= 4; ++j) amounts.insert(p.Demand[j]);
        }
        // Comparing whole sets catches a value outside the range as well as a missing one.
        QCOMPARE(costs, (std::set<int>{-2, -1, 0, 1, 2}));
        QCOMPARE(amounts, (std::set<int>{0, 10, 20, 30}));
    }

    void filters_data()
    {
        QTest::addColumn<Filter>("filter");
        QTest::newRow("degenerate-start") << Filter{Filter::Kind::DegenerateStart};
        QTest::newRow("regular-start") << Filter{Filter::Kind::RegularStart};
        QTest::newRow("method-optimal") << Filter{Filter::Kind::MethodOptimal};
        QTest::newRow("method-not-optimal") << Filter{Filter::Kind::MethodNotOptimal};
        QTest::newRow("unique-optimum") << Filter{Filter::Kind::UniqueOptimum};
        QTest::newRow("several-optima") << Filter{Filter::Kind::SeveralOptima};
        QTest::newRow("min-steps=4") << Filter{Filter::Kind::MinSteps, 4};
        QTest::newRow("max-steps=1") << Filter{Filter::Kind::MaxSteps, 1};
        QTest::newRow("steps=2") << Filter{Filter::Kind::Steps, 2};
    }

    // Each filter keeps only the variants that meet its condition; without it
    // the same seed draws some that do not, so the filter does something.
    void filters()
    {
        QFETCH(Filter, filter);
        const std::vector<Variant> filtered = Make(Filtered({filter}));
        for (const Variant& variant : filtered) QVERIFY(Holds(filter, variant));
        // The bound of a count of steps is among those taken.
        if (filter.kind == Filter::Kind::MinSteps || filter.kind == Filter::Kind::MaxSteps ||
            filter.kind == Filter::Kind::Steps)
            QVERIFY(std::any_of(filtered.begin(), filtered.end(), [&filter](const Variant& v) {
                // Holds alone would accept a min-steps=4 that really kept only variants with more
                // than 4 steps. Finding one with exactly 4 rules that out.
                return v.potentials.run.pivots.size() == size_t(filter.steps);
            }));
        const std::vector<Variant> unfiltered = Make(Filtered({}, 100));
        QVERIFY(std::any_of(unfiltered.begin(), unfiltered.end(),
                            [&filter](const Variant& v) { return !Holds(filter, v); }));
    }

    // Nor does a filter pass over a variant that meets its condition: with
    // the same seed, the filtered variants are the first of the unfiltered
    // ones that meet it, in their order.
    void filtersDropNoQualifyingVariant_data() { filters_data(); }
    void filtersDropNoQualifyingVariant()
    {
        QFETCH(Filter, filter);
        std::vector<std::vector<int16_t>> meeting;
        // Asks for many more variants than are compared, so that a filter few problems meet still
        // leaves enough of them.
        for (const Variant& variant : Make(Filtered({}, 400)))
            if (Holds(filter, variant)) meeting.push_back(NumbersOf(variant));
        meeting.resize(std::min<size_t>(meeting.size(), 30));
        // Guards against an empty or nearly empty comparison, which would prove little.
        QVERIFY(meeting.size() >= 10);
        // Asks for exactly as many variants as were found by hand. The two lists can agree only if
        // neither the filters nor the count alter the sequence of problems drawn.
        QCOMPARE(NumbersOf(Make(Filtered({filter}, int(meeting.size())))), meeting);
    }

    void filtersTogether()
    {
        const std::vector<Filter> filters{
            {Filter::Kind::DegenerateStart}, {Filter::Kind::MethodNotOptimal}, {Filter::Kind::MinSteps, 2}};
        for (const Variant& variant : Make(Filtered(filters, 10)))
            for (const Filter& filter : filters) QVERIFY(Holds(filter, variant));
    }

    // The steps are those of the method of potentials from the northwest plan.
    void stepsStartAtTheNorthwestPlan()
    {
        // At least one step is required, so that the run has moved on from its start and the two
        // checks look at different stages of it.
        for (const Variant& variant : Make(Filtered({{Filter::Kind::MinSteps, 1}}, 10))) {
            QCOMPARE(ToSeedPlan(variant.potentials.run.start), variant.report->record.NorthWestPlan);
            QCOMPARE(variant.potentials.run.last.cost.c, LeastBasicCost(variant.report->problem));
        }
    }

    void filterNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        for (const char* name : {"degenerate-start", "regular-start", "method-optimal", "method-not-optimal",
                                 "unique-optimum", "several-optima", "min-steps=0", "max-steps=12", "steps=3"})
            QTest::newRow(name) << QString(name) << true;
        // The refused names include a missing or empty number, a sign, trailing text, a value on a
        // filter that takes none, and a number too large for a 32-bit int.
        for (const char* name : {"", "degenerate", "min-steps", "min-steps=", "min-steps=-1", "min-steps=+1",
                                 "max-steps=1x", "unique-optimum=1", "min-steps=99999999999", "steps"})
            QTest::newRow(name) << QString(name) << false;
    }

    void filterNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        const std::optional<Filter> filter = ParseFilter(name.toStdString());
        QCOMPARE(filter.has_value(), valid);
        // A name that parses must be written back letter for letter, so FilterName and ParseFilter
        // have to change together.
        if (filter) QCOMPARE(QString::fromStdString(FilterName(*filter)), name);
    }

    void refused_data()
    {
        QTest::addColumn<SheetSettings>("settings");
        QTest::addColumn<QString>("error");
        // With every cost equal to 5 any plan costs 5 times the total shipped, so the method's
        // plan is always optimal and no problem can pass.
        SheetSettings equalCosts = Settings({5, 5}, {10, 300}, 10);
        equalCosts.filters = {{Filter::Kind::MethodNotOptimal}};
        QTest::newRow("equal costs, method-not-optimal") << equalCosts << "не прошла фильтр method-not-optimal";
        // Each of these filters can be met alone but never both at once, so the message must name
        // them together. In the next row a single filter is at fault, and it alone is named.
        QTest::newRow("degenerate-start with regular-start")
            << Filtered({{Filter::Kind::DegenerateStart}, {Filter::Kind::RegularStart}})
            << "все фильтры сразу: degenerate-start, regular-start";
        QTest::newRow("more steps than ever") << Filtered({{Filter::Kind::UniqueOptimum}, {Filter::Kind::MinSteps, 40}})
                                              << "не прошла фильтр min-steps=40";
        // Some variants, but not as many as asked for.
        QTest::newRow("rare steps") << Filtered({{Filter::Kind::Steps, 7}}, 80)
                                    << "найдено вариантов: 64 из 80, дальше ни одна из 10000 задач подряд не прошла "
                                       "фильтр steps=7";
        // The costs are fixed, so only amounts of 10 and 20 vary. A total of 40 gives 3 × 1
        // problems, 50 gives 3 × 4 and 60 gives 1 × 6, which makes 21.
        QTest::newRow("too few different problems")
            << Settings({5, 5}, {10, 20}, 10, 1000) << "разных вариантов в этих диапазонах найдено: 21 из 1000";
        QTest::newRow("no multiple of the step") << Settings({1, 9}, {5, 9}, 10) << "нет чисел, кратных шагу";
        // Three stocks of at most 120 reach 360, while four needs of at least 100 start at 400.
        QTest::newRow("totals that cannot balance")
            << Settings({1, 9}, {100, 120}, 10) << "не больше 360, а 4 потребности не меньше 400";
        QTest::newRow("costs the wrong way round") << Settings({9, 1}, {10, 300}, 10) << "--costs 9..1";
        // One more than a 16-bit cost can hold, so the settings must keep the number in a wider
        // type for it to be refused and quoted unchanged.
        QTest::newRow("costs beyond 16 bits") << Settings({1, 32768}, {10, 300}, 10) << "--costs 1..32768";
        QTest::newRow("negative amounts") << Settings({1, 9}, {-10, 300}, 10) << "--amounts -10..300";
        QTest::newRow("step 0") << Settings({1, 9}, {10, 300}, 0) << "--step 0";
    }

    void refused()
    {
        QFETCH(SheetSettings, settings);
        QFETCH(QString, error);
        std::string reason;
        QVERIFY(!MakeVariants(settings, reason));
        // Looks for a fragment, so the rest of the message may be reworded freely. On failure the
        // full reason is printed.
        QVERIFY2(QString::fromStdString(reason).contains(error), reason.c_str());
    }

    void sameSeedSameVariants()
    {
        SheetSettings settings = Filtered({{Filter::Kind::SeveralOptima}}, 10);
        // The filter is part of the test: problems that are drawn and rejected must not disturb
        // the repeatability either.
        const std::vector<Variant> first = Make(settings), again = Make(settings);
        settings.seed = 2;
        const std::vector<Variant> other = Make(settings);
        QCOMPARE(NumbersOf(again), NumbersOf(first));
        QVERIFY(NumbersOf(other) != NumbersOf(first));
    }

    void generalShapes_data()
    {
        QTest::addColumn<GeneralShape>("shape");
        QTest::newRow("2 × 3 by Vogel") << Shape(2, 3, StartMethod::Vogel);
        QTest::newRow("4 × 5 unbalanced, least cost") << Shape(4, 5, StartMethod::LeastCost, true);
        QTest::newRow("3 × 4, two closed routes") << Shape(3, 4, StartMethod::NorthWest, false, 2);
        QTest::newRow("2 × 3 unbalanced, a closed route") << Shape(2, 3, StartMethod::NorthWest, true, 1);
        QTest::newRow("6 × 8 unbalanced by Vogel, five closed") << Shape(6, 8, StartMethod::Vogel, true, 5);
        QTest::newRow("1 × 1") << Shape(1, 1, StartMethod::NorthWest);
    }

    // Every variant of the size, its numbers in their ranges, the closed
    // routes asked for, its totals equal or, unbalanced, the stocks' larger
    // in the first, third, … and the needs' in the others; solvable without
    // the closed routes, from the start asked for.
    void generalShapes()
    {
        QFETCH(GeneralShape, shape);
        const std::vector<Variant> variants = Make(Shaped(shape, {}, 12));
        QCOMPARE(variants.size(), size_t(12));
        for (size_t k = 0; k < variants.size(); ++k) {
            const SolveReport& solve = *variants[k].solve;
            const Problem& problem = solve.problem;
            QCOMPARE(problem.rows(), shape.rows);
            QCOMPARE(problem.columns(), shape.columns);
            int closed = 0;
            for (int i = 1; i <= shape.rows; ++i)
                for (int j = 1; j <= shape.columns; ++j) {
                    const Value cost = problem.cost({i, j});
                    // Counts routes whose cost is exactly M. The count must equal the number asked
                    // for, so an extra closed route fails just as a missing one does.
                    closed += cost == Value::BigM();
                    QVERIFY(cost.HasM() || (cost.c >= 1 && cost.c <= 9));
                }
            QCOMPARE(closed, shape.closed);
            for (const auto* amounts : {&problem.stocks, &problem.needs})
                for (const int64_t amount : *amounts) QVERIFY(amount >= 10 && amount <= 300 && amount % 10 == 0);
            const int64_t stocks = problem.TotalStock(), needs = problem.TotalNeed();
            if (!shape.unbalanced)
                QCOMPARE(stocks, needs);
            else
                QVERIFY2(k % 2 == 0 ? stocks > needs : needs > stocks, qPrintable(QString::number(k)));
            QVERIFY(solve.Feasible());
            QCOMPARE(solve.start.method, shape.start);
            // The optimum is a plain number, so equality also means that no M is left in the final
            // cost and no closed route is used.
            QCOMPARE(solve.Final().cost, Value(solve.optimum->cost));
        }
    }

    void generalFilters_data()
    {
        QTest::addColumn<GeneralShape>("shape");
        QTest::addColumn<Filter>("filter");
        // All three shapes are balanced on purpose. Unbalanced variants alternate by their place
        // among those kept, so a filtered list would not simply be the unfiltered one with some
        // left out.
        const std::pair<const char*, GeneralShape> shapes[] = {
            {"2 × 3 northwest", Shape(2, 3, StartMethod::NorthWest)},
            {"4 × 5 Vogel", Shape(4, 5, StartMethod::Vogel)},
            {"3 × 3 least cost, M", Shape(3, 3, StartMethod::LeastCost, false, 1)}};
        const std::pair<const char*, Filter> filters[] = {{"degenerate-start", {Filter::Kind::DegenerateStart}},
                                                          {"regular-start", {Filter::Kind::RegularStart}},
                                                          {"unique-optimum", {Filter::Kind::UniqueOptimum}},
                                                          {"several-optima", {Filter::Kind::SeveralOptima}},
                                                          {"min-steps=2", {Filter::Kind::MinSteps, 2}},
                                                          {"max-steps=1", {Filter::Kind::MaxSteps, 1}},
                                                          {"steps=1", {Filter::Kind::Steps, 1}}};
        for (const auto& [shapeName, shape] : shapes)
            for (const auto& [filterName, filter] : filters)
                QTest::addRow("%s, %s", shapeName, filterName) << shape << filter;
    }

    // Both ways at every size: each variant kept meets the filter, and with
    // the same seed the filtered variants are the first of the unfiltered
    // ones that meet it, in their order, so that none that meets it is
    // passed over.
    void generalFilters()
    {
        QFETCH(GeneralShape, shape);
        QFETCH(Filter, filter);
        std::vector<Variant> meeting;
        // Make returns a temporary that lives until the loop ends, so its variants can be moved
        // out. The filter is checked first, while the variant is still whole.
        for (Variant& variant : Make(Shaped(shape, {}, 300)))
            if (HoldsGeneral(filter, *variant.solve)) meeting.push_back(std::move(variant));
        meeting.resize(std::min<size_t>(meeting.size(), 20));
        QVERIFY(meeting.size() >= 5);
        const std::vector<Variant> filtered = Make(Shaped(shape, {filter}, int(meeting.size())));
        for (const Variant& variant : filtered) QVERIFY(HoldsGeneral(filter, *variant.solve));
        QCOMPARE(GeneralNumbers(filtered), GeneralNumbers(meeting));
    }

    // Unbalanced, the filters hold too, and the totals still alternate.
    void generalFiltersUnbalanced()
    {
        const std::vector<Filter> filters{{Filter::Kind::DegenerateStart}, {Filter::Kind::MinSteps, 1}};
        const std::vector<Variant> variants = Make(Shaped(Shape(3, 4, StartMethod::Vogel, true), filters, 10));
        for (size_t k = 0; k < variants.size(); ++k) {
            for (const Filter& filter : filters) QVERIFY(HoldsGeneral(filter, *variants[k].solve));
            // Surplus stock goes to a dummy consumer, surplus need to a dummy supplier. The
            // alternation follows the variants kept, not the problems drawn, so rejected ones must
            // not shift it.
            QCOMPARE(variants[k].solve->balanced.dummy->kind,
                     k % 2 == 0 ? Dummy::Kind::Consumer : Dummy::Kind::Supplier);
        }
    }

    void generalRefused_data()
    {
        QTest::addColumn<SheetSettings>("settings");
        QTest::addColumn<QString>("error");
        QTest::newRow("the form's method at any size")
            << Shaped(Shape(2, 3, StartMethod::NorthWest), {{Filter::Kind::MethodOptimal}})
            << "фильтр method-optimal — о методе программы";
        // A 2 × 3 problem has six routes, and at least one must stay open.
        QTest::newRow("every route closed") << Shaped(Shape(2, 3, StartMethod::NorthWest, false, 6))
                                            << "--closed 6: в задаче 2x3 закрытых маршрутов может быть от 0 до 5";
        // One stock of at most 120 cannot match five needs of at least 100 each, 500 in all.
        SheetSettings narrow = Shaped(Shape(1, 5, StartMethod::NorthWest));
        narrow.amounts = {100, 120};
        QTest::newRow("totals that cannot balance")
            << narrow << "1 запас даёт в сумме не больше 120, а 5 потребностей не меньше 500, суммы не могут совпасть";
        // Every amount can only be 100, so both totals are 200. The first unbalanced variant needs
        // the larger stocks, hence the wording of the error.
        SheetSettings even = Shaped(Shape(2, 2, StartMethod::NorthWest, true));
        even.amounts = {100, 100};
        QTest::newRow("totals that cannot differ") << even << "запасы не могут превысить потребности";
        // A 1 × 2 problem with a closed route ships its whole stock on it.
        QTest::newRow("never solvable") << Shaped(Shape(1, 2, StartMethod::NorthWest, false, 1))
                                        << "ни одна из 10000 задач подряд с --closed 1 не решается без запрещённых "
                                           "перевозок";
    }

    // QFETCH reads the row of the test now running, so the shared body works here as long as both
    // data slots use the columns "settings" and "error".
    void generalRefused() { refused(); }

    void generalSameSeedSameVariants()
    {
        // Unbalanced and with closed routes, so the seed has to fix the places of the M costs and
        // the unequal totals as well. GeneralNumbers shows closed routes as -1 and thus compares
        // their places too.
        SheetSettings settings = Shaped(Shape(3, 5, StartMethod::Vogel, true, 2), {}, 10);
        const std::vector<Variant> first = Make(settings), again = Make(settings);
        settings.seed = 2;
        QCOMPARE(GeneralNumbers(again), GeneralNumbers(first));
        QVERIFY(GeneralNumbers(Make(settings)) != GeneralNumbers(first));
    }
};

// Runs the tests without creating an application object. The class with Q_OBJECT is defined in
// this source file, so the output of moc has to be included after it.
QTEST_APPLESS_MAIN(TestVariants)
#include "tst_variants.moc"
