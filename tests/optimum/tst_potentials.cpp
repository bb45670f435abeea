// The method of potentials on the window's 3 × 4 problems, which its report
// and checks solve on the core: the tables and steps of known examples, and
// seeded random problems from three kinds of start, their end held against
// the optimum, their uniqueness and other optimum against every basic plan.
#include "basic_plans.h"
#include "known_problems.h"
#include "random_problems.h"

#include "general_potentials.h"
#include "optimum.h"
#include "record.h"
#include "seed_method.h"

#include <QTest>

Q_DECLARE_METATYPE(AmountKind)

namespace {

struct Example {
    Numbers numbers;
    Amounts plan;
};

// The method's final plans of the default data and of the 13,045-pass example,
// which keeps 7 occupied cells.
const Example DefaultFinal{DefaultData, {230, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0}};
const Example LongFinal{LongData, {0, 1386, 0, 1, 74, 4246, 1985, 0, 6900, 0, 0, 1521}};
// The northwest plan with four occupied cells, where the method stops at 1250.
const Example DegenerateNorthwest{DegenerateData, {100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 50, 50}};
// An optimal plan of five occupied cells whose completion by the zero cell A2B3
// shows two negative estimates: the steps to the proof move nothing.
const Example DegenerateOptimal{DegenerateOptimalData, {10, 0, 30, 0, 0, 0, 0, 30, 0, 40, 0, 20}};
// An optimal plan with another one beside it: A3B1 has estimate 0, and its
// path can move 10 units.
const Example SeveralOptima{SeveralOptimaData, {50, 0, 0, 0, 10, 0, 20, 20, 0, 30, 20, 0}};
// A northwest plan whose optimum is unique although the last table gives A2B1
// the estimate 0: its path runs through two zero cells.
const Example ZeroEstimateUnique{{2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6, 30, 50, 20, 30, 20, 20, 30},
                                 {30, 0, 0, 0, 0, 20, 20, 10, 0, 0, 0, 20}};
// The default data on all twelve cells.
const Example FullPlan{DefaultData, {80, 50, 60, 60, 70, 30, 40, 40, 80, 40, 40, 60}};

QString PathText(const Cycle& cycle)
{
    QStringList texts;
    for (const SignedCell& on : cycle.cells)
        texts << (on.sign > 0 ? "+" : "-") + QString::fromStdString(on.cell.Name());
    return texts.join(' ');
}

QString Name(Cell cell)
{
    return QString::fromStdString(cell.Name());
}

// The table as the course writes it: the basis with its zero cells, then u,
// v and the estimates of the free cells.
QString TableText(const Problem& problem, const BasicTable& table)
{
    QStringList basis, u, v, estimates;
    for (const Cell cell : table.basis) basis << Name(cell) + (table.IsZero(cell) ? "=0" : "");
    for (const Value& value : table.u) u << QString::number(value.c);
    for (const Value& value : table.v) v << QString::number(value.c);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (!table.IsBasic({i, j}))
                estimates << QString("%1 %2").arg(Name({i, j})).arg(table.Delta(problem, {i, j}).c);
    return QString("basis %1; u %2; v %3; %4").arg(basis.join(' '), u.join(' '), v.join(' '), estimates.join(", "));
}

QStringList StepTexts(const PotentialsRun& run)
{
    QStringList texts;
    for (const OccupiedShift& shift : run.shifts)
        texts << QString("shift %1, gain %2, θ %3, %4 empties: %5")
                     .arg(PathText(shift.cycle))
                     .arg(shift.gain.c)
                     .arg(shift.theta)
                     .arg(Name(shift.emptied))
                     .arg(shift.cost.c);
    for (const Pivot& step : run.pivots)
        texts << QString("%1 Δ %2%3: %4, θ %5, %6 leaves: %7")
                     .arg(Name(step.Entering()))
                     .arg(step.delta.c)
                     .arg(step.byBland ? " (Bland)" : "")
                     .arg(PathText(step.cycle))
                     .arg(step.theta)
                     .arg(Name(step.leaving))
                     .arg(step.cost.c);
    return texts;
}

Problem ProblemOf(const Numbers& numbers)
{
    return FromSeed(ProblemFromNumbers(numbers));
}

PotentialsRun SolveExample(const Example& example)
{
    return SolveByPotentials(ProblemOf(example.numbers), FromSeedPlan(PlanOf(example.plan))).value();
}

// The plan is a basic plan of the least cost: the plan of a spanning tree of
// cells, none of its amounts negative.
bool IsOptimalCorner(const SeedProblem& problem, const Plan& plan)
{
    static const QList<CellBits> trees = SpanningTrees();
    const std::optional<int64_t> least = LeastBasicCost(problem);
    for (CellBits tree : trees) {
        const TreeAmounts amounts = TreePlan(problem, tree);
        bool same = true;
        for (int k = 0; k < 12; ++k) same = same && amounts[size_t(k)] == plan({k / 4 + 1, k % 4 + 1});
        if (same) return AmountsCost(problem, amounts) == least;
    }
    return false;
}

// A feasible plan with many occupied cells: the northwest plan moved around
// random four-cell paths by random amounts that keep every cell non-negative.
PlanTable DensePlan(const SeedProblem& problem, std::mt19937& rng)
{
    LoadProblem(problem);
    BuildNorthWestPlan();
    PlanTable plan = CurrentPlan();
    auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    for (int n = 0; n < 20; ++n) {
        const int i1 = between(1, 3), i2 = 1 + (i1 + between(0, 1)) % 3;
        const int j1 = between(1, 4), j2 = 1 + (j1 + between(0, 2)) % 4;
        const int t = between(0, std::min(plan.Amount[i1][j2], plan.Amount[i2][j1]));
        plan.Amount[i1][j1] += t;
        plan.Amount[i2][j2] += t;
        plan.Amount[i1][j2] -= t;
        plan.Amount[i2][j1] -= t;
    }
    return plan;
}

}  // namespace

