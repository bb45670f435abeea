// The check of a student's plan: what it finds on known plans and what its
// report says of them; which of the method's plans a plan is, in solves of
// thousands of shifts; its cost written out; and the command over the form's
// boxes: Calculate's messages for the problem, a shipment box's own message,
// no box written and the solver's State kept.
#include "box_names.h"
#include "calculate.h"
#include "known_problems.h"
#include "optimum.h"
#include "plan_check.h"
#include "report_text.h"
#include "reports.h"
#include "seed_method.h"
#include "solver.h"
#include "text_boxes.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>

namespace {

// The report is split into separate lines so that a test can compare or search it line by line.
// The amounts are not checked for balance here, so infeasible plans go through the same path.
QStringList CheckLines(const Numbers& numbers, const Amounts& amounts)
{
    return Lines(ReportText(CheckPlan(ProblemFromNumbers(numbers), PlanOf(amounts))));
}

// Gives the match as text, so a data row can state the expected kind and shift number in one
// string, for example "shift 2", and a failed comparison shows both readably.
QString MatchText(const PlanCheck& check)
{
    switch (check.match) {
    case PlanCheck::Match::NorthWest:
        return "northwest";
    case PlanCheck::Match::Final:
        return "final";
    case PlanCheck::Match::Shift:
        return QString("shift %1").arg(check.shift);
    case PlanCheck::Match::Optimum:
        return "optimum";
    case PlanCheck::Match::None:
        break;
    }
    // Match::None leaves the switch and ends here: a plan that is neither one of the method's nor
    // an optimum is expected as an empty string in the data rows.
    return "";
}

// Judges a plan from the problem alone, without CheckPlan, so that an alternative optimum offered
// by the check is tested by separate arithmetic. Indices run from 1 in both tables, three
// suppliers by four consumers.
bool Feasible(const SeedProblem& problem, const PlanTable& plan)
{
    for (int i = 1; i <= 3; ++i) {
        int sum = 0;
        for (int j = 1; j <= 4; ++j) {
            // Right sums are not enough: in NegativeAmounts every row and column adds up, and only
            // the sign of two cells makes the plan infeasible.
            if (plan.Amount[i][j] < 0) return false;
            sum += plan.Amount[i][j];
        }
        // A supplier must ship its whole stock, neither more nor less, because the problems are
        // balanced.
        if (sum != problem.Supply[i]) return false;
    }
    // The same equality by columns: what the three suppliers bring to a consumer must be exactly
    // its need.
    for (int j = 1; j <= 4; ++j)
        if (plan.Amount[1][j] + plan.Amount[2][j] + plan.Amount[3][j] != problem.Demand[j]) return false;
    return true;
}

// Amounts are listed row by row, four for A1, then four for A2 and four for A3. Here A1 ships 230
// + 20 = 250, and the whole plan costs 460 + 20 + 40 + 320 + 240 + 300 = 1380.
const Amounts DefaultFinal{230, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0};
// Filled from the top left corner: B1 takes 230 of A1's 250, the remaining 20 go to B2, whose
// other 100 come from A2, and so on down to A3B4. It costs 2420.
const Amounts DefaultNorthWest{230, 20, 0, 0, 0, 100, 80, 0, 0, 0, 60, 160};
const Amounts DefaultAfterShift2{230, 20, 0, 0, 0, 20, 0, 160, 0, 80, 140, 0};
// DefaultFinal with A2B4 lowered from 160 to 150, so one change breaks two sums: row A2 gives 170
// instead of 180 and column B4 gets 150 instead of 160.
const Amounts NeedOff{230, 0, 20, 0, 0, 0, 20, 150, 0, 120, 100, 0};
// DefaultFinal with 10 moved around the cells A1B1, A1B2, A3B2 and A3B1. All seven sums stay right
// while A1B2 and A3B1 become -10. Its cost, 1340, is below the optimum of 1380, which only an
// infeasible plan can reach.
const Amounts NegativeAmounts{240, -10, 20, 0, 0, 0, 20, 160, -10, 130, 100, 0};
// Feasible with every cell occupied, twice the six cells a basic plan may have, so several cycles
// have to be removed one after another.
const Amounts AllTwelve{80, 50, 60, 60, 70, 30, 40, 40, 80, 40, 40, 60};
// DefaultNorthWest with 10 moved around A1B2, A1B3, A2B3 and A2B2. Moving the 10 back costs 2 - 1
// + 3 - 6 = -2 per unit, which turns 2440 into 2420.
const Amounts NorthWestWithCycle{230, 10, 10, 0, 0, 110, 70, 0, 0, 0, 60, 160};
// A1B1 and A2B2 both hold 50 and lie on the decreasing corners of the same cycle, so a shift by 50
// empties the two at once and the occupied cells drop from nine to seven.
const Amounts TwoEmptiedByOneShift{50, 70, 130, 0, 100, 50, 10, 20, 80, 0, 0, 140};
// A1 fills B1 exactly and A2 fills B2 exactly, so a stock and a need run out together twice and
// only four cells are occupied instead of six.
const Amounts DegenerateNorthWest{100, 0, 0, 0, 0, 100, 0, 0, 0, 0, 50, 50};
// Five occupied cells, one less than a full basis, so the check must add a cell with a zero
// shipment before it can find the potentials.
const Amounts DegenerateOptimal{10, 0, 30, 0, 0, 0, 0, 30, 0, 40, 0, 20};
// Two optimal plans of SeveralOptimaData, the method's and another, and the
// plan half-way between them, whose occupied cells close a path.
const Amounts SeveralOptimaFinal{50, 0, 0, 0, 10, 0, 20, 20, 0, 30, 20, 0};
// Reached from SeveralOptimaFinal by moving 10 around A2B1, A2B3, A3B3 and A3B1: A2B1 empties,
// A3B1 becomes 10 and the cost stays 340.
const Amounts SeveralOptimaOther{50, 0, 0, 0, 0, 0, 30, 20, 10, 30, 10, 0};
// The average of the two plans above, cell by cell: A2B1 is (10 + 0) / 2 = 5 and A2B3 is (20 + 30)
// / 2 = 25. Seven cells are occupied, one more than a basic plan allows.
const Amounts SeveralOptimaBetween{50, 0, 0, 0, 5, 0, 25, 20, 5, 30, 15, 0};

// A form whose boxes hold a problem and a plan; it records every write and
// message.
struct CheckForm : CalculateForm {
    TextBoxes boxes;
    // Writes, totals and messages share this one list, so a single comparison with it proves both
    // what was reported and that nothing else was done to the form.
    QStringList log;

