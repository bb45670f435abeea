/*
 * Checks a pseudo-random generator that keeps its 64-bit state in a global, and the example filler
 * that draws from it. The tests seed the generator, step it and compare its state or the numbers
 * drawn. FakeExampleForm takes the window's place and keeps the texts that FillRandomExample hands
 * to it, so that an example can be read back by box number. RandomState and State are shared by
 * all the slots, and Qt Test runs slots in the order of their declaration, so the slot that looks
 * at the start-up state has to stay first.
 */
#include "calculate.h"
#include "conversions.h"
#include "random.h"
#include "random_example.h"
#include "solver.h"

#include <QTest>

#include <cstdint>
#include <map>
#include <string>

namespace {

// Records the example's boxes by number: costs 1..12, stocks 13..15, needs
// 16..19, total 50.
struct FakeExampleForm : RandomExampleForm {
    std::map<int, std::string> boxes;
    // Counts calls, not boxes: 20 writes together with 20 entries in boxes show that no box was
    // written twice.
    int writes = 0;

    void SetBoxText(int number, const std::string& text) override { Write(number, text); }
    void ShowTotal(const std::string& text) override { Write(50, text); }
    void ShowStock(int supplier, const std::string& text) override { Write(StockBox(supplier), text); }
    void ShowNeed(int consumer, const std::string& text) override { Write(NeedBox(consumer), text); }

