// Choice of the entering cell and the best closed path through it, for both
// the fast and the literal search.
#include "problems.h"

#include <QTest>

namespace {

const Cells DefaultNorthWest{230, 20, 0, 0, 0, 100, 80, 0, 0, 0, 60, 160};
// No step on a 3 x 4 table can be 9, so a search that finds no negative gain must leave these
// values standing.
const Cells Untouched{9, 9, 9, 9, 9, 9};  // BestSteps before a search

}  // namespace

class TestCycleSearch : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row, so no marks in Tried or cursors carry over from one
    // row to the next.
    void init() { State = SolverState{}; }

    void chooseEnteringCell_data()
    {
        QTest::addColumn<Cells>("costs");
        QTest::addColumn<Cells>("plan");
        QTest::addColumn<Cells>("tried");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");

        const Cells none(12, 0);
        Cells firstTried(12, 0);
        // Index 2 is cell (1,3), the winner of the first row, so marking it forces the choice on
        // to another cell.
        firstTried[2] = 1;
        Cells dear(12, 100);
        Cells one99 = dear;
        one99[8] = 99;
        Cells negative = DefaultCosts;
        negative[7] = -5;
        negative[9] = -6;
        Cells negativeAmount = DefaultNorthWest;
        negativeAmount[9] = -1;

        // Cursors that nothing chose are left at 7, 7.
        QTest::newRow("cheapest empty cell") << DefaultCosts << DefaultNorthWest << none << 0 << 1 << 3;
        QTest::newRow("tried cell passed over, tie to row order")
            << DefaultCosts << DefaultNorthWest << firstTried << 0 << 2 << 4;
        // The next two rows pin the limit from both sides: a cost of 100 is refused, and 99 at
        // index 8, cell (3,1), is taken.
        QTest::newRow("every cost 100 or more") << dear << DefaultNorthWest << none << 1 << 7 << 7;
        QTest::newRow("99 still enters") << one99 << DefaultNorthWest << none << 0 << 3 << 1;
        QTest::newRow("negative costs are candidates") << negative << DefaultNorthWest << none << 0 << 3 << 2;
        // Costs are those of the row above, but (3,2) with its -6 now holds -1. Only an amount of
        // exactly 0 counts as empty, so (2,4) with -5 wins.
        QTest::newRow("negative amount occupies") << negative << negativeAmount << none << 0 << 2 << 4;
    }

    void chooseEnteringCell()
    {
        QFETCH(Cells, costs);
        QFETCH(Cells, plan);
        QFETCH(Cells, tried);
        QFETCH(int, result);
        QFETCH(int, row);
        QFETCH(int, column);
        SetTable(State.Cost, costs);
        SetTable(State.Plan, plan);
        SetTable(State.Tried, tried);
        State.CurRow = 7;
        State.CurCol = 7;

        QCOMPARE(ChooseEnteringCell(), result);
        QCOMPARE(State.CurRow, row);
        QCOMPARE(State.CurCol, column);
        // Only the chosen cell may gain a mark: for (2,4) that is index 4 * 1 + 3 = 7. When
        // nothing is chosen, Tried must stay as it was.
        Cells triedAfter = tried;
        if (result == 0) {
            triedAfter[4 * (row - 1) + (column - 1)] = 1;
            QCOMPARE(State.MinCost, costs[4 * (row - 1) + (column - 1)]);
        }
        QCOMPARE(Table(State.Tried), triedAfter);
    }

    void findBestCycle_data()
    {
        QTest::addColumn<QByteArray>("search");
        QTest::addColumn<Cells>("costs");
        QTest::addColumn<Cells>("plan");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<qint64>("gain");
        QTest::addColumn<Cells>("steps");

        // Entering at (3,1), the path runs (1,1), (1,3), (2,3), (2,4), (3,4) and back. Costs are
        // added and subtracted in turn: 3 - 8 + 6 - 4 + 1 - 3 = -5.
        const Cells sixCellCosts{8, 1, 6, 7, 8, 6, 4, 1, 3, 8, 3, 3};
        const Cells sixCellPlan{10, 20, 10, 0, 0, 0, 30, 20, 0, 0, 0, 10};
        // With all other costs equal to 1, every closed path through the empty cell gains 0 - 1 +
        // 1 - 1 = -1, or the same over six cells, so only the search order decides which is kept.
        Cells tieCosts(12, 1);
        tieCosts[5] = 0;
        Cells tiePlan(12, 5);
        tiePlan[5] = 0;
        Cells cornerTieCosts(12, 1);
        cornerTieCosts[0] = 0;
        Cells cornerTiePlan(12, 5);
        cornerTiePlan[0] = 0;
        Cells negativeAmounts = DefaultNorthWest;
        // Indexes 6 and 11 are (2,3) and (3,4), both corners of the path through (2,4), which must
        // still be found.
        negativeAmounts[6] = -80;
        negativeAmounts[11] = -160;
        Cells dearPath = DefaultCosts;  // the path through (1,3) gains 1 + 20000 + 20000 - 3
        dearPath[5] = 20000;
        dearPath[6] = -20000;
        Cells cheapPath = DefaultCosts;  // and here 1 - 20000 - 20000 - 3
        cheapPath[5] = -20000;
        cheapPath[6] = 20000;

        for (const char* search : SearchNames) {
            // Returns a pointer because the row object can't be copied; each use dereferences it.
            // The search name in front keeps the row names distinct between the two searches.
            auto row = [&](const char* name) { return &QTest::addRow("%s: %s", search, name); };
            *row("only path has a positive gain")
                << QByteArray(search) << DefaultCosts << DefaultNorthWest << 1 << 3 << 0LL << Untouched;
            *row("four-cell path") << QByteArray(search) << DefaultCosts << DefaultNorthWest << 2 << 4 << -3LL
                                   << Cells{1, -1, -1, 1, -2, -3};
            *row("six-cell path") << QByteArray(search) << sixCellCosts << sixCellPlan << 3 << 1 << -5LL
                                  << Cells{-2, 2, 1, 1, 1, -3};
            *row("tie, first vector wins")
                << QByteArray(search) << tieCosts << tiePlan << 2 << 2 << -1LL << Cells{-1, -1, 1, 1, -2, -3};
            *row("tie in the corner") << QByteArray(search) << cornerTieCosts << cornerTiePlan << 1 << 1 << -1LL
                                      << Cells{1, 1, -1, -1, -2, -3};
            *row("degenerate plan") << QByteArray(search) << DefaultCosts
                                    << Cells{100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 50, 50} << 1 << 3 << 0LL << Untouched;
            *row("negative amounts occupy") << QByteArray(search) << DefaultCosts << negativeAmounts << 2 << 4 << -3LL
                                            << Cells{1, -1, -1, 1, -2, -3};
            *row("gain above 32767 stays positive")
                << QByteArray(search) << dearPath << DefaultNorthWest << 1 << 3 << 0LL << Untouched;
            *row("gain below -32768 is kept") << QByteArray(search) << cheapPath << DefaultNorthWest << 1 << 3
                                              << -40002LL << Cells{1, -1, -1, 1, -2, -3};
        }
    }

    // Also: the cursors name the entering cell again and its amount is 0.
    void findBestCycle()
    {
        QFETCH(QByteArray, search);
        QFETCH(Cells, costs);
        QFETCH(Cells, plan);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(qint64, gain);
        QFETCH(Cells, steps);
        SetTable(State.Cost, costs);
        SetTable(State.Plan, plan);
        // Filled beforehand so that the comparison below can tell steps that were written from
        // steps left alone.
        SetSteps(State.BestSteps, Untouched);
        State.CurRow = static_cast<int16_t>(row);
        State.CurCol = static_cast<int16_t>(column);

        // The gain is both returned and stored in BestGain, and the two must agree.
        QCOMPARE(SearchNamed(search)(row, column), gain);
        QCOMPARE(State.BestGain, gain);
        QCOMPARE(Steps(State.BestSteps), steps);
        QCOMPARE(State.CurRow, row);
        QCOMPARE(State.CurCol, column);
        QCOMPARE(Table(State.Plan), plan);
    }

    void degeneratePlanHandsOutEveryEmptyCell_data()
    {
        QTest::addColumn<QByteArray>("search");
        for (const char* search : SearchNames) QTest::newRow(search) << QByteArray(search);
    }

    void degeneratePlanHandsOutEveryEmptyCell()
    {
        QFETCH(QByteArray, search);
        const Cells plan{100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 50, 50};
        SetTable(State.Cost, DefaultCosts);
        SetTable(State.Plan, plan);
        // The eight empty cells by rising cost, with ties in row order. No path exists for any of
        // them, so the plan never changes and only the marks in Tried move the choice along.
        const QList<QPair<int, int>> order{{1, 3}, {2, 3}, {2, 4}, {3, 2}, {1, 2}, {2, 1}, {1, 4}, {3, 1}};

        for (const auto& [row, column] : order) {
            QCOMPARE(ChooseEnteringCell(), 0);
            QCOMPARE(State.CurRow, row);
            QCOMPARE(State.CurCol, column);
            QCOMPARE(SearchNamed(search)(State.CurRow, State.CurCol), 0);
        }
        // With every empty cell marked, the ninth call finds nothing and leaves the cursors on the
        // last cell handed out, (3,1).
        QCOMPARE(ChooseEnteringCell(), 1);
        QCOMPARE(State.CurRow, 3);
        QCOMPARE(State.CurCol, 1);
        QCOMPARE(Table(State.Plan), plan);
    }
};

QTEST_APPLESS_MAIN(TestCycleSearch)
#include "tst_cycle_search.moc"
