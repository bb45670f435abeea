// transport-solve on problems of any size (--size, --start): the textbook's
// problem from each start, unbalanced problems with either dummy line, closed
// routes, a problem that cannot avoid them, plans checked, JSON read back
// field by field and every usage error.
#include "json_paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTest>

namespace {

// code starts at -1, which no test expects, so a run that did not finish normally fails the
// comparison of its exit code.
struct Run {
    int code = -1;
    QByteArray out, err;
};

// Runs transport-solve with `input` on its standard input.
Run Solve(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    // The arguments are passed as a list and not through a shell, so spaces, quotes and Cyrillic
    // letters arrive unchanged.
    process.start(TRANSPORT_SOLVE, arguments);
    process.write(input);
    // Closing the channel sends the end of input once the written bytes are through. Without it a
    // run that reads its problem from standard input to the end would wait until the timeout.
    process.closeWriteChannel();
    Run run;
    // waitForFinished is also false when the program could not be started, so that case, a hang of
    // 20 seconds and a crash all take this branch.
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("transport-solve %s did not exit normally", qPrintable(arguments.join(' ')));
        process.kill();
        // Waits for the killed process to end, because a QProcess must not be destroyed while its
        // program is still running.
        process.waitForFinished();
        return run;
    }
    run.code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The textbook's problem: 3 suppliers, 4 consumers, balanced at 34.
const QStringList Textbook = QString("19 30 50 10 70 30 40 60 40 8 70 20 7 9 18 5 8 7 14").split(' ');
// 2 × 3 with stocks 100 over needs 80, and its mirror with needs over stocks.
const QStringList MoreStock = QString("2 4 5 3 1 6 60 40 30 30 20").split(' ');
// The order is six costs row by row, two stocks and three needs. Here 30 + 30 = 60 in stock meet
// needs of 30 + 40 + 20 = 90, which leaves 30 for a dummy supplier.
const QStringList MoreNeed = QString("2 4 5 3 1 6 30 30 30 40 20").split(' ');

// Options go in front and the problem's numbers last, so a test can add a plan simply by appending
// it to numbers.
QStringList Sized(const QString& size, const QStringList& numbers, const QStringList& options = {})
{
    return options + QStringList{"--size", size} + numbers;
}

}  // namespace

class SizedSolveTest : public QObject {
    Q_OBJECT

private slots:
    // The starts that the textbook gives for its problem, and its optimum.
    void textbookStarts_data()
    {
        // The northwest cost can be followed by hand: 5·19 + 2·30 + 6·30 + 3·40 + 4·70 + 14·20 =
        // 1015. The least-cost start takes A3B2, A1B4, A3B4, A2B3, A3B1 and A2B1, which gives 64 +
        // 70 + 140 + 280 + 120 + 140 = 814.
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("startCost");
        QTest::newRow("northwest") << "northwest" << 1015;
        QTest::newRow("least cost") << "least-cost" << 814;
        QTest::newRow("Vogel") << "vogel" << 779;
    }
    void textbookStarts()
    {
        QFETCH(QString, start);
        QFETCH(int, startCost);
        // Without --size the 19 numbers are read as a 3 × 4 problem: 12 costs, 3 stocks and 4
        // needs. The text run below gives the size outright, so both ways of calling are covered.
        const Run json = Solve(QStringList{"--json", "--start", start} + Textbook);
        QCOMPARE(json.code, 0);
        const QJsonObject report = ReadJson(json.out);
        QCOMPARE(At(report, "start.method").toString(), start);
        QCOMPARE(At(report, "start.cost").toInt(), startCost);
        // The three starts differ in cost but have to end at the same 743, and the optimum is
        // reported separately from the plan that the method reached.
        QCOMPARE(At(report, "final.cost").toInt(), 743);
        QCOMPARE(At(report, "optimum.cost").toInt(), 743);
        QCOMPARE(At(report, "balanced").toBool(), true);
        // isNull is true for a JSON null and false for a key that is absent, so this also shows
        // that the field is written for a balanced problem.
        QVERIFY(At(report, "dummy").isNull());

        const Run text = Solve(QStringList{"--start", start, "--size", "3x4"} + Textbook);
        QCOMPARE(text.code, 0);
        const QString lines = QString::fromUtf8(text.out);
        QVERIFY(lines.contains("Общая стоимость доставки = " + QString::number(startCost) + " у.е.\n"));
        // simplified() turns line breaks and runs of spaces into single spaces, so the sentence is
        // found wherever the report wraps it.
        QVERIFY(
            lines.simplified().contains("Наименьшая стоимость по LEMON (сетевой симплекс-метод): 743 у.е. — та же."));
    }