    CheckForm(const Numbers& numbers, const Amounts& amounts)
    {
        // Box numbers start at 1 and the array at 0. The order is twelve costs by rows, then three
        // stocks, then four needs.
        for (int box = 1; box <= InputBoxes; ++box) boxes.Box(box) = std::to_string(numbers[box - 1]);
        // The shipment boxes are numbered consecutively by rows from PlanBox(1, 1). A zero amount
        // leaves its box empty, so the tests that use this form also depend on an empty shipment
        // box being read as 0.
        for (int k = 0; k < 12; ++k) boxes.Box(PlanBox(1, 1) + k) = amounts[k] != 0 ? std::to_string(amounts[k]) : "";
    }

    std::string BoxText(int number) override { return boxes.BoxText(number); }
    // A write is only logged and never reaches the boxes, so the check cannot alter its own input
    // and any write shows up in the log.
    void SetBoxText(int number, const std::string& text) override
    {
        log << QString("Edit%1=%2").arg(number).arg(QString::fromStdString(text));
    }
    void ShowTotal(const std::string& text) override { log << "Edit50=" + QString::fromStdString(text); }
    void ShowCost(const std::string& text) override { log << "Label13=" + QString::fromStdString(text); }
    void ShowError(const std::string& message, int box) override
    {
        // The box number is part of the entry, so a test also catches the right text reported
        // against the wrong box. Box 0 is used when no single box is to blame.
        log << QString("message:%1:%2").arg(box).arg(QString::fromStdString(message));
    }
};

// A byte copy of the whole global State. Comparing two copies shows a change in any of its fields
// without naming them, so fields added later are covered too.
QByteArray StateBytes()
{
    return QByteArray(reinterpret_cast<const char*>(&State), sizeof State);
}

using Boxes = std::map<int, QByteArray>;

}  // namespace

