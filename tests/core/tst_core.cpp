// The model of any size: values with M, cell names, the balanced form and the
// basis tree's cycles and potentials.
#include "core/cycle.h"
#include "core/problem.h"

#include <QTest>

// Checks the arithmetic, ordering and text of values with an M part, the padding of a transport
// problem to equal totals, and the cycles and potentials read from a basis tree. Table-driven
// tests take their rows from a companion data slot, while the others build their input inline.
// Cycles are compared as text, so the start cell, direction and signs are all pinned along with
// the set of cells. No state is shared between tests; each builds its own problem or tree.
Q_DECLARE_METATYPE(Value)

namespace {

// Joins the cells in stored order with their signs, so (2, 1) entering a staircase reads "+A2B1
// -A1B1 +A1B2 -A2B2". Any sign that isn't positive prints as "-".
QString CycleText(const Cycle& cycle)
{
    QStringList cells;
    for (const SignedCell& c : cycle.cells) cells << QString::fromStdString((c.sign > 0 ? "+" : "-") + c.cell.Name());
    return cells.join(' ');
}

}  // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data, so column names and
// types there must match the QFETCH calls.
class TestCore : public QObject {
    Q_OBJECT

private slots:
    void valueText_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << Value(17) << "17";
        QTest::newRow("negative") << Value(-5) << "-5";
        QTest::newRow("zero") << Value() << "0";
        QTest::newRow("M") << Value::BigM() << "M";
        // The minus between the two parts is the typographic sign with spaces around it, while a
        // leading minus is a plain hyphen, as in "-M + 4".
        QTest::newRow("M minus") << Value(1, -3) << "M − 3";
        QTest::newRow("2M plus") << Value(2, 1) << "2M + 1";
        QTest::newRow("minus M") << Value(-1, 4) << "-M + 4";
        // The magnitude of INT64_MIN doesn't fit in a signed 64-bit integer, so the text can't be
        // made by simply negating the constant part.
        QTest::newRow("least c") << Value(1, INT64_MIN) << "M − 9223372036854775808";
    }
    void valueText()
    {
        QFETCH(Value, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(value.Text()), text);
    }

    // M outweighs any plain number, whatever its sign.
    void valueOrder()
    {
        QVERIFY(Value(1, -1'000'000'000) > Value(1'000'000'000));
        QVERIFY(Value(-1, 1'000'000'000) < Value(-1'000'000'000));
        QVERIFY(Value(2, -5) > Value(1, 5));
        QVERIFY(Value(1, 3) < Value(1, 4));
        // 3M + 6 less 2M + 6 leaves exactly M: both parts scale and subtract separately.
        QCOMPARE(Value(1, 2) * 3 - Value(2, 6), Value::BigM());
    }

    void cellName()
    {
        QCOMPARE(Cell({2, 4}).Name(), "A2B4");
        QCOMPARE(Cell({12, 7}).Name(), "A12B7");
        // The row decides before the column, so A1B9 sorts ahead of A2B1.
        QVERIFY(Cell({1, 9}) < Cell({2, 1}));
    }

    void balance_data()
    {
        QTest::addColumn<QList<qint64>>("stocks");
        QTest::addColumn<QList<qint64>>("needs");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("dummy");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("balanced") << QList<qint64>{5, 5} << QList<qint64>{4, 6} << 2 << 2 << "" << 0LL;
        // Stocks total 70 and needs 30, so a fourth column takes the 40 left over; in the next row
        // needs exceed stocks by 10 − 3 = 7 and a second row supplies it.
        QTest::newRow("stocks over") << QList<qint64>{30, 40} << QList<qint64>{10, 10, 10} << 2 << 4 << "B4" << 40LL;
        QTest::newRow("needs over") << QList<qint64>{3} << QList<qint64>{4, 6} << 2 << 2 << "A2" << 7LL;
    }
    void balance()
    {
        QFETCH(QList<qint64>, stocks);
        QFETCH(QList<qint64>, needs);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, dummy);
        QFETCH(qint64, amount);
        Problem problem = Problem::Sized(int(stocks.size()), int(needs.size()));
        // Copying writes into existing elements, so the problem must already be sized to both
        // lists.
        std::copy(stocks.begin(), stocks.end(), problem.stocks.begin());
        std::copy(needs.begin(), needs.end(), problem.needs.begin());
        // Within these small tables 10i + j differs for every cell, so a cost moved to the wrong
        // place shows up.
        for (int i = 1; i <= problem.rows(); ++i)
            for (int j = 1; j <= problem.columns(); ++j) problem.costs(i, j) = 10 * i + j;

        const Balanced balanced = Balance(problem);
        QCOMPARE(balanced.problem.rows(), rows);
        QCOMPARE(balanced.problem.columns(), columns);
        QVERIFY(balanced.problem.IsBalanced());
        QCOMPARE(QString::fromStdString(balanced.dummy ? balanced.dummy->Name() : ""), dummy);
        QCOMPARE(balanced.dummy ? balanced.dummy->amount : 0, amount);
        // The problem's own cells keep their costs, the dummy's cost 0.
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= columns; ++j) {
                const bool own = i <= problem.rows() && j <= problem.columns();
                QCOMPARE(balanced.problem.costs(i, j), own ? problem.costs(i, j) : Value());
            }
    }

    // A staircase basis over 3 × 4 and a 3 × 3 one whose cycles reach every
    // length the tree allows.
    void basisCycle_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("basis");  // row, column, row, column, ...
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cycle");
        const QList<int> staircase{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4};
        // The entering cell comes first with a plus, and the path then leaves along its column,
        // with signs alternating until it returns along the row.
        QTest::newRow("four cells") << 3 << 4 << staircase << 2 << 1 << "+A2B1 -A1B1 +A1B2 -A2B2";
        QTest::newRow("six cells") << 3 << 4 << staircase << 3 << 1 << "+A3B1 -A1B1 +A1B2 -A2B2 +A2B3 -A3B3";
        QTest::newRow("upward") << 3 << 4 << staircase << 1 << 4 << "+A1B4 -A3B4 +A3B3 -A2B3 +A2B2 -A1B2";
        const QList<int> snake{1, 1, 2, 1, 2, 2, 3, 2, 3, 3};
        // A 3 × 3 tree has 3 + 3 − 1 = 5 basic cells, and here the cycle uses them all plus the
        // entering one.
        QTest::newRow("snake") << 3 << 3 << snake << 1 << 3 << "+A1B3 -A3B3 +A3B2 -A2B2 +A2B1 -A1B1";
    }
    void basisCycle()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QList<int>, basis);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, cycle);
        std::vector<Cell> cells;
        for (qsizetype k = 0; k < basis.size(); k += 2) cells.push_back({basis[k], basis[k + 1]});
        const std::optional<BasisTree> tree = BasisTree::From(rows, columns, cells);
        // QVERIFY returns from the slot on failure, so the empty optional is never dereferenced
        // below.
        QVERIFY(tree);
        QCOMPARE(CycleText(tree->CycleOf({row, column})), cycle);
    }

    void notATree()
    {
        // Right count, but A1B1 A1B2 A2B1 A2B2 close a path and leave row 3 out.
        const std::vector<Cell> closed{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 3}};
        QVERIFY(!BasisTree::From(3, 3, closed));
        // Two cells can't span 2 rows and 2 columns, which take 2 + 2 − 1 = 3.
        const std::vector<Cell> few{{1, 1}, {1, 2}};
        QVERIFY(!BasisTree::From(2, 2, few));
    }

    // After an exchange the tree gives the new cycles and potentials that
    // make every basic cell's ui + vj its cost.
    void exchange()
    {
        Problem problem = Problem::Sized(3, 4);
        const int costs[3][4] = {{19, 30, 50, 10}, {70, 30, 40, 60}, {40, 8, 70, 20}};
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) problem.costs(i, j) = costs[i - 1][j - 1];
        problem.costs(3, 1) = Value::BigM();
        const std::vector<Cell> staircase{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}};
        BasisTree tree = BasisTree::From(3, 4, staircase).value();
        // A3B1 enters and A2B2 leaves. A2B2 lies on the cycle A3B1 closes, so removing it breaks
        // that cycle and leaves a tree again.
        tree.Exchange({3, 1}, {2, 2});
        QCOMPARE(CycleText(tree.CycleOf({2, 1})), "+A2B1 -A3B1 +A3B3 -A2B3");
        std::vector<Value> u, v;
        tree.Potentials(problem, u, v);
        QCOMPARE(u[0], Value());
        for (const Cell cell : tree.Cells())
            QCOMPARE(u[std::size_t(cell.row - 1)] + v[std::size_t(cell.column - 1)], problem.cost(cell));
        // With u1 = 0, A1B1 gives v1 = 19, A3B1 gives u3 = M − 19, and A3B3 gives v3 = 70 − (M −
        // 19) = −M + 89.
        QCOMPARE(v[2], Value(-1, 89));  // v3 = c33 − u3, u3 = M − 19
    }
};

QTEST_APPLESS_MAIN(TestCore)
#include "tst_core.moc"
