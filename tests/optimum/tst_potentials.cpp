// The method of potentials: the tables and steps of known examples, and
// seeded random problems from three kinds of start, each shift, step and table
// held against the method's rules, the end against the optimum and its
// uniqueness against every basic plan.
#include "basic_plans.h"
#include "known_problems.h"
#include "random_problems.h"

#include "optimum.h"
#include "potentials.h"
#include "record.h"

#include <QSet>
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

QString Name(int row, int column)
{
    return QString("A%1B%2").arg(row).arg(column);
}
QString Name(PlanCell cell)
{
    return Name(cell.Row, cell.Column);
}
PlanCell Entering(const CyclePath& path)
{
    return {path.Row(), path.Column()};
}

QString PathText(const CyclePath& path)
{
    QStringList texts;
    const auto cells = path.Cells();
    for (int k = 0; k < path.Length(); ++k)
        texts << (cells[k].sign > 0 ? "+" : "-") + Name(cells[k].row, cells[k].column);
    return texts.join(' ');
}

// The table as the course writes it: the basis with its zero cells, then u,
// v and the estimates of the free cells.
QString TableText(const PotentialsTable& table)
{
    QStringList basis, u, v, estimates;
    for (const PlanCell cell : table.BasisCells())
        basis << Name(cell) + (table.IsZero(cell.Row, cell.Column) ? "=0" : "");
    for (int i = 1; i <= 3; ++i) u << QString::number(table.U[i]);
    for (int j = 1; j <= 4; ++j) v << QString::number(table.V[j]);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (!table.Basic[i][j]) estimates << QString("%1 %2").arg(Name(i, j)).arg(table.Delta[i][j]);
    return QString("basis %1; u %2; v %3; %4").arg(basis.join(' '), u.join(' '), v.join(' '), estimates.join(", "));
}

QStringList StepTexts(const PotentialsSolution& solution)
{
    QStringList texts;
    for (const CycleShift& shift : solution.Shifts)
        texts << QString("shift %1, gain %2, θ %3, %4 empties: %5")
                     .arg(PathText(shift.Path))
                     .arg(shift.Gain)
                     .arg(shift.Theta)
                     .arg(Name(shift.Emptied))
                     .arg(shift.Cost);
    for (const PotentialsStep& step : solution.Steps)
        texts << QString("%1 Δ %2%3: %4, θ %5, %6 leaves: %7")
                     .arg(Name(Entering(step.Path)))
                     .arg(step.Delta)
                     .arg(step.ByBland ? " (Bland)" : "")
                     .arg(PathText(step.Path))
                     .arg(step.Theta)
                     .arg(Name(step.Leaving))
                     .arg(step.Table.Cost);
    return texts;
}

PotentialsSolution SolveExample(const Example& example)
{
    return SolveByPotentials(ProblemFromNumbers(example.numbers), PlanOf(example.plan)).value();
}

// ---- What every solution must satisfy

CellBits Occupied(const PlanTable& plan)
{
    CellBits cells = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (plan.Amount[i][j] != 0) cells |= Bit(i, j);
    return cells;
}

CellBits BasisBits(const PotentialsTable& table)
{
    CellBits cells = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (table.Basic[i][j]) cells |= Bit(i, j);
    return cells;
}

// The path's cells from place `from` on are all in `within`.
bool PathWithin(const CyclePath& path, CellBits within, int from)
{
    const auto cells = path.Cells();
    for (int k = from; k < path.Length(); ++k)
        if (!(within & Bit(cells[k].row, cells[k].column))) return false;
    return true;
}

int64_t PathGain(const SeedProblem& problem, const CyclePath& path)
{
    const auto cells = path.Cells();
    int64_t gain = 0;
    for (int k = 0; k < path.Length(); ++k) gain += cells[k].sign * problem.Cost[cells[k].row][cells[k].column];
    return gain;
}