// Qt Test runs the private slots as tests, calling a slot once for each row that the slot of the
// same name ending in _data adds. The checks go through CheckPlan directly or through
// CheckPlanInBoxes on a CheckForm, and both are compared with the project's other solvers.
class TestPlanCheck : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so the global State left by one calculation
    // cannot reach the next.
    void init() { State = SolverState{}; }

    // Each finding, and the report's lines on it in their order, the verdict
    // with the first mistake first.
    void checksKnownPlans_data()
    {
        // Each column is read back by QFETCH under the same name and with the same type, so a
        // column renamed or retyped here has to be changed in the test as well.
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<Amounts>("plan");
        QTest::addColumn<bool>("feasible");
        QTest::addColumn<qint64>("cost");
        QTest::addColumn<int>("occupied");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<bool>("degenerate");
        QTest::addColumn<QString>("match");
        QTest::addColumn<bool>("optimal");
        // Counts the pivots of the method of potentials, not the shifts that first break cycles.
        // For an infeasible plan the potentials are not run, so the values of this column and of
        // "unique" are not compared in those rows.
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("unique");
        // Excerpts, not the whole report. Some entries stop in the middle of a sentence because
        // the report wraps its text and each entry is one shown line.
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("the method's final plan, optimal")
            << DefaultData << DefaultFinal << true << qint64(1380) << 6 << true << false << "final" << true << 0 << true
            << QStringList{"План допустимый.",
                           "Стоимость доставки по плану = 1380 у.е.",
                           "План оптимален: дешевле доставить нельзя.",
                           "A2: 180, запас 180 — верно",
                           "Общая стоимость доставки = 2·230 + 1·20 + 2·20 + 2·160 + 2·120 + 3·100",
                           "                           = 1380 у.е.",
                           "Цикла по занятым клеткам нет: план опорный, невырожденный.",
                           "Это итоговый план метода: план после сдвига 4, последнего.",
                           "Проверка методом потенциалов",
                           "Все оценки неотрицательны (Δij ≥ 0) — это доказательство оптимальности: дешевле",
                           "Все оценки свободных клеток положительны: оптимальный план единственный."};
        // The first mistake names A2B1 with -1, the first negative cell in row order, not A3B2
        // with the smallest estimate of -5.
        QTest::newRow("the northwest plan")
            << DefaultData << DefaultNorthWest << true << qint64(2420) << 6 << true << false << "northwest" << false
            << 4 << true
            << QStringList{"План допустимый.",
                           "Стоимость доставки по плану = 2420 у.е.",
                           "План не оптимален: наименьшая стоимость доставки = 1380 у.е.",
                           "Первая ошибка: у свободной клетки A2B1 оценка -1 < 0, план можно удешевить.",
                           "Это план северо-западного угла.",
                           "Отрицательные оценки: A2B1 (-1), A2B4 (-3), A3B1 (-1), A3B2 (-5) — план не",
                           "Общая стоимость доставки = 1680 - 3·100 = 1380 у.е."};
        // Two of the method's four shifts are already done, and the potentials need the remaining
        // two steps to come down from 1540 to 1380.
        QTest::newRow("the plan after shift 2")
            << DefaultData << DefaultAfterShift2 << true << qint64(1540) << 6 << true << false << "shift 2" << false
            << 2 << true
            << QStringList{"План допустимый.", "Стоимость доставки по плану = 1540 у.е.",
                           "План не оптимален: наименьшая стоимость доставки = 1380 у.е.",
                           "Первая ошибка: у свободной клетки A1B3 оценка -3 < 0, план можно удешевить.",
                           "Это план метода после сдвига 2 по циклу пересчёта; всего сдвигов 4."};
        QTest::newRow("a need short by 10")
            << DefaultData << NeedOff << false << qint64(1360) << 6 << true << false << "" << false << 0 << true
            << QStringList{"План недопустимый, поэтому и не оптимален.",
                           "Стоимость доставки по плану = 1360 у.е.",
                           "Наименьшая стоимость доставки допустимым планом = 1380 у.е.",
                           "Первая ошибка: сумма поставок A2 = 170, а запас 180.",
                           "A2: 170, запас 180 — на 10 меньше",
                           "B4: 150, потребность 160 — на 10 меньше",
                           "План недопустимый, и методом потенциалов он не проверяется: сначала исправьте",
                           "суммы поставок.",
                           "Цикла по занятым клеткам нет."};
        // The first mistake is the negative A1B2, since no sum is wrong. Cells with negative
        // amounts count as occupied, which gives eight and closes a cycle.
        QTest::newRow("negative amounts, every sum right")
            << DefaultData << NegativeAmounts << false << qint64(1340) << 8 << false << false << "" << false << 0
            << true
            << QStringList{"План недопустимый, поэтому и не оптимален.",
                           "Стоимость доставки по плану = 1340 у.е.",
                           "Наименьшая стоимость доставки допустимым планом = 1380 у.е.",
                           "Первая ошибка: отрицательная поставка A1B2 (-10).",
                           "A1: 250, запас 250 — верно",
                           "Отрицательные поставки: A1B2 (-10), A3B1 (-10) — поставка не может быть",
                           "Общая стоимость доставки = 2·240 + 3·(-10) + 1·20 + 2·20 + 2·160 + 5·(-10)",
                           "                           + 2·130 + 3·100 = 1340 у.е.",
                           "Занятые клетки образуют цикл +A3B2 -A1B2 +A1B1 -A3B1."};
        // The cycle is reported as the first mistake, ahead of any negative estimate. The first
        // shift saves 1 a unit: -6 + 3 - 2 + 4 = -1, and θ = 30 is the smaller of A2B2's 30 and
        // A1B1's 80. After the shifts a single step reaches the optimum.
        QTest::newRow("all twelve cells, not basic")
            << DefaultData << AllTwelve << true << qint64(2250) << 12 << false << false << "" << false << 1 << true
            << QStringList{"План допустимый.",
                           "Стоимость доставки по плану = 2250 у.е.",
                           "План не оптимален: наименьшая стоимость доставки = 1380 у.е.",
                           "Первая ошибка: занятые клетки образуют цикл -A2B2 +A1B2 -A1B1 +A2B1: план не",
                           "опорный.",
                           "Занятые клетки образуют цикл -A2B2 +A1B2 -A1B1 +A2B1: план не опорный.",
                           "С планами метода (северо-западного угла, после сдвигов по циклам пересчёта,",
                           "итоговым) не совпадает.",
                           "Сдвиг 1: цикл -A2B2 +A1B2 -A1B1 +A2B1, оценка -1, θ = 30; освобождается A2B2.",
                           "Сдвиг 5: цикл -A3B4 +A2B4 -A2B3 +A3B3, оценка -3, θ = 60; освобождается A3B4.",
                           "Шаг 1. В базис входит A1B3 с наименьшей оценкой -4.",
                           "План до сдвигов стоил 2250 у.е., на 870 у.е. больше: он не оптимален."};
        // The shift brings back the northwest plan, which still needs its steps.
        QTest::newRow("a cycle beside the northwest plan, steps after the shift")
            << DefaultData << NorthWestWithCycle << true << qint64(2440) << 7 << false << false << "" << false << 4
            << true
            << QStringList{"Сдвиг 1: цикл +A2B3 -A1B3 +A1B2 -A2B2, оценка -2, θ = 10; освобождается A1B3.",
                           "Шаг 4. В базис входит A3B3 с наименьшей оценкой -3.",
                           "План до сдвигов стоил 2440 у.е., на 1060 у.е. больше: он не оптимален."};
        QTest::newRow("a shift that empties two cells")
            << DefaultData << TwoEmptiedByOneShift << true << qint64(2440) << 9 << false << false << "" << false << 4
            << true
            << QStringList{"Сдвиг 1: цикл -A2B2 +A1B2 -A1B1 +A2B1, оценка -1, θ = 50; освобождаются A2B2 и", "A1B1.",
                           "Сдвиг 2: цикл -A3B4 +A2B4 -A2B1 +A3B1, оценка -3, θ = 140; освобождается A3B4."};
        // The plan is both the method's first and its last, and the northwest match takes
        // precedence. It is still not optimal: the potentials bring the cost from 1250 to 600 in
        // four steps.
        QTest::newRow("degenerate northwest plan, the method's last")
            << DegenerateData << DegenerateNorthWest << true << qint64(1250) << 4 << true << true << "northwest"
            << false << 4 << true
            << QStringList{"План допустимый.",
                           "Стоимость доставки по плану = 1250 у.е.",
                           "План не оптимален: наименьшая стоимость доставки = 600 у.е.",
                           "Первая ошибка: у свободной клетки A1B2 оценка -2 < 0, план можно удешевить.",
                           "Цикла по занятым клеткам нет: план опорный, вырожденный.",
                           "Это план северо-западного угла; метод его не улучшил, так что это и итоговый",
                           "доставки = 600 у.е."};
        // Negative estimates do not disprove optimality in a degenerate plan: both steps have θ =
        // 0, so they change the basis while the amounts and the cost of 310 stay the same.
        QTest::newRow("degenerate and optimal, steps that move nothing")
            << DegenerateOptimalData << DegenerateOptimal << true << qint64(310) << 5 << true << true << "final" << true
            << 2 << true
            << QStringList{"План допустимый.",
                           "Стоимость доставки по плану = 310 у.е.",
                           "План оптимален: дешевле доставить нельзя.",
                           "План вырожденный: занятых клеток 5, меньше 3 + 4 - 1 = 6. Базис дополнен клеткой",
                           "с нулевой поставкой (A2B3): самой дешёвой свободной клеткой, которая соединяет",
                           "Базисные клетки: A1B1, A1B3, A2B3 (0), A2B4, A3B2, A3B4; (0) — нулевая поставка.",
                           "Отрицательные оценки: A3B1 (-2), A3B3 (-3). План вырожденный, и такая таблица",
                           "Шаг 1. По циклу клетки с наименьшей оценкой ничего не сдвинулось бы (θ = 0),",
                           "Бленда: так шаги не зацикливаются): A3B1 с оценкой -2.",
                           "Шаг 2. В базис входит A3B3 с наименьшей оценкой -1; вырожденный шаг, θ = 0.",
                           "Шаги сменили только базис, поставки не менялись: план был оптимален."};
        QTest::newRow("several optima, the method's")
            << SeveralOptimaData << SeveralOptimaFinal << true << qint64(340) << 6 << true << false << "final" << true
            << 0 << false
            << QStringList{"План допустимый.",
                           "Стоимость доставки по плану = 340 у.е.",
                           "План оптимален: дешевле доставить нельзя.",
                           "Оптимальный план не единственный: у свободной клетки A3B1 оценка 0, и те же",
                           "340 у.е. стоит, например, такой план:",
                           "A3           10  30  10   –      50"};
        // The method ends on a different plan of the same cost, so the match is by cost alone and
        // is reported as "optimum", not "final".
        QTest::newRow("several optima, another")
            << SeveralOptimaData << SeveralOptimaOther << true << qint64(340) << 6 << true << false << "optimum" << true
            << 0 << false
            << QStringList{"План допустимый.", "Стоимость доставки по плану = 340 у.е.",
                           "План оптимален: дешевле доставить нельзя.", "итоговым) не совпадает; это оптимальный план.",
                           "Оптимальный план не единственный: у свободной клетки A2B1 оценка 0, и те же"};
        // The cycle's estimate is 0, so shifting θ = 5 keeps the cost at 340. It empties A3B1 and
        // leads to SeveralOptimaFinal, after which no step is needed.
        QTest::newRow("several optima, one between, not basic")
            << SeveralOptimaData << SeveralOptimaBetween << true << qint64(340) << 7 << false << false << "optimum"
            << true << 0 << false
            << QStringList{"План допустимый.",
                           "Стоимость доставки по плану = 340 у.е.",
                           "План оптимален: дешевле доставить нельзя.",
                           "Занятые клетки образуют цикл +A3B3 -A2B3 +A2B1 -A3B1: план не опорный.",
                           "Сдвиг 1: цикл +A3B3 -A2B3 +A2B1 -A3B1, оценка 0, θ = 5; освобождается A3B1.",
                           "Сдвиги не изменили стоимости, поэтому и план до них оптимален."};
    }

    void checksKnownPlans()
    {
        QFETCH(Numbers, numbers);
        QFETCH(Amounts, plan);
        QFETCH(bool, feasible);
        QFETCH(qint64, cost);
        QFETCH(int, occupied);
        QFETCH(bool, basic);
        QFETCH(bool, degenerate);
        QFETCH(QString, match);
        QFETCH(bool, optimal);
        QFETCH(int, steps);
        QFETCH(bool, unique);
        QFETCH(QStringList, lines);

        const SeedProblem problem = ProblemFromNumbers(numbers);
        const PlanCheck check = CheckPlan(problem, PlanOf(plan));
        QCOMPARE(check.feasible, feasible);
        QCOMPARE(check.cost, cost);
        QCOMPARE(check.occupied, occupied);
        QCOMPARE(check.Basic(), basic);
        QCOMPARE(check.Degenerate(), degenerate);
        QCOMPARE(MatchText(check), match);
        QCOMPARE(check.Optimal(), optimal);
        // The optimal cost is compared with FindOptimum's answer for every plan, infeasible ones
        // included, because the report states it for them as well.
        QCOMPARE(check.optimalCost, FindOptimum(problem).cost);
        for (int i = 1; i <= 3; ++i) {
            // The sum is widened to 64 bits before adding, so the expected value cannot overflow
            // the type of the amounts. The flat array starts at 0: row 2 is plan[4] to plan[7].
            QCOMPARE(check.rowSums[i], int64_t(plan[4 * i - 4]) + plan[4 * i - 3] + plan[4 * i - 2] + plan[4 * i - 1]);
            for (int j = 1; j <= 4; ++j) QCOMPARE(check.plan.Amount[i][j], plan[4 * (i - 1) + j - 1]);
        }
        for (int j = 1; j <= 4; ++j) QCOMPARE(check.columnSums[j], int64_t(plan[j - 1]) + plan[j + 3] + plan[j + 7]);

        // The potentials exist for a feasible plan only. An infeasible one is refused with its
        // sums, since its estimates would say nothing about a valid optimum.
        QCOMPARE(check.potentials.has_value(), feasible);
        if (check.potentials) {
            const PotentialsRun& potentials = check.potentials->run;
            // The run starts from the plan as entered, even when it has cycles. The shifts that
            // break them belong to the run and do not replace its start.
            QVERIFY(ToSeedPlan(potentials.start) == check.plan);
            // The run must end at the optimal cost whatever plan it started from, basic or not.
            QCOMPARE(potentials.last.cost.c, check.optimalCost);
            QCOMPARE(int(potentials.pivots.size()), steps);
            QCOMPARE(potentials.unique, unique);
            // Another optimum is another plan than the one checked.
            const std::optional<PlanTable> other =
                check.potentials->other ? std::optional(ToSeedPlan(*check.potentials->other)) : std::nullopt;
            // Another optimum is given exactly when the optimum is not unique, so the report
            // always has an example plan to show for that claim.
            QCOMPARE(other.has_value(), !unique);
            if (other) {
                QVERIFY(!(*other == check.plan));
                QVERIFY(Feasible(problem, *other));
                QCOMPARE(PlanCost(other->Amount, problem.Cost), check.optimalCost);
            }
        }

        const ReportText text(check);
        const QStringList shown = Lines(text);
        // FirstMissing returns an empty string when every expected line is present, and otherwise
        // the line it did not find appears in the failure message.
        QCOMPARE(FirstMissing(shown, lines), QString());
        QStringList headings;
        qsizetype longest = 0;
        for (size_t k = 0; k < text.LineCount(); ++k) {
            // A check has no shifts: a screen reader hears every line as shown.
            QCOMPARE(QString::fromStdString(text.SpokenLine(k)), shown[qsizetype(k)]);
            if (text.IsHeading(k)) headings << shown[qsizetype(k)];
            longest = std::max(longest, shown[qsizetype(k)].size());
        }
        // The second heading appears only with the potentials, so an infeasible plan's report has
        // a single section heading.
        QCOMPARE(headings, feasible ? QStringList({"Проверка плана", "Проверка методом потенциалов"})
                                    : QStringList{"Проверка плана"});
        // The width the report states must be that of its longest line, counted in characters
        // rather than UTF-8 bytes, in which a Cyrillic letter takes two.
        QCOMPARE(qsizetype(text.Width()), longest);
        QVERIFY(longest <= 80);
    }

    // The check of the method's final plan, line by line down to its
    // potentials: the verdict, the problem, the plan, the sums, the cost written out, the
    // cells and which plan of the method it is.
    void reportOfTheFinalPlan()
    {
        const QStringList lines = CheckLines(DefaultData, DefaultFinal);
        // The first 39 lines are compared exactly, blank lines and column padding included, so a
        // change of wording or alignment above the potentials has to be repeated here. The last
        // entries only show that the second section begins.
        QCOMPARE(lines.mid(0, 39), (QStringList{
                                       "Проверка плана",
                                       "План допустимый.",
                                       "Стоимость доставки по плану = 1380 у.е.",
                                       "План оптимален: дешевле доставить нельзя.",
                                       "",
                                       "Условие задачи:",
                                       "              B1   B2   B3   B4  Запасы",
                                       "A1             2    3    1    5     250",
                                       "A2             4    6    2    2     180",
                                       "A3             5    2    3    6     220",
                                       "Потребность  230  120  140  160     650",
                                       "",
                                       "План:",
                                       "              B1   B2   B3   B4  Запасы",
                                       "A1           230    –   20    –     250",
                                       "A2             –    –   20  160     180",
                                       "A3             –  120  100    –     220",
                                       "Потребность  230  120  140  160     650",
                                       "",
                                       "Суммы поставок по строкам и столбцам:",
                                       "A1: 250, запас 250 — верно",
                                       "A2: 180, запас 180 — верно",
                                       "A3: 220, запас 220 — верно",
                                       "B1: 230, потребность 230 — верно",
                                       "B2: 120, потребность 120 — верно",
                                       "B3: 140, потребность 140 — верно",
                                       "B4: 160, потребность 160 — верно",
                                       "План допустимый: каждый поставщик вывозит весь свой запас, каждый потребитель",
                                       "получает всю свою потребность, отрицательных поставок нет.",
                                       "",
                                       "Общая стоимость доставки = 2·230 + 1·20 + 2·20 + 2·160 + 2·120 + 3·100",
                                       "                           = 1380 у.е.",
                                       "Занятых клеток: 6 (у невырожденного опорного плана их 3 + 4 - 1 = 6).",
                                       "Цикла по занятым клеткам нет: план опорный, невырожденный.",
                                       "Это итоговый план метода: план после сдвига 4, последнего.",
                                       "",
                                       "Проверка методом потенциалов",
                                       "Потенциалы поставщиков ui и потребителей vj находятся из условий u1 = 0",
                                       "и ui + vj = cij для каждой базисной клетки. Оценка свободной клетки",
                                   }));
    }

    // Every plan of a long solve is found by its shift: the one after the
    // first, in the middle and before the last, and the final plan.
    void findsTheShiftOfALongSolve_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<qint64>("shift");
        QTest::addColumn<QString>("match");
        QTest::newRow("13,045 passes, shift 1") << LongData << qint64(1) << "shift 1";
        QTest::newRow("13,045 passes, shift 3272") << LongData << qint64(3272) << "shift 3272";
        QTest::newRow("13,045 passes, shift 6543") << LongData << qint64(6543) << "shift 6543";
        // After all 6544 shifts the plan is the final one, and it is reported as such rather than
        // as "shift 6544". The row above it, at 6543, fixes the other side of that border.
        QTest::newRow("13,045 passes, the last") << LongData << qint64(6544) << "final";
        QTest::newRow("worst case, shift 95294") << WorstData << qint64(95294) << "shift 95294";
        QTest::newRow("worst case, shift 190587") << WorstData << qint64(190587) << "shift 190587";
    }
    void findsTheShiftOfALongSolve()
    {
        QFETCH(Numbers, numbers);
        QFETCH(qint64, shift);
        QFETCH(QString, match);
        const SeedProblem problem = ProblemFromNumbers(numbers);
        SolutionRecord record;
        SolveProblem(problem, &record);
        // The plan is rebuilt from the record of a separate solve and handed over as bare amounts,
        // so CheckPlan has to recognise it by its cells, without being told its shift.
        const PlanCheck check = CheckPlan(problem, PlanAfterShifts(record, size_t(shift)));
        QCOMPARE(MatchText(check), match);
        // The total number of shifts is compared as well, because the report states it beside the
        // shift number.
        QCOMPARE(qint64(check.shifts), qint64(record.Shifts.size()));
    }

    // The written-out cost adds up to the cost, whatever the size of the
    // numbers and however many lines it takes, each within 80 characters.
    void costWrittenOutAddsUp_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<Amounts>("plan");
        QTest::newRow("default, all twelve cells") << DefaultData << AllTwelve;
        QTest::newRow("negative amounts") << DefaultData << NegativeAmounts;
        QTest::newRow("the worst case's final plan")
            << WorstData << Amounts{0, 0, 0, 32767, 32765, 0, 0, 0, 1, 32763, 1, 0};
        // The total is -2,447,520,000, below the smallest 32-bit integer, so a sum kept in 32 bits
        // would fail here. Costs and amounts of both signs also test the brackets around negative
        // factors.
        QTest::newRow("large negative costs, every cell")
            << Numbers{-32768, -32767, -30000, -29999, -28888, -27777, -26666, -25555, -24444, -23333,
                       -22222, -21111, 30000,  30000,  30000,  20000,  20000,  20000,  30000}
            << Amounts{-1000, 21000, -2000, 12000, 11000, -3000, 12000, 10000, 10000, 2000, 10000, 8000};
        // With nothing shipped there are no products to list. The number of terms and their total
        // must both be 0, and so must the stated cost.
        QTest::newRow("nothing shipped") << Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0, 0, 0}
                                         << Amounts{};
    }
    void costWrittenOutAddsUp()
    {
        QFETCH(Numbers, numbers);
        QFETCH(Amounts, plan);
        const QStringList lines = CheckLines(numbers, plan);
        // The first such line is the written-out sum. The potentials section may hold a later line
        // with the same beginning, so the search must not take the last one.
        const qsizetype first = lines.indexOf(QRegularExpression("Общая стоимость доставки = .*"));
        QVERIFY(first >= 0);
        QString sum;
        // Joins the wrapped lines until the one that ends with the currency. Continuation lines
        // are indented by 27 characters, the length of "Общая стоимость доставки = ", so their
        // sign stands under the first term.
        for (qsizetype k = first; !sum.endsWith(" у.е."); ++k) {
            QVERIFY(lines[k].size() <= 80);
            QVERIFY(k == first || lines[k].startsWith(QString(27, ' ') + "+ ") ||
                    lines[k].startsWith(QString(27, ' ') + "= "));
            sum += ' ' + lines[k].trimmed();
        }
        // The leading blank comes from the joining above. The first group is lazy so that the last
        // number is captured whole: a greedy one would swallow "138" of 1380 and leave only the 0.
        // The inner " = " is optional for a sum without terms.
        const QRegularExpression parts("^ Общая стоимость доставки = (.*?)(?: = )?(-?\\d+) у\\.е\\.$");
        const QRegularExpressionMatch parsed = parts.match(sum);
        QVERIFY2(parsed.hasMatch(), qPrintable(sum));
        const qint64 stated = parsed.captured(2).toLongLong();
        QCOMPARE(stated, PlanCost(PlanOf(plan).Amount, ProblemFromNumbers(numbers).Cost));
        qint64 total = 0;
        int terms = 0;
        // A factor is either plain digits or a negative number in brackets, as in 3·(-10). Each
        // term must open the sum or follow "+ ", so a sign written any other way leaves a term
        // uncounted.
        const QRegularExpression term("(?:^|\\+ )(\\(-\\d+\\)|\\d+)·(\\(-\\d+\\)|\\d+)");
        for (const QRegularExpressionMatch& found : term.globalMatch(parsed.captured(1))) {
            auto value = [](QString text) { return text.remove('(').remove(')').toLongLong(); };
            total += value(found.captured(1)) * value(found.captured(2));
            ++terms;
        }
        // Each nonzero amount must give one term. Without this count, a lost term with a zero cost
        // would leave the total right and go unnoticed.
        QCOMPARE(terms, int(std::count_if(plan.begin(), plan.end(), [](int16_t x) { return x != 0; })));
        QCOMPARE(total, stated);
    }

    // The problem's boxes get exactly Calculate's message on the same box; a
    // shipment box's message names its cell, an empty shipment box is 0. In
    // the window each message about one box begins with the box's name.
    void refusesAsCalculateDoes_data()
    {
        QTest::addColumn<Boxes>("changes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("named");
        const QString invalid = InvalidCharacterMessage;
        const QString range = OutOfRangeMessage;
        const QString empty = EmptyBoxMessage;
        // Box 7 is the third cost of the second row: 4 + 3 = 7. The message itself does not name
        // the box; the name in the last column is added by NamedBoxMessages.
        QTest::newRow("empty cost box") << Boxes{{7, ""}} << empty << 7 << "Стоимость A2B3: " + empty;
        QTest::newRow("the last cost box") << Boxes{{12, ""}} << empty << 12 << "Стоимость A3B4: " + empty;
        QTest::newRow("letters in a stock") << Boxes{{14, "abc"}} << invalid << 14 << "Запас A2: " + invalid;
        QTest::newRow("the first stock") << Boxes{{13, ""}} << empty << 13 << "Запас A1: " + empty;
        QTest::newRow("the first need") << Boxes{{16, ""}} << empty << 16 << "Потребность B1: " + empty;
        QTest::newRow("need beyond 16 bits") << Boxes{{17, "40000"}} << range << 17 << "Потребность B2: " + range;
        QTest::newRow("negative need") << Boxes{{17, "-1"}} << QString(NegativeAmountMessage) << 17
                                       << "Потребность B2: " + QString(NegativeAmountMessage);
        // Lowering B4 from 160 to 150 leaves needs of 640 against stocks of 650. No single box is
        // at fault, so the box is 0 and the window's message gets no name in front.
        QTest::newRow("unbalanced") << Boxes{{19, "150"}} << QString(UnbalancedMessage) << 0
                                    << QString(UnbalancedMessage);
        // The second character is the letter O, not a zero. The message on a shipment already
        // begins with the cell's name, so the window must not add it a second time.
        QTest::newRow("letters in a shipment") << Boxes{{PlanBox(2, 3), "2O"}} << "Поставка A2B3: " + invalid
                                               << PlanBox(2, 3) << "Поставка A2B3: " + invalid;
        // "$8000" is hexadecimal 32768, one more than the largest signed 16-bit number.
        QTest::newRow("shipment beyond 16 bits") << Boxes{{PlanBox(1, 1), "$8000"}} << "Поставка A1B1: " + range
                                                 << PlanBox(1, 1) << "Поставка A1B1: " + range;
        // Only a truly empty shipment box counts as 0; one holding a blank is refused as an
        // invalid character.
        QTest::newRow("blank shipment") << Boxes{{PlanBox(3, 4), " "}} << "Поставка A3B4: " + invalid << PlanBox(3, 4)
                                        << "Поставка A3B4: " + invalid;
        // Both boxes are wrong, and the one that comes first in box order is reported, just as
        // only one message is expected in the log.
        QTest::newRow("the first bad shipment")
            << Boxes{{PlanBox(1, 2), "1.5"}, {PlanBox(1, 1), "x"}} << "Поставка A1B1: " + invalid << PlanBox(1, 1)
            << "Поставка A1B1: " + invalid;
        // The problem's boxes are read first, so the empty need is reported although the bad
        // shipment belongs to the first cell.
        QTest::newRow("the problem before the shipments")
            << Boxes{{PlanBox(1, 1), "x"}, {19, ""}} << empty << 19 << "Потребность B4: " + empty;
    }
    void refusesAsCalculateDoes()
    {
        QFETCH(Boxes, changes);
        QFETCH(QString, message);
        QFETCH(int, box);
        QFETCH(QString, named);
        CheckForm form(DefaultData, DefaultFinal);
        for (const auto& [number, text] : changes) form.boxes.Box(number) = text.toStdString();
        const QByteArray state = StateBytes();
        QVERIFY(!CheckPlanInBoxes(form));
        // The log must hold this one message and nothing else: a refused check writes no box,
        // total or cost and does not go on to a second mistake.
        QCOMPARE(form.log, QStringList{QString("message:%1:%2").arg(box).arg(message)});
        QCOMPARE(StateBytes(), state);
        form.log.clear();
        // The same form is checked again through the wrapper, which passes its messages on to the
        // form's log with the box's name in front.
        NamedBoxMessages window(form);
        QVERIFY(!CheckPlanInBoxes(window));
        QCOMPARE(form.log, QStringList{QString("message:%1:%2").arg(box).arg(named)});

        // Shipment boxes are not part of Calculate's input, so there is no message of its own to
        // compare with. Box 0, the unbalanced problem, does go on.
        if (box > InputBoxes) return;
        Calculate(form.boxes);
        QCOMPARE(QString::fromStdString(form.boxes.Message().value()), message);
        QCOMPARE(form.boxes.RefusedBox(), box);
    }

    // The plan in the boxes as the form shows it, in any accepted form of
    // number; the check writes no box and leaves the solver's State.
    void checksThePlanInTheBoxes()
    {
        CheckForm form(DefaultData, DefaultFinal);
        Calculate(form.boxes);                  // the last calculation, whose State the check keeps
        form.boxes.Box(PlanBox(1, 1)) = "$E6";  // 230
        form.boxes.Box(PlanBox(3, 2)) = "  +120";
        // Taken after Calculate has filled State, so the comparison below would notice the check
        // resetting it as well as overwriting it.
        const QByteArray state = StateBytes();
        const std::optional<PlanCheck> check = CheckPlanInBoxes(form);
        QVERIFY(check);
        // "$E6" is 14·16 + 6 = 230, and the blanks and plus sign before 120 are accepted, so the
        // plan read must equal the one written in plain decimals.
        QVERIFY(check->plan == PlanOf(DefaultFinal));
        QCOMPARE(MatchText(*check), "final");
        QCOMPARE(form.log, QStringList{});
        QCOMPARE(StateBytes(), state);
    }

    void emptyShipmentBoxesAreZero()
    {
        CheckForm form(DefaultData, Amounts{});
        const std::optional<PlanCheck> check = CheckPlanInBoxes(form);
        // A plan of nothing is still checked rather than refused: the result exists, and the
        // missing amounts show up as an infeasible plan with no occupied cells.
        QVERIFY(check);
        QVERIFY(check->plan == PlanTable{});
        QVERIFY(!check->feasible);
        QCOMPARE(check->occupied, 0);
    }
};

// Supplies a main that creates no application object, which is enough because the forms here are
// plain structures without windows or an event loop.
QTEST_APPLESS_MAIN(TestPlanCheck)
#include "tst_plan_check.moc"
