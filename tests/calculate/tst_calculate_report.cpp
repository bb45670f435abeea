// What the Calculate command hands over after a successful run: the problem as
// read, the total, the record of the very solve whose plan the boxes show,
// the verdict on that plan and the method of potentials from it; and that a
// refused input hands nothing.
#include "calculate.h"
#include "calculation_report.h"
#include "conversions.h"
#include "known_problems.h"
#include "seed_method.h"
#include "text_boxes.h"

#include <QTest>

#include <array>
#include <memory>
#include <string>

Q_DECLARE_METATYPE(Problem)
Q_DECLARE_METATYPE(SeedRefusal)

namespace {

// Counts the reports handed over.
class ReportingBoxes : public CalculateForm {
public:
    explicit ReportingBoxes(const Numbers& numbers)
    {
        for (int box = 1; box <= InputBoxes; ++box) boxes.Box(box) = std::to_string(numbers[box - 1]);
    }

    std::string BoxText(int number) override { return boxes.BoxText(number); }
    void SetBoxText(int number, const std::string& text) override { boxes.SetBoxText(number, text); }
    void ShowTotal(const std::string& text) override { total = text; }
    void ShowCost(const std::string& text) override { cost = text; }
    void ShowError(const std::string& message, int box) override { boxes.ShowError(message, box); }
    void ShowReport(std::shared_ptr<const CalculationReport> handed) override
    {
        report = std::move(handed);
        ++reports;
    }

    // The amount that plan box (i, j) shows; 0 for an empty box.
    int Shown(int i, int j)
    {
        int32_t amount = 0;
        TryStrToInt(boxes.Box(PlanBox(i, j)), amount);
        return amount;
    }

    TextBoxes boxes;
    std::string total, cost;
    std::shared_ptr<const CalculationReport> report;
    int reports = 0;
};

}  // namespace

class TestCalculateReport : public QObject {
    Q_OBJECT
private slots:
    void handsOverTheSolveAndItsVerdict_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<qint64>("northwest");
        QTest::addColumn<qint64>("passes");
        QTest::addColumn<qint64>("shifts");
        QTest::addColumn<qint64>("optimum");
        QTest::addColumn<QString>("reasons");