// The minus cells that hold the least amount among them, in walking order.
QList<PlanCell> EmptyingCells(const CyclePath& path, const PlanTable& plan, int16_t& least)
{
    const auto cells = path.Cells();
    least = INT16_MAX;
    for (int k = 1; k < path.Length(); k += 2) least = std::min(least, plan.Amount[cells[k].row][cells[k].column]);
    QList<PlanCell> emptying;
    for (int k = 1; k < path.Length(); k += 2)
        if (plan.Amount[cells[k].row][cells[k].column] == least) emptying.append({cells[k].row, cells[k].column});
    return emptying;
}

PlanTable Moved(PlanTable plan, const CyclePath& path, int16_t theta)
{
    const auto cells = path.Cells();
    for (int k = 0; k < path.Length(); ++k)
        plan.Amount[cells[k].row][cells[k].column] += int16_t(cells[k].sign * theta);
    return plan;
}

// A shift moves the least minus amount around its path; `cell` is the one
// that it names as emptied or leaving.
QString ShiftFault(const CyclePath& path, const PlanTable& before, int16_t theta, PlanCell cell, bool inRowOrder,
                   const PlanTable& after)
{
    int16_t least = 0;
    QList<PlanCell> emptying = EmptyingCells(path, before, least);
    if (theta != least) return QString("θ %1, the least minus amount is %2").arg(theta).arg(least);
    if (inRowOrder)
        std::sort(emptying.begin(), emptying.end(),
                  [](PlanCell a, PlanCell b) { return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column; });
    if (!(cell == emptying.first())) return QString("%1 named, %2 should be").arg(Name(cell), Name(emptying.first()));
    if (!(after == Moved(before, path, theta))) return "the plan after is not the plan moved by θ";
    return {};
}

QString TableFault(const SeedProblem& problem, const PotentialsTable& table)
{
    static const QList<CellBits> treeList = SpanningTrees();
    static const QSet<CellBits> trees(treeList.begin(), treeList.end());
    if (const QString fault = PlanFault(problem, table.Plan.Amount, table.Cost); !fault.isEmpty()) return fault;
    const CellBits basis = BasisBits(table);
    if (!trees.contains(basis)) return "the basic cells do not form a spanning tree";
    if (Occupied(table.Plan) & ~basis) return "an occupied cell is not basic";
    if (table.U[1] != 0) return QString("u1 = %1").arg(table.U[1]);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            const int64_t sum = table.U[i] + table.V[j];
            if (table.Basic[i][j] ? sum != problem.Cost[i][j] || table.Delta[i][j] != 0
                                  : table.Delta[i][j] != problem.Cost[i][j] - sum)
                return QString("%1: u + v = %2, Δ = %3, cost %4")
                    .arg(Name(i, j))
                    .arg(sum)
                    .arg(table.Delta[i][j])
                    .arg(problem.Cost[i][j]);
        }
    return {};
}

int64_t CostOfCells(const SeedProblem& problem, CellBits cells)
{
    int64_t cost = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (cells & Bit(i, j)) cost += problem.Cost[i][j];
    return cost;
}

// The zero cells of the first table cost the least of all ways to complete
// the occupied cells to a spanning tree.
QString CompletionFault(const SeedProblem& problem, const PotentialsTable& table)
{
    static const QList<CellBits> trees = SpanningTrees();
    const CellBits occupied = Occupied(table.Plan);
    std::optional<int64_t> least;
    for (CellBits tree : trees)
        if ((tree & occupied) == occupied && (!least || CostOfCells(problem, tree & ~occupied) < *least))
            least = CostOfCells(problem, tree & ~occupied);
    const int64_t zeroCost = CostOfCells(problem, BasisBits(table) & ~occupied);
    return zeroCost == least ? QString() : QString("zero cells cost %1, least %2").arg(zeroCost).arg(*least);
}