    // Vogel's first round on the textbook's problem, worked by hand: rows
    // 19−10, 40−30, 20−8; columns 40−19, 30−8, 50−40, 20−10; the largest is
    // B2's 22, whose cheapest cell A3B2 takes min(18, 8).
    void vogelRoundAsAStudentWritesIt()
    {
        // The text is not simplified here: the line breaks are part of what is expected.
        const QString text = QString::fromUtf8(Solve(QStringList{"--start", "vogel"} + Textbook).out);
        QVERIFY(text.contains("1. Штрафы строк: A1 9, A2 10, A3 12; столбцов: B1 21, B2 22, B3 10, B4 10.\n"
                              "Наибольший штраф 22 — у столбца B2, в нём самая дешёвая открытая клетка\n"
                              "A3B2: min(18, 8) = 8, закрывается столбец B2.\n"));
    }

    // The dummy line takes the difference, costs 0, and comes last in every
    // table and plan.
    void unbalanced_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("dummy");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("cost");
        // Units sent to the dummy cost nothing: 30·2 + 20·5 + 30·1 = 190, and the last column
        // holds the 10 + 10 that stay in stock. QJsonObject keeps its keys sorted, which is why
        // the expected text has amount, kind and name in that order.
        QTest::newRow("stocks over needs") << MoreStock << R"({"amount":20,"kind":"consumer","name":"B4"})"
                                           << "фиктивный потребитель B4, потребность 20"
                                           << "[[30,0,20,10],[0,30,0,10]]" << 190;
        // Here the dummy is a row: B2 goes short by 10 and B3 by 20, together the missing 30, and
        // the cost is 30·2 + 30·1 = 90.
        QTest::newRow("needs over stocks") << MoreNeed << R"({"amount":30,"kind":"supplier","name":"A3"})"
                                           << "фиктивный поставщик A3, запас 30"
                                           << "[[30,0,0],[0,30,0],[0,10,20]]" << 90;
    }
    void unbalanced()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, dummy);
        QFETCH(QString, named);
        QFETCH(QString, plan);
        QFETCH(int, cost);
        // Starts from Vogel's plan, but the final cost is compared with the optimum, so the row's
        // cost has to hold for both.
        const Run json = Solve(Sized("2x3", numbers, {"--json", "--start", "vogel"}));
        QCOMPARE(json.code, 0);
        const QJsonObject report = ReadJson(json.out);
        QCOMPARE(At(report, "balanced").toBool(), false);
        QCOMPARE(Compact(At(report, "dummy")), dummy);
        QCOMPARE(Compact(At(report, "final.plan")), plan);
        QCOMPARE(At(report, "final.cost").toInt(), cost);
        QCOMPARE(At(report, "optimum.cost").toInt(), cost);
        // The problem as given, without the dummy.
        QCOMPARE(At(report, "problem.costs.0#").toInt(), 3);
        const Run text = Solve(Sized("2x3", numbers, {"--start", "vogel"}));
        QVERIFY(QString::fromUtf8(text.out).simplified().contains(named));
    }

    // The JSON of solves, field by field ("path=value", the value in JSON).
    void json_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("fields");
        // The plan costs 4·1 + 1·2 + 5·4 = 26. With u = 0, 2 and v = 1, 2 the free cell A2B1 has
        // the estimate 3 - (2 + 1) = 0, so the optimum is not unique. Moving min(4, 5) = 4 units
        // round its cycle gives the alternative plan at the same cost.
        QTest::newRow("northwest allocations")
            << Sized("2x2", {"1", "2", "3", "4", "5", "5", "4", "6"})
            << QStringList{R"(start.allocations=[{"amount":4,"cell":"A1B1"},{"amount":1,"cell":"A1B2"},)"
                           R"({"amount":5,"cell":"A2B2"}])",
                           "start.cost=26",
                           R"(potentials_check.potentials.basis=["A1B1","A1B2","A2B2"])",
                           "potentials_check.potentials.u=[0,2]",
                           "potentials_check.potentials.v=[1,2]",
                           "potentials_check.deltas=[[null,null],[0,null]]",
                           "potentials_check.unique=false",
                           "potentials_check.alternative=[[0,5],[4,1]]",
                           "no_plan=false"};
        // A cost with M is kept as two numbers, the multiple of M and the plain part. The start
        // ships 3 units on the closed route and 3 at cost 5, hence 3M + 15. A2B1 has the estimate
        // 1 - (4 + M) = -M - 3, and moving 3 units by it removes both the M and 9 from the rest,
        // leaving 6. A1B1 and A2B2 both drop to 0, and A1B1 is the one that leaves.
        QTest::newRow("a closed route, Cyrillic М")
            << Sized("2x2", {"М", "1", "1", "5", "3", "3", "3", "3"})
            << QStringList{R"(problem.costs=[[{"M":1,"c":0},1],[1,5]])",
                           "start.plan=[[3,0],[0,3]]",
                           R"(start.cost={"M":3,"c":15})",
                           "potentials_check.steps#=1",
                           R"(potentials_check.potentials.zero_cells=["A1B2"])",
                           R"(potentials_check.steps.0.cell="A2B1")",
                           R"(potentials_check.steps.0.delta={"M":-1,"c":-3})",
                           R"(potentials_check.steps.0.path=["+A2B1","-A1B1","+A1B2","-A2B2"])",
                           "potentials_check.steps.0.theta=3",
                           R"(potentials_check.steps.0.leaving="A1B1")",
                           "potentials_check.steps.0.cost=6",
                           "final.plan=[[0,3],[3,0]]",
                           "optimum.cost=6"};
        // Two occupied cells are one short of 2 + 2 - 1 = 3. A1B2 at cost 2 is the cheapest free
        // cell and joins the basis with nothing shipped, so the start plan itself does not show
        // it.
        QTest::newRow("a zero cell completes the basis")
            << Sized("2x2", {"1", "2", "3", "4", "5", "5", "5", "5"})
            << QStringList{R"(potentials_check.potentials.zero_cells=["A1B2"])", "start.plan=[[5,0],[0,5]]"};
        // The smallest size: a basis of 1 + 1 - 1 = 1 cell, and 3 units at 7 make 21.
        QTest::newRow("one cell") << Sized("1x1", {"7", "3", "3"}, {"--start", "least-cost"})
                                  << QStringList{"start.method=\"least-cost\"", "final.cost=21", "dummy=null"};
        // In the first round row A2 has the largest penalty, 8 - 2 = 6, and A2B1 takes min(5, 6) =
        // 5, which closes A2. In the second round each column has one open cell left, and its
        // penalty is that cell's own cost, 1 and 4. The closed row shows null and not 0.
        QTest::newRow("Vogel's penalties, a closed line null")
            << Sized("2x2", {"1", "4", "2", "8", "5", "5", "6", "4"}, {"--start", "vogel"})
            << QStringList{R"(start.allocations.0.penalties={"columns":[1,4],"rows":[3,6]})",
                           R"(start.allocations.0.cell="A2B1")",
                           R"(start.allocations.1.penalties={"columns":[1,4],"rows":[3,null]})"};
    }
    void json()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, fields);
        const Run run = Solve(QStringList{"--json"} + arguments);
        QCOMPARE(run.code, 0);
        const QJsonObject report = ReadJson(run.out);
        for (const QString& field : fields) {
            // Splits at the first equals sign, which ends the path; the rest is the value in JSON.
            const qsizetype equals = field.indexOf('=');
            const QString path = field.left(equals);
            // The path is put in front on both sides, so a failure names the field and does not
            // show two bare values.
            QCOMPARE(path + "=" + Compact(At(report, path)), field);
        }
    }

    // Every plan must ship on a closed route: the report ends with the
    // message and the exit code is 4.
    void noPlanWithoutClosedRoutes()
    {
        // Both of A1's routes are closed while stocks and needs balance at 10, so A1's 5 units
        // have no open way out.
        const QStringList numbers{"M", "M", "1", "2", "5", "5", "5", "5"};
        const Run text = Solve(Sized("2x2", numbers));
        QCOMPARE(text.code, 4);
        QVERIFY(text.out.simplified().contains("Нет допустимого плана без запрещённых перевозок."));
        // Having no plan is an answer and not an error: the message goes to standard output, and
        // the exit code alone sets the run apart.
        QCOMPARE(text.err, QByteArray());
        const Run json = Solve(Sized("2x2", numbers, {"--json"}));
        QCOMPARE(json.code, 4);
        const QJsonObject report = ReadJson(json.out);
        QCOMPARE(At(report, "no_plan").toBool(), true);
        // The fields are present as null, since isNull would be false for an absent key.
        QVERIFY(At(report, "final").isNull());
        QVERIFY(At(report, "optimum").isNull());
    }

    // --check: 0 for an optimal plan, 3 for a feasible one above the optimum,
    // 4 for one that is not feasible; the plan has the dummy column.
    void check_data()
    {
        QTest::addColumn<QStringList>("plan");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("optimal");
        QTest::newRow("optimal") << QString("30 0 20 10 0 30 0 10").split(' ') << 0 << true;
        // Its rows add up to 60 and 40 and its columns to 30, 30, 20 and 20, so it is feasible,
        // but it costs 30·2 + 30·4 + 20·6 = 300 against 190.
        QTest::newRow("not optimal") << QString("30 30 0 0 0 0 20 20").split(' ') << 3 << false;
        QTest::newRow("rows do not add up") << QString("30 0 20 0 0 30 0 10").split(' ') << 4 << false;
        // Its sums are all right, 40 - 10 = 30 for B1 among them, so the sign alone makes this
        // plan fail.
        QTest::newRow("negative amount") << QString("40 0 20 0 -10 30 0 20").split(' ') << 4 << false;
    }
    void check()
    {
        QFETCH(QStringList, plan);
        QFETCH(int, code);
        QFETCH(bool, optimal);
        const Run run = Solve(Sized("2x3", MoreStock + plan, {"--json", "--check"}));
        QCOMPARE(run.code, code);
        const QJsonObject report = ReadJson(run.out);
        QCOMPARE(At(report, "check.optimal").toBool(), optimal);
        // Follows from the exit code: 0 and 3 both mean a feasible plan, and 4 means one that is
        // not.
        QCOMPARE(At(report, "check.feasible").toBool(), code != 4);
        // The optimum belongs to the problem and not to the plan, so it is reported for a plan
        // that is not feasible too.
        QCOMPARE(At(report, "check.optimum.cost").toInt(), 190);
        // The exit code must not depend on whether the report is written as JSON or as text.
        QCOMPARE(Solve(Sized("2x3", MoreStock + plan, {"--check"})).code, code);
    }

    // A plan that is not feasible: the report names the sums that differ.
    void checkNamesTheFaults()
    {
        // Leaving out the 10 units of A1B4 breaks two sums at once, the row of A1 and the dummy
        // column B4.
        const Run run = Solve(Sized("2x3", MoreStock + QString("30 0 20 0 0 30 0 10").split(' '), {"--check"}));
        QCOMPARE(run.code, 4);
        QVERIFY(run.out.simplified().contains("Не сходятся суммы: A1 — 50 вместо 60, B4 — 10 вместо 20."));
    }

    // Numbers out of range or not numbers: exit 1 and the number named.
    void refusals_data()
    {
        // index is a position in MoreStock: 0 to 5 are costs, 6 and 7 stocks, 8 to 10 needs.
        // Position 1 is thus named c12, position 7 s2 and position 10 n3.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cost not a number")
            << 1 << "abc"
            << "c12 = «abc»: стоимость — целое число от -1000000 до 1000000 или M (закрытый маршрут)";
        QTest::newRow("cost too large")
            << 0 << "1000001"
            << "c11 = «1000001»: стоимость — целое число от -1000000 до 1000000 или M (закрытый маршрут)";
        QTest::newRow("negative stock") << 7 << "-1"
                                        << "s2 = «-1»: запас — целое число от 0 до 1000000";
        // M has a meaning for a cost only, so for a need it is refused like other text that is not
        // a number.
        QTest::newRow("need M") << 10 << "M"
                                << "n3 = «M»: потребность — целое число от 0 до 1000000";
    }
    void refusals()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        // A copy, so that the constant stays as it is for the other rows.
        QStringList numbers = MoreStock;
        numbers[index] = text;
        const Run run = Solve(Sized("2x3", numbers));
        // Exit code 1 is for a bad value in a call of the right form; a wrong form ends with 2, as
        // in usageErrors.
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), "transport-solve: " + reason + "\n");
    }

    // One line saying what, exit code 2 and nothing on standard output.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        const QString needSize =
            "после --size нужен размер MxN, например 2x3: поставщиков M и потребителей N от 1 до 100";
        const QString needStart = "после --start нужен начальный план: northwest, least-cost или vogel";
        QTest::newRow("size 0") << Sized("0x3", MoreStock) << needSize + ", а дано «0x3»";
        QTest::newRow("size over 100") << Sized("101x2", MoreStock) << needSize + ", а дано «101x2»";
        QTest::newRow("2by3") << Sized("2by3", MoreStock) << needSize + ", а дано «2by3»";
        // With no argument after the option there is nothing to quote, so the message ends without
        // the "given" part that the rows above have.
        QTest::newRow("no size") << QStringList{"--size"} << needSize;
        // 2·3 costs, 2 stocks and 3 needs make 11 numbers; dropping the first leaves 10.
        QTest::newRow("too few numbers") << Sized("2x3", MoreStock.mid(1))
                                         << "с --size 2x3 нужно 11 чисел (6 стоимостей, 2 запасов, 3 потребностей), "
                                            "а дано 10";
        QTest::newRow("too many numbers")
            << Sized("2x3", MoreStock + QStringList{"1"})
            << "с --size 2x3 нужно 11 чисел (6 стоимостей, 2 запасов, 3 потребностей), а дано 12";
        QTest::newRow("unknown start") << QStringList{"--start", "corner"} + Textbook
                                       << needStart + ", а дано «corner»";
        QTest::newRow("no start") << QStringList{"--start"} << needStart;
        // --start alone does not change the size: without --size the problem is still 3 × 4 and
        // needs 19 numbers.
        QTest::newRow("start without 19 numbers")
            << QStringList{"--start", "vogel"} + MoreStock << "нужно 19 чисел, а дано 11";
        // With --check the numbers of the problem are not enough by themselves, as the plan has to
        // follow them.
        QTest::newRow("check without a plan")
            << Sized("2x3", MoreStock, {"--check"})
            << "с --check и --size 2x3 нужно больше 11 чисел: задача (6 стоимостей, 2 запасов, 3 потребностей) и "
               "план, а дано 11";
        // Stocks of 100 over needs of 80 add a fourth column, so the plan needs 2·4 = 8 amounts.
        // The six given would fit the problem as typed.
        QTest::newRow("plan without the dummy column")
            << Sized("2x3", MoreStock + QString("30 0 20 0 30 0").split(' '), {"--check"})
            << "план задачи с учётом фиктивной строки или столбца — 2x4, нужно 8 поставок, а дано 6";
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const Run run = Solve(arguments);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QByteArray());
        // Compares the first line of standard error and leaves open whether more text follows it.
        QCOMPARE(QString::fromUtf8(run.err.split('\n').first()), "transport-solve: " + reason);
    }

    // A problem file of any shape, on standard input: solved, checked or
    // refused naming its field.
    void problemFiles_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("field");
        // Left without its last brace on purpose: a row closes it at once or adds a plan beside
        // the problem first.
        const QByteArray twoByThree = R"({"problem": {"costs": [[2, 4, 5], [3, 1, 6]], "stocks": [60, 40], )"
                                      R"("needs": [30, 30, 20]})";
        QTest::newRow("2 × 3") << QStringList{"--start", "vogel"} << twoByThree + "}" << 0 << "final.cost=190";
        // null is read as M and comes back as the pair of numbers that a solve writes for it.
        QTest::newRow("a null cost is M")
            << QStringList{}
            << QByteArray(R"({"problem": {"costs": [[null, 1], [1, 5]], "stocks": [3, 3], )"
                          R"("needs": [3, 3]}})")
            << 0 << R"(problem.costs=[[{"M":1,"c":0},1],[1,5]])";
        // The same plan as the "not optimal" one given as arguments, so the exit code is again 3.
        // In a file the plan is a list of rows, with the dummy column included.
        QTest::newRow("its plan checked")
            << QStringList{"--check"} << twoByThree + R"(, "plan": [[30, 30, 0, 0], [0, 0, 20, 20]]})" << 3
            << "check.optimal=false";
        // The shape follows from the lists themselves; no size is given, and the start costs 814
        // as it does for the typed numbers.
        QTest::newRow("the window's 3 × 4 file with a start")
            << QStringList{"--start", "least-cost"}
            << QByteArray(R"({"problem": {"costs": [[19, 30, 50, 10], [70, 30, 40, 60], [40, 8, 70, 20]], )"
                          R"("stocks": [7, 9, 18], "needs": [5, 8, 7, 14]}})")
            << 0 << "start.cost=814";
    }
    void problemFiles()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        QFETCH(QString, field);
        // The dash after --problem stands for standard input, where Solve writes the file.
        const Run run = Solve(QStringList{"--json", "--problem", "-"} + arguments, file);
        QCOMPARE(run.code, code);
        const QString path = field.left(field.indexOf('='));
        QCOMPARE(path + "=" + Compact(At(ReadJson(run.out), path)), field);
    }

    // The JSON of a solve is a problem file of the same problem, M included.
    void jsonIsAProblemFile()
    {
        const QStringList numbers{"M", "1", "1", "5", "3", "3", "3", "3"};
        const Run solve = Solve(Sized("2x2", numbers, {"--json", "--start", "vogel"}));
        // The output is compared byte for byte with what was read, so the problem must survive the
        // round trip. Both runs name the same start, since a different one would change the report
        // for the same problem.
        QCOMPARE(Solve({"--json", "--start", "vogel", "--problem", "-"}, solve.out).out, solve.out);
    }

    void badProblemFiles_data()
    {
        // Rows and columns in the field names count from 1: costs[2] is the second row and
        // costs[1][2] the second cost of the first.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ragged") << QByteArray(R"({"problem": {"costs": [[2, 4, 5], [3, 1]], "stocks": [60, 40], )"
                                              R"("needs": [30, 30, 20]}})")
                                << "В поле «problem.costs[2]» должно быть столько же чисел, сколько в первой строке "
                                   "(3), а их 2.";
        QTest::newRow("a stock short")
            << QByteArray(R"({"problem": {"costs": [[2, 4, 5], [3, 1, 6]], "stocks": [60], "needs": [30, 30, 20]}})")
            << "В поле «problem.stocks» должно быть столько же чисел, сколько строк в «problem.costs» (2), а их 1.";
        QTest::newRow("a cost too large")
            << QByteArray(R"({"problem": {"costs": [[2, 4000000]], "stocks": [60], "needs": [30, 30]}})")
            << "Поле «problem.costs[1][2]» должно быть целым числом от -1000000 до 1000000, а в нём число.";
        // The stock of 60 exceeds the needs of 50, so a dummy consumer joins the three given, one
        // of which needs 0, and a row of the plan has four amounts.
        QTest::newRow("a plan without the dummy column")
            << QByteArray(R"({"problem": {"costs": [[2, 4, 5]], "stocks": [60], "needs": [30, 20, 0]}, )"
                          R"("plan": [[30, 20, 0]]})")
            << "В поле «plan[1]» должно быть столько же чисел, сколько потребителей, с фиктивным, если он есть (4), "
               "а их 3.";
    }
    void badProblemFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const Run run = Solve({"--problem", "-"}, file);
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
        // The message says that the text came from standard input before it names the field, so a
        // reader knows which source to correct.
        QCOMPARE(QString::fromUtf8(run.err), "transport-solve: стандартный ввод: " + reason + "\n");
    }

    // --help names every field of the JSON of a solve of any size and of its check.
    void helpNamesEveryField()
    {
        const QString help = QString::fromUtf8(Solve({"--help"}).out);
        // No single run has all the fields, so keys are gathered from three: an unbalanced problem
        // with Vogel's penalties, one with a closed route and steps of improvement, and a check of
        // a plan.
        QSet<QString> keys;
        CollectKeys(ReadJson(Solve(Sized("2x3", MoreStock, {"--json", "--start", "vogel"})).out), keys);
        CollectKeys(ReadJson(Solve(Sized("2x2", {"M", "1", "1", "5", "3", "3", "3", "3"}, {"--json"})).out), keys);
        CollectKeys(
            ReadJson(
                Solve(Sized("2x3", MoreStock + QString("30 30 0 0 0 0 20 20").split(' '), {"--json", "--check"})).out),
            keys);
        // The key is searched for with its quotation marks, so that a short one such as "u" is not
        // found inside another word.
        for (const QString& key : keys) QVERIFY2(help.contains('"' + key + '"'), qPrintable(key));
        // A line break and two spaces in front mean that the option has its own entry in the list
        // and is not merely mentioned in a sentence.
        for (const char* option : {"--size MxN", "--start МЕТОД"})
            QVERIFY2(help.contains(QString("\n  ") + option), option);
    }
};

// Provides a QCoreApplication for QProcess without needing a display.
QTEST_GUILESS_MAIN(SizedSolveTest)
#include "tst_sized_solve.moc"
