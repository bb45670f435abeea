// The verdict on the method's final plan: known examples, and seeded random
// problems against optima found from the basic plans.
#include "basic_plans.h"
#include "known_problems.h"
#include "random_problems.h"

#include "verdict.h"

#include <QTest>

// Solves each transport problem with SolveByMethod, then hands the plan left in the shared State
// to JudgePlan and checks the answer. Known examples compare it with stored costs and reasons;
// random problems compare it with optima that LeastBasicCost finds over growing sets of cells. The
// solve must come first, since both the judging and the cell sets read State.Plan. AmountKind is
// registered here because it is the type of a data column.
Q_DECLARE_METATYPE(AmountKind)

namespace {

// Which reasons a verdict gives, as a short text that reads well in a failure.
QString Reasons(const Verdict& v)
{
    // The order is fixed, so expected texts must list reasons the same way, as in "degenerate
    // plan, dear cell"; no reason gives an empty text.
    QStringList reasons;
    if (v.occupiedCycle) reasons << "occupied cycle";
    if (v.degeneratePlan) reasons << "degenerate plan";
    if (v.dearCell) reasons << "dear cell";
    return reasons.join(", ");
}

bool SamePlan(const int16_t (&a)[4][5], const int16_t (&b)[4][5])
{
    // Rows and columns count from 1, so index 0 of either is left out of the comparison.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (a[i][j] != b[i][j]) return false;
    return true;
}

}  // namespace

class TestVerdict : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, so no row starts from the State of the one before.
    // The 200 random problems within a row get no such reset.
    void init() { State = SolverState{}; }

    void knownExamples_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<qint64>("methodCost");
        QTest::addColumn<qint64>("optimalCost");
        QTest::addColumn<QString>("reasons");
        QTest::newRow("default data") << DefaultData << qint64{1380} << qint64{1380} << "";
        QTest::newRow("degenerate northwest plan")
            << DegenerateData << qint64{1250} << qint64{600} << "degenerate plan";
        QTest::newRow("13,045 passes") << LongData << qint64{622609} << qint64{621721} << "occupied cycle";
        QTest::newRow("every cost 100 or more") << DearData << qint64{67420} << qint64{66380} << "dear cell";
        QTest::newRow("degenerate, needing a dear cell")
            << DearDegenerateData << qint64{5280} << qint64{4120} << "degenerate plan, dear cell";
        QTest::newRow("degenerate beside a dear cell's cycle")
            << DegenerateDearCycleData << qint64{5067} << qint64{4871} << "degenerate plan";
    }

    void knownExamples()
    {
        QFETCH(Numbers, numbers);
        QFETCH(qint64, methodCost);
        QFETCH(qint64, optimalCost);
        QFETCH(QString, reasons);
        const SeedProblem problem = ProblemFromNumbers(numbers);
        QCOMPARE(SolveByMethod(problem), methodCost);

        const Verdict verdict = JudgePlan(problem, State.Plan);
        QCOMPARE(verdict.optimal, methodCost == optimalCost);
        QCOMPARE(verdict.optimalCost, optimalCost);
        QCOMPARE(Reasons(verdict), reasons);
        QCOMPARE(PlanFault(problem, verdict.optimalPlan, optimalCost), QString());
        // Equal cost is not enough here: for an optimal plan the verdict must give back that very
        // plan, not another optimum.
        if (verdict.optimal) QVERIFY(SamePlan(verdict.optimalPlan, State.Plan));
    }

    void randomProblems_data()
    {
        QTest::addColumn<int>("lowCost");
        QTest::addColumn<int>("highCost");
        QTest::addColumn<AmountKind>("amounts");
        QTest::newRow("costs 0..9") << 0 << 9 << AmountKind::Tens;
        QTest::newRow("costs 90..110, around the dear limit") << 90 << 110 << AmountKind::Tens;
        // No cost here exceeds 99, so every cell is usable and a dear cell must never be reported.
        QTest::newRow("negative costs, zeros") << -50 << 50 << AmountKind::WithZeros;
        QTest::newRow("costs 1..99, large amounts") << 1 << 99 << AmountKind::Large;
        QTest::newRow("costs -200..200, large amounts") << -200 << 200 << AmountKind::Large;
        QTest::newRow("degenerate northwest plans") << 1 << 120 << AmountKind::Degenerate;
    }

    // Each reason holds exactly when its step down between the optima over
    // the occupied cells, the cells the method can use and all cells is strict.
    void randomProblems()
    {
        QFETCH(int, lowCost);
        QFETCH(int, highCost);
        QFETCH(AmountKind, amounts);
        RandomProblems random(3 + highCost, lowCost, highCost, amounts);
        int notOptimal = 0;
        for (int n = 0; n < 200; ++n) {
            const SeedProblem problem = random.Next();
            const int64_t cost = SolveByMethod(problem);
            CellBits occupied = 0, usable = 0;
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 4; ++j) {
                    if (State.Plan[i][j] != 0) occupied |= Bit(i, j);
                    // An occupied cell stays usable even at a cost above 99. The sets are
                    // therefore nested, which gives optimum <= overUsable <= overOccupied <= cost.
                    if (State.Plan[i][j] != 0 || problem.Cost[i][j] <= 99) usable |= Bit(i, j);
                }
            // A value exists because the method's own plan lies within these cells.
            const int64_t overOccupied = LeastBasicCost(problem, occupied).value();
            const int64_t overUsable = LeastBasicCost(problem, usable).value();
            const int64_t optimum = LeastBasicCost(problem).value();

            const Verdict verdict = JudgePlan(problem, State.Plan);
            QCOMPARE(verdict.optimal, cost == optimum);
            QCOMPARE(verdict.optimalCost, optimum);
            // Several reasons may hold at once. With cost 50, overOccupied 50, overUsable 45 and
            // optimum 40, there is no occupied cycle, but both other reasons hold.
            QCOMPARE(verdict.occupiedCycle, overOccupied < cost);
            QCOMPARE(verdict.degeneratePlan, overUsable < overOccupied);
            QCOMPARE(verdict.dearCell, optimum < overUsable);
            QCOMPARE(PlanFault(problem, verdict.optimalPlan, optimum), QString());
            if (verdict.optimal) QVERIFY(SamePlan(verdict.optimalPlan, State.Plan));
            notOptimal += !verdict.optimal;
        }
        // If every plan were optimal, all three reasons would be false throughout and the
        // comparisons above would prove little.
        QVERIFY(notOptimal > 0);
    }
};

QTEST_APPLESS_MAIN(TestVerdict)
#include "tst_verdict.moc"
