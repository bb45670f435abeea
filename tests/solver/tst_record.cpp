// The solution's record: replaying its shifts by hand on the plan it starts
// from must give every recorded cost and the final plan.
#include "problems.h"
#include "random_problems.h"
#include "record.h"

#include <QTest>

namespace {

// The 19 numbers are 12 costs, 3 stocks and 4 needs.
struct Problem19 {
    Cells costs, stocks, needs;
};

const Problem19 Default{DefaultCosts, DefaultStocks, DefaultNeeds};
const Problem19 Long{LongCosts, LongStocks, LongNeeds};
const Problem19 Chained{WorstCosts, WorstStocks, WorstNeeds};

// Works the cost out apart from the solver's own TotalCost, so a recorded cost isn't compared with
// itself. The cast comes before the product so that the sum is 64-bit. It reads the costs from
// State, which must still hold the problem that the plan belongs to.
int64_t CostOf(const PlanTable& plan)
{
    int64_t total = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) total += int64_t(plan.Amount[i][j]) * State.Cost[i][j];
    return total;
}

Cells Table(const PlanTable& plan)
{
    // This overload hides the global Table inside the namespace, so the global one, which takes a
    // bare array, needs the leading colons here and in SolveAndReplay.
    return ::Table(plan.Amount);
}

// Checks one recorded shift against the plan before it, as a student would,
// and moves its Theta: the cells walked by the step vector from the entering
// cell, a row move landing on a minus cell and a column move on a plus cell,
// must be the recorded cells with their signs.
void Replay(const ShiftRecord& shift, PlanTable& plan)
{
    // A failed QCOMPARE only returns from this function, so the caller has to ask
    // QTest::currentTestFailed() before going on with a half-replayed plan.
    const auto steps = shift.Path.Steps();
    const auto cells = shift.Path.Cells();
    const int length = shift.Path.Length();
    int row = shift.Path.Row(), column = shift.Path.Column();
    QCOMPARE(plan.Amount[row][column], 0);
    QCOMPARE(cells[0].row, row);
    QCOMPARE(cells[0].column, column);
    QCOMPARE(cells[0].sign, 1);
    for (int k = 1; k < length; ++k) {
        // Odd cells are reached by a row move and even ones by a column move, as the path turns at
        // each cell. Cell k is reached by steps[k - 1].
        if (k % 2 == 1)
            row += steps[k - 1];
        else
            column += steps[k - 1];
        QCOMPARE(cells[k].row, row);
        QCOMPARE(cells[k].column, column);
        QCOMPARE(cells[k].sign, k % 2 == 1 ? -1 : 1);
        // Only the entering cell may be empty. A path turning at another empty cell would not be
        // one that the method allows.
        QVERIFY(plan.Amount[row][column] != 0);
    }
    QCOMPARE(column + steps[length - 1], shift.Path.Column());  // the last move closes the path
    // The path has an even number of cells, so its closing move is along a row, and the last cell
    // must already lie in the entering cell's row.
    QCOMPARE(row, shift.Path.Row());

    int64_t gain = 0;
    // The solver never moves more than 1000 in one shift, so the hand replay starts from the same
    // cap and lowers it by the minus cells only. For the default data's first shift that is
    // min(1000, 160, 80) = 80.
    int theta = 1000;
    for (int k = 0; k < length; ++k) {
        gain += cells[k].sign * State.Cost[cells[k].row][cells[k].column];
        if (cells[k].sign < 0) theta = std::min(theta, int(plan.Amount[cells[k].row][cells[k].column]));
    }
    QCOMPARE(int64_t(shift.Gain), gain);
    // A shift is recorded only for a path that lowers the cost. A zero gain would leave the total
    // as it was and could let the loop run round in circles.
    QVERIFY(shift.Gain < 0);
    QCOMPARE(int(shift.Theta), theta);
    // Needs its own loop, since Theta is known only after all minus cells are seen. Each row and
    // column on the path has one plus and one minus cell, so the totals of the plan stay the same.
    for (int k = 0; k < length; ++k) plan.Amount[cells[k].row][cells[k].column] += cells[k].sign * theta;
}