class TestPotentials : public QObject {
    Q_OBJECT
private slots:
    void init() { State = SolverState{}; }

    void knownPlans_data()
    {
        QTest::addColumn<Example>("example");
        QTest::addColumn<qint64>("startCost");
        QTest::addColumn<qint64>("endCost");
        QTest::addColumn<bool>("unique");
        QTest::newRow("default data, the method's final plan") << DefaultFinal << qint64{1380} << qint64{1380} << true;
        QTest::newRow("degenerate northwest plan") << DegenerateNorthwest << qint64{1250} << qint64{600} << true;
        QTest::newRow("13,045 passes, the method's final plan")
            << LongFinal << qint64{622609} << qint64{621721} << true;
        QTest::newRow("degenerate optimal plan") << DegenerateOptimal << qint64{310} << qint64{310} << true;
        QTest::newRow("several optima") << SeveralOptima << qint64{340} << qint64{340} << false;
        QTest::newRow("estimate 0, yet unique") << ZeroEstimateUnique << qint64{360} << qint64{200} << true;
        QTest::newRow("all twelve cells occupied") << FullPlan << qint64{2250} << qint64{1380} << true;
    }

    void knownPlans()
    {
        QFETCH(Example, example);
        QFETCH(qint64, startCost);
        QFETCH(qint64, endCost);
        QFETCH(bool, unique);
        const SeedProblem problem = ProblemFromNumbers(example.numbers);
        const PotentialsRun run = SolveExample(example);
        QCOMPARE(run.startCost.c, startCost);
        QCOMPARE(run.last.cost.c, endCost);
        QCOMPARE(run.StartOptimal(), startCost == endCost);
        QCOMPARE(run.unique, unique);
        QCOMPARE(OptimalCorners(problem) == 1, unique);
        if (run.alternative) QVERIFY(IsOptimalCorner(problem, *run.alternative));
    }