// A step from the table before it: the entering and leaving cells by the
// rule in force, its path through the basis, the moved plan, the new basis.
QString StepFault(const SeedProblem& problem, const PotentialsTable& before, const PotentialsStep& step)
{
    const PlanCell entering = Entering(step.Path);
    if (before.Basic[entering.Row][entering.Column] || step.Delta != before.Delta[entering.Row][entering.Column] ||
        step.Delta >= 0)
        return Name(entering) + " is no free cell of negative estimate";
    std::optional<PlanCell> first, most;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (before.Delta[i][j] < 0) {
                first = first.value_or(PlanCell{i, j});
                if (!most || before.Delta[i][j] < before.Delta[most->Row][most->Column]) most = PlanCell{i, j};
            }
    if (!(entering == (step.ByBland ? *first : *most)))
        return Name(entering) + " enters, not " + Name(step.ByBland ? *first : *most);
    if (step.Theta == 0 && !step.ByBland) return "a step that moves nothing is not made by Bland's rule";
    if (step.ByBland) {
        int16_t least = 0;
        ForEachCyclePath(most->Row, most->Column, problem.Cost, [&](const CyclePath& path, int64_t) {
            if (PathWithin(path, BasisBits(before), 1)) EmptyingCells(path, before.Plan, least);
        });
        if (least != 0) return QString("Bland's rule, yet %1 would move %2").arg(Name(*most)).arg(least);
    }
    if (!PathWithin(step.Path, BasisBits(before), 1)) return PathText(step.Path) + " leaves the basis";
    if (const QString fault =
            ShiftFault(step.Path, before.Plan, step.Theta, step.Leaving, step.ByBland, step.Table.Plan);
        !fault.isEmpty())
        return fault;
    if (BasisBits(step.Table) !=
        ((BasisBits(before) | Bit(entering.Row, entering.Column)) & ~Bit(step.Leaving.Row, step.Leaving.Column)))
        return "the basis after is not the basis with the cells exchanged";
    if (step.Table.Cost > before.Cost) return "the cost rises";
    return TableFault(problem, step.Table);
}

// Everything but uniqueness, which needs the problem's optimal corners.
QString SolutionFault(const SeedProblem& problem, const PlanTable& start, const PotentialsSolution& solution)
{
    if (!(solution.Start == start) || solution.StartCost != PlanCost(start.Amount, problem.Cost))
        return "the start is not the plan given";
    PlanTable plan = start;
    for (size_t k = 0; k < solution.Shifts.size(); ++k) {
        const CycleShift& shift = solution.Shifts[k];
        const QString where = QString("shift %1, %2: ").arg(k + 1).arg(PathText(shift.Path));
        if (!PathWithin(shift.Path, Occupied(plan), 0)) return where + "a cell is empty";
        if (shift.Gain != PathGain(problem, shift.Path) || shift.Gain > 0)
            return where + QString("gain %1").arg(shift.Gain);
        QString fault = ShiftFault(shift.Path, plan, shift.Theta, shift.Emptied, false, shift.Plan);
        if (fault.isEmpty()) fault = PlanFault(problem, shift.Plan.Amount, shift.Cost);
        if (!fault.isEmpty()) return where + fault;
        plan = shift.Plan;
    }
    if (!(solution.First.Plan == plan)) return "the first table is not of the basic plan";
    for (const QString& fault : {TableFault(problem, solution.First), CompletionFault(problem, solution.First)})
        if (!fault.isEmpty()) return "first table: " + fault;

    QSet<CellBits> bases{BasisBits(solution.First)};
    const PotentialsTable* before = &solution.First;
    for (size_t k = 0; k < solution.Steps.size(); ++k) {
        const PotentialsStep& step = solution.Steps[k];
        if (const QString fault = StepFault(problem, *before, step); !fault.isEmpty())
            return QString("step %1: %2").arg(k + 1).arg(fault);
        if (bases.contains(BasisBits(step.Table))) return QString("step %1 comes back to a basis").arg(k + 1);
        bases.insert(BasisBits(step.Table));
        before = &step.Table;
    }
    if (!solution.Last().Optimal()) return "the last table has a negative estimate";
    if (solution.Last().Cost != FindOptimum(problem).cost)
        return QString("ends at %1, the optimum is %2").arg(solution.Last().Cost).arg(FindOptimum(problem).cost);
    if (solution.Alternative.has_value() == solution.Unique) return "an alternative goes with a unique optimum";
    if (solution.Alternative) {
        if (solution.Alternative == solution.Last().Plan) return "the alternative is the optimum itself";
        if (const QString fault = PlanFault(problem, solution.Alternative->Amount, solution.Last().Cost);
            !fault.isEmpty())
            return "alternative: " + fault;
    }
    return {};
}

