// transport-solve as a user or a script runs it: its JSON read back and
// compared field by field on known solves, its text against the report's,
// every number's name in its refusals, every usage error, --help, --version
// and an output that cannot be written.
#include "calculate.h"
#include "known_problems.h"
#include "report_text.h"
#include "reports.h"
#include "text_boxes.h"

#include "json_paths.h"
#include <QFile>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

// What one run of the program left behind. The default -1 lies outside the codes 0 to 5 that the
// checks expect, so a run that crashed, hung or never started fails its first comparison of the
// code.
struct Run {
    int code = -1;  // -1 when it did not end by itself
    QByteArray out, err;
};

// Runs transport-solve; with `output` its standard output goes to that file,
// with `input` its standard input comes from that one.
Run Solve(const QStringList& arguments, const QString& output = {}, const QString& input = {})
{
    // An empty name means no redirection. With `output` set the bytes go to that file and not
    // through the pipe, so `out` stays empty and only `code` and `err` tell anything.
    QProcess process;
    if (!output.isEmpty()) process.setStandardOutputFile(output);
    if (!input.isEmpty()) process.setStandardInputFile(input);
    process.start(TRANSPORT_SOLVE, arguments);
    Run run;
    // waitForFinished() is false both for a program that could not start and for one still running
    // after 20,000 ms; a crash does finish, and only exitStatus() tells it from a normal end.
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("transport-solve %s did not exit normally within 20 s: %s", qPrintable(arguments.join(' ')),
                 qPrintable(process.errorString()));
        // A hung child is killed and then waited for, so it is gone before `process` is destroyed.
        // The returned Run still has its code of -1 and empty output.
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Writes the numbers in plain decimal in the order of the boxes: twelve costs row by row, three
// stocks, four needs. The other helpers count positions in this list, so its order must stay that
// of the program's arguments.
QStringList Arguments(const Numbers& numbers)
{
    QStringList arguments;
    for (int16_t number : numbers) arguments << QString::number(number);
    return arguments;
}

// The arguments of the form's default data with `text` as number `box` (1..19).
QStringList WithNumber(int box, const QString& text)
{
    // Boxes count from 1 and the list from 0, so box 13, the first stock, is arguments[12]. The
    // text goes in as it is, which lets a test pass what is no number at all.
    QStringList arguments = Arguments(DefaultData);
    arguments[box - 1] = text;
    return arguments;
}

// Every field of `expected` is in `actual` with the same value.
bool SameFields(const QJsonObject& actual, const QJsonObject& expected)
{
    // The loop goes on after a difference, so that one failing run names every field that is wrong
    // and not just the first.
    bool same = true;
    for (auto field = expected.begin(); field != expected.end(); ++field) {
        // Only the fields of `expected` are looked up, so further top-level fields in `actual`
        // pass unnoticed; json() compares the keys for that. A missing field reads as undefined
        // and differs from any expected value. Nested objects and arrays are compared whole, so
        // there an extra field or another order of elements does count.
        if (actual[field.key()] == field.value()) continue;
        qWarning("\"%s\": %s, expected %s", qPrintable(field.key()), qPrintable(Compact(actual[field.key()])),
                 qPrintable(Compact(field.value())));
        same = false;
    }
    return same;
}

// The arguments of --check: the problem's numbers, then the plan's amounts.
QStringList CheckArguments(const Numbers& numbers, const QStringList& plan)
{
    // The option takes index 0, so the problem's numbers stand at 1 to 19 and the plan's amounts
    // at 20 to 31. Whoever changes an element of this list by its box number must not subtract 1.
    return QStringList{"--check"} + Arguments(numbers) + plan;
}

// Twelve amounts row by row, the optimum of the default data. The rows add up to 250, 180 and 220,
// and the cost is 230·2 + 20·1 + 20·2 + 160·2 + 120·2 + 100·3 = 1380.
const QStringList DefaultFinal{"230", "0", "20", "0", "0", "0", "20", "160", "0", "120", "100", "0"};
// The plan the method starts from on the same data: feasible, with six occupied cells, but costing
// 2420 instead of 1380.
const QStringList DefaultNorthWest{"230", "20", "0", "0", "0", "100", "80", "0", "0", "0", "60", "160"};
// The optimum with 10 units less in A2B4: row A2 gives 170 of its 180 and column B4 gets 150 of
// its 160. It costs 20 less than the optimum, so a check that looked at cost before feasibility
// would take it for a better plan.
const QStringList DefaultNeedShort{"230", "0", "20", "0", "0", "0", "20", "150", "0", "120", "100", "0"};
// All the row and column sums are right here, for example 240 - 10 + 20 = 250 and 240 + 0 - 10 =
// 230. Only the signs of A1B2 and A3B1 make the plan infeasible, so a check of the sums alone
// would accept it.
const QStringList DefaultNegative{"240", "-10", "20", "0", "0", "0", "20", "160", "-10", "130", "100", "0"};

// Counts code points, not bytes: a Cyrillic letter takes two bytes in UTF-8, so the size of the
// byte array would make Russian lines look almost twice as long against the limit of 80.
qsizetype Characters(const QByteArray& line)
{
    return QString::fromUtf8(line).toUcs4().size();
}

// The second line of a usage error, exit code 2. Refused numbers and files, exit code 1, are
// compared without it.
const char HelpPointer[] = "Подробнее: transport-solve --help\n";

// Each shift changes the cost by gain · theta: 2420 - 3·80 = 2180, then 2180 - 8·80 = 1540, 1540 -
// 3·20 = 1480 and 1480 - 5·20 = 1380. Four shifts and 9 passes without one make 13. The last six
// passes find nothing, one for each of the six free cells of the final plan. The field
// "potentials_check" is left out because json() takes it away before comparing.
const char DefaultJson[] = R"({
  "problem": {"costs": [[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 6]], "stocks": [250, 180, 220],
              "needs": [230, 120, 140, 160]},
  "total": 650,
  "northwest": {"plan": [[230, 20, 0, 0], [0, 100, 80, 0], [0, 0, 60, 160]], "cost": 2420},
  "shifts": [
    {"pass": 2, "cell": "A2B4", "path": ["+A2B4", "-A3B4", "+A3B3", "-A2B3"], "gain": -3, "theta": 80, "cost": 2180},
    {"pass": 5, "cell": "A3B2", "path": ["+A3B2", "-A2B2", "+A2B4", "-A3B4"], "gain": -8, "theta": 80, "cost": 1540},
    {"pass": 6, "cell": "A1B3", "path": ["+A1B3", "-A3B3", "+A3B2", "-A1B2"], "gain": -3, "theta": 20, "cost": 1480},
    {"pass": 7, "cell": "A2B3", "path": ["+A2B3", "-A3B3", "+A3B2", "-A2B2"], "gain": -5, "theta": 20, "cost": 1380}
  ],
  "passes": 13,
  "passes_without_shift": 9,
  "final": {"plan": [[230, 0, 20, 0], [0, 0, 20, 160], [0, 120, 100, 0]], "cost": 1380},
  "optimal": true,
  "optimum": {"plan": [[230, 0, 20, 0], [0, 0, 20, 160], [0, 120, 100, 0]], "cost": 1380},
  "reasons": []
})";

