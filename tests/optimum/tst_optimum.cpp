// The optimum by network simplex against the least of all basic plans.
#include "basic_plans.h"
#include "known_problems.h"
#include "random_problems.h"

#include "optimum.h"

#include <QTest>

// Holds FindOptimum against LeastBasicCost, which reaches the least cost by way of the basic
// plans, on 3 × 4 problems with known and with random numbers. PlanFault then checks that the plan
// returned goes with the cost returned, since a right cost alone would not show a wrong plan. Sets
// of cells travel as CellBits, one bit for a cell, and ToCellSet turns them into the table that
// FindOptimum takes.
Q_DECLARE_METATYPE(AmountKind)

namespace {

CellSet ToCellSet(CellBits bits)
{
    CellSet cells;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) cells.contains[i][j] = bits & Bit(i, j);
    return cells;
}

}  // namespace

class TestOptimum : public QObject {
    Q_OBJECT
private slots:
    void spanningTrees()
    {
        const QList<CellBits> trees = SpanningTrees();
        QCOMPARE(trees.size(), 432);  // 3^(4-1) * 4^(3-1)
        // The northwest walk of the default data fills a tree.
        QVERIFY(trees.contains(Bit(1, 1) | Bit(1, 2) | Bit(2, 2) | Bit(2, 3) | Bit(3, 3) | Bit(3, 4)));
        // Six cells, the right number, but A1B1, A1B2, A2B2 and A2B1 close a cycle and row 3 is
        // cut off from the other rows.
        QVERIFY(!trees.contains(Bit(1, 1) | Bit(1, 2) | Bit(2, 1) | Bit(2, 2) | Bit(3, 3) | Bit(3, 4)));
    }

    void knownValues_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<qint64>("optimum");
        QTest::newRow("default data") << DefaultData << qint64{1380};
        QTest::newRow("degenerate northwest plan") << DegenerateData << qint64{600};
        QTest::newRow("13,045 passes") << LongData << qint64{621721};
        QTest::newRow("every cost 100 or more") << DearData << qint64{66380};
        QTest::newRow("degenerate, needing a dear cell") << DearDegenerateData << qint64{4120};
        QTest::newRow("nothing to ship") << Numbers{5, -3, 7, 1, 2, 2, 2, 2, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0}
                                         << qint64{0};
        // Stocks and needs both total 3 · 32767 = 98301, and all of it can go at cost −32768, A3
        // serving B3 and B4 with 16384 + 16383. The cost of −3221127168 does not fit in 32 bits.
        QTest::newRow("extreme costs and amounts")
            << Numbers{-32768, 32767,  32767, 32767, 32767, -32768, 32767, 32767, 32767, 32767,
                       -32768, -32768, 32767, 32767, 32767, 32767,  32767, 16384, 16383}
            << qint64{-32768LL * 3 * 32767};
    }

    void knownValues()
    {
        QFETCH(Numbers, numbers);
        QFETCH(qint64, optimum);
        const SeedProblem problem = ProblemFromNumbers(numbers);
        const Optimum best = FindOptimum(problem);
        QCOMPARE(best.cost, optimum);
        QCOMPARE(LeastBasicCost(problem), std::optional<int64_t>(optimum));
        QCOMPARE(PlanFault(problem, best.plan, optimum), QString());
    }

    void randomProblems_data()
    {
        QTest::addColumn<int>("lowCost");
        QTest::addColumn<int>("highCost");
        QTest::addColumn<AmountKind>("amounts");
        QTest::newRow("costs 0..3, many ties") << 0 << 3 << AmountKind::Tens;
        QTest::newRow("negative costs") << -50 << 50 << AmountKind::WithZeros;
        QTest::newRow("costs 90..300") << 90 << 300 << AmountKind::WithZeros;
        QTest::newRow("any 16-bit cost, large amounts") << -32768 << 32767 << AmountKind::Large;
        QTest::newRow("degenerate northwest plans") << 1 << 20 << AmountKind::Degenerate;
        QTest::newRow("zeros, any 16-bit cost") << -32768 << 32767 << AmountKind::WithZeros;
    }

    // Over all cells and over a random choice of cells, which may leave no
    // plan at all.
    void randomProblems()
    {
        QFETCH(int, lowCost);
        QFETCH(int, highCost);
        QFETCH(AmountKind, amounts);
        RandomProblems random(7 + highCost, lowCost, highCost, amounts);
        // The choice of cells has a generator of its own, so it does not disturb the sequence of
        // problems.
        std::mt19937 pick(11);
        int withoutPlan = 0;
        for (int n = 0; n < 300; ++n) {
            const SeedProblem problem = random.Next();
            const Optimum best = FindOptimum(problem);
            QCOMPARE(best.cost, LeastBasicCost(problem).value());
            QCOMPARE(PlanFault(problem, best.plan, best.cost), QString());

            const CellBits some = CellBits(pick() & AllCells);
            const std::optional<Optimum> over = FindOptimum(problem, ToCellSet(some));
            const std::optional<int64_t> expected = LeastBasicCost(problem, some);
            // Both sides must agree on whether a plan exists before either value is read; the
            // branch below leaves the round when there is none.
            QCOMPARE(over.has_value(), expected.has_value());
            if (!over) {
                ++withoutPlan;
                continue;
            }
            QCOMPARE(over->cost, *expected);
            QCOMPARE(PlanFault(problem, over->plan, over->cost), QString());
            // An equal cost does not prove that the plan keeps to the chosen cells, so amounts
            // outside them are ruled out here.
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 4; ++j) QVERIFY(over->plan[i][j] == 0 || (some & Bit(i, j)));
        }
        // Makes sure that the case without a plan did come up among the 300 choices.
        QVERIFY(withoutPlan > 0);
    }
};

QTEST_APPLESS_MAIN(TestOptimum)
#include "tst_optimum.moc"