    void Write(int box, const std::string& text)
    {
        boxes[box] = text;
        ++writes;
    }
    // The box's number; -1 for a box that was never written or is not a number.
    int Value(int box) const
    {
        const auto it = boxes.find(box);
        int32_t value = -1;
        // Set again on failure, so that the result does not depend on what TryStrToInt leaves in
        // value. -1 lies below the ranges tested here, so a missing box fails its check.
        if (it != boxes.end() && !TryStrToInt(it->second, value)) value = -1;
        return value;
    }
    QList<int> Values(int first, int last) const
    {
        QList<int> values;
        for (int box = first; box <= last; ++box) values << Value(box);
        return values;
    }
};

// Equals 22695477 * 1 + 1; the rows of seedResetsUpperHalf_data fit the same formula with their
// own seeds.
constexpr uint64_t StateAfterSeedOne = 22695478;

}  // namespace

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    // Runs first: nothing may touch the generator before it.
    void startsAsIfSeededWithOne() { QCOMPARE(RandomState, StateAfterSeedOne); }

    void checkValues()
    {
        SeedRandom(1);
        QCOMPARE(RandomState, StateAfterSeedOne);
        QCOMPARE(NextRandom(), 1410184549);
        QCOMPARE(NextRandom(), 672584604);
        QCOMPARE(NextRandom(), 1915668986);
    }

    void seedResetsUpperHalf_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<quint64>("expected");

        QTest::newRow("0") << 0u << quint64(1);
        QTest::newRow("1") << 1u << quint64(StateAfterSeedOne);
        // This seed acts as -1 in 32 bits: 4294967296 - 22695477 + 1 = 4272271820, with nothing
        // carried into the upper half.
        QTest::newRow("product wraps at 32 bits") << 0xFFFFFFFFu << quint64(4272271820u);
    }

    void seedResetsUpperHalf()
    {
        QFETCH(uint, seed);
        QFETCH(quint64, expected);
        NextRandom();  // leaves bits in the upper half of the state
        // Guards the premise: if the upper half were already empty, the comparison below would
        // pass even for a SeedRandom that left it alone.
        QVERIFY(RandomState > 0xFFFFFFFFu);
        SeedRandom(seed);
        QCOMPARE(RandomState, expected);
    }

    void randomBelow_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");

        // The first NextRandom after SeedRandom(1) is 1410184549.
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("9") << 9 << 1;
        QTest::newRow("200") << 200 << 149;
        QTest::newRow("above the value") << 2147483647 << 1410184549;
        // In C++ the remainder takes the sign of the dividend, so 1410184549 % -10 is 9 and not
        // -1.
        QTest::newRow("negative: signed remainder") << -10 << 9;
    }

    void randomBelow()
    {
        QFETCH(int, n);
        QFETCH(int, expected);
        SeedRandom(1);
        QCOMPARE(RandomBelow(n), expected);
        QCOMPARE(NextRandom(), 672584604);  // exactly one step was taken
    }

    void randomBelowZeroDoesNotAdvance()
    {
        SeedRandom(1);
        QCOMPARE(RandomBelow(0), 0);
        QCOMPARE(RandomState, StateAfterSeedOne);
        QCOMPARE(NextRandom(), 1410184549);
    }

    void examplesAfterStartUp_data()
    {
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QList<int>>("costs");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("stocks");
        QTest::addColumn<QList<int>>("needs");

        // Stocks and needs both add up to the total: 32 + 7 + 61 = 100 and 29 + 23 + 22 + 26 =
        // 100.
        QTest::newRow("first") << 0 << QList<int>{2, 7, 6, 2, 4, 7, 3, 1, 7, 4, 5, 6} << 100 << QList<int>{32, 7, 61}
                               << QList<int>{29, 23, 22, 26};
        QTest::newRow("second") << 1 << QList<int>{5, 4, 6, 5, 5, 3, 5, 5, 1, 4, 3, 6} << 292 << QList<int>{97, 9, 186}
                                << QList<int>{80, 21, 62, 129};
    }

    // startsAsIfSeededWithOne shows that start-up is SeedRandom(1).
    void examplesAfterStartUp()
    {
        QFETCH(int, skipped);
        QFETCH(QList<int>, costs);
        QFETCH(int, total);
        QFETCH(QList<int>, stocks);
        QFETCH(QList<int>, needs);

        SeedRandom(1);
        // Earlier examples advance the shared generator, so the "second" row starts in the state
        // that the first example left behind.
        for (int i = 0; i < skipped; ++i) {
            FakeExampleForm earlier;
            FillRandomExample(earlier);
        }
        FakeExampleForm form;
        FillRandomExample(form);

        QCOMPARE(form.writes, 20);
        QCOMPARE(form.boxes.size(), size_t(20));
        QCOMPARE(form.Values(1, 12), costs);
        QCOMPARE(form.Value(TotalBox), total);
        QCOMPARE(form.Values(13, 15), stocks);
        QCOMPARE(form.Values(16, 19), needs);
        // The working cells that hold the example's numbers.
        QCOMPARE(State.CurRow, 13);
        QCOMPARE(State.PathSum, total);
        QCOMPARE(State.BestGain, needs[0]);
        QCOMPARE(State.DemandTotal, needs[1]);
        QCOMPARE(State.RandomNeed3, needs[2]);
    }

    void examplesStayInRangeAndBalance()
    {
        SeedRandom(1);
        for (int run = 0; run < 3000; ++run) {
            // Each example takes exactly 18 draws.
            const uint64_t before = RandomState;
            FakeExampleForm form;
            FillRandomExample(form);
            const uint64_t after = RandomState;
            // Rewinds and replays bare draws. The replay has to end in the same state, which also
            // leaves the generator ready for the next run. 18 fits 12 costs, the total, two stocks
            // and three needs, the last stock and the last need being the remainders.
            RandomState = before;
            for (int draw = 0; draw < 18; ++draw) NextRandom();
            QCOMPARE(RandomState, after);

            for (int box = 1; box <= 12; ++box) {
                QVERIFY(form.Value(box) >= 1);
                QVERIFY(form.Value(box) <= 9);
            }
            const int t = form.Value(TotalBox);
            const int s1 = form.Value(13), s2 = form.Value(14), s3 = form.Value(15);
            const int n1 = form.Value(16), n2 = form.Value(17), n3 = form.Value(18), n4 = form.Value(19);
            QVERIFY(t >= 100 && t <= 299);
            QVERIFY(s1 >= 25 && s1 <= t / 4 + 24);
            QVERIFY(s2 >= 0 && s2 <= (t - s1) / 2 - 1);
            // The tightest case is a total of 100 with s1 = 49: 51 are left, s2 is at most 51 / 2
            // - 1 = 24, and so s3 is at least 27.
            QVERIFY(s3 >= 27 && s3 > s2);
            QVERIFY(n1 >= 25 && n1 <= t / 4 + 24);
            QVERIFY(n2 >= 0 && n2 <= (t - n1) / 2 - 1);
            QVERIFY(n3 >= 0 && n3 <= (t - n1 - n2) / 2 - 1);
            // Continues the same case: with n1 = 49 and n2 = 24 there are 27 left, n3 is at most
            // 27 / 2 - 1 = 12, and so n4 is at least 15.
            QVERIFY(n4 >= 15 && n4 > n3);
            QCOMPARE(s1 + s2 + s3, t);
            QCOMPARE(n1 + n2 + n3 + n4, t);
        }
    }
};

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