// No shift; the optimum's plan is another than the method's.
const char DegenerateJson[] = R"({
  "problem": {"costs": [[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 6]], "stocks": [100, 100, 100],
              "needs": [100, 100, 50, 50]},
  "total": 300,
  "northwest": {"plan": [[100, 0, 0, 0], [0, 100, 0, 0], [0, 0, 50, 50]], "cost": 1250},
  "shifts": [],
  "passes": 8,
  "passes_without_shift": 8,
  "final": {"plan": [[100, 0, 0, 0], [0, 100, 0, 0], [0, 0, 50, 50]], "cost": 1250},
  "optimal": false,
  "optimum": {"plan": [[100, 0, 0, 0], [0, 0, 50, 50], [0, 100, 0, 0]], "cost": 600},
  "reasons": ["degenerate_plan"]
})";

// A cycle with more than four corners. Its gain is 3 - 8 + 6 - 4 + 1 - 3 = -5, and theta is the
// least amount on the minus cells, min(10, 30, 10) = 10, so the cost falls from 330 to 280. A1B1
// and A3B4 are emptied together, which leaves five occupied cells where there were six.
const char SixCellCycleJson[] = R"({
  "problem": {"costs": [[8, 1, 6, 7], [8, 6, 4, 1], [3, 8, 3, 3]], "stocks": [40, 50, 10],
              "needs": [10, 20, 40, 30]},
  "total": 100,
  "northwest": {"plan": [[10, 20, 10, 0], [0, 0, 30, 20], [0, 0, 0, 10]], "cost": 330},
  "shifts": [
    {"pass": 1, "cell": "A3B1", "path": ["+A3B1", "-A1B1", "+A1B3", "-A2B3", "+A2B4", "-A3B4"], "gain": -5,
     "theta": 10, "cost": 280}
  ],
  "passes": 8,
  "passes_without_shift": 7,
  "final": {"plan": [[0, 20, 20, 0], [0, 0, 20, 30], [10, 0, 0, 0]], "cost": 280},
  "optimal": true,
  "optimum": {"plan": [[0, 20, 20, 0], [0, 0, 20, 30], [10, 0, 0, 0]], "cost": 280},
  "reasons": []
})";

// No cell can enter, so there is no pass at all.
const char DearJson[] = R"({
  "problem": {"costs": [[102, 103, 101, 105], [104, 106, 102, 102], [105, 102, 103, 106]],
              "stocks": [250, 180, 220], "needs": [230, 120, 140, 160]},
  "total": 650,
  "northwest": {"plan": [[230, 20, 0, 0], [0, 100, 80, 0], [0, 0, 60, 160]], "cost": 67420},
  "shifts": [],
  "passes": 0,
  "passes_without_shift": 0,
  "final": {"plan": [[230, 20, 0, 0], [0, 100, 80, 0], [0, 0, 60, 160]], "cost": 67420},
  "optimal": false,
  "optimum": {"plan": [[230, 0, 20, 0], [0, 0, 20, 160], [0, 120, 100, 0]], "cost": 66380},
  "reasons": ["dear_cell"]
})";

// Two reasons at once, and their order in the array matters to the comparison. Only three cells
// are occupied, and the optimum needs A3B3, whose cost of 100 keeps it from entering, as only free
// cells cheaper than 100 are tried. That is why there are 8 passes for 9 free cells. One need is
// 0, so column B2 is empty in every plan.
const char DearDegenerateJson[] = R"({
  "problem": {"costs": [[4, 3, 1, 9], [8, 7, 100, 3], [2, 4, 100, 8]], "stocks": [10, 50, 30],
              "needs": [10, 0, 50, 30]},
  "total": 90,
  "northwest": {"plan": [[10, 0, 0, 0], [0, 0, 50, 0], [0, 0, 0, 30]], "cost": 5280},
  "shifts": [],
  "passes": 8,
  "passes_without_shift": 8,
  "final": {"plan": [[10, 0, 0, 0], [0, 0, 50, 0], [0, 0, 0, 30]], "cost": 5280},
  "optimal": false,
  "optimum": {"plan": [[0, 0, 10, 0], [0, 0, 20, 30], [10, 0, 20, 0]], "cost": 4120},
  "reasons": ["degenerate_plan", "dear_cell"]
})";

// The 13,045-pass solve but for its shifts between the first and the last.
const char LongJson[] = R"({
  "problem": {"costs": [[91, 30, 48, 10], [90, 58, 22, 65], [41, 39, 45, 1]], "stocks": [1387, 6305, 8421],
              "needs": [6974, 5632, 1985, 1522]},
  "total": 16113,
  "northwest": {"plan": [[1387, 0, 0, 0], [5587, 718, 0, 0], [0, 4914, 1985, 1522]], "cost": 953184},
  "passes": 13045,
  "passes_without_shift": 6501,
  "final": {"plan": [[0, 1386, 0, 1], [74, 4246, 1985, 0], [6900, 0, 0, 1521]], "cost": 622609},
  "optimal": false,
  "optimum": {"plan": [[0, 1312, 0, 75], [0, 4320, 1985, 0], [6974, 0, 0, 1447]], "cost": 621721},
  "reasons": ["occupied_cycle"]
})";
// The first of the long solve's shifts, checked apart because LongJson holds none of them. The
// gain is 10 - 1 + 39 - 58 + 90 - 91 = -11 and theta is min(1522, 718, 1387) = 718, so the cost is
// 953184 - 11·718 = 945286.
const char LongFirstShift[] = R"({"pass": 1, "cell": "A1B4", "path": ["+A1B4", "-A3B4", "+A3B2", "-A2B2", "+A2B1",
    "-A1B1"], "gain": -11, "theta": 718, "cost": 945286})";
// The last shift moves a single unit, and its cost is that of the final plan. The five passes
// after it, 13041 to 13045, match the five free cells of that plan.
const char LongLastShift[] = R"({"pass": 13040, "cell": "A1B4", "path": ["+A1B4", "-A2B4", "+A2B2", "-A1B2"],
    "gain": -27, "theta": 1, "cost": 622609})";

}  // namespace

