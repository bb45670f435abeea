// The fast improvement engine against the literal loop, pass by pass and
// whole, on seeded random problems of several kinds: it must leave the same
// cells, passes, shifts and record.
#include "engine.h"
#include "problems.h"
#include "random_problems.h"
#include "record.h"

#include <QTest>

namespace {

// Every cost range with every kind of stocks and needs.
void AddProblemKinds()
{
    QTest::addColumn<int>("lowCost");
    QTest::addColumn<int>("highCost");
    QTest::addColumn<QByteArray>("amounts");
    const struct {
        const char* name;
        int low, high;
    } ranges[] = {{"costs 0..2, many ties", 0, 2},
                  {"costs 0..9", 0, 9},
                  {"costs 95..104", 95, 104},
                  {"costs -50..50", -50, 50},
                  {"any 16-bit cost", -32768, 32767}};
    for (const auto& r : ranges)
        for (const char* amounts : {"small", "large", "degenerate"})
            QTest::addRow("%s, %s amounts", r.name, amounts) << r.low << r.high << QByteArray(amounts);
}

// The cells that a solve leaves, apart from those that the walks count and
// sum in, which the engine does not imitate.
void CompareCells(const SolverState& actual, const SolverState& expected)
{
    QCOMPARE(Table(actual.Plan), Table(expected.Plan));
    QCOMPARE(Table(actual.Tried), Table(expected.Tried));
    QCOMPARE(actual.CurRow, expected.CurRow);
    QCOMPARE(actual.CurCol, expected.CurCol);
    QCOMPARE(actual.MinCost, expected.MinCost);
    QCOMPARE(actual.BestGain, expected.BestGain);
    QCOMPARE(Steps(actual.BestSteps), Steps(expected.BestSteps));
    QCOMPARE(Table(actual.Cost), Table(expected.Cost));
}

// The cells that the walks count and sum in: the engine leaves them as they were.
void CompareScratch(const SolverState& actual, const SolverState& expected)
{
    QCOMPARE(Steps(actual.StepCounter), Steps(expected.StepCounter));
    QCOMPARE(Steps(actual.StepVector), Steps(expected.StepVector));
    QCOMPARE(Table(actual.Visited), Table(expected.Visited));
    QCOMPARE(actual.ClearRow, expected.ClearRow);
    QCOMPARE(actual.ClearCol, expected.ClearCol);
    QCOMPARE(actual.StepIndex, expected.StepIndex);
    QCOMPARE(actual.CopyIndex, expected.CopyIndex);
    QCOMPARE(actual.PathSum, expected.PathSum);
}

}  // namespace

class TestEngine : public QObject {
    Q_OBJECT
private slots:
    void init() { State = SolverState{}; }

    void passByPass_data() { AddProblemKinds(); }

    // Runs the literal loop and the engine side by side and compares them
    // after every pass, so that a fault shows at its first pass rather than as
    // a loop that never ends.
    void passByPass()
    {
        QFETCH(int, lowCost);
        QFETCH(int, highCost);
        QFETCH(QByteArray, amounts);
        RandomProblems random(99 + lowCost, lowCost, highCost);
        int shifts = 0, capped = 0, sixCell = 0;

        for (int n = 0; n < 25; ++n) {
            random.Costs();
            random.Amounts(amounts);
            random.Scratch();
            BuildNorthWestPlan();
            SolverState literal = State;
            SolutionRecord record;
            ImproveEngine engine(&record);
            for (int pass = 1;; ++pass) {
                State = literal;
                const Pass kind = RunPass(FindBestCycleReference);
                literal = State;
                QCOMPARE(engine.Pass(), kind != Pass::NoneLeft);
                engine.Store();
                CompareCells(State, literal);
                CompareScratch(State, literal);  // as the literal pass left them
                if (QTest::currentTestFailed()) return;
                if (kind == Pass::NoneLeft) {
                    QCOMPARE(engine.Counts().passes, int64_t(pass - 1));
                    break;
                }
                if (kind == Pass::Unchanged) continue;
                QCOMPARE(record.Shifts.size(), size_t(engine.Counts().shifts));
                const ShiftRecord& last = record.Shifts.back();
                ++shifts;
                capped += last.Theta == 1000;
                sixCell += last.Path.Length() == 6;
                QCOMPARE(last.Pass, int64_t(pass));
                QCOMPARE(int64_t(last.Gain), literal.BestGain);
                QCOMPARE(last.Theta, literal.MinCost);  // MinCost and Theta are one cell
                const auto steps = last.Path.Steps();
                QCOMPARE(Cells(steps.begin(), steps.end()), Steps(literal.BestSteps));
                QCOMPARE(last.CostAfter, PlanCost(literal.Plan, literal.Cost));
            }
        }
        // The random problems must reach the shifts that matter.
        QVERIFY(shifts > 0);
        if (amounts == "large") {
            QVERIFY(capped > 0);
            QVERIFY(sixCell > 0);
        }
    }

    void wholeSolve_data() { AddProblemKinds(); }

    // The whole solve with the engine, recording or not, against the literal
    // loop with its record; some solves start a few literal passes in, with
    // cells already marked in Tried.
    void wholeSolve()
    {
        QFETCH(int, lowCost);
        QFETCH(int, highCost);
        QFETCH(QByteArray, amounts);
        RandomProblems random(7 + lowCost, lowCost, highCost);

        for (int n = 0; n < 40; ++n) {
            random.Costs();
            random.Amounts(amounts);
            random.Scratch();
            BuildNorthWestPlan();
            for (int k = random.Below(4) == 0 ? random.Below(4) : 0; k > 0; --k) RunPass(FindBestCycleReference);
            const SolverState start = State;

            SolutionRecord expected;
            const ImproveCounts literalCounts = ImprovePlan(FindBestCycleReference, &expected);
            const SolverState literal = State;

            State = start;
            const ImproveCounts plainCounts = ImprovePlan();
            CompareCells(State, literal);
            CompareScratch(State, start);

            State = start;
            SolutionRecord record;
            const ImproveCounts counts = ImprovePlan(&record);
            CompareCells(State, literal);
            CompareScratch(State, start);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(plainCounts.passes, literalCounts.passes);
            QCOMPARE(plainCounts.shifts, literalCounts.shifts);
            QCOMPARE(counts.passes, literalCounts.passes);
            QCOMPARE(counts.shifts, literalCounts.shifts);
            QCOMPARE(record.Shifts.size(), expected.Shifts.size());
            for (size_t k = 0; k < record.Shifts.size(); ++k)
                QVERIFY2(record.Shifts[k] == expected.Shifts[k], qPrintable(QString("shift %1").arg(k)));
            QVERIFY(record == expected);
        }
    }
};

QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