// Solves the problem in State with a record and replays it.
void SolveAndReplay(int64_t& passes, int64_t& shifts)
{
    // The caller must have put costs, stocks and needs into State. The two results are written
    // only at the very end, so after a failed check they keep the caller's values.
    BuildNorthWestPlan();
    // A copy, because ImprovePlan changes the plan in State.
    const PlanTable northWest = CurrentPlan();
    SolutionRecord record;
    const ImproveCounts counts = ImprovePlan(&record);

    QCOMPARE(Table(record.NorthWestPlan), Table(northWest));
    QCOMPARE(record.NorthWestCost, CostOf(northWest));
    PlanTable plan = northWest;
    // PlanAfterShifts against the hand replay: before any shift, half-way and after all.
    const size_t half = record.Shifts.size() / 2;
    QCOMPARE(Table(PlanAfterShifts(record, 0)), Table(northWest));
    int64_t lastPass = 0;
    for (size_t k = 0; k < record.Shifts.size(); ++k) {
        const ShiftRecord& shift = record.Shifts[k];
        // Pass numbers start at 1 and one pass makes at most one shift, so they must rise
        // strictly.
        QVERIFY(shift.Pass > lastPass);
        lastPass = shift.Pass;
        Replay(shift, plan);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(shift.CostAfter, CostOf(plan));
        // After step k the replay has made k + 1 shifts. With 4 shifts half is 2 and this compares
        // once, at k = 1; with fewer than 2 shifts half is 0 and the check before the loop has
        // covered it.
        if (k + 1 == half) QCOMPARE(Table(PlanAfterShifts(record, half)), Table(plan));
    }
    QCOMPARE(Table(PlanAfterShifts(record, record.Shifts.size())), Table(record.FinalPlan));
    QCOMPARE(Table(plan), Table(record.FinalPlan));
    QCOMPARE(Table(plan), ::Table(State.Plan));
    QCOMPARE(record.FinalCost, CostOf(plan));
    QCOMPARE(record.Passes, counts.passes);
    QVERIFY(lastPass <= record.Passes);
    QCOMPARE(int64_t(record.Shifts.size()), counts.shifts);
    // Each pass either makes one shift or none: 13 passes and 4 shifts leave 9.
    QCOMPARE(record.PassesWithoutShift(), counts.passes - counts.shifts);
    passes = counts.passes;
    shifts = counts.shifts;
}

}  // namespace

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void init() { State = SolverState{}; }

    void replayKnown_data()
    {
        QTest::addColumn<Cells>("costs");
        QTest::addColumn<Cells>("stocks");
        QTest::addColumn<Cells>("needs");
        QTest::addColumn<qint64>("passes");
        QTest::addColumn<qint64>("shifts");
        QTest::newRow("default data") << Default.costs << Default.stocks << Default.needs << 13LL << 4LL;
        QTest::newRow("13,045 passes") << Long.costs << Long.stocks << Long.needs << 13045LL << 6544LL;
        QTest::newRow("762,361 passes") << Chained.costs << Chained.stocks << Chained.needs << 762361LL << 190588LL;
    }

    void replayKnown()
    {
        QFETCH(Cells, costs);
        QFETCH(Cells, stocks);
        QFETCH(Cells, needs);
        QFETCH(qint64, passes);
        QFETCH(qint64, shifts);
        LoadProblem(costs, stocks, needs);
        int64_t madePasses = 0, madeShifts = 0;
        SolveAndReplay(madePasses, madeShifts);
        QCOMPARE(madePasses, passes);
        QCOMPARE(madeShifts, shifts);
    }

    void replayRandom_data()
    {
        QTest::addColumn<int>("lowCost");
        QTest::addColumn<int>("highCost");
        QTest::addColumn<QByteArray>("amounts");
        QTest::newRow("costs 0..9, large amounts") << 0 << 9 << QByteArray("large");
        QTest::newRow("costs -50..50, small amounts") << -50 << 50 << QByteArray("small");
        QTest::newRow("costs -50..50, degenerate") << -50 << 50 << QByteArray("degenerate");
        QTest::newRow("any 16-bit cost, large amounts") << -32768 << 32767 << QByteArray("large");
    }

    void replayRandom()
    {
        QFETCH(int, lowCost);
        QFETCH(int, highCost);
        QFETCH(QByteArray, amounts);
        // Built from fixed numbers, so a failing problem comes up again on the next run. The
        // generator lives outside the loop, which makes the 200 problems differ.
        RandomProblems random(31 + lowCost, lowCost, highCost);
        int64_t allShifts = 0;
        for (int n = 0; n < 200; ++n) {
            // Both calls fill State directly, which is where SolveAndReplay takes its problem
            // from.
            random.Costs();
            random.Amounts(amounts);
            int64_t passes = 0, shifts = 0;
            SolveAndReplay(passes, shifts);
            if (QTest::currentTestFailed()) return;
            allShifts += shifts;
        }
        // Problems whose northwest plan is already final replay nothing, so this makes sure that
        // enough shifts were really checked.
        QVERIFY(allShifts > 100);
    }

    // The worked example's shifts as a student writes them down.
    void defaultShifts()
    {
        LoadProblem(Default.costs, Default.stocks, Default.needs);
        BuildNorthWestPlan();
        SolutionRecord record;
        ImprovePlan(&record);
        QCOMPARE(record.NorthWestCost, 2420);
        // Each cost follows from the row before it: 2420 - 3 * 80 = 2180, then 2180 - 8 * 80 =
        // 1540, 1540 - 3 * 20 = 1480 and 1480 - 5 * 20 = 1380.
        const struct {
            int pass, row, column, gain, theta, costAfter;
        } expected[] = {
            {2, 2, 4, -3, 80, 2180}, {5, 3, 2, -8, 80, 1540}, {6, 1, 3, -3, 20, 1480}, {7, 2, 3, -5, 20, 1380}};
        // Must come before the loop: on a mismatch it returns, so the index below can't run past a
        // shorter record.
        QCOMPARE(record.Shifts.size(), std::size(expected));
        for (size_t k = 0; k < std::size(expected); ++k) {
            const ShiftRecord& shift = record.Shifts[k];
            QCOMPARE(shift.Pass, expected[k].pass);
            QCOMPARE(shift.Path.Row(), expected[k].row);
            QCOMPARE(shift.Path.Column(), expected[k].column);
            QCOMPARE(shift.Gain, expected[k].gain);
            QCOMPARE(shift.Theta, expected[k].theta);
            QCOMPARE(shift.CostAfter, expected[k].costAfter);
        }
        QCOMPARE(record.Passes, 13);
        QCOMPARE(record.PassesWithoutShift(), 9);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(Table(record.FinalPlan), (Cells{230, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0}));
        QCOMPARE(record.FinalCost, 1380);
    }

    void refilledRecord_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("shorter after longer") << QByteArray("long") << QByteArray("default");
        QTest::newRow("as long again") << QByteArray("long") << QByteArray("long");
        QTest::newRow("longer after shorter") << QByteArray("default") << QByteArray("long");
    }

    // A record filled again holds only the new solve, as a fresh one would,
    // whichever of its blocks of shifts it had before.
    void refilledRecord()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        // Rebuilds the northwest plan as well, since the solve before it left its final plan in
        // State.
        auto load = [](const QByteArray& name) {
            const Problem19& p = name == "long" ? Long : Default;
            LoadProblem(p.costs, p.stocks, p.needs);
            BuildNorthWestPlan();
        };
        SolutionRecord reused;
        load(first);
        ImprovePlan(&reused);
        load(second);
        ImprovePlan(&reused);

        // The same problem is loaded again because the fresh record must start from the plan that
        // the reused one started from.
        load(second);
        SolutionRecord fresh;
        ImprovePlan(&fresh);
        QVERIFY(reused == fresh);
        QCOMPARE(reused.Shifts.size(), size_t(second == "long" ? 6544 : 4));
    }

    void solveProblem()
    {
        // The order is costs row by row, then stocks, then needs: the default data as plain
        // numbers.
        const int16_t numbers[ProblemNumbers] = {2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6, 250, 180, 220, 230, 120, 140, 160};
        const SeedProblem problem = ProblemFromNumbers(numbers);
        SolutionRecord record;
        QVERIFY(SolveProblem(problem, &record));
        QCOMPARE(record.FinalCost, 1380);
        QCOMPARE(record.Shifts.size(), size_t(4));
        QCOMPARE(State.PathSum, 1380);  // the total cost, as Calculate leaves it
        QCOMPARE(State.DemandTotal, 650);

        SeedProblem unbalanced = problem;
        // Stocks now add up to 651 against needs of 650. SolveProblem must refuse and leave the
        // record of the earlier solve as it was, not cleared or half filled.
        unbalanced.Supply[3] = 221;
        const SolutionRecord before = record;
        QVERIFY(!SolveProblem(unbalanced, &record));
        QVERIFY(record == before);
    }
};

QTEST_APPLESS_MAIN(TestRecord)
#include "tst_record.moc"
