// Northwest-corner plan: the three cases of a step and the walks that end early.
#include "problems.h"

#include <QTest>

class TestNorthWest : public QObject {
    Q_OBJECT
private slots:
    void init() { State = SolverState{}; }

    void northWestStep_data()
    {
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("need");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("stockAfter");
        QTest::addColumn<int>("needAfter");
        QTest::addColumn<int>("rowMove");
        QTest::addColumn<int>("columnMove");

        // Whichever side runs out is not set to zero: the amount is subtracted only from the side
        // with something left. Here the stock drops to 250 - 230 = 20, the need keeps its 230, and
        // the walk moves one column on.
        QTest::newRow("need runs out") << 250 << 230 << 230 << 20 << 230 << 0 << 1;
        QTest::newRow("stock runs out") << 20 << 120 << 20 << 20 << 100 << 1 << 0;
        // With equal amounts neither side is reduced and the walk moves diagonally, which leaves
        // one filled cell fewer in the plan.
        QTest::newRow("both run out") << 160 << 160 << 160 << 160 << 160 << 1 << 1;
        // The smaller value is moved even when negative: 30000 - (-30000) = 60000, which as a
        // 16-bit number is 60000 - 65536 = -5536.
        QTest::newRow("remaining need wraps") << -30000 << 30000 << -30000 << -30000 << -5536 << 1 << 0;
        QTest::newRow("remaining stock wraps") << 30000 << -30000 << -30000 << -5536 << -30000 << 0 << 1;
    }

    void northWestStep()
    {
        QFETCH(int, stock);
        QFETCH(int, need);
        QFETCH(int, amount);
        QFETCH(int, stockAfter);
        QFETCH(int, needAfter);
        QFETCH(int, rowMove);
        QFETCH(int, columnMove);
        // The filler 7 in every cell shows that a step writes its own cell and no other.
        SetTable(State.Plan, Cells(12, 7));
        State.Supply[2] = static_cast<int16_t>(stock);
        State.Demand[3] = static_cast<int16_t>(need);
        State.CurRow = 2;
        State.CurCol = 3;

        NorthWestStep(State.CurRow, State.CurCol);

        Cells plan(12, 7);
        // Index 6 is cell (2,3): (2 - 1) * 4 + (3 - 1).
        plan[6] = amount;
        QCOMPARE(Table(State.Plan), plan);
        QCOMPARE(State.Supply[2], stockAfter);
        QCOMPARE(State.Demand[3], needAfter);
        QCOMPARE(State.CurRow, 2 + rowMove);
        QCOMPARE(State.CurCol, 3 + columnMove);
    }

    void buildNorthWestPlan_data()
    {
        QTest::addColumn<Cells>("stocks");
        QTest::addColumn<Cells>("needs");
        QTest::addColumn<Cells>("plan");
        QTest::addColumn<int>("endRow");
        QTest::addColumn<int>("endColumn");

        // The last step uses up stock and need together, so the walk leaves the table diagonally,
        // at row 4 and column 5.
        QTest::newRow("default data") << DefaultStocks << DefaultNeeds
                                      << Cells{230, 20, 0, 0, 0, 100, 80, 0, 0, 0, 60, 160} << 4 << 5;
        QTest::newRow("two diagonal steps") << Cells{100, 100, 100} << Cells{100, 100, 50, 50}
                                            << Cells{100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 50, 50} << 4 << 5;
        // 0 against 0 counts as both running out, so the walk goes from (1,1) straight to (2,2).
        // It ends after (2,4), where column 5 stops it with row 3 never visited.
        QTest::newRow("zero stocks and needs")
            << Cells{0, 3, 0} << Cells{0, 0, 2, 1} << Cells{0, 0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0} << 3 << 5;
        // Every need is 0, so each step in row 1 moves nothing and goes one column on. The walk is
        // over at column 5 with all the stock unused.
        QTest::newRow("balanced only after wrapping")
            << Cells{30000, 30000, 5536} << Cells{0, 0, 0, 0} << Cells(12, 0) << 1 << 5;
        // At (2,2) the amount is -50, which raises the need there from 0 to 50. Row 3 then meets
        // it exactly, and the diagonal move ends the walk at row 4 and column 3.
        QTest::newRow("negative stock") << Cells{100, -50, 50} << Cells{100, 0, 0, 0}
                                        << Cells{100, 0, 0, 0, 0, -50, 0, 0, 0, 50, 0, 0} << 4 << 3;
    }

    // Also: the old Plan and Tried are cleared, and the search's tables are left alone.
    void buildNorthWestPlan()
    {
        QFETCH(Cells, stocks);
        QFETCH(Cells, needs);
        QFETCH(Cells, plan);
        QFETCH(int, endRow);
        QFETCH(int, endColumn);
        LoadProblem(DefaultCosts, stocks, needs);
        // These nonzero fillers make a table that is cleared, or wrongly touched, visible. After
        // init they would all be zero and the checks below could not tell.
        SetTable(State.Plan, Cells(12, 9));
        SetTable(State.Tried, Cells(12, 1));
        SetTable(State.Visited, Cells(12, 1));
        SetSteps(State.StepVector, {1, 2, 1, 2, 1, 2});
        SetSteps(State.BestSteps, {2, 3, 2, 3, 2, 3});

        BuildNorthWestPlan();

        QCOMPARE(Table(State.Plan), plan);
        QCOMPARE(Table(State.Tried), Cells(12, 0));
        QCOMPARE(State.CurRow, endRow);
        QCOMPARE(State.CurCol, endColumn);
        QCOMPARE(Table(State.Visited), Cells(12, 1));
        QCOMPARE(Steps(State.StepVector), Cells({1, 2, 1, 2, 1, 2}));
        QCOMPARE(Steps(State.BestSteps), Cells({2, 3, 2, 3, 2, 3}));
    }
};

QTEST_APPLESS_MAIN(TestNorthWest)
#include "tst_northwest.moc"