// Qt Test runs the private slots one after another, and a slot with a partner named _data once for
// each row which that partner adds. The tests share only the constants above: each starts the
// program anew and judges it by its exit code and its two output streams, so they can be run
// singly and in any order.
class TestTransportSolve : public QObject {
    Q_OBJECT
private slots:
    // Every field, nothing more, wherever the numbers stand among the options.
    void json_data()
    {
        // QFETCH finds a column by its name and type, so the names and types given here and in the
        // other _data functions must agree with those in the test function.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("default data") << QStringList{"--json"} + Arguments(DefaultData) << QByteArray(DefaultJson);
        // The option comes after the numbers in this row, so a program that looked for options
        // only before the first number would fail here.
        QTest::newRow("degenerate") << Arguments(DegenerateData) + QStringList{"--json"} << QByteArray(DegenerateJson);
        QTest::newRow("six-cell cycle") << QStringList{"--json"} + Arguments(SixCellCycleData)
                                        << QByteArray(SixCellCycleJson);
        QTest::newRow("dear cells only") << QStringList{"--json"} + Arguments(DearData) << QByteArray(DearJson);
        QTest::newRow("degenerate, needing a dear cell")
            << QStringList{"--json"} + Arguments(DearDegenerateData) << QByteArray(DearDegenerateJson);
    }
    void json()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
        const Run run = Solve(arguments);
        QCOMPARE(run.code, 0);
        // A successful solve must leave standard error empty, or a script that reads both streams
        // would take a stray warning for trouble.
        QCOMPARE(run.err, QByteArray());
        QJsonObject actual = ReadJson(run.out);
        const QJsonObject wanted = ReadJson(expected);
        // The potentials' part has its own checks, in potentialsJson.
        QVERIFY(actual.contains("potentials_check"));
        // Without this the key lists would differ in every row, since none of the expected texts
        // holds this field.
        actual.remove("potentials_check");
        // This closes the gap that SameFields leaves: a new top-level field fails here until the
        // expected texts have it too. keys() is sorted, so the order in which the program writes
        // its fields plays no part.
        QCOMPARE(actual.keys(), wanted.keys());
        QVERIFY(SameFields(actual, wanted));
    }

    void jsonOfALongSolve()
    {
        const Run run = Solve(QStringList{"--json"} + Arguments(LongData));
        QCOMPARE(run.code, 0);
        const QJsonObject actual = ReadJson(run.out);
        // The expected text has neither "shifts" nor "potentials_check", so the keys are not
        // compared here; only the fields it does hold are.
        QVERIFY(SameFields(actual, ReadJson(LongJson)));
        const QJsonArray shifts = actual["shifts"].toArray();
        // 13,045 passes less the 6,501 without a shift. A wrong count also ends the test at this
        // point, so first() and last() below are never called on an empty array.
        QCOMPARE(shifts.size(), 6544);
        QVERIFY(SameFields(shifts.first().toObject(), ReadJson(LongFirstShift)));
        QVERIFY(SameFields(shifts.last().toObject(), ReadJson(LongLastShift)));
    }

    // --example K solves what K presses of the random button after start-up fill in.
    void examples_data()
    {
        // The rows fix the numbers that belong to a given K, so a change to the generator or to
        // the order in which it is drawn from shows up here. Each problem is balanced; for K = 1
        // the stocks 32 + 7 + 61 and the needs 29 + 23 + 22 + 26 both make 100.
        QTest::addColumn<QString>("k");
        QTest::addColumn<QByteArray>("problem");
        QTest::newRow("1") << "1" << QByteArray(R"({"problem": {"costs": [[2, 7, 6, 2], [4, 7, 3, 1], [7, 4, 5, 6]],
                                             "stocks": [32, 7, 61], "needs": [29, 23, 22, 26]}})");
        QTest::newRow("2") << "2" << QByteArray(R"({"problem": {"costs": [[5, 4, 6, 5], [5, 3, 5, 5], [1, 4, 3, 6]],
                                             "stocks": [97, 9, 186], "needs": [80, 21, 62, 129]}})");
        // The greatest K that is accepted; usageErrors has 1000001 refused. It also has to finish
        // within the 20 seconds that Solve allows.
        QTest::newRow("the last one") << "1000000" << QByteArray(R"({"problem": {"costs": [[6, 6, 6, 5], [8, 6, 8, 9],
                                                        [5, 4, 4, 2]], "stocks": [39, 41, 43],
                                                        "needs": [36, 21, 5, 61]}})");
    }
    void examples()
    {
        QFETCH(QString, k);
        QFETCH(QByteArray, problem);
        const Run run = Solve({"--example", k, "--json"});
        QCOMPARE(run.code, 0);
        // Only "problem" is compared, since the expected object holds nothing else. The solve's
        // result is left to the other tests.
        QVERIFY(SameFields(ReadJson(run.out), ReadJson(problem)));
    }

    // Without --json: the report's lines, as the window shows them.
    void text_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::newRow("default data") << DefaultData;
        QTest::newRow("degenerate") << DegenerateData;
    }
    void text()
    {
        QFETCH(Numbers, numbers);
        const Run run = Solve(Arguments(numbers));
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        // The expected text is made by the report's own functions at run time, so a new wording
        // there needs no change here. What is checked is that the program prints just those lines,
        // joined by single line feeds and with one more after the last.
        QCOMPARE(QString::fromUtf8(run.out), Lines(ReportText(Report(numbers))).join(QChar(0x0A)) + QChar(0x0A));
    }

    // --problem: the solve of the numbers that the file holds, from a file or
    // standard input, whatever else the file holds beside "problem".
    void problemFiles_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        // Comparing two runs of the program keeps this test free of expected texts: whatever the
        // solve prints, it must be the same to the byte for the file and for the typed numbers.
        QTest::addColumn<QStringList>("same");  // the arguments of the same solve without a file
        QTest::newRow("a file") << QStringList{"--problem", PROBLEMS "/default.json"} << QString()
                                << Arguments(DefaultData);
        // "-" names standard input, and the `input` column is the file that Solve connects to it.
        // An empty `input` leaves standard input unconnected to any file.
        QTest::newRow("standard input, with a plan")
            << QStringList{"--json", "--problem", "-"} << PROBLEMS "/long-with-plan.json"
            << QStringList{"--json"} + Arguments(LongData);
        // The output of one solve can serve as the problem file of the next, since the fields
        // beside "problem" are passed over.
        QTest::newRow("a solve's own JSON")
            << QStringList{"--problem", PROBLEMS "/degenerate-solve.json"} << QString() << Arguments(DegenerateData);
    }
    void problemFiles()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(QStringList, same);
        const Run run = Solve(arguments, {}, input);
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, Solve(same).out);
    }

    // A bad file: the loader's message after the file's name, exit code 1; the
    // numbers it holds get Calculate's messages.
    void badProblemFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("error");
        // The message counts rows and columns from 1, so costs[2][3] is A2B3. The paths in
        // potentialsJson count from 0, where the same cell would be 1.2.
        QTest::newRow("a fraction") << PROBLEMS "/half-a-unit.json" << QString()
                                    << PROBLEMS "/half-a-unit.json: Поле «problem.costs[2][3]» (стоимость A2B3) "
                                                "должно быть целым числом, а в нём 1.5.";
        // For "-" the message says "стандартный ввод" where a file's name would stand.
        QTest::newRow("no JSON on standard input")
            << "-" << PROBLEMS "/missing-comma.json"
            << "стандартный ввод: Файл не в формате JSON в кодировке UTF-8: строка 3, столбец 4 — нет запятой "
               "или скобки «}», закрывающей объект.";
        QTest::newRow("no such file") << PROBLEMS "/none.json" << QString() << PROBLEMS "/none.json: Такого файла нет.";
        // Once the file has been read, its numbers are refused in the same words as typed ones,
        // without the file's name in front. The last row follows the same rule.
        QTest::newRow("unbalanced") << PROBLEMS "/unbalanced.json" << QString()
                                    << QString("запасы 650, потребности 640: ") + UnbalancedMessage;
        QTest::newRow("a negative need") << PROBLEMS "/negative-need.json" << QString()
                                         << QString("n2 «-1»: ") + NegativeAmountMessage;
    }
    void badProblemFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, input);
        QFETCH(QString, error);
        const Run run = Solve({"--problem", file}, {}, input);
        QCOMPARE(run.code, 1);
        // A refusal leaves standard output empty, so a script that stores the output does not keep
        // half a result.
        QCOMPARE(run.out, QByteArray());
        // The whole of standard error is compared, so a pointer to --help or any second line after
        // the message would fail the test.
        QCOMPARE(QString::fromUtf8(run.err), "transport-solve: " + error + "\n");
    }

    // What is not a regular file is refused at once, not waited on; a name is
    // the system's bytes, read as they are and echoed escaped.
    void namesAndKindsOfFiles_data()
    {
        // In these scripts $0 is the program and $1 the default problem file, as `sh -c` hands
        // them over.
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        // Opening a FIFO for reading normally blocks until somebody opens it for writing. Nobody
        // does here, so a program that simply opened the file would hang until the test's limit of
        // 10 seconds.
        QTest::newRow("a FIFO with no writer")
            << "mkfifo fifo && \"$0\" --problem fifo" << 1
            << "transport-solve: fifo: Это именованный канал (FIFO), а не обычный файл.\n";
        // The C++ literal doubles each backslash, so it is printf that turns \347 into the byte
        // 0xE7. In UTF-8 that byte only begins a longer sequence, so on its own it is not valid
        // and would be lost if the name were converted to text and back.
        QTest::newRow("a name that is not UTF-8")
            << "cp \"$1\" \"$(printf '\\347')\" && \"$0\" --problem \"$(printf '\\347')\"" << 0 << "";
        // ESC [2J would clear a terminal if it were printed as it is. The expected message holds a
        // backslash and the letters x1b instead, and the stray byte becomes \xe7 in the same way.
        QTest::newRow("control characters echoed escaped") << "\"$0\" --problem \"$(printf 'a\\033[2J\\347')\"" << 1
                                                           << "transport-solve: a\\x1b[2J\\xe7: Такого файла нет.\n";
    }
    void namesAndKindsOfFiles()
    {
        QFETCH(QString, script);
        QFETCH(int, code);
        QFETCH(QString, error);
        QTemporaryDir folder;
        // A shell is needed because QProcess takes its arguments as QString, which cannot be
        // relied on to carry a byte that is no UTF-8.
        QProcess shell;
        // The scripts use bare names such as fifo, so everything they make lands in the temporary
        // folder.
        shell.setWorkingDirectory(folder.path());
        shell.start("sh", {"-c", script, TRANSPORT_SOLVE, PROBLEMS "/default.json"});
        QVERIFY(shell.waitForFinished(10000));
        // The commands are joined by &&, so this is the program's own code only if mkfifo or cp
        // worked; otherwise it is theirs.
        QCOMPARE(shell.exitCode(), code);
        QCOMPARE(QString::fromUtf8(shell.readAllStandardError()), error);
        // The copy under the odd name must give the same output as the default numbers typed in,
        // which shows that its contents were read and not merely that the file was found.
        if (code == 0) QCOMPARE(shell.readAllStandardOutput(), Solve(Arguments(DefaultData)).out);
        // The shell expands the * itself and hands rm the raw bytes of the names. It has to run
        // before `folder` goes out of scope and tries to remove itself.
        QProcess::execute("sh", {"-c", "rm -f \"$0\"/*", folder.path()});  // names QTemporaryDir cannot remove
    }

    // An argument echoed in a message has its control characters and its
    // bytes that are no UTF-8 escaped: an option, a number, a plan's amount.
    void argumentsEchoedEscaped_data()
    {
        // Unlike in the other tests this is one piece of shell script, with quotes and command
        // substitutions, and not a list of arguments.
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        const QString problem = Arguments(DefaultData).join(' ');
        // The amounts need not add up: x11 is replaced and refused before any sum matters.
        const QString plan = "230 0 20 0 0 0 0 160 0 120 100 0";
        // printf gets -- first, because its format begins with dashes and could be read as an
        // option.
        QTest::newRow("unknown option") << "\"$(printf -- '--a\\033[2J\\347')\" " + problem << 2
                                        << QString("transport-solve: неизвестный ключ --a\\x1b[2J\\xe7\n") +
                                               HelpPointer;
        // section(' ', 1) drops the first of the 19 numbers, and the damaged one takes its place,
        // so the count stays right and the refusal is about c11. The carriage return comes out as
        // \x0d and the byte 0xFF as \xff.
        QTest::newRow("a number") << "\"$(printf '2\\r\\377')\" " + problem.section(' ', 1) << 1
                                  << QString("transport-solve: c11 «2\\x0d\\xff»: ") + InvalidCharacterMessage + "\n";
        QTest::newRow("a plan's amount") << "--check " + problem + " \"$(printf '\\033\\347')\" " + plan.section(' ', 1)
                                         << 1
                                         << QString("transport-solve: x11 «\\x1b\\xe7»: Поставка A1B1: ") +
                                                InvalidCharacterMessage + "\n";
        // The numbers of a 2x3 problem: six costs, the stocks 10 and 20, the needs 5, 10 and 15.
        // Both sides make 30, so only the damaged argument can be at fault.
        const QString sized = "1 2 3 4 5 6 10 20 5 10 15";
        QTest::newRow("a size") << "--size \"$(printf '2\\033x3')\" " + sized << 2
                                << QString("transport-solve: после --size нужен размер MxN, например 2x3: "
                                           "поставщиков M и потребителей N от 1 до 100, а дано «2\\x1bx3»\n") +
                                       HelpPointer;
        QTest::newRow("a start") << "--start \"$(printf 'v\\033')\" --size 2x3 " + sized << 2
                                 << QString("transport-solve: после --start нужен начальный план: northwest, "
                                            "least-cost или vogel, а дано «v\\x1b»\n") +
                                        HelpPointer;
        // Only the beginning of the message is given, up to the echoed number; this is why the
        // test below uses startsWith.
        QTest::newRow("a cost of any size") << "--size 2x3 1 2 \"$(printf '3\\033')\" 4 5 6 10 20 5 10 15" << 1
                                            << QString("transport-solve: c13 = «3\\x1b»: ");
    }
    void argumentsEchoedEscaped()
    {
        QFETCH(QString, arguments);
        QFETCH(int, code);
        QFETCH(QString, error);
        QProcess shell;
        // The arguments are pasted into the script's text so that the shell evaluates their
        // substitutions. Passed as separate arguments they would reach the program unexpanded.
        shell.start("sh", {"-c", "\"$0\" " + arguments, TRANSPORT_SOLVE});
        QVERIFY(shell.waitForFinished(10000));
        QCOMPARE(shell.exitCode(), code);
        const QString shown = QString::fromUtf8(shell.readAllStandardError());
        // The second condition covers what startsWith does not: no raw ESC may appear anywhere,
        // not even in the rest of the message.
        QVERIFY2(shown.startsWith(error) && !shown.contains(QChar(0x1b)), qPrintable(shown));
    }

    // The window's message after the number's name and text, or after the
    // totals; each of the 19 names once.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        // In the order of the boxes, so names[box - 1] belongs to box `box`: twelve costs, then
        // the stocks at 13 to 15 and the needs at 16 to 19.
        const char* names[InputBoxes] = {"c11", "c12", "c13", "c14", "c21", "c22", "c23", "c24", "c31", "c32",
                                         "c33", "c34", "s1",  "s2",  "s3",  "n1",  "n2",  "n3",  "n4"};
        for (int box = 1; box <= InputBoxes; ++box)
            QTest::addRow("%s", names[box - 1])
                << WithNumber(box, "x") << QString(names[box - 1]) + " «x»: " + InvalidCharacterMessage;
        // An empty argument is refused among the problem's numbers, whereas in a plan given to
        // --check it counts as 0; potentialsText has a row for that.
        QTest::newRow("empty") << WithNumber(2, "") << QString("c12 «»: ") + EmptyBoxMessage;
        // 40000 is above 32767, the greatest value of an int16_t, so it must be refused rather
        // than wrap round to a negative stock.
        QTest::newRow("out of range") << WithNumber(StockBox(1), "40000")
                                      << QString("s1 «40000»: ") + OutOfRangeMessage;
        QTest::newRow("negative stock") << WithNumber(StockBox(2), "-5")
                                        << QString("s2 «-5»: ") + NegativeAmountMessage;
        QTest::newRow("negative need") << WithNumber(NeedBox(2), "-1") << QString("n2 «-1»: ") + NegativeAmountMessage;
        QStringList unbalanced = WithNumber(StockBox(1), "$FA");  // 250
        // The sign and the hexadecimal form must both be understood for the message to come out
        // right: 250 + 180 + 220 = 650 and 230 + 120 + 140 + 150 = 640.
        unbalanced[NeedBox(4) - 1] = "+150";
        QTest::newRow("unbalanced") << unbalanced << QString("запасы 650, потребности 640: ") + UnbalancedMessage;
        // The seventh amount is the letter O after a 2, not a zero. Amounts are numbered by row
        // and column, so the seventh is x23, cell A2B3.
        QTest::newRow("--check: a plan's amount")
            << CheckArguments(DefaultData, {"230", "0", "20", "0", "0", "0", "2O", "160", "0", "120", "100", "0"})
            << QString("x23 «2O»: Поставка A2B3: ") + InvalidCharacterMessage;
        // All twelve amounts are invalid as well, so the expected message shows which comes first:
        // the problem is judged before the plan is looked at.
        QStringList unbalancedCheck = CheckArguments(DefaultData, QStringList(12, "x"));
        // There is no "- 1" here, unlike in the row above: --check stands at index 0 and moves
        // every number one place on, so the last need is at 19.
        unbalancedCheck[NeedBox(4)] = "150";
        QTest::newRow("--check: the problem before the plan")
            << unbalancedCheck << QString("запасы 650, потребности 640: ") + UnbalancedMessage;
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Run run = Solve(arguments);
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), "transport-solve: " + error + "\n");
    }

    // One line with the reason, and one that points to --help, each within 80 columns.
    void usageErrors_data()
    {
        // These rows are about how the program is called, exit code 2. What is wrong with a
        // number's value belongs to refusals, exit code 1.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        const QString needK = "после --example нужен номер примера K от 1 до 1000000";
        const QStringList numbers = Arguments(DefaultData);
        QTest::newRow("nothing") << QStringList{} << "нужно 19 чисел, а дано 0";
        QTest::newRow("18 numbers") << numbers.mid(1) << "нужно 19 чисел, а дано 18";
        QTest::newRow("20 numbers") << numbers + QStringList{"1"} << "нужно 19 чисел, а дано 20";
        QTest::newRow("only --json") << QStringList{"--json"} << "нужно 19 чисел, а дано 0";
        QTest::newRow("unknown option") << QStringList{"--verbose"} + numbers << "неизвестный ключ --verbose";
        QTest::newRow("--json twice") << QStringList{"--json", "--json"} + numbers << "ключ --json указан дважды";
        QTest::newRow("--example twice") << QStringList{"--example", "1", "--example", "2"}
                                         << "ключ --example указан дважды";
        // Both names are one option, so together they count as given twice, and the message quotes
        // the second as it was typed. Asking for help does not excuse the repetition.
        QTest::newRow("--help and -h") << QStringList{"--help", "-h"} << "ключ -h указан дважды";
        QTest::newRow("--version twice") << QStringList{"--version", "--version"} << "ключ --version указан дважды";
        QTest::newRow("--example and a number")
            << QStringList{"--example", "1", "5"} << "с --example K числа задачи не нужны";
        QTest::newRow("--example and the numbers")
            << QStringList{"--example", "1"} + numbers << "с --example K числа задачи не нужны";
        QTest::newRow("--example without K") << QStringList{"--example"} << needK;
        // An option that follows --example is not taken for its value, so the message is about the
        // missing K and not about a bad number "--json".
        QTest::newRow("--example before an option") << QStringList{"--example", "--json"} << needK;
        QTest::newRow("--example 0") << QStringList{"--example", "0"} << needK;
        QTest::newRow("--example -1") << QStringList{"--example", "-1"} << needK;
        QTest::newRow("--example beyond the last") << QStringList{"--example", "1000001"} << needK;
        QTest::newRow("--example two") << QStringList{"--example", "two"} << needK;
        const QString file = PROBLEMS "/default.json";
        QTest::newRow("--problem without a file")
            << QStringList{"--problem"} << "после --problem нужен файл задачи или - (стандартный ввод)";
        QTest::newRow("--problem and numbers")
            << QStringList{"--problem", file, "1", "2"} << "с --problem числа задачи не нужны: они в файле";
        QTest::newRow("--problem and --example")
            << QStringList{"--example", "1", "--problem", file} << "--example и --problem не даются вместе";
        QTest::newRow("--problem twice") << QStringList{"--problem", file, "--problem", file}
                                         << "ключ --problem указан дважды";
        QTest::newRow("--check without the plan")
            << QStringList{"--check"} + numbers << "с --check нужно 31 число (19 задачи, 12 плана), а дано 19";
        // The first twelve costs stand in for a plan. Only the count matters here: 19 + 12 + 1 =
        // 32 in the next row and 19 + 12 + 12 = 43 in the one after.
        const QStringList plan = numbers.mid(0, 12);
        QTest::newRow("--check with a number too many") << QStringList{"--check"} + numbers + plan + QStringList{"5"}
                                                        << "с --check нужно 31 число (19 задачи, 12 плана), а дано 32";
        QTest::newRow("--check with a plan too many") << QStringList{"--check"} + numbers + plan + plan
                                                      << "с --check нужно 31 число (19 задачи, 12 плана), а дано 43";
        // With a file the count of 31 no longer applies: even a single number beside it is too
        // many.
        QTest::newRow("--check --problem and numbers")
            << QStringList{"--check", "--problem", file, "1"} << "с --problem числа задачи не нужны: они в файле";
        QTest::newRow("--check of an example")
            << QStringList{"--check", "--example", "1"} << "--check проверяет план задачи, а не примера --example";
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const Run run = Solve(arguments);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), "transport-solve: " + reason + "\n" + HelpPointer);
        // split() also yields an empty piece after the last line feed, which passes with a length
        // of 0. The text is measured in characters, since its Russian letters take two bytes each.
        for (const QByteArray& line : run.err.split('\n')) QVERIFY2(Characters(line) <= 80, line.constData());
    }

    // The method of potentials after every solve, and --check, read back field
    // by field ("path=value", the value in JSON); the exit code tells an
    // optimal plan (0), a feasible one that is not optimal (3) and one that is
    // not feasible (4).
    void potentialsJson_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        // Each path goes through keys and indexes from 0, joined by dots, and a # at the end asks
        // for the number of elements. So deltas.2.3 is cell A3B4, and a string is expected with
        // its quotes, as JSON writes it.
        QTest::addColumn<QStringList>("fields");
        const QStringList json{"--json"};
        // A delta is the cell's cost less the potentials of its row and column. For A3B4 it is 6 -
        // 2 - 1 = 3; a cell of the basis, such as A1B1, has null. No delta is 0 or less, so the
        // plan is the only optimum.
        QTest::newRow("proof of the default plan")
            << json + Arguments(DefaultData) << 0
            << QStringList{"potentials_check.potentials.u.2=2",    "potentials_check.potentials.v.1=0",
                           "potentials_check.potentials.basis#=6", "potentials_check.potentials.zero_cells#=0",
                           "potentials_check.deltas.0.0=null",     "potentials_check.deltas.2.3=3",
                           "potentials_check.cycle_shifts#=0",     "potentials_check.steps#=0",
                           "potentials_check.unique=true",         "potentials_check.alternative=null"};
        // The plan has four occupied cells where a basis needs 3 + 4 - 1 = 6, so two zero cells
        // join it. The first step takes the cost from 1250 to 1250 - 5·50 = 1000 and the second to
        // 600, the optimum. The two steps after them have theta 0 or only change the basis, until
        // the deltas prove the plan.
        QTest::newRow("steps from the degenerate plan")
            << json + Arguments(DegenerateData) << 0
            << QStringList{"potentials_check.potentials.zero_cells.1=\"A2B3\"",
                           "potentials_check.deltas.2.1=-5",
                           "potentials_check.steps#=4",
                           "potentials_check.steps.0.cell=\"A3B2\"",
                           "potentials_check.steps.0.theta=50",
                           "potentials_check.steps.1.cost=600",
                           "potentials_check.steps.2.bland=true",
                           "potentials_check.steps.2.theta=0",
                           "potentials_check.steps.3.leaving=\"A2B2\"",
                           "potentials_check.steps.3.deltas.2.3=7"};
        // The method ends with seven occupied cells, one more than a basis can have, so six of
        // them form a cycle. Shifting 74 round it empties A2B1 and gives 622609 - 12·74 = 621721,
        // which needs no further step.
        QTest::newRow("the 13,045-pass plan made basic")
            << json + Arguments(LongData) << 0
            << QStringList{"potentials_check.cycle_shifts#=1",
                           "potentials_check.cycle_shifts.0.gain=-12",
                           "potentials_check.cycle_shifts.0.theta=74",
                           "potentials_check.cycle_shifts.0.emptied=\"A2B1\"",
                           "potentials_check.cycle_shifts.0.cost=621721",
                           "potentials_check.steps#=0",
                           "potentials_check.unique=true"};
        // All that a check reports for a plan with nothing wrong. The sums are indexed from 0, so
        // row_sums.1 is A2 with its 180, and the last of the six basis cells in row order is A3B3.
        QTest::newRow("check: the final plan")
            << json + CheckArguments(DefaultData, DefaultFinal) << 0
            << QStringList{"problem.stocks.0=250",    "total=650",
                           "check.plan.0.2=20",       "check.row_sums.1=180",
                           "check.column_sums.3=160", "check.negative_cells#=0",
                           "check.feasible=true",     "check.cost=1380",
                           "check.occupied=6",        "check.basic=true",
                           "check.cycle=null",        "check.degenerate=false",
                           "check.matches=\"final\"", "check.optimal=true",
                           "check.optimum=1380",      "check.potentials.u.1=1",
                           "check.potentials.v.3=1",  "check.potentials.basis.5=\"A3B3\"",
                           "check.deltas.1.0=1",      "check.deltas.1.2=null",
                           "check.steps#=0",          "check.unique=true",
                           "check.alternative=null"};
        // The potentials choose another way than the method does: they start with the least delta,
        // A3B2 with -5, while the method's first shift enters A2B4. Theta is min(100, 60) = 60 and
        // the cost 2420 - 5·60 = 2120. The potentials and deltas inside a step belong to the plan
        // after it: u of A3 is then 2 - 3 = -1.
        QTest::newRow("check: the northwest plan") << json + CheckArguments(DefaultData, DefaultNorthWest) << 3
                                                   << QStringList{"check.matches=\"northwest\"",
                                                                  "check.optimal=false",
                                                                  "check.optimum=1380",
                                                                  "check.steps#=4",
                                                                  "check.steps.0.cell=\"A3B2\"",
                                                                  "check.steps.0.delta=-5",
                                                                  "check.steps.0.bland=false",
                                                                  "check.steps.0.path.1=\"-A2B2\"",
                                                                  "check.steps.0.theta=60",
                                                                  "check.steps.0.leaving=\"A3B3\"",
                                                                  "check.steps.0.plan.2.1=60",
                                                                  "check.steps.0.cost=2120",
                                                                  "check.steps.0.potentials.u.2=-1",
                                                                  "check.steps.0.deltas.1.3=-8",
                                                                  "check.steps.3.cost=1380"};
        // The default plan after its second shift, costing 1540. "method_shifts" still says 4, as
        // it counts the shifts of the whole solve and not those up to this plan.
        QTest::newRow("check: the plan after shift 2")
            << json + CheckArguments(DefaultData, {"230", "20", "0", "0", "0", "20", "0", "160", "0", "80", "140", "0"})
            << 3 << QStringList{"check.matches=\"shift 2\"", "check.method_shifts=4", "check.cost=1540"};
        // The sums hold, but twelve cells are occupied where at most six can be without a cycle.
        // Six have to be emptied and five shifts do it, so at least one shift empties more than
        // one cell. Only then can potentials be found, and one step takes 1460 to 1380.
        QTest::newRow("check: a plan on all twelve cells")
            << json +
                   CheckArguments(DefaultData, {"80", "50", "60", "60", "70", "30", "40", "40", "80", "40", "40", "60"})
            << 3
            << QStringList{"check.occupied=12",
                           "check.basic=false",
                           "check.cycle#=4",
                           "check.cycle.0=\"-A2B2\"",
                           "check.matches=null",
                           "check.cycle_shifts#=5",
                           "check.cycle_shifts.0.path.0=\"-A2B2\"",
                           "check.cycle_shifts.0.gain=-1",
                           "check.cycle_shifts.0.theta=30",
                           "check.cycle_shifts.4.emptied=\"A3B4\"",
                           "check.cycle_shifts.4.cost=1460",
                           "check.steps#=1",
                           "check.steps.0.cost=1380"};
        // An infeasible plan still gets its sums and its cost, 1380 - 2·10 = 1360, but no
        // potentials, deltas or steps. "unique" is then null and not false, since the question was
        // not put.
        QTest::newRow("check: a need short")
            << json + CheckArguments(DefaultData, DefaultNeedShort) << 4
            << QStringList{"check.feasible=false", "check.row_sums.1=170",  "check.column_sums.3=150",
                           "check.cost=1360",      "check.matches=null",    "check.optimal=false",
                           "check.optimum=1380",   "check.potentials=null", "check.deltas=null",
                           "check.steps#=0",       "check.unique=null",     "check.method_shifts=4"};
        // Four occupied cells and no cycle, but a stock exceeded: neither degenerate nor not.
        QTest::newRow("check: a basic-looking plan off its sums")
            << json + CheckArguments(DegenerateData, {"101", "0", "0", "0", "0", "100", "0", "0", "0", "0", "50", "50"})
            << 4 << QStringList{"check.feasible=false", "check.basic=true", "check.degenerate=null"};
        // Cells are listed row by row, so A1B2 comes at 0 and A3B1 at 1. The sums of this plan are
        // right, so infeasibility can come only from the signs.
        QTest::newRow("check: negative amounts") << json + CheckArguments(DefaultData, DefaultNegative) << 4
                                                 << QStringList{"check.feasible=false", "check.negative_cells#=2",
                                                                "check.negative_cells.1=\"A3B1\"", "check.basic=false"};
        // Negative deltas do not disprove optimality when the basis holds a zero cell: both steps
        // have theta 0, so the cost stays 310 and the exit code is 0. With bland true the entering
        // cell is A3B1 at -2, although A3B3 has the lower -3; Bland's rule is there to keep such
        // empty steps from repeating for ever.
        QTest::newRow("check: a degenerate optimal plan")
            << json + CheckArguments(DegenerateOptimalData,
                                     {"10", "0", "30", "0", "0", "0", "0", "30", "0", "40", "0", "20"})
            << 0 << QStringList{"check.occupied=5",         "check.basic=true",
                                "check.degenerate=true",    "check.matches=\"final\"",
                                "check.optimal=true",       "check.potentials.zero_cells.0=\"A2B3\"",
                                "check.deltas.2.0=-2",      "check.deltas.2.2=-3",
                                "check.steps#=2",           "check.steps.0.cell=\"A3B1\"",
                                "check.steps.0.bland=true", "check.steps.0.theta=0",
                                "check.steps.1.theta=0",    "check.steps.1.cost=310",
                                "check.unique=true"};
        // Without a shift the starting plan is also the final one, and "matches" then says
        // northwest. The method being done does not make the plan optimal: it costs 1250 against
        // 600, so the code is 3.
        QTest::newRow("check: the degenerate northwest plan")
            << json + CheckArguments(DegenerateData, {"100", "0", "0", "0", "0", "100", "0", "0", "0", "0", "50", "50"})
            << 3
            << QStringList{"check.matches=\"northwest\"", "check.method_shifts=0", "check.degenerate=true",
                           "check.optimum=600"};
        // A delta of 0 outside the basis means that the cell can enter at no cost. Moving 10 units
        // from A2B1 to A3B1 gives the other optimum, so "unique" is false while the plan remains
        // optimal.
        QTest::newRow("check: one of several optima")
            << json +
                   CheckArguments(SeveralOptimaData, {"50", "0", "0", "0", "10", "0", "20", "20", "0", "30", "20", "0"})
            << 0
            << QStringList{"check.optimal=true", "check.deltas.2.0=0", "check.unique=false", "check.alternative.1.0=0",
                           "check.alternative.2.0=10"};
    }
    void potentialsJson()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QStringList, fields);
        const Run run = Solve(arguments);
        QCOMPARE(run.code, code);
        // Codes 3 and 4 are verdicts on the plan and not failures, so standard error stays empty
        // with them too.
        QCOMPARE(run.err, QByteArray());
        const QJsonObject actual = ReadJson(run.out);
        for (const QString& field : fields) {
            // The split is at the first "=" only, so an expected value could itself contain one.
            const QString path = field.section('=', 0, 0), expected = field.section('=', 1);
            // Both sides are compared as compact JSON text, which tells null, false, 0 and "0"
            // apart.
            QVERIFY2(Compact(At(actual, path)) == expected,
                     qPrintable(path + ": " + Compact(At(actual, path)) + ", expected " + expected));
        }
    }

    // The same checks as text: each line is in the report.
    void potentialsText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        // The table's columns are compared with their spacing. A star marks a cell of the basis,
        // the last number in A1's row is its potential 0, and the row v holds those of the
        // columns: for A1B2 the delta is 3 - 0 - 0 = 3.
        QTest::newRow("proof of the default plan")
            << Arguments(DefaultData) << 0
            << QStringList{"Проверка методом потенциалов", "A1             *    3    *    4       0",
                           "v              2    0    1    1",
                           "Все оценки неотрицательны (Δij ≥ 0) — это доказательство оптимальности",
                           "оптимальный план единственный."};
        QTest::newRow("check: the final plan")
            << CheckArguments(DefaultData, DefaultFinal) << 0
            << QStringList{"Проверка плана", "B4: 160, потребность 160 — верно", "= 1380 у.е.",
                           "Это итоговый план метода: план после сдвига 4, последнего.",
                           "это доказательство оптимальности"};
        // The last of the four steps is given with its sum, so the text must show how the cost
        // came about and not just the result.
        QTest::newRow("check: the northwest plan")
            << CheckArguments(DefaultData, DefaultNorthWest) << 3
            << QStringList{"Это план северо-западного угла.", "Шаг 1. В базис входит A3B2 с наименьшей оценкой -5.",
                           "Общая стоимость доставки = 1680 - 3·100 = 1380 у.е."};
        QTest::newRow("check: a need short")
            << CheckArguments(DefaultData, DefaultNeedShort) << 4
            << QStringList{"A2: 170, запас 180 — на 10 меньше", "B4: 150, потребность 160 — на 10 меньше",
                           "План недопустимый"};
        QTest::newRow("check: negative amounts") << CheckArguments(DefaultData, DefaultNegative) << 4
                                                 << QStringList{"Отрицательные поставки: A1B2 (-10), A3B1 (-10)"};
        // $E6 is 230 and 0x64 is 100, so with the empty amounts read as 0 this is DefaultFinal
        // again, and the report must recognise it as such.
        QTest::newRow("check: amounts as the boxes take them, an empty one 0")
            << CheckArguments(DefaultData, {"$E6", "", "20", "", "", "", "20", "160", "", "120", "0x64", ""}) << 0
            << QStringList{"Это итоговый план метода"};
    }
    void potentialsText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        const Run run = Solve(arguments);
        QCOMPARE(run.code, code);
        QCOMPARE(run.err, QByteArray());
        const QString text = QString::fromUtf8(run.out);
        // A substring is enough, so these rows hold parts of lines and do not fix what stands
        // around them or their order.
        for (const QString& line : lines) QVERIFY2(text.contains(line), qPrintable(line));
    }

    // --check's plan from a problem file, or none there.
    void checkOfAFile()
    {
        const Run run = Solve({"--json", "--check", "--problem", PROBLEMS "/long-with-plan.json"});
        // Either code means that the file's plan was found and is feasible. Whether it is optimal
        // is left open, so the file may hold another feasible plan without breaking the test.
        QVERIFY(run.code == 0 || run.code == 3);
        // The optimum depends on the problem alone and must be the one in LongJson, whatever plan
        // the file brings.
        QCOMPARE(Compact(At(ReadJson(run.out), "check.optimum")), "621721");
        // The same file is accepted without --check, so this is a refusal for want of a plan, with
        // code 1, and not a fault of the problem in it.
        const Run none = Solve({"--check", "--problem", PROBLEMS "/default.json"});
        QCOMPARE(none.code, 1);
        QCOMPARE(none.err,
                 QByteArray("transport-solve: " PROBLEMS "/default.json: в файле нет плана («plan») для --check\n"));
    }

    // The same text for either name and whatever else is given.
    void help_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("after --json") << QStringList{"--json", "--help"};
        // Help wins over the version, and in the last row over a solve, whatever the order.
        QTest::newRow("before --version") << QStringList{"--help", "--version"};
        QTest::newRow("with the numbers") << QStringList{"--help"} + Arguments(DefaultData);
    }
    void help()
    {
        QFETCH(QStringList, arguments);
        const Run help = Solve({"--help"});
        QCOMPARE(help.code, 0);
        QCOMPARE(help.err, QByteArray());
        const Run run = Solve(arguments);
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, help.out);
    }

    // Within 80 columns, counted in characters; every option, every JSON
    // field and every exit code explained; the reasons worded as in the report.
    void helpExplainsEverything()
    {
        const QByteArray help = Solve({"--help"}).out;
        for (const QByteArray& line : help.split('\n')) QVERIFY2(Characters(line) <= 80, line.constData());
        const QString text = QString::fromUtf8(help);
        // An option counts as explained only where it starts a line after two spaces and is
        // followed by a space or the line's end. A mention in the running text is not enough.
        for (const char* option : {"--json", "--example K", "--problem FILE", "--check", "--help, -h", "--version"})
            QVERIFY2(text.contains(QString("\n  ") + option + " ") || text.contains(QString("\n  ") + option + "\n"),
                     option);
        // The keys come from real output, so a new JSON field in these two runs fails here until
        // the help describes it. The solve brings the shifts and the proof, and the check of the
        // northwest plan adds the fields of a check and of its steps.
        QSet<QString> keys;
        CollectKeys(ReadJson(Solve(QStringList{"--json"} + Arguments(DefaultData)).out), keys);
        CollectKeys(ReadJson(Solve(QStringList{"--json"} + CheckArguments(DefaultData, DefaultNorthWest)).out), keys);
        for (const QString& key : keys) QVERIFY2(text.contains('"' + key + '"'), qPrintable(key));
        // These are values of "reasons" and not keys, and the default data gives none of them, so
        // they have to be listed by hand.
        for (const char* reason : {"occupied_cycle", "degenerate_plan", "dear_cell"})
            QVERIFY2(text.contains(QString('"') + reason + '"'), reason);
        // simplified() turns line breaks and indents into single spaces, so a sentence is found
        // wherever the help wraps it.
        const QString prose = text.simplified();
        QVERIFY(prose.contains("ни из одной свободной клетки стоимостью меньше 100 нет цикла с отрицательной оценкой"));
        QVERIFY(prose.contains("Коды возврата: 0 — задача решена (с --check: план допустимый и оптимальный), "
                               "1 — числа или файл задачи не приняты, 2 — неверный вызов; с --check: 3 — план "
                               "допустимый, но не оптимальный, 4 — план недопустимый; 5 — не удалось записать "
                               "результат"));
    }

    void version()
    {
        const Run run = Solve({"--version"});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        // The version comes from the same build setting that the test is compiled with, so raising
        // it needs no change here.
        QCOMPARE(run.out, QByteArray("transport-solve " TRANSPORT_VERSION "\n"));
    }

    // A full disk: one line on standard error and exit code 3, whatever was to be written.
    void outputThatCannotBeWritten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("text") << Arguments(DefaultData);
        QTest::newRow("JSON") << QStringList{"--json"} + Arguments(DefaultData);
        QTest::newRow("--example") << QStringList{"--example", "1"};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
        // This plan would otherwise end with code 0 for an optimal one, so the row shows that a
        // failed write overrides the verdict.
        QTest::newRow("--check") << CheckArguments(DefaultData, DefaultFinal);
    }
    void outputThatCannotBeWritten()
    {
        QFETCH(QStringList, arguments);
        // On Linux every write to this device fails as if the disk were full. Other systems may
        // not have it, and there the rows are skipped rather than failed.
        if (!QFile::exists("/dev/full")) QSKIP("no /dev/full");
        const Run run = Solve(arguments, "/dev/full");
        // Code 5 is kept for this alone, so a script can tell a lost result from --check's
        // verdicts 3 and 4.
        QCOMPARE(run.code, 5);
        // What follows the colon is not fixed, as the words for the cause may differ between
        // systems.
        QVERIFY2(run.err.startsWith("transport-solve: не удалось записать результат: "), run.err.constData());
        // One line feed, and by the next check at the very end, means exactly one line: the
        // failure is not reported twice, for instance once when writing and again when closing.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
    }
};

// Makes a main() with a QCoreApplication, so the tests run without a display. The .moc file below
// must be included because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestTransportSolve)
#include "tst_transport_solve.moc"
