// Problem files: what the loader accepts and every kind of file it refuses,
// with its message; the saved text and its round trip; writing and reading on
// disk; and the form's boxes filled from a file and read for saving.
#include "file_size_limit.h"
#include "problem_boxes.h"
#include "problem_file.h"
#include "sized_problem_file.h"
#include "text_boxes.h"
#include "whole_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The same 19 numbers as Default, as JSON text. The exact spacing matters: one accepted row turns
// each ", " into a line break, and the column numbers some refused rows expect are counted on this
// text.
const QByteArray Costs = "[[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 6]]";
const QByteArray Stocks = "[250, 180, 220]";
const QByteArray Needs = "[230, 120, 140, 160]";
// In box order, counted from 1: costs row by row in boxes 1 to 12, stocks in 13 to 15, needs in 16
// to 19. Box 5 is A2B1 with 4, box 13 is the stock A1 with 250. Stocks and needs both add up to
// 650.
const QList<int> Default{2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6, 250, 180, 220, 230, 120, 140, 160};

// A problem file with the given fields; `more` goes after "problem".
QByteArray File(const QByteArray& costs = Costs, const QByteArray& stocks = Stocks, const QByteArray& needs = Needs,
                const QByteArray& more = "")
{
    // The parts are pasted in as raw text, unchecked, so a row can put a string, an object or
    // broken JSON where an array belongs. `more` has to bring its own leading comma.
    return "{\"problem\": {\"costs\": " + costs + ", \"stocks\": " + stocks + ", \"needs\": " + needs + "}" + more +
           "}";
}

// Needs InputBoxes numbers in box order and, for a plan, PlanCells amounts row by row. An empty
// `plan` means a file without one, so a plan of zeros must be spelled out. The casts narrow
// silently: keep values within 16 bits.
ProblemFile FileOf(const QList<int>& numbers, const QList<int>& plan = {})
{
    ProblemFile problem;
    for (int k = 0; k < InputBoxes; ++k) problem.numbers[k] = static_cast<int16_t>(numbers[k]);
    if (!plan.isEmpty()) {
        auto& amounts = problem.plan.emplace();
        for (int k = 0; k < ProblemFile::PlanCells; ++k) amounts[k] = static_cast<int16_t>(plan[k]);
    }
    return problem;
}

std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A Unix socket at `path`, which stays when the socket is closed.
void BindSocket(const std::string& path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy() adds no terminating zero. The zeroed address supplies it, which is why one byte less
    // than the array is offered.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    QCOMPARE(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(socket);
}

// `box` counts from 1, as the form does, so With(Default, 13, -1) changes index 12, the first
// stock. The list comes by value, so Default stays as it is and calls can be nested.
QList<int> With(QList<int> numbers, int box, int value)
{
    numbers[box - 1] = value;
    return numbers;
}

// Fails with the message when `bytes` is refused.
ProblemFile Parse(const QByteArray& bytes)
{
    std::string error;
    const auto problem = ParseProblemFile(bytes, error);
    // qFail records the failure but does not leave the function, and the QVERIFY macros cannot be
    // used where a value is returned. The caller therefore goes on with an empty ProblemFile.
    if (!problem) QTest::qFail(qPrintable("refused: " + QString::fromStdString(error)), __FILE__, __LINE__);
    return problem.value_or(ProblemFile{});
}

// Acceptance comes back as a text that is no loader message, so a wrongly accepted file shows up
// in QCOMPARE beside the message that was expected.
QString Refusal(const QByteArray& bytes)
{
    std::string error;
    if (ParseProblemFile(bytes, error)) return "<accepted>";
    return QString::fromStdString(error);
}

}  // namespace

// Lets ProblemFile be a column type for addColumn and QFETCH. It has to stand outside any
// namespace and before the first use in the class below.
Q_DECLARE_METATYPE(ProblemFile)