// A feasible plan with many occupied cells: the northwest plan moved around
// random four-cell paths by random amounts that keep every cell non-negative.
PlanTable DensePlan(const SeedProblem& problem, std::mt19937& rng)
{
    LoadProblem(problem);
    BuildNorthWestPlan();
    PlanTable plan;
    std::copy(&State.Plan[0][0], &State.Plan[0][0] + 4 * 5, &plan.Amount[0][0]);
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
        const PotentialsSolution solution = SolveExample(example);
        QCOMPARE(SolutionFault(problem, PlanOf(example.plan), solution), QString());
        QCOMPARE(solution.StartCost, startCost);
        QCOMPARE(solution.Last().Cost, endCost);
        QCOMPARE(solution.StartOptimal(), startCost == endCost);
        QCOMPARE(solution.Unique, unique);
        QCOMPARE(OptimalCorners(problem) == 1, unique);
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
        QCOMPARE(TableText(SolveExample(example).First), table);
    }

    // The steps: a shift along a cycle of occupied cells reverses the path
    // whose gain would be +12; the degenerate plan's steps that move nothing
    // come once its cost is the least, and Bland's rule may take another cell
    // than the most negative estimate (A3B1 before A3B3's -3).
    void steps_data()
    {
        QTest::addColumn<Example>("example");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("default data: none") << DefaultFinal << QStringList{};
        QTest::newRow("13,045 passes: one shift")
            << LongFinal
            << QStringList{"shift +A1B4 -A3B4 +A3B1 -A2B1 +A2B2 -A1B2, gain -12, θ 74, A2B1 empties: 621721"};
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
        QVERIFY(!SolveByPotentials(ProblemFromNumbers(DefaultData), PlanOf(plan)));
    }

    // Of a plan whatever its totals: the cheapest way per unit around its
    // occupied cells, here -4 of the three four-cell paths in rows A1 and A3.
    void occupiedCycle_data()
    {
        QTest::addColumn<Amounts>("plan");
        QTest::addColumn<QString>("cycle");
        QTest::newRow("a basic plan") << DefaultFinal.plan << QString();
        QTest::newRow("negative amounts, three cycles")
            << Amounts{240, -10, 20, 0, 0, 0, 20, 160, -10, 130, 100, 0} << "+A1B1 -A3B1 +A3B2 -A1B2";
    }

    void occupiedCycle()
    {
        QFETCH(Amounts, plan);
        QFETCH(QString, cycle);
        const std::optional<CyclePath> path = OccupiedCycle(ProblemFromNumbers(DefaultData), PlanOf(plan));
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

    // From the northwest plan, the method's final plan and a dense plan.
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
                const PotentialsSolution solution = start == record.FinalPlan
                                                        ? SolveByPotentials(problem, record)
                                                        : SolveByPotentials(problem, start).value();
                QCOMPARE(SolutionFault(problem, start, solution), QString());
                QCOMPARE(solution.Unique, corners == 1);
                steps += int(solution.Steps.size());
                shifts += int(solution.Shifts.size());
            }
        }
        QVERIFY(steps > 0);
        QVERIFY(shifts > 0);
    }
};

QTEST_APPLESS_MAIN(TestPotentials)
#include "tst_potentials.moc"
