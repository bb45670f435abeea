// Shifts along the best cycle and the improvement loop, pass by pass and whole.
#include "problems.h"

#include <QTest>

namespace {

// Cells lists a table row by row: the costs are 3 rows of 4, so index k stands for row k / 4 + 1
// and column k % 4 + 1 of the solver's 1-based tables. Stocks have one entry per row, needs one
// per column.
struct Example {
    const char* name;
    Cells costs, stocks, needs;
};

const Example Default{"default data", DefaultCosts, DefaultStocks, DefaultNeeds};
// The northwest plan is 10, 20, 10 in row 1, 30 and 20 in (2,3) and (2,4), and 10 in (3,4). The
// shift entering at (3,1) takes 10 from (1,1), (2,3) and (3,4), so (1,1) and (3,4) reach zero
// together and only 5 cells stay filled.
const Example TwoEmptied{
    "two minus cells emptied", {8, 1, 6, 7, 8, 6, 4, 1, 3, 8, 3, 3}, {40, 50, 10}, {10, 20, 40, 30}};
// Theta starts at 1000 and is only lowered by the minus cells. On pass 5 these hold 1754, 1130 and
// 1167, so 1000 is moved, no cell is emptied and 7 cells are filled afterwards.
const Example ThetaCapped{
    "theta capped", {6, 2, 1, 3, 8, 4, 5, 7, 5, 7, 9, 7}, {2796, 2674, 2046}, {2083, 1754, 1629, 2050}};
// The first stock equals the first need, and the second the second, so the northwest walk goes
// diagonally twice and fills 4 cells instead of the usual 3 + 4 - 1 = 6.
const Example Degenerate{"degenerate northwest plan", DefaultCosts, {100, 100, 100}, {100, 100, 50, 50}};
const Example Long{"long example", LongCosts, LongStocks, LongNeeds};
// The northwest plan puts 20 units in each of (2,3) and (3,4), both costing 20000. The path that
// enters at (1,4) and takes from both has a gain of 2 - 20000 + 2 - 20000 + 2 - 2 = -39996, less
// than 16 bits can hold.
const Example Dear{"costs of 20000", {3, 2, 3, 2, 5, 2, 20000, 4, 20000, 2, 2, 20000}, {50, 50, 50}, {40, 40, 50, 20}};

const Example* const Examples[] = {&Default, &TwoEmptied, &ThetaCapped, &Degenerate, &Long, &Dear};

// Data rows carry only the name, so names must be unique and match exactly. qFatal ends the
// program, which is why no return follows it.
const Example& ExampleNamed(const QByteArray& name)
{
    for (const Example* e : Examples)
        if (name == e->name) return *e;
    qFatal("no example %s", name.constData());
}

// Leaves State ready for the first improvement pass. Both calls are needed in this order, as the
// plan is built from the stocks and needs just loaded.
void Load(const Example& e)
{
    LoadProblem(e.costs, e.stocks, e.needs);
    BuildNorthWestPlan();
}

}  // namespace

class TestImprove : public QObject {
    Q_OBJECT
private slots:
    // State is global and QtTest runs init before every data row, so no row sees tables or cursors
    // left by another.
    void init() { State = SolverState{}; }