class TestProblemFile : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot named with _data first, then runs the slot without that ending once for
    // each row.
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ProblemFile>("expected");
        QTest::newRow("the window's example") << File() << FileOf(Default);
        // Both ends of the 16-bit range are still accepted. The refused rows go one further, to
        // 32768 and -32769.
        QTest::newRow("the limits of a box")
            << File("[[-32768, 32767, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]]", "[0, 0, 0]", "[0, 0, 0, 0]")
            << FileOf({-32768, 32767, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        // The parser keeps no trace of how a number was written: only its value counts.
        QTest::newRow("integers with an exponent or a point, -0")
            << File("[[-0, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 6]]", "[2.5e2, 180.0, 220]")
            << FileOf(With(Default, 1, 0));
        // The plan fits the example: its rows add up to 250, 180 and 220, its columns to 230, 120,
        // 140 and 160.
        QTest::newRow("with a plan") << File(Costs, Stocks, Needs,
                                             ", \"plan\": [[230, 0, 20, 0], [0, 0, 20, 160], [0, 120, 100, 0]]")
                                     << FileOf(Default, {230, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0});
        // Only the form of the file is judged here. A stock of -1 leaves 399 in stock against
        // needs of 650, and the file still loads.
        QTest::newRow("negative and unbalanced: Calculate's to refuse")
            << File(Costs, "[-1, 180, 220]") << FileOf(With(Default, 13, -1));
        // Unknown fields stand both beside "problem" and inside it, before and after the known
        // ones.
        QTest::newRow("fields it does not know are ignored")
            << "{\"version\": 2, \"problem\": {\"name\": \"Вариант 3\", \"costs\": " + Costs +
                   ", \"stocks\": " + Stocks + ", \"needs\": " + Needs + ", \"units\": [\"т\"]}, \"key\": null}"
            << FileOf(Default);
        // The plans here sit inside "northwest" and "final". Only a "plan" at the top level is
        // loaded, so the expected file has none.
        QTest::newRow("transport-solve --json") << QByteArray(R"({
  "problem": {"costs": [[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 6]], "stocks": [100, 100, 100], "needs": [100, 100, 50, 50]},
  "total": 300,
  "northwest": {"plan": [[100, 0, 0, 0], [0, 100, 0, 0], [0, 0, 50, 50]], "cost": 1250},
  "shifts": [],
  "final": {"plan": [[100, 0, 0, 0], [0, 100, 0, 0], [0, 0, 50, 50]], "cost": 1250},
  "optimal": false,
  "reasons": ["degenerate_plan"]
}
)") << FileOf({2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6, 100, 100, 100, 100, 100, 50, 50});
        QTest::newRow("a byte order mark, CR LF") << "\xEF\xBB\xBF" + File().replace(", ", ",\r\n") << FileOf(Default);
        // Blanks after the closing brace are valid JSON, so they can pad the file to the exact
        // limit. The refused row for size adds one blank more, which pins the limit from both
        // sides.
        QTest::newRow("1 MB exactly") << File() + QByteArray(MaxProblemFileBytes - File().size(), ' ')
                                      << FileOf(Default);
    }
    void accepted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ProblemFile, expected);
        QVERIFY(Parse(bytes) == expected);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString json = "Файл не в формате JSON в кодировке UTF-8: ";
        const QString range = " вне допустимого диапазона: допустимы числа от -32768 до 32767.";

        QTest::newRow("empty") << QByteArray() << "Файл пуст.";
        QTest::newRow("blanks only") << QByteArray(" \r\n\t") << "Файл пуст.";
        QTest::newRow("larger than 1 MB") << File() + QByteArray(MaxProblemFileBytes - File().size() + 1, ' ')
                                          << "Файл слишком большой: больше 1 МБ.";
        // For a character that does not fit, the reported column is the one after it: the 2 stands
        // in column 1 and the message names column 2.
        QTest::newRow("plain numbers") << QByteArray("2 3 1 5")
                                       << json + "строка 1, столбец 2 — недопустимое значение.";
        QTest::newRow("a missing comma, on line 3")
            << QByteArray("{\"problem\": {\n  \"costs\": [[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 6]],\n"
                          "  \"stocks\": [250 180, 220],\n  \"needs\": [230, 120, 140, 160]}}")
            << json + "строка 3, столбец 19 — между значениями нет запятой.";
        // The x is the 14th character, so column 15 is reported. Counted in bytes it would be 21,
        // since each of the six Cyrillic letters takes two.
        QTest::newRow("columns count characters, not bytes")
            << QByteArray("{\"задача\": 1 x}")
            << json + "строка 1, столбец 15 — нет запятой или скобки «}», закрывающей объект.";
        // The opening quote is in column 9 and the first bad byte in column 10. 0xC2 starts a
        // two-byte UTF-8 sequence, but 0xE0 cannot continue it.
        QTest::newRow("a Windows-1251 string")
            << File(Costs, Stocks, Needs, ",\n\"name\": \"\xC2\xE0\xF0\xE8\xE0\xED\xF2\"")
            << json + "строка 2, столбец 10 — в строке есть байты не в кодировке UTF-8.";
        // The length is given because the text holds zero bytes, at the first of which a plain
        // literal would end.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE{\0\"\0", 6)
                                << json + "строка 1, столбец 2 — недопустимое значение.";
        // File() has 124 bytes. Without the last 30 it ends right at the quote that opens "needs",
        // byte 94, so the unclosed string is reported at column 95.
        QTest::newRow("cut short") << File().chopped(30) << json + "строка 1, столбец 95 — строка не закрыта кавычкой.";
        QTest::newRow("text after the end")
            << File() + "\n}" << json + "строка 2, столбец 1 — после конца документа есть ещё текст.";
        QTest::newRow("an array") << "[" + File() + "]"
                                  << "В файле должен быть объект JSON {\"problem\": …}, а в нём массив.";

        // Costs at the top level are an unknown field there and do not stand in for the missing
        // object.
        QTest::newRow("no problem") << QByteArray("{\"costs\": " + Costs + "}") << "Нет поля «problem».";
        QTest::newRow("problem is an array")
            << QByteArray("{\"problem\": [" + Costs + "]}")
            << "Поле «problem» должно быть объектом с полями costs, stocks и needs, а в нём массив.";
        QTest::newRow("no costs") << QByteArray("{\"problem\": {\"stocks\": " + Stocks + ", \"needs\": " + Needs + "}}")
                                  << "Нет поля «problem.costs».";
        QTest::newRow("no stocks") << QByteArray("{\"problem\": {\"costs\": " + Costs + ", \"needs\": " + Needs + "}}")
                                   << "Нет поля «problem.stocks».";
        // Two things are wrong here, and the missing needs are reported rather than the bad plan.
        QTest::newRow("no needs, with a plan")
            << QByteArray("{\"problem\": {\"costs\": " + Costs + ", \"stocks\": " + Stocks + "}, \"plan\": 1}")
            << "Нет поля «problem.needs».";
        QTest::newRow("costs as one string")
            << File("\"2 3 1 5\"")
            << "Поле «problem.costs» должно быть массивом из 3 строк, а в нём строка \"2 3 1 5\".";
        QTest::newRow("two rows") << File("[[2, 3, 1, 5], [4, 6, 2, 2]]")
                                  << "В поле «problem.costs» должно быть 3 строки, а их 2.";
        // Indexes in messages count from 1, so the second row is costs[2].
        QTest::newRow("a row of five") << File("[[2, 3, 1, 5], [4, 6, 2, 2, 7], [5, 2, 3, 6]]")
                                       << "В поле «problem.costs[2]» должно быть 4 числа, а их 5.";
        QTest::newRow("a row that is a number")
            << File("[[2, 3, 1, 5], 4, [5, 2, 3, 6]]")
            << "Поле «problem.costs[2]» должно быть массивом из 4 чисел, а в нём 4.";
        // An extra zero is refused too: the count has to match exactly, and nothing is cut off to
        // fit.
        QTest::newRow("four stocks") << File(Costs, "[250, 180, 220, 0]")
                                     << "В поле «problem.stocks» должно быть 3 числа, а их 4.";
        QTest::newRow("needs as an object") << File(Costs, Stocks, "{\"B1\": 230}")
                                            << "Поле «problem.needs» должно быть массивом из 4 чисел, а в нём объект.";

        // Row 2, column 3, both counted from 1: the first 2 in [4, 6, 2, 2]. The rows below
        // replace just that cell and differ in how its content is described.
        const QString a2b3 = "Поле «problem.costs[2][3]» (стоимость A2B3) должно быть целым числом, а в нём ";
        QTest::newRow("1.5") << File("[[2, 3, 1, 5], [4, 6, 1.5, 2], [5, 2, 3, 6]]") << a2b3 + "1.5.";
        QTest::newRow("\"7\"") << File("[[2, 3, 1, 5], [4, 6, \"7\", 2], [5, 2, 3, 6]]") << a2b3 + "строка \"7\".";
        // Short strings are quoted in the message, such as the 7 characters of "2 3 1 5" above.
        // This one has 14 and is only named as a string.
        QTest::newRow("a long string is not shown")
            << File("[[2, 3, 1, 5], [4, 6, \"seven thousand\", 2], [5, 2, 3, 6]]") << a2b3 + "строка.";
        // The file holds the JSON escape \n, which parsing turns into a real line break. The
        // message has to escape it again so that it stays on one line.
        QTest::newRow("a control character stays escaped")
            << File("[[2, 3, 1, 5], [4, 6, \"7\\n\", 2], [5, 2, 3, 6]]") << a2b3 + "строка \"7\\n\".";
        QTest::newRow("true") << File("[[2, 3, 1, 5], [4, 6, true, 2], [5, 2, 3, 6]]") << a2b3 + "true.";
        QTest::newRow("null") << File("[[2, 3, 1, 5], [4, 6, null, 2], [5, 2, 3, 6]]") << a2b3 + "null.";
        QTest::newRow("an array in a cell") << File("[[2, 3, 1, 5], [4, 6, [2], 2], [5, 2, 3, 6]]") << a2b3 + "массив.";
        QTest::newRow("32768") << File(Costs, "[250, 32768, 220]")
                               << "Число 32768 в поле «problem.stocks[2]» (запас A2)" + range;
        QTest::newRow("-32769") << File(Costs, Stocks, "[230, 120, 140, -32769]")
                                << "Число -32769 в поле «problem.needs[4]» (потребность B4)" + range;
        // 1e20 is a whole number, so it is refused for its range and not as a fraction, although
        // no 64-bit integer can hold it.
        QTest::newRow("beyond 64 bits") << File("[[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 1e20]]")
                                        << "Число 1e+20 в поле «problem.costs[3][4]» (стоимость A3B4)" + range;

        QTest::newRow("a plan of two rows")
            << File(Costs, Stocks, Needs, ", \"plan\": [[230, 0, 20, 0], [0, 0, 20, 160]]")
            << "В поле «plan» должно быть 3 строки, а их 2.";
        QTest::newRow("a plan with 0.5") << File(Costs, Stocks, Needs,
                                                 ", \"plan\": [[230, 0, 20, 0], [0, 0, 20, 160], [0, 0.5, 100, 0]]")
                                         << "Поле «plan[3][2]» (поставка A3B2) должно быть целым числом, а в нём 0.5.";
        // Leaving "plan" out is fine, but a plan that is present has to be an array: null does not
        // count as absent.
        QTest::newRow("a plan that is null") << File(Costs, Stocks, Needs, ", \"plan\": null")
                                             << "Поле «plan» должно быть массивом из 3 строк, а в нём null.";
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QCOMPARE(Refusal(bytes), message);
    }

    // The layout of transport-solve --json, and read back as it was written.
    void savedText_data()
    {
        // The expected texts are compared byte for byte, including the spaces after commas and the
        // line break at the end. A change of layout must be made here as well.
        QTest::addColumn<ProblemFile>("problem");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("without a plan") << FileOf(Default) << QByteArray(R"({
  "problem": {"costs": [[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 6]], "stocks": [250, 180, 220], "needs": [230, 120, 140, 160]}
}
)");
        // Box 12 is the last cost, A3B4. The plan holds 32767 and -1, which no stock or need here
        // matches: saving and loading keep such amounts without judging them.
        QTest::newRow("with a plan, extreme numbers")
            << FileOf(With(Default, 12, -32768), {32767, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}) << QByteArray(R"({
  "problem": {"costs": [[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, -32768]], "stocks": [250, 180, 220], "needs": [230, 120, 140, 160]},
  "plan": [[32767, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, -1]]
}
)");
    }
    void savedText()
    {
        QFETCH(ProblemFile, problem);
        QFETCH(QByteArray, text);
        QCOMPARE(ProblemFileText(problem), text);
        QVERIFY(Parse(text) == problem);
    }

    void saveReplacesTheFileWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("задача.json");
        std::string error;
        // With 027 masked out, a new file gets 0666 & ~027 = 0640: read and write for the owner,
        // read for the group. The mask belongs to the whole process, so the old one is put back
        // right after the save.
        const mode_t mask = umask(027);
        QVERIFY(SaveProblemFile(Bytes(path), FileOf(Default, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), error));
        umask(mask);
        // A new file's permissions are those of the umask, an old one's are kept.
        QCOMPARE(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // 0604 differs from the 0640 of the first save, so finding it again after the second one
        // shows that the old file's permissions were carried over.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        // The first save had a plan and this one has none. Were the old file written over without
        // being cut, the end of its text would remain and the comparison below would fail.
        const ProblemFile shorter = FileOf(With(Default, 1, 7));
        QVERIFY(SaveProblemFile(Bytes(path), shorter, error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), ProblemFileText(shorter));
        QCOMPARE(file.permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        // Hidden files are listed too, so a temporary file left beside the saved one would be
        // noticed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"задача.json"});
        const auto loaded = LoadProblemFile(Bytes(path), error);
        QVERIFY(loaded && *loaded == shorter);
    }

    // A save that cannot be written whole leaves the old file as it was and
    // nothing beside it: neither a file emptied nor one written in place.
    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("задача.json");
        std::string error;
        QVERIFY(SaveProblemFile(Bytes(path), FileOf(Default), error));
        const ProblemFile longer = FileOf(Default, {230, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0});
        {
            // Half the new text's size makes the write fail partway, not at its start. The block
            // ends the limit's life before the checks that follow.
            const FileSizeLimit full(ProblemFileText(longer).size() / 2);
            QVERIFY(!SaveProblemFile(Bytes(path), longer, error));
        }
        QCOMPARE(QString::fromStdString(error), "файл больше, чем здесь разрешено");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), ProblemFileText(FileOf(Default)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"задача.json"});
    }

    // A problem of any size with a closed route and a plan, saved and read
    // back; a save that cannot be written whole leaves the old file.
    void sizedSaveReadsBackOrKeepsTheOldFile()
    {
        Problem problem = Problem::Sized(2, 3);
        // The array counts from 0, the problem's grids from 1, hence the shift by one in the loop.
        const int64_t costs[2][3] = {{4, 6, 8}, {5, 3, 7}};
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 3; ++j) problem.costs(i, j) = costs[i - 1][j - 1];
        // Closes the route A1B3 by replacing its cost of 8. The plan below sends nothing along it.
        problem.costs(1, 3) = Value::BigM();
        problem.stocks = {30, 50};
        problem.needs = {20, 25, 15};
        // Stocks add up to 80 and needs to 60, so the plan has a fourth column for the 20 left
        // over. Row 1 is 20 + 10 = 30, row 2 is 25 + 15 + 10 = 50, and the last column is 10 + 10
        // = 20.
        Plan plan{Grid<int64_t>(2, 4)};
        plan.amounts(1, 1) = 20;
        plan.amounts(1, 4) = 10;
        plan.amounts(2, 2) = 25;
        plan.amounts(2, 3) = 15;
        plan.amounts(2, 4) = 10;
        const SizedProblemFile saved{problem, plan};
        QTemporaryDir folder;
        const std::string path = Bytes(folder.filePath("задача.json"));
        std::string error;
        // Saved without a plan first, so that the old file and the new one can be told apart after
        // the failed save.
        QVERIFY(SaveSizedProblemFile(path, {problem, std::nullopt}, error));
        {
            // One byte short of the whole text: even a save that lacks only its last byte has to
            // count as failed.
            const FileSizeLimit full(SizedProblemFileText(saved).size() - 1);
            QVERIFY(!SaveSizedProblemFile(path, saved, error));
        }
        const auto kept = ParseSizedProblemFile(*LoadProblemBytes(path, error), error);
        QVERIFY(kept && kept->problem == problem && !kept->plan);
        // The same save succeeds once the limit is gone, so it was the limit that failed it.
        QVERIFY(SaveSizedProblemFile(path, saved, error));
        const auto loaded = ParseSizedProblemFile(*LoadProblemBytes(path, error), error);
        QVERIFY2(loaded, error.c_str());
        QVERIFY(loaded->problem == problem && loaded->plan == plan);
    }

    void saveErrors()
    {
        QTemporaryDir folder;
        std::string error;
        QVERIFY(!SaveProblemFile(Bytes(folder.filePath("нет/задача.json")), FileOf(Default), error));
        QCOMPARE(QString::fromStdString(error), "нет такой папки");
        QVERIFY(!QFile::exists(folder.filePath("нет/задача.json")));
        QVERIFY(!SaveProblemFile(Bytes(folder.path()), FileOf(Default), error));
        QCOMPARE(QString::fromStdString(error), "это папка");
        // Renamed over, a pipe or a device such as /dev/null would become a
        // plain file.
        const QString fifo = folder.filePath("канал");
        QCOMPARE(mkfifo(Bytes(fifo).c_str(), 0600), 0);
        QVERIFY(!SaveProblemFile(Bytes(fifo), FileOf(Default), error));
        QCOMPARE(QString::fromStdString(error), "это не обычный файл, а устройство, канал или сокет");
        struct stat info {};
        // Checks the file's type on disk: the refused save must leave a FIFO under this name. The
        // word "struct" is needed because a function is called stat too.
        QVERIFY(stat(Bytes(fifo).c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
        // QDir::System is what makes the listing include a FIFO. Without it the list would be
        // empty.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"канал"});
        if (getuid() != 0) {  // root writes anywhere
            // The folder can still be read and entered, but no file can be created in it.
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            QVERIFY(!SaveProblemFile(Bytes(folder.filePath("задача.json")), FileOf(Default), error));
            QCOMPARE(QString::fromStdString(error), "нет прав на запись");
            // Write permission comes back so that QTemporaryDir can delete what the folder holds.
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
    }

    // What is not a regular file is refused before it is opened: a FIFO
    // with no writer would otherwise hang the reader.
    void loadErrors_data()
    {
        // `kind` is a key that loadErrors() compares with its own strings. One that no branch
        // there knows creates nothing and so tests a missing file.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "Такого файла нет.";
        QTest::newRow("folder") << "folder"
                                << "Это папка, а не файл.";
        QTest::newRow("FIFO") << "fifo"
                              << "Это именованный канал (FIFO), а не обычный файл.";
        QTest::newRow("socket") << "socket"
                                << "Это сокет, а не обычный файл.";
        QTest::newRow("device") << "device"
                                << "Это устройство, а не обычный файл.";
        QTest::newRow("symbolic link loop") << "loop"
                                            << "Символические ссылки на пути к файлу замыкаются в петлю.";
        QTest::newRow("name too long") << "long"
                                       << "Имя файла слишком длинное.";
        QTest::newRow("a file as a folder") << "not a folder"
                                            << "Часть пути к файлу — не папка.";
        QTest::newRow("larger than 1 MB") << "large"
                                          << "Файл слишком большой: больше 1 МБ.";
    }
    void loadErrors()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const std::string path = Bytes(folder.filePath("задача.json"));
        // `path` is where the obstacle is made, `name` is what gets loaded. They differ for the
        // device, the long name and the file used as a folder.
        std::string name = path;
        if (kind == "folder") QVERIFY(QDir(folder.path()).mkdir("задача.json"));
        if (kind == "fifo") QCOMPARE(mkfifo(path.c_str(), 0600), 0);
        if (kind == "socket") BindSocket(path);
        if (kind == "device") name = "/dev/null";
        // The link points to itself, the shortest loop there is.
        if (kind == "loop") QCOMPARE(symlink(path.c_str(), path.c_str()), 0);
        // 300 characters exceed the 255 bytes that common file systems allow for one name.
        if (kind == "long") name = Bytes(folder.filePath(QString(300, 'x')));
        if (kind == "not a folder" || kind == "large") {
            QFile file(QFile::decodeName(path.c_str()));
            // resize() sets the length without writing any content. One byte over the limit is
            // enough for "large"; for the other kind it matters only that a plain file stands
            // where a folder is expected.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kind == "large" ? MaxProblemFileBytes + 1 : 1));
            if (kind == "not a folder") name = path + "/x.json";
        }
        std::string error;
        QVERIFY(!LoadProblemFile(name, error));
        QCOMPARE(QString::fromStdString(error), reason);
    }

    // A name that is not UTF-8 is the system's bytes, kept as they are.
    void namesAreBytes()
    {
        QTemporaryDir folder;
        // Joined as bytes, because a QString could not carry a name that is not valid UTF-8.
        const std::string path = Bytes(folder.path()) + "/\xE7\xE0\xE4\xE0\xF7\xE0.json";  // "задача" in CP1251
        std::string error;
        QVERIFY(SaveProblemFile(path, FileOf(Default), error));
        const auto loaded = LoadProblemFile(path, error);
        QVERIFY(loaded && *loaded == FileOf(Default));
        QCOMPARE(unlink(path.c_str()), 0);  // a name that QTemporaryDir cannot remove
    }

    // Control characters and bytes that are no UTF-8 never reach a terminal.
    void shownNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QByteArray("папка/задача 1.json") << "папка/задача 1.json";
        QTest::newRow("control characters") << QByteArray("a\x1b[2J\n\x7f.json") << "a\\x1b[2J\\x0a\\x7f.json";
        // The backslash itself is escaped, or a name that really contains the characters \x41
        // would look the same as an escaped byte.
        QTest::newRow("a backslash") << QByteArray("a\\x41") << "a\\x5cx41";
        QTest::newRow("CP1251") << QByteArray("\xE7\xE0.json") << "\\xe7\\xe0.json";
        // 0xD0 lacks its second byte, C0 AF is an overlong form of "/", and ED A0 80 encodes a
        // surrogate. UTF-8 forbids all three, and each byte is shown on its own.
        QTest::newRow("cut sequence, overlong, surrogate")
            << QByteArray("\xD0 \xC0\xAF \xED\xA0\x80") << "\\xd0 \\xc0\\xaf \\xed\\xa0\\x80";
    }
    void shownNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ShownName(name.toStdString())), shown);
    }

    // As typed: decimal texts, a plan's empty cells left as they are.
    void writeToBoxes()
    {
        TextBoxes boxes;
        // Counts through the plan's boxes by number, which relies on them being numbered without
        // gaps, row by row.
        for (int box = PlanBox(1, 1); box <= PlanBox(3, 4); ++box) boxes.Box(box) = "old";
        WriteToBoxes(FileOf(With(Default, 5, -32768), {230, 0, 20, 0, 0, 0, 20, 160, 0, 120, 100, 0}), boxes);
        QCOMPARE(boxes.Box(1), "2");
        QCOMPARE(boxes.Box(5), "-32768");
        QCOMPARE(boxes.Box(19), "160");
        QCOMPARE(boxes.Box(PlanBox(1, 1)), "230");
        // The plan has 0 at A1B2, and a zero amount is not written: the old text stays.
        QCOMPARE(boxes.Box(PlanBox(1, 2)), "old");
        QCOMPARE(boxes.Box(PlanBox(3, 3)), "100");
        QCOMPARE(boxes.Box(PlanBox(3, 4)), "old");
    }

    void readFromBoxes_data()
    {
        // `boxes` and `texts` run in parallel: texts[k] goes into box boxes[k], over the example's
        // number if it is an input box.
        QTest::addColumn<QList<int>>("boxes");  // the boxes that get a text
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");  // empty when saved
        QTest::addColumn<int>("refusedBox");
        QTest::addColumn<ProblemFile>("saved");
        QTest::newRow("the example, no plan") << QList<int>{} << QStringList{} << "" << 0 << FileOf(Default);
        // "$FF" is hexadecimal for 255; leading blanks and a plus sign are accepted as well.
        QTest::newRow("any integer text of a box, unbalanced")
            << QList<int>{1, 13, 19} << QStringList{"$FF", "  -7", "+1"} << "" << 0
            << FileOf(With(With(With(Default, 1, 255), 13, -7), 19, 1));
        // A2B3 is cell (2 - 1) * 4 + 3 = 7 of the plan. One filled shipment is enough for a plan
        // to be saved, with 0 for the empty boxes.
        QTest::newRow("one shipment: the others are 0") << QList<int>{PlanBox(2, 3)} << QStringList{"20"} << "" << 0
                                                        << FileOf(Default, {0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0});
        QTest::newRow("an empty box") << QList<int>{7} << QStringList{""} << EmptyBoxMessage << 7 << ProblemFile{};
        // Both texts are bad. Box 3 is reported although 14 is listed first: the box number
        // decides, not the order of filling.
        QTest::newRow("the first bad box")
            << QList<int>{14, 3} << QStringList{"сто", "40000"} << OutOfRangeMessage << 3 << ProblemFile{};
        // The text is two digits with a blank between them. Blanks may lead a number, as in "
        // -7", but not split it.
        QTest::newRow("letters in a need")
            << QList<int>{18} << QStringList{"1 0"} << InvalidCharacterMessage << 18 << ProblemFile{};
        // Shipment A1B1 is bad as well, but the empty input box 19 is reported.
        QTest::newRow("input boxes before shipments")
            << QList<int>{PlanBox(1, 1), 19} << QStringList{"x", ""} << EmptyBoxMessage << 19 << ProblemFile{};
        QTest::newRow("letters in a shipment")
            << QList<int>{PlanBox(1, 1), PlanBox(2, 1)} << QStringList{"5", "abc"}
            << "Поставка A2B1: " + QString(InvalidCharacterMessage) << PlanBox(2, 1) << ProblemFile{};
        QTest::newRow("a shipment out of range")
            << QList<int>{PlanBox(3, 4)} << QStringList{"-32769"} << "Поставка A3B4: " + QString(OutOfRangeMessage)
            << PlanBox(3, 4) << ProblemFile{};
    }
    void readFromBoxes()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(int, refusedBox);
        QFETCH(ProblemFile, saved);
        TextBoxes form;
        // Starts from the example with the plan's boxes untouched, so a row needs to list only
        // what it changes.
        for (int box = 1; box <= InputBoxes; ++box) form.Box(box) = std::to_string(Default[box - 1]);
        for (qsizetype k = 0; k < boxes.size(); ++k) form.Box(boxes[k]) = texts[k].toStdString();
        const auto problem = ReadFromBoxes(form);
        QCOMPARE(QString::fromStdString(form.Message().value_or("")), message);
        QCOMPARE(form.RefusedBox(), refusedBox);
        // A problem comes back exactly when there is no message, never both and never neither.
        QCOMPARE(problem.has_value(), message.isEmpty());
        if (problem) QVERIFY(*problem == saved);
    }
};

// Runs without a GUI application, so no display is needed: the form is stood in for by TextBoxes.
QTEST_GUILESS_MAIN(TestProblemFile)
#include "tst_problem_file.moc"