    void firstTable_data()
    {
        QTest::addColumn<Example>("example");
        QTest::addColumn<QString>("table");
        QTest::newRow("default data: the proof") << DefaultFinal
                                                 << "basis A1B1 A1B3 A2B3 A2B4 A3B2 A3B3; u 0 1 2; v 2 0 1 1; "
                                                    "A1B2 3, A1B4 4, A2B1 1, A2B2 5, A3B1 1, A3B4 3";
        QTest::newRow("degenerate northwest plan: zero cells of cost 1 and 2")
            << DegenerateNorthwest
            << "basis A1B1 A1B3=0 A2B2 A2B3=0 A3B3 A3B4; u 0 1 2; v 2 5 1 4; "
               "A1B2 -2, A1B4 1, A2B1 1, A2B4 -3, A3B1 1, A3B2 -5";
        QTest::newRow("13,045 passes, made basic: the proof")
            << LongFinal
            << "basis A1B2 A1B4 A2B2 A2B3 A3B1 A3B4; u 0 28 -9; v 50 30 -6 10; "
               "A1B1 41, A1B3 54, A2B1 12, A2B4 27, A3B2 18, A3B3 60";
        QTest::newRow("degenerate optimal plan") << DegenerateOptimal
                                                 << "basis A1B1 A1B3 A2B3=0 A2B4 A3B2 A3B4; u 0 1 5; v 2 -3 1 1; "
                                                    "A1B2 6, A1B4 4, A2B1 1, A2B2 8, A3B1 -2, A3B3 -3";
    }

    void firstTable()
    {
        QFETCH(Example, example);
        QFETCH(QString, table);
        QCOMPARE(TableText(ProblemOf(example.numbers), SolveExample(example).first), table);
    }

    // The steps: a shift along a cycle of occupied cells walks the path the
    // way whose gain is -12; the degenerate plan's steps that move nothing
    // come once its cost is the least, and Bland's rule may take another cell
    // than the most negative estimate (A3B1 before A3B3's -3).
    void steps_data()
    {
        QTest::addColumn<Example>("example");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("default data: none") << DefaultFinal << QStringList{};
        QTest::newRow("13,045 passes: one shift")
            << LongFinal
            << QStringList{"shift -A3B4 +A1B4 -A1B2 +A2B2 -A2B1 +A3B1, gain -12, θ 74, A2B1 empties: 621721"};
        QTest::newRow("degenerate northwest plan")
            << DegenerateNorthwest
            << QStringList{"A3B2 Δ -5: +A3B2 -A2B2 +A2B3 -A3B3, θ 50, A3B3 leaves: 1000",
                           "A2B4 Δ -8: +A2B4 -A3B4 +A3B2 -A2B2, θ 50, A3B4 leaves: 600",
                           "A1B2 Δ -2 (Bland): +A1B2 -A2B2 +A2B3 -A1B3, θ 0, A1B3 leaves: 600",
                           "A2B1 Δ -1 (Bland): +A2B1 -A1B1 +A1B2 -A2B2, θ 0, A2B2 leaves: 600"};
        QTest::newRow("degenerate optimal plan")
            << DegenerateOptimal
            << QStringList{"A3B1 Δ -2 (Bland): +A3B1 -A1B1 +A1B3 -A2B3 +A2B4 -A3B4, θ 0, A2B3 leaves: 310",
                           "A3B3 Δ -1 (Bland): +A3B3 -A1B3 +A1B1 -A3B1, θ 0, A3B1 leaves: 310"};
    }

    void steps()
    {
        QFETCH(Example, example);
        QFETCH(QStringList, steps);
        QCOMPARE(StepTexts(SolveExample(example)), steps);
    }

    void notFeasible_data()
    {
        QTest::addColumn<Amounts>("plan");
        QTest::newRow("a row and a column over by 1") << Amounts{231, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0};
        QTest::newRow("a column short, rows right") << Amounts{230, 0, 20, 0, 0, 0, 20, 160, 0, 121, 99, 0};
        QTest::newRow("negative amounts, every total right")
            << Amounts{240, -10, 20, 0, 0, 0, 20, 160, -10, 130, 100, 0};
        QTest::newRow("nothing shipped") << Amounts{};
    }