        QTest::newRow("default data, optimal")
            << DefaultData << qint64(2420) << qint64(13) << qint64(4) << qint64(1380) << "";
        QTest::newRow("degenerate") << DegenerateData << qint64(1250) << qint64(8) << qint64(0) << qint64(600)
                                    << "degenerate";
        QTest::newRow("13,045 passes") << LongData << qint64(953184) << qint64(13045) << qint64(6544) << qint64(621721)
                                       << "occupied";
        QTest::newRow("dear cells only") << DearData << qint64(67420) << qint64(0) << qint64(0) << qint64(66380)
                                         << "dear";
    }

    // The report matches the boxes: the problem they hold, the total, the cost
    // and the plan they show; and it holds the solve's passes and shifts.
    void handsOverTheSolveAndItsVerdict()
    {
        QFETCH(Numbers, numbers);
        QFETCH(qint64, northwest);
        QFETCH(qint64, passes);
        QFETCH(qint64, shifts);
        QFETCH(qint64, optimum);
        QFETCH(QString, reasons);

        ReportingBoxes form(numbers);
        Calculate(form);
        QCOMPARE(form.reports, 1);
        const CalculationReport& report = *form.report;
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 4; ++j) {
                QCOMPARE(report.problem.Cost[i][j], numbers[CostBox(i, j) - 1]);
                QCOMPARE(report.record.FinalPlan.Amount[i][j], form.Shown(i, j));
            }
            QCOMPARE(report.problem.Supply[i], numbers[StockBox(i) - 1]);
        }
        for (int j = 1; j <= 4; ++j) QCOMPARE(report.problem.Demand[j], numbers[NeedBox(j) - 1]);
        QCOMPARE(IntToStr(report.total), form.total);
        QCOMPARE(IntToStr(report.record.FinalCost), form.cost);
        QCOMPARE(report.record.NorthWestCost, northwest);
        QCOMPARE(report.record.Passes, passes);
        QCOMPARE(qint64(report.record.Shifts.size()), shifts);

        const Verdict& verdict = report.verdict;
        QCOMPARE(verdict.optimalCost, optimum);
        QCOMPARE(verdict.optimal, reasons.isEmpty());
        QCOMPARE(verdict.occupiedCycle, reasons == "occupied");
        QCOMPARE(verdict.degeneratePlan, reasons == "degenerate");
        QCOMPARE(verdict.dearCell, reasons == "dear");

        // The method of potentials starts from the plan that the boxes show
        // and reaches the verdict's optimum.
        QVERIFY(ToSeedPlan(report.potentials.run.start) == report.record.FinalPlan);
        QCOMPARE(report.potentials.run.last.cost.c, optimum);

        // The same solve entered on the numbers, without the boxes.
        const SeedSolve direct = SolveBySeedMethod(FromSeed(ProblemFromNumbers(numbers)));
        QVERIFY(direct.report && !direct.refusal);
        QVERIFY(direct.report->record == report.record);
        QCOMPARE(direct.report->total, report.total);
        QCOMPARE(direct.report->verdict.optimal, verdict.optimal);
        QCOMPARE(direct.report->verdict.optimalCost, optimum);
        QCOMPARE(direct.report->potentials.run.pivots.size(), report.potentials.run.pivots.size());
        QVERIFY(direct.report->potentials.run.last.plan == report.potentials.run.last.plan);
    }

    // What the seed's method cannot take, refused in Calculate's order of the
    // numbers with its message where one applies: every fault that the record
    // cannot hold before a negative amount, and that before unbalanced totals.
    void seedMethodRefuses_data()
    {
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<SeedRefusal>("refusal");
        using About = SeedRefusal::About;
        const Problem problem = FromSeed(ProblemFromNumbers(DefaultData));

        Problem small = Problem::Sized(2, 3);
        small.stocks = {10, 20};
        small.needs = {10, 10, 10};
        QTest::newRow("2 × 3") << small << SeedRefusal{About::Problem, {}, SeedSizeMessage};
        Problem closed = problem;
        closed.costs(2, 3) = Value::BigM();
        closed.costs(3, 1) = 40000;
        QTest::newRow("a closed route") << closed << SeedRefusal{About::Cost, {2, 3}, SeedClosedRouteMessage};
        Problem dear = problem;
        dear.costs(1, 2) = -32769;
        QTest::newRow("a cost beyond 16 bits") << dear << SeedRefusal{About::Cost, {1, 2}, OutOfRangeMessage};
        Problem large = problem;
        large.stocks[1] = -5;
        large.needs[2] = 40000;
        QTest::newRow("a need beyond 16 bits before a negative stock")
            << large << SeedRefusal{About::Need, {0, 3}, OutOfRangeMessage};
        Problem negative = problem;
        negative.needs[1] = -1;
        negative.stocks[2] = 200;
        QTest::newRow("a negative need before unbalanced totals")
            << negative << SeedRefusal{About::Need, {0, 2}, NegativeAmountMessage};
        Problem unbalanced = problem;
        unbalanced.stocks[0] = 32767;
        QTest::newRow("unbalanced") << unbalanced << SeedRefusal{About::Problem, {}, UnbalancedMessage};
    }
    void seedMethodRefuses()
    {
        QFETCH(Problem, problem);
        QFETCH(SeedRefusal, refusal);
        const SeedSolve solve = SolveBySeedMethod(problem);
        QVERIFY(!solve.report);
        QVERIFY(solve.refusal == refusal);
    }

    void eachRunHandsANewReport()
    {
        ReportingBoxes form(DefaultData);
        Calculate(form);
        const auto first = form.report;
        form.boxes.Box(StockBox(1)) = "100";
        form.boxes.Box(NeedBox(4)) = "10";
        Calculate(form);
        QCOMPARE(form.reports, 2);
        QCOMPARE(first->record.FinalCost, 1380);  // the first report is left as it was
        QCOMPARE(form.report->total, 500);
        QCOMPARE(IntToStr(form.report->record.FinalCost), form.cost);
    }

    void refusedInputHandsNone_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << 5 << QByteArray("");
        QTest::newRow("letters") << 2 << QByteArray("abc");
        QTest::newRow("40000") << 13 << QByteArray("40000");
        QTest::newRow("negative need") << 17 << QByteArray("-1");
        QTest::newRow("unbalanced") << 19 << QByteArray("150");
    }

    void refusedInputHandsNone()
    {
        QFETCH(int, box);
        QFETCH(QByteArray, text);
        ReportingBoxes form(DefaultData);
        Calculate(form);
        form.boxes.Box(box) = text.toStdString();
        Calculate(form);
        QVERIFY(form.boxes.Message().has_value());
        QCOMPARE(form.reports, 1);
    }
};

QTEST_APPLESS_MAIN(TestCalculateReport)
#include "tst_calculate_report.moc"