    void pass_data()
    {
        QTest::addColumn<QByteArray>("search");
        QTest::addColumn<QByteArray>("example");
        QTest::addColumn<int>("pass");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<qint64>("gain");
        // Six moves, row and column moves in turn, starting with a row move. A four-cell path is
        // closed after the fourth, so in such rows the last two entries, -2 and -3, are not part
        // of it.
        QTest::addColumn<Cells>("steps");
        QTest::addColumn<int>("theta");
        QTest::addColumn<Cells>("plan");
        QTest::addColumn<qint64>("total");

        const Cells afterPass2{230, 20, 0, 0, 0, 100, 0, 80, 0, 0, 140, 80};
        const Cells afterPass5{230, 20, 0, 0, 0, 20, 0, 160, 0, 80, 140, 0};
        const Cells afterPass6{230, 0, 20, 0, 0, 20, 0, 160, 0, 100, 120, 0};
        const Cells final{230, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0};
        const Cells twoEmptied{0, 20, 20, 0, 0, 0, 20, 30, 10, 0, 0, 0};
        const Cells none;
        struct Row {
            const Example& example;
            int pass, row, column;
            qint64 gain;
            Cells steps;
            int theta;
            Cells plan;
            qint64 total;
        };
        // Pass 2 of the default data, traced: from (2,4) the moves 1, -1, -1, 1 visit (3,4), (3,3)
        // and (2,3). The gain is 2 - 6 + 3 - 2 = -3, the minus cells hold 160 and 80, so Theta is
        // 80 and the total falls by 3 * 80 from 2420 to 2180.
        const Row rows[] = {
            {Default, 1, 1, 3, 0, none, 0, {230, 20, 0, 0, 0, 100, 80, 0, 0, 0, 60, 160}, 2420},
            {Default, 2, 2, 4, -3, {1, -1, -1, 1, -2, -3}, 80, afterPass2, 2180},
            {Default, 3, 1, 3, 0, none, 0, afterPass2, 2180},
            {Default, 4, 2, 3, 0, none, 0, afterPass2, 2180},
            {Default, 5, 3, 2, -8, {-1, 2, 1, -2, -2, -3}, 80, afterPass5, 1540},
            {Default, 6, 1, 3, -3, {2, -1, -2, 1, -2, -3}, 20, afterPass6, 1480},
            {Default, 7, 2, 3, -5, {1, -1, -1, 1, -2, -3}, 20, final, 1380},
            {Default, 8, 1, 2, 0, none, 0, final, 1380},
            {Default, 9, 2, 1, 0, none, 0, final, 1380},
            {Default, 10, 1, 4, 0, none, 0, final, 1380},
            {Default, 11, 3, 1, 0, none, 0, final, 1380},
            {Default, 12, 2, 2, 0, none, 0, final, 1380},
            {Default, 13, 3, 4, 0, none, 0, final, 1380},
            {TwoEmptied, 1, 3, 1, -5, {-2, 2, 1, 1, 1, -3}, 10, twoEmptied, 280},
            {TwoEmptied, 2, 3, 3, 0, none, 0, twoEmptied, 280},
            {TwoEmptied, 3, 3, 4, 0, none, 0, twoEmptied, 280},
            {TwoEmptied, 4, 2, 2, 0, none, 0, twoEmptied, 280},
            {TwoEmptied, 5, 1, 4, 0, none, 0, twoEmptied, 280},
            {TwoEmptied, 6, 1, 1, 0, none, 0, twoEmptied, 280},
            {TwoEmptied, 7, 2, 1, 0, none, 0, twoEmptied, 280},
            {TwoEmptied, 8, 3, 2, 0, none, 0, twoEmptied, 280},
            {ThetaCapped,
             5,
             1,
             2,
             -3,
             {1, 2, 1, -3, -2, 1},
             1000,
             {167, 1000, 1629, 0, 0, 754, 0, 1920, 1916, 0, 0, 130},
             31577},
        };
        for (const char* search : SearchNames)
            for (const Row& r : rows)
                QTest::addRow("%s: %s, pass %d", search, r.example.name, r.pass)
                    << QByteArray(search) << QByteArray(r.example.name) << r.pass << r.row << r.column << r.gain
                    << r.steps << r.theta << r.plan << r.total;
    }

    // Replays the passes before `pass`, then checks what this one chooses,
    // finds and leaves.
    void pass()
    {
        QFETCH(QByteArray, search);
        QFETCH(QByteArray, example);
        QFETCH(int, pass);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(qint64, gain);
        QFETCH(Cells, steps);
        QFETCH(int, theta);
        QFETCH(Cells, plan);
        QFETCH(qint64, total);
        Load(ExampleNamed(example));
        // Goes through RunPass with the same search, so the state before the checked pass is the
        // one the real loop would reach. NoneLeft here would mean the data row names a pass that
        // never happens.
        for (int k = 1; k < pass; ++k) QVERIFY(RunPass(SearchNamed(search)) != Pass::NoneLeft);

        // The result 0 goes with a cell left to try, whose position is then in CurRow and CurCol.
        // The cheapest empty untried cell comes first, and on a tie the earlier one in row order:
        // pass 2 of the default data takes (2,4) before (3,2), both costing 2.
        QCOMPARE(ChooseEnteringCell(), 0);
        QCOMPARE(State.CurRow, row);
        QCOMPARE(State.CurCol, column);
        QCOMPARE(SearchNamed(search)(State.CurRow, State.CurCol), gain);
        if (gain != 0) {
            QCOMPARE(Steps(State.BestSteps), steps);
            ShiftAlongCycle(State.CurRow, State.CurCol);
            QCOMPARE(State.Theta(), theta);
            // The shift reuses the cursors for walking the table and leaves them one past the last
            // row and column, so the entering cell can't be read from them afterwards.
            QCOMPARE(State.CurRow, 4);
            QCOMPARE(State.CurCol, 5);
            // A shift makes every empty cell worth trying again. This is why (1,3) of the default
            // data is chosen on passes 1, 3 and 6.
            QCOMPARE(Table(State.Tried), Cells(12, 0));
        } else {
            // The search itself marks a cell without a gain. Without the mark the next pass would
            // choose the same cell and the loop would not end.
            QCOMPARE(State.Tried[row][column], 1);
        }
        QCOMPARE(Table(State.Plan), plan);
        QCOMPARE(TotalCost(), total);
    }

