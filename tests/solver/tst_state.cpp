// Balance test and total cost: exact totals where 16 bits would wrap.
#include "problems.h"

#include <QTest>

class TestState : public QObject {
    Q_OBJECT
private slots:
    void init() { State = SolverState{}; }

    void isBalanced_data()
    {
        QTest::addColumn<Cells>("stocks");
        QTest::addColumn<Cells>("needs");
        QTest::addColumn<qint64>("stockTotal");
        QTest::addColumn<qint64>("needTotal");
        QTest::addColumn<bool>("balanced");

        QTest::newRow("default data") << DefaultStocks << DefaultNeeds << 650LL << 650LL << true;
        // Off by a single unit: 250 + 180 + 221 = 651 against 650, so a near match must not count
        // as balanced.
        QTest::newRow("one unit more") << Cells{250, 180, 221} << DefaultNeeds << 651LL << 650LL << false;
        // Totals are exact on purpose: 65536 is no 0, though its low 16 bits are.
        QTest::newRow("65536 against 0") << Cells{30000, 30000, 5536} << Cells{0, 0, 0, 0} << 65536LL << 0LL << false;
        // 40000 is more than a signed 16-bit number holds, so both sums have to be kept in a wider
        // type.
        QTest::newRow("40000 on both sides")
            << Cells{20000, 20000, 0} << Cells{20000, 20000, 0, 0} << 40000LL << 40000LL << true;
        // Negative entries simply count in the sum: -5 + 5 + 3 = 3.
        QTest::newRow("negative stock") << Cells{-5, 5, 3} << Cells{0, 0, 3, 0} << 3LL << 3LL << true;
    }

    void isBalanced()
    {
        QFETCH(Cells, stocks);
        QFETCH(Cells, needs);
        QFETCH(qint64, stockTotal);
        QFETCH(qint64, needTotal);
        QFETCH(bool, balanced);
        LoadProblem(DefaultCosts, stocks, needs);

        QCOMPARE(IsBalanced(), balanced);
        // The balance test leaves the total stock in BestGain, a field that the cycle search later
        // uses for its result, so the total must be read before a search runs.
        QCOMPARE(State.BestGain, stockTotal);
        QCOMPARE(State.DemandTotal, needTotal);
        // CurRow is left as a loop counter one past the 4 needs, so it is no valid row until
        // something sets it again.
        QCOMPARE(State.CurRow, 5);
    }

    void totalCost_data()
    {
        QTest::addColumn<Cells>("costs");
        QTest::addColumn<Cells>("plan");
        QTest::addColumn<qint64>("total");

        QTest::newRow("northwest plan of the default data")
            << DefaultCosts << Cells{230, 20, 0, 0, 0, 100, 80, 0, 0, 0, 60, 160} << 2420LL;
        QTest::newRow("final plan of the default data")
            << DefaultCosts << Cells{230, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0} << 1380LL;
        // 3 * 11000 is just over the 16-bit limit of 32767, although both factors fit.
        QTest::newRow("33000") << Cells{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                               << Cells{11000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 33000LL;
        // A negative amount lowers the total, 3 * -5 = -15, and the empty cell beside it adds
        // nothing whatever it costs.
        QTest::newRow("negative amount, costly empty cell")
            << Cells{3, 32767, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << Cells{-5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << -15LL;
        // Each product is 32768 * 32768 = 1073741824, which still fits 32 bits, but two of them
        // already pass the signed limit. The sum of all 12 needs 64 bits.
        QTest::newRow("full 16-bit products") << Cells(12, -32768) << Cells(12, -32768) << 12LL * 32768 * 32768;
        QTest::newRow("final plan of the long example")
            << LongCosts << Cells{0, 1386, 0, 1, 74, 4246, 1985, 0, 6900, 0, 0, 1521} << 622609LL;
    }

    void totalCost()
    {
        QFETCH(Cells, costs);
        QFETCH(Cells, plan);
        QFETCH(qint64, total);
        // Cost and plan are set directly, with no stocks or needs, since the total depends on
        // these two tables alone.
        SetTable(State.Cost, costs);
        SetTable(State.Plan, plan);

        QCOMPARE(TotalCost(), total);
        // The total is both returned and left in PathSum, and callers may read it from either.
        QCOMPARE(State.PathSum, total);
    }
};

QTEST_APPLESS_MAIN(TestState)
#include "tst_state.moc"