    void notFeasible()
    {
        QFETCH(Amounts, plan);
        QVERIFY(!SolveByPotentials(ProblemOf(DefaultData), FromSeedPlan(PlanOf(plan))));
    }

    // Of a plan whatever its totals, negative amounts occupying their cells:
    // the path that its occupied cells in row order first close (at A3B2),
    // walked the way that does not raise the cost.
    void occupiedCycle_data()
    {
        QTest::addColumn<Amounts>("plan");
        QTest::addColumn<QString>("cycle");
        QTest::newRow("a basic plan") << DefaultFinal.plan << QString();
        QTest::newRow("negative amounts, three cycles")
            << Amounts{240, -10, 20, 0, 0, 0, 20, 160, -10, 130, 100, 0} << "+A3B2 -A1B2 +A1B1 -A3B1";
    }

    void occupiedCycle()
    {
        QFETCH(Amounts, plan);
        QFETCH(QString, cycle);
        const std::optional<Cycle> path = OccupiedCycle(ProblemOf(DefaultData), FromSeedPlan(PlanOf(plan)));
        QCOMPARE(path ? PathText(*path) : QString(), cycle);
    }

    void randomProblems_data()
    {
        QTest::addColumn<int>("lowCost");
        QTest::addColumn<int>("highCost");
        QTest::addColumn<AmountKind>("amounts");
        QTest::newRow("costs 1..3, many ties") << 1 << 3 << AmountKind::Tens;
        QTest::newRow("costs 0..9") << 0 << 9 << AmountKind::Tens;
        QTest::newRow("negative costs, zero stocks and needs") << -50 << 50 << AmountKind::WithZeros;
        QTest::newRow("costs 100..300, the method shifts nothing") << 100 << 300 << AmountKind::WithZeros;
        QTest::newRow("any 16-bit cost, large amounts") << -32768 << 32767 << AmountKind::Large;
        QTest::newRow("degenerate northwest plans") << 1 << 20 << AmountKind::Degenerate;
    }

    // From the northwest plan, the method's final plan and a dense plan: the
    // optimum, decided unique exactly when one basic plan reaches it, and
    // another optimum, when there is one, a basic plan.
    void randomProblems()
    {
        QFETCH(int, lowCost);
        QFETCH(int, highCost);
        QFETCH(AmountKind, amounts);
        RandomProblems random(5 + highCost, lowCost, highCost, amounts);
        std::mt19937 rng(13);
        int steps = 0, shifts = 0;
        for (int n = 0; n < 1000; ++n) {
            const SeedProblem problem = random.Next();
            const int corners = OptimalCorners(problem);

            LoadProblem(problem);
            BuildNorthWestPlan();
            PlanTable northwest;
            std::copy(&State.Plan[0][0], &State.Plan[0][0] + 4 * 5, &northwest.Amount[0][0]);
            SolutionRecord record;
            QVERIFY(SolveProblem(problem, &record));
            const PlanTable dense = DensePlan(problem, rng);

            for (const PlanTable& start : {northwest, record.FinalPlan, dense}) {
                const PotentialsRun run = SolveByPotentials(FromSeed(problem), FromSeedPlan(start)).value();
                QCOMPARE(run.last.cost.c, FindOptimum(problem).cost);
                QCOMPARE(run.unique, corners == 1);
                if (run.alternative) {
                    QVERIFY(IsOptimalCorner(problem, *run.alternative));
                    QVERIFY(*run.alternative != run.last.plan);
                }
                steps += int(run.pivots.size());
                shifts += int(run.shifts.size());
            }
        }
        QVERIFY(steps > 0);
        QVERIFY(shifts > 0);
    }
};

QTEST_APPLESS_MAIN(TestPotentials)
#include "tst_potentials.moc"