    void improvePlan_data()
    {
        QTest::addColumn<QByteArray>("search");
        QTest::addColumn<Cells>("costs");
        QTest::addColumn<Cells>("stocks");
        QTest::addColumn<Cells>("needs");
        QTest::addColumn<Cells>("plan");
        QTest::addColumn<qint64>("passes");
        QTest::addColumn<qint64>("shifts");
        QTest::addColumn<qint64>("total");

        Cells dear(12, 0);
        // Costs run from 100 to 111. Only cells costing less than 100 are chosen to enter, so the
        // loop below is expected to make no pass and keep the northwest plan.
        for (int k = 0; k < 12; ++k) dear[k] = 100 + k;
        Cells one99(12, 100);
        // Index 2 is cell (1,3), the only one below 100. One shift of 20 fills it, and then no
        // candidate is left: 650 units at 100, less 20, give 64980.
        one99[2] = 99;

        // "engine": ImprovePlan() without a search, as Calculate runs it.
        for (const char* search : {"engine", "fast", "literal"}) {
            // Returns a pointer because a plain auto return type would drop the reference and try
            // to copy QTestData, which can't be copied. The LL suffixes matter too: QtTest checks
            // each value against its column's type, and a plain 13 would be an int.
            auto row = [&](const Example& e) {
                return &(QTest::addRow("%s: %s", search, e.name)
                         << QByteArray(search) << e.costs << e.stocks << e.needs);
            };
            *row(Default) << Cells{230, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0} << 13LL << 4LL << 1380LL;
            *row(TwoEmptied) << Cells{0, 20, 20, 0, 0, 0, 20, 30, 10, 0, 0, 0} << 8LL << 1LL << 280LL;
            *row(Degenerate) << Cells{100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 50, 50} << 8LL << 0LL << 1250LL;
            *row({"every cost 100 or more", dear, DefaultStocks, DefaultNeeds})
                << Cells{230, 20, 0, 0, 0, 100, 80, 0, 0, 0, 60, 160} << 0LL << 0LL << 68360LL;
            *row({"a cost of 99 among 100s", one99, DefaultStocks, DefaultNeeds})
                << Cells{230, 0, 20, 0, 0, 120, 60, 0, 0, 0, 60, 160} << 1LL << 1LL << 64980LL;
            *row(Dear) << Cells{40, 0, 0, 10, 0, 40, 0, 10, 0, 0, 50, 0} << 9LL << 2LL << 360LL;
            *row(Long) << Cells{0, 1386, 0, 1, 74, 4246, 1985, 0, 6900, 0, 0, 1521} << 13045LL << 6544LL << 622609LL;
        }
        // Three chained Theta-capped regimes; the literal search takes most of
        // a minute on it and gave these figures once.
        QTest::newRow("engine: 762,361 passes")
            << QByteArray("engine") << WorstCosts << WorstStocks << WorstNeeds
            << Cells{0, 0, 0, 32767, 32765, 0, 0, 0, 1, 32763, 1, 0} << 762361LL << 190588LL << -2162663LL;
    }

    void improvePlan()
    {
        QFETCH(QByteArray, search);
        QFETCH(Cells, costs);
        QFETCH(Cells, stocks);
        QFETCH(Cells, needs);
        QFETCH(Cells, plan);
        QFETCH(qint64, passes);
        QFETCH(qint64, shifts);
        QFETCH(qint64, total);
        Load({"", costs, stocks, needs});

        const ImproveCounts counts = search == "engine" ? ImprovePlan() : ImprovePlan(SearchNamed(search));
        QCOMPARE(Table(State.Plan), plan);
        QCOMPARE(counts.passes, passes);
        QCOMPARE(counts.shifts, shifts);
        QCOMPARE(TotalCost(), total);
    }

    void totalsKeptThroughEveryShift_data()
    {
        QTest::addColumn<QByteArray>("example");
        for (const Example* e : Examples)
            if (e != &Degenerate)  // it never shifts
                QTest::newRow(e->name) << QByteArray(e->name);
    }

    void totalsKeptThroughEveryShift()
    {
        QFETCH(QByteArray, example);
        const Example& e = ExampleNamed(example);
        Load(e);

        int shifts = 0;
        // Ends only when no cell is left to try. Passes that find no gain don't change the plan,
        // so totals are compared after real shifts only.
        for (Pass p; (p = RunPass(FindBestCycle)) != Pass::NoneLeft;) {
            if (p != Pass::Shifted) continue;
            ++shifts;
            QCOMPARE(RowTotals(), e.stocks);
            QCOMPARE(ColumnTotals(), e.needs);
        }
        // Without this, an example that never shifts would pass with nothing compared.
        QVERIFY(shifts > 0);
    }
};

QTEST_APPLESS_MAIN(TestImprove)
#include "tst_improve.moc"
