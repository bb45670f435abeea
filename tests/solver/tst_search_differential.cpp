// The fast cycle search against the literal one on seeded random plans and
// whole random problems: both must leave the same results.
#include "problems.h"
#include "random_problems.h"

#include <QTest>

namespace {

// Shared by both tests. Narrow ranges give many equal gains, where the two searches must settle on
// the same path; the full range gives sums over several cells that don't fit 16 bits.
void AddCostRanges()
{
    QTest::addColumn<int>("lowCost");
    QTest::addColumn<int>("highCost");
    QTest::newRow("costs 0..2, many ties") << 0 << 2;
    QTest::newRow("costs 0..9") << 0 << 9;
    QTest::newRow("costs 100..300") << 100 << 300;
    QTest::newRow("costs -50..50") << -50 << 50;
    QTest::newRow("any 16-bit cost") << -32768 << 32767;
}

// Index 0 is unused; odd entries are row moves and even ones column moves. The path is closed
// after four moves if both pairs cancel: 1, -1, -1, 1 does, while -2, 2, 1, 1 goes on to six
// cells. Meaningful only after a search that found a gain.
bool FourCellPath(const int16_t (&steps)[7])
{
    return steps[1] + steps[3] == 0 && steps[2] + steps[4] == 0;
}

}  // namespace

class TestSearchDifferential : public QObject {
    Q_OBJECT
private slots:
    void init() { State = SolverState{}; }

    void randomPlans_data() { AddCostRanges(); }

    void randomPlans()
    {
        QFETCH(int, lowCost);
        QFETCH(int, highCost);
        RandomProblems random(1234 + lowCost, lowCost, highCost);
        int negative = 0, fourCell = 0, sixCell = 0;

        for (int n = 0; n < 1500; ++n) {
            const int row = 1 + random.Below(3), column = 1 + random.Below(4);
            random.Costs();
            random.Plan(row, column);
            // Random values from -3 to 3 stand in for an earlier result, so entries that one
            // search overwrites and the other leaves alone show up as a difference.
            for (int k = 1; k <= 6; ++k) State.BestSteps[k] = static_cast<int16_t>(random.Below(7) - 3);
            State.CurRow = static_cast<int16_t>(row);
            State.CurCol = static_cast<int16_t>(column);
            const SolverState before = State;

            const int64_t expected = FindBestCycleReference(row, column);
            const SolverState literal = State;
            // The first search has written its results into State, so the second must start from
            // the saved copy.
            State = before;
            QCOMPARE(FindBestCycle(row, column), expected);

            QCOMPARE(State.BestGain, literal.BestGain);
            QCOMPARE(Steps(State.BestSteps), Steps(literal.BestSteps));
            QCOMPARE(State.CurRow, literal.CurRow);
            QCOMPARE(State.CurCol, literal.CurCol);
            QCOMPARE(Table(State.Plan), Table(literal.Plan));
            // Counted by the literal search's steps, and only for a negative result, as otherwise
            // BestSteps need not hold a path.
            if (expected < 0) ++(FourCellPath(literal.BestSteps) ? fourCell : sixCell);
            negative += expected < 0;
        }
        // The random plans must reach every kind of result.
        QVERIFY(negative > 100);
        QVERIFY(fourCell > 20);
        QVERIFY(sixCell > 20);
    }

    void randomSolves_data() { AddCostRanges(); }

    // Runs the two loops side by side and compares them after every pass, so
    // that a fault shows at its first pass rather than as a loop that never ends.
    void randomSolves()
    {
        QFETCH(int, lowCost);
        QFETCH(int, highCost);
        RandomProblems random(99 + lowCost, lowCost, highCost);

        for (int n = 0; n < 30; ++n) {
            random.Costs();
            random.Amounts(random.Below(2) == 0 ? "small" : "large");
            BuildNorthWestPlan();
            // The solver works on the one global State, so each loop keeps its own copy and swaps
            // it in for its pass.
            SolverState literal = State, fast = State;
            // The starting value only lets the loop begin. Both loops must report the same result
            // each time, so the literal one's NoneLeft ends both.
            for (Pass pass = Pass::Unchanged; pass != Pass::NoneLeft;) {
                State = literal;
                pass = RunPass(FindBestCycleReference);
                literal = State;
                State = fast;
                QCOMPARE(RunPass(FindBestCycle), pass);
                fast = State;
                // Comparing the cursors as well as the plan shows a different choice of entering
                // cell even on a pass that moves nothing.
                QCOMPARE(Table(fast.Plan), Table(literal.Plan));
                QCOMPARE(fast.CurRow, literal.CurRow);
                QCOMPARE(fast.CurCol, literal.CurCol);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSearchDifferential)
#include "tst_search_differential.moc"
