/*
 * Runs the whole Calculate command against an in-memory form, then compares the boxes, the ordered
 * log of writes and messages, and the solver's global State with fixed expectations. A data
 * function describes each case as a map from box number to text; its paired test lays that map
 * over the default problem and runs the command. State outlives each form, so tests of what a
 * refusal leaves alone first make a successful run, clear the log and only then enter the bad
 * input.
 */
#include "calculate.h"
#include "conversions.h"
#include "known_problems.h"
#include "solver.h"

#include <QTest>

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace {

using Boxes = std::map<int, QByteArray>;

// The main form's boxes as plain strings: inputs 1..19, plan boxes 21..32,
// Edit50 and Label13. Every read, write and message is recorded in order.
struct FakeForm : CalculateForm {
    // Sized so that the index is the box number itself; entry 0 is unused, and at() throws for a
    // number above 32.
    std::array<std::string, 33> boxes;
    // Recognisable leftovers, so a run that fails to write the total or the cost can't pass by
    // accident.
    std::string total = "old total";
    std::string cost = "old cost";
    QList<int> reads;
    QList<QByteArray> log;

    FakeForm()
    {
        // Twelve costs row by row, then three stocks and four needs. The totals must stay equal:
        // 250 + 180 + 220 and 230 + 120 + 140 + 160 are both 650.
        const char* defaults[] = {"2", "3", "1",   "5",   "4",   "6",   "2",   "2",   "5",  "2",
                                  "3", "6", "250", "180", "220", "230", "120", "140", "160"};
        for (int box = 1; box <= InputBoxes; ++box) boxes[box] = defaults[box - 1];
        // Plan boxes start with a text that is no number. A run must overwrite even the cells that
        // ship nothing, or Plan() shows "old" and Number() aborts.
        for (int box = PlanBox(1, 1); box <= PlanBox(3, 4); ++box) boxes[box] = "old";
    }

    std::string BoxText(int number) override
    {
        reads << number;
        return boxes.at(number);
    }
    void SetBoxText(int number, const std::string& text) override
    {
        boxes.at(number) = text;
        log << "Edit" + QByteArray::number(number) + "=" + QByteArray::fromStdString(text);
    }
    void ShowTotal(const std::string& text) override
    {
        total = text;
        log << "Edit50=" + QByteArray::fromStdString(text);
    }
    void ShowCost(const std::string& text) override
    {
        cost = text;
        log << "Label13=" + QByteArray::fromStdString(text);
    }
    // The box number goes into the log too; 0 stands for a message about the whole problem, as
    // with unbalanced totals.
    void ShowError(const std::string& message, int box) override
    {
        log << "message:" + QByteArray::number(box) + ":" + QByteArray::fromStdString(message);
    }

    void Set(const Boxes& changes)
    {
        for (const auto& [box, text] : changes) boxes.at(box) = text.toStdString();
    }
    // A box's number as the command reads it; 0 for an empty box.
    int Number(int box) const
    {
        // Cells that ship nothing are shown empty, so empty counts as 0. Any other unreadable text
        // ends the test program through qFatal, because this helper has no way to report a failed
        // comparison to its caller.
        int32_t value = 0;
        if (!boxes[box].empty() && !TryStrToInt(boxes[box], value)) qFatal("box %d: no number", box);
        return value;
    }
    QList<QByteArray> Plan() const
    {
        QList<QByteArray> plan;
        for (int box = PlanBox(1, 1); box <= PlanBox(3, 4); ++box) plan << QByteArray::fromStdString(boxes[box]);
        return plan;
    }
};

// A copy of one of the solver's tables, to tell whether a run changed it.
template <typename Table>
QByteArray Bytes(const Table& table)
{
    // This constructor copies the bytes, so the snapshot keeps its contents when a later run
    // overwrites the table.
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

// CurRow is left out because a refused run does change it: refusesBadBox expects the bad box's
// number there.
QList<QByteArray> ProblemTables()
{
    return {Bytes(State.Cost), Bytes(State.Supply), Bytes(State.Demand), Bytes(State.Plan)};
}

Boxes ProblemBoxes(const QList<int>& costs, const QList<int>& stocks, const QList<int>& needs)
{
    Boxes boxes;
    int box = 1;
    // The box number runs on across the three lists, so costs land in 1..12, stocks in 13..15 and
    // needs in 16..19. A list of another length would shift everything after it.
    for (const QList<int>& values : {costs, stocks, needs})
        for (int value : values) boxes[box++] = QByteArray::number(value);
    return boxes;
}

Boxes ProblemBoxes(const Numbers& numbers)
{
    Boxes boxes;
    for (int box = 1; box <= InputBoxes; ++box) boxes[box] = QByteArray::number(numbers[box - 1]);
    return boxes;
}

// What every successful run must show, whatever the plan: a plan that ships
// the stocks to the needs, a cost that matches it, and no box holding "0".
void VerifyShownPlan(const FakeForm& form)
{
    // The cost must be the last thing written, after the total and all plan boxes.
    QCOMPARE(form.log.last(), "Label13=" + QByteArray::fromStdString(form.cost));
    for (const QByteArray& entry : form.log) {
        // The total is skipped because it may rightly be "0", as in the row with all stocks and
        // needs 0.
        if (!entry.startsWith("Edit") || entry.startsWith("Edit50=")) continue;
        const QByteArray text = entry.mid(entry.indexOf('=') + 1);
        // A first character from 1 to 9 rules out "0", leading zeros and negative amounts in one
        // test.
        QVERIFY2(text.isEmpty() || (text[0] >= '1' && text[0] <= '9'), entry.constData());
    }
    // Needs 64 bits: one cell can cost 32767 * 32767 = 1073676289, and three such cells already
    // exceed int32.
    int64_t cost = 0;
    int64_t total = 0;
    for (int i = 1; i <= 3; ++i) {
        int64_t shipped = 0;
        for (int j = 1; j <= 4; ++j) {
            const int amount = form.Number(PlanBox(i, j));
            shipped += amount;
            cost += int64_t(amount) * form.Number(CostBox(i, j));
        }
        // A failing QCOMPARE returns from this helper only, not from the test that called it, so
        // the callers make this their last check.
        QCOMPARE(shipped, form.Number(StockBox(i)));
        total += shipped;
    }
    for (int j = 1; j <= 4; ++j) {
        int64_t received = 0;
        for (int i = 1; i <= 3; ++i) received += form.Number(PlanBox(i, j));
        QCOMPARE(received, form.Number(NeedBox(j)));
    }
    QCOMPARE(form.total, std::to_string(total));
    QCOMPARE(form.cost, std::to_string(cost));
}

// Row by row, with empty text where nothing is shipped. Its cost is 230*2 + 20*1 + 20*2 + 160*2 +
// 120*2 + 100*3 = 1380.
const QList<QByteArray> DefaultPlan = {"230", "", "20", "", "", "", "20", "160", "", "120", "100", ""};

}  // namespace

// Qt Test runs the private slots in the order of declaration, and a slot named like another plus
// _data supplies its rows. All of them share State within one process, so no test may count on it
// being fresh.
class TestCalculate : public QObject {
    Q_OBJECT
private slots:
    // The northwest-corner plan goes into the boxes first (shipped cells only),
    // then all twelve boxes get the final plan.
    void defaultDataShowsEveryStep()
    {
        FakeForm form;
        Calculate(form);
        // The first six plan entries follow the northwest corner: stock 250 fills need 230 and
        // leaves 20 for the second, stock 180 adds the missing 100 and leaves 80 for the third,
        // and stock 220 covers the last 60 and 160.
        const QList<QByteArray> expected = {"Edit50=650", "Edit21=230", "Edit22=20",  "Edit26=100", "Edit27=80",
                                            "Edit31=60",  "Edit32=160", "Edit21=230", "Edit22=",    "Edit23=20",
                                            "Edit24=",    "Edit25=",    "Edit26=",    "Edit27=20",  "Edit28=160",
                                            "Edit29=",    "Edit30=120", "Edit31=100", "Edit32=",    "Label13=1380"};
        QCOMPARE(form.log, expected);
        // Validation pass over 1..19, then the reading pass over 1..19.
        QList<int> reads;
        // The exact list also proves that the command never reads the plan boxes back.
        for (int pass = 0; pass < 2; ++pass)
            for (int box = 1; box <= 19; ++box) reads << box;
        QCOMPARE(form.reads, reads);
    }

    void solves_data()
    {
        QTest::addColumn<Boxes>("changes");
        QTest::addColumn<QByteArray>("total");
        QTest::addColumn<QList<QByteArray>>("plan");
        QTest::addColumn<QByteArray>("cost");

        const QList<QByteArray> empty(12);
        QTest::newRow("default data") << Boxes{} << QByteArray("650") << DefaultPlan << QByteArray("1380");
        // Other spellings of the default problem, so plan and cost must not change: $B4 is 11*16 +
        // 4 = 180, and 0250 is decimal 250, not octal.
        QTest::newRow("texts in every accepted form")
            << Boxes{{1, "  2"}, {2, "+3"}, {3, "$1"}, {4, "x5"}, {5, "0x4"}, {6, "0X6"}, {13, "0250"}, {14, "$B4"}}
            << QByteArray("650") << DefaultPlan << QByteArray("1380");
        QTest::newRow("stocks and needs all 0")
            << ProblemBoxes({2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6}, {0, 0, 0}, {0, 0, 0, 0}) << QByteArray("0") << empty
            << QByteArray("0");
        // Pins the method's own result, not the minimum: 622609 is above the optimum 621721 that
        // the report test expects for the same numbers.
        QTest::newRow("13,045 passes") << ProblemBoxes(LongData) << QByteArray("16113")
                                       << QList<QByteArray>{"",     "1386", "",     "1", "74", "4246",
                                                            "1985", "",     "6900", "",  "",   "1521"}
                                       << QByteArray("622609");
        // Each amount fits a 16-bit cell, but the total 40000 and the cost 20000*2 + 20000*6 =
        // 160000 don't.
        QTest::newRow("total beyond 16 bits")
            << ProblemBoxes({2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6}, {20000, 20000, 0}, {20000, 20000, 0, 0})
            << QByteArray("40000") << QList<QByteArray>{"20000", "", "", "", "", "20000", "", "", "", "", "", ""}
            << QByteArray("160000");
    }

    void solves()
    {
        QFETCH(Boxes, changes);
        QFETCH(QByteArray, total);
        QFETCH(QList<QByteArray>, plan);
        QFETCH(QByteArray, cost);

        FakeForm form;
        form.Set(changes);
        Calculate(form);
        QCOMPARE(QByteArray::fromStdString(form.total), total);
        QCOMPARE(form.Plan(), plan);
        QCOMPARE(QByteArray::fromStdString(form.cost), cost);
        VerifyShownPlan(form);
    }

    // Values at the limits of a 16-bit cell, in any form, are stored as they are.
    void acceptsSixteenBitRange_data()
    {
        // Must be a cost box, 1..12, since the test looks the value up in State.Cost.
        QTest::addColumn<int>("box");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("stored");

        QTest::newRow("32767") << 1 << QByteArray("32767") << 32767;
        QTest::newRow("-32768") << 6 << QByteArray("-32768") << -32768;
        // Eight hex digits are read as a 32-bit pattern, which makes this -1 and within range. The
        // shorter $8000 is plain 32768 and is refused in refusesBadBox.
        QTest::newRow("$FFFFFFFF is -1") << 12 << QByteArray("$FFFFFFFF") << -1;
        QTest::newRow("$7FFF") << 7 << QByteArray("$7FFF") << 32767;
        QTest::newRow("0xFFFF8000 is -32768") << 2 << QByteArray("0xFFFF8000") << -32768;
    }

    void acceptsSixteenBitRange()
    {
        QFETCH(int, box);
        QFETCH(QByteArray, text);
        QFETCH(int, stored);

        FakeForm form;
        form.Set({{box, text}});
        Calculate(form);
        // Turns a box number into a row and column counted from 1: box 7 gives 6/4 + 1 = 2 and 6%4
        // + 1 = 3, so Cost[2][3].
        QCOMPARE(State.Cost[(box - 1) / 4 + 1][(box - 1) % 4 + 1], stored);
        VerifyShownPlan(form);
    }

    void refusesBadBox_data()
    {
        QTest::addColumn<Boxes>("changes");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("badBox");

        // Compared byte for byte with the logged message, so the line break and the blank after it
        // count as well.
        const QByteArray empty = "У вас пустое поле!";
        const QByteArray invalid = "Недопустимый символ!\n Необходимо вводить только числа!";
        const QByteArray range = "Число вне допустимого диапазона!\n Допустимы числа от -32768 до 32767.";
        QTest::newRow("Edit1 empty") << Boxes{{1, ""}} << empty << 1;
        QTest::newRow("Edit19 empty") << Boxes{{19, ""}} << empty << 19;
        // Blanks are not an empty box: they get the message about invalid characters.
        QTest::newRow("blanks only") << Boxes{{5, "   "}} << invalid << 5;
        QTest::newRow("trailing blank") << Boxes{{14, "12 "}} << invalid << 14;
        QTest::newRow("decimal point") << Boxes{{16, "1.5"}} << invalid << 16;
        QTest::newRow("beyond int32") << Boxes{{2, "2147483648"}} << range << 2;
        QTest::newRow("nine hex digits") << Boxes{{11, "$123456789"}} << range << 11;
        // The form of the whole text is judged before its size, so the trailing blank decides even
        // though 3000000000 is too large.
        QTest::newRow("beyond int32, then a blank") << Boxes{{2, "3000000000 "}} << invalid << 2;
        // From here on some rows hold two bad boxes. The lower box number decides which message
        // appears, whatever the kind of fault.
        QTest::newRow("letters in Edit3 before empty Edit7") << Boxes{{3, "abc"}, {7, ""}} << invalid << 3;
        QTest::newRow("empty Edit7 before letters in Edit9") << Boxes{{7, ""}, {9, "abc"}} << empty << 7;
        QTest::newRow("40000") << Boxes{{13, "40000"}} << range << 13;
        QTest::newRow("-32769") << Boxes{{1, "-32769"}} << range << 1;
        QTest::newRow("$8000") << Boxes{{19, "$8000"}} << range << 19;
        QTest::newRow("int32 max") << Boxes{{8, "2147483647"}} << range << 8;
        QTest::newRow("out of range before empty") << Boxes{{4, "40000"}, {10, ""}} << range << 4;
        QTest::newRow("letters before out of range") << Boxes{{4, "x"}, {10, "40000"}} << invalid << 4;
    }

    // The lowest-numbered bad box gets its message; nothing is written, no box
    // after it is read, and the problem's tables keep what they held.
    void refusesBadBox()
    {
        QFETCH(Boxes, changes);
        QFETCH(QByteArray, message);
        QFETCH(int, badBox);

        FakeForm form;
        // A good run first, so that the tables, the plan boxes and State hold a known result which
        // the refusal could damage.
        Calculate(form);
        const QList<QByteArray> before = ProblemTables();
        form.log.clear();
        form.reads.clear();
        form.Set(changes);
        Calculate(form);

        QCOMPARE(form.log, QList<QByteArray>{"message:" + QByteArray::number(badBox) + ":" + message});
        QCOMPARE(form.reads.last(), badBox);
        // Together with the last read being badBox, this count means the validation pass stopped
        // at once and the reading pass never began.
        QCOMPARE(form.reads.size(), badBox);
        QCOMPARE(State.CurRow, badBox);
        QCOMPARE(ProblemTables(), before);
        QCOMPARE(form.Plan(), DefaultPlan);
    }

    void refusesProblem_data()
    {
        QTest::addColumn<Boxes>("changes");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("box");  // the first negative amount's, 0 for the totals

        const QByteArray negative = "Запасы и потребности не могут быть отрицательными!";
        const QByteArray unbalanced = "Запасы не соответствуют Потребностям!";
        QTest::newRow("negative stock") << Boxes{{13, "-5"}, {16, "225"}} << negative << 13;
        QTest::newRow("negative need as $FFFFFFFF") << Boxes{{19, "$FFFFFFFF"}} << negative << 19;
        // Both totals are 100 (100 + 0 + 0 and 150 - 50 + 0 + 0), so only the sign can cause this
        // refusal.
        QTest::newRow("negative need, balanced")
            << Boxes{{13, "100"}, {14, "0"}, {15, "0"}, {16, "150"}, {17, "-50"}, {18, "0"}, {19, "0"}} << negative
            << 17;
        // The totals differ here too, which shows that the sign is checked before the balance.
        QTest::newRow("negative and unbalanced") << Boxes{{14, "-180"}} << negative << 14;
        QTest::newRow("negative stock and need") << Boxes{{15, "-1"}, {16, "-1"}} << negative << 15;
        QTest::newRow("need 150 short of 650") << Boxes{{19, "150"}} << unbalanced << 0;
        QTest::newRow("stock 221, one more") << Boxes{{15, "221"}} << unbalanced << 0;
        QTest::newRow("needs 170 over 160") << Boxes{{19, "170"}} << unbalanced << 0;
        QTest::newRow("need 161, one more") << Boxes{{19, "161"}} << unbalanced << 0;
        // Totals are exact on purpose: 65536 against 0 differ, though their low 16 bits agree.
        QTest::newRow("equal only modulo 65536")
            << Boxes{{13, "30000"}, {14, "30000"}, {15, "5536"}, {16, "0"}, {17, "0"}, {18, "0"}, {19, "0"}}
            << unbalanced << 0;
    }

    // After the reading pass a refused problem shows only its message: the form
    // keeps the earlier result and the plan stays as it was.
    void refusesProblem()
    {
        QFETCH(Boxes, changes);
        QFETCH(QByteArray, message);
        QFETCH(int, box);

        FakeForm form;
        Calculate(form);
        // Only the plan is kept for comparison: the new numbers are already in the other tables
        // when the problem is refused.
        const QByteArray plan = Bytes(State.Plan);
        form.log.clear();
        form.Set(changes);
        Calculate(form);

        QCOMPARE(form.log, QList<QByteArray>{"message:" + QByteArray::number(box) + ":" + message});
        QCOMPARE(form.Plan(), DefaultPlan);
        QCOMPARE(form.total, "650");
        QCOMPARE(form.cost, "1380");
        QCOMPARE(Bytes(State.Plan), plan);
        QCOMPARE(State.Supply[1], form.Number(13));  // the new input was read
    }

    // A run after another problem, or after itself, shows exactly what a first
    // run shows.
    void runsAgainFromTheBoxesAlone()
    {
        FakeForm first;
        Calculate(first);

        FakeForm other;
        other.Set(ProblemBoxes(LongData));
        Calculate(other);
        FakeForm afterOther;
        // Takes over the other problem's plan boxes as well; the next line replaces only the
        // inputs 1..19, so old results remain both on the form and in State.
        afterOther.boxes = other.boxes;
        afterOther.Set(ProblemBoxes(DefaultData));
        Calculate(afterOther);
        QCOMPARE(afterOther.log, first.log);

        // The second repeat changes no box, so it starts from the command's own output.
        afterOther.log.clear();
        Calculate(afterOther);
        QCOMPARE(afterOther.log, first.log);
    }
};

QTEST_APPLESS_MAIN(TestCalculate)
#include "tst_calculate.moc"
