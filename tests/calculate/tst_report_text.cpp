// The texts of a calculation's report: the report's lines, the tooltip's one
// line and the tab-separated copy, each on reports that Calculate made.
#include "calculate.h"
#include "calculation_report.h"
#include "known_problems.h"
#include "report_text.h"
#include "reports.h"
#include "text_boxes.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

// The lines from the one that starts with `first` up to the end.
QStringList From(const QStringList& lines, const QString& first)
{
    // Takes the first line with the prefix, so a prefix that occurs twice finds the earlier part
    // of the report. The tests index the result with value(), which gives an empty string past the
    // end: a missing section then fails a comparison and does not read out of range.
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (lines[k].startsWith(first)) return lines.mid(k);
    return {};
}

// The whole report for DefaultData, compared line by line with its spaces. The numbers hang
// together: the first plan costs 2420, and the four shifts take off 3·80, 8·80, 3·20 and 5·20,
// giving 2180, 1540, 1480 and 1380. The 13 passes are the 4 with a shift and the 9 without.
// spokenLines takes element 23, the first shift, by its index, so a line added above it moves that
// index too.
const QStringList DefaultReport = {
    "Условие задачи",
    "              B1   B2   B3   B4  Запасы",
    "A1             2    3    1    5     250",
    "A2             4    6    2    2     180",
    "A3             5    2    3    6     220",
    "Потребность  230  120  140  160     650",
    "",
    "План северо-западного угла",
    "              B1   B2   B3   B4  Запасы",
    "A1           230   20    –    –     250",
    "A2             –  100   80    –     180",
    "A3             –    –   60  160     220",
    "Потребность  230  120  140  160     650",
    "Общая стоимость доставки = 2420 у.е.",
    "",
    "Сдвиги по циклам пересчёта",
    "Каждый проход берёт свободную клетку с наименьшей стоимостью (меньше 100),",
    "ещё не проверенную после последнего сдвига, и ищет через неё цикл по занятым",
    "клеткам с наименьшей оценкой. Оценка — изменение стоимости доставки при сдвиге",
    "одной единицы по циклу. При отрицательной оценке по циклу сдвигается θ единиц:",
    "наименьшая поставка в клетках со знаком «-», но не больше 1000.",
    "",
    "№  Проход  Клетка  Цикл                     Оценка   θ  Стоимость после",
    "1       2  A2B4    +A2B4 -A3B4 +A3B3 -A2B3      -3  80             2180",
    "2       5  A3B2    +A3B2 -A2B2 +A2B4 -A3B4      -8  80             1540",
    "3       6  A1B3    +A1B3 -A3B3 +A3B2 -A1B2      -3  20             1480",
    "4       7  A2B3    +A2B3 -A3B3 +A3B2 -A2B2      -5  20             1380",
    "",
    "Проходов: 13, из них со сдвигом: 4.",
    "Проходов без сдвига (цикла с отрицательной оценкой не нашлось): 9.",
    "",
    "Итоговый план",
    "              B1   B2   B3   B4  Запасы",
    "A1           230    –   20    –     250",
    "A2             –    –   20  160     180",
    "A3             –  120  100    –     220",
    "Потребность  230  120  140  160     650",
    "Общая стоимость доставки = 1380 у.е.",
    "",
    "Вывод",
    "План оптимален: дешевле доставить нельзя.",
    "",
    "Проверка методом потенциалов",
    "Потенциалы поставщиков ui и потребителей vj находятся из условий u1 = 0",
    "и ui + vj = cij для каждой базисной клетки. Оценка свободной клетки",
    "Δij = cij - (ui + vj) — на сколько изменится стоимость доставки, если ввести",
    "в эту клетку единицу груза по её циклу. План оптимален, когда ни одна оценка",
    "не отрицательна.",
    "",
    "Базисные клетки: A1B1, A1B3, A2B3, A2B4, A3B2, A3B3.",
    "Потенциалы и оценки свободных клеток (* — базисная клетка):",
    "              B1   B2   B3   B4       u",
    "A1             *    3    *    4       0",
    "A2             1    5    *    *       1",
    "A3             1    *    *    3       2",
    "v              2    0    1    1",
    "Все оценки неотрицательны (Δij ≥ 0) — это доказательство оптимальности: дешевле",
    "1380 у.е. доставить нельзя.",
    "Все оценки свободных клеток положительны: оптимальный план единственный.",
};

// Each reason is a list item: a dash on its first line and two spaces before the lines that
// continue it. The verdicts test compares these lines in full, so their breaks count as well as
// their words.
const QStringList OccupiedCycleReason = {
    "– занятые клетки сами образуют цикл с отрицательной оценкой, а метод строит",
    "  циклы только от свободной клетки и такой цикл не проверяет; он остаётся,",
    "  когда сдвиг ограничен 1000 единицами и ни одна клетка не освобождается.",
};
// Only of the free cells that can enter: a dearer one may have a cheaper cycle.
const QStringList DegenerateReason = {
    "– план вырожденный: занятые клетки связывают не всех поставщиков и",
    "  потребителей, и ни из одной свободной клетки стоимостью меньше 100 нет",
    "  цикла по занятым клеткам с отрицательной оценкой, хотя более дешёвый план",
    "  существует.",
};
// A cost of exactly 100 counts as dear here, which matches the "less than 100" in the report's
// description of the passes. Where this reason and the degenerate one both hold, the degenerate
// one comes first.
const QStringList DearCellReason = {
    "– до наименьшей стоимости можно дойти только через клетку стоимостью 100",
    "  или больше, а такие клетки метод в план не вводит.",
};

}  // namespace

// Each test starts from a fixed set of numbers, has Report solve it and reads the outcome as text.
// The full report goes through ReportText and Lines, while the tooltip, the copied table and the
// HTML are made straight from the report object.
class TestReportText : public QObject {
    Q_OBJECT
private slots:
    void defaultDataReadsAsANotebook()
    {
        const ReportText text(Report(DefaultData));
        QCOMPARE(Lines(text), DefaultReport);
        QStringList headings;
        // Headings are collected by their flag and not by their text, so a body line flagged by
        // mistake fails the comparison just as a heading without its flag does.
        for (size_t k = 0; k < text.LineCount(); ++k)
            if (text.IsHeading(k)) headings << QString::fromStdString(text.Line(k));
        QCOMPARE(headings, QStringList({"Условие задачи", "План северо-западного угла", "Сдвиги по циклам пересчёта",
                                        "Итоговый план", "Вывод", "Проверка методом потенциалов"}));
    }

    // After the verdict, the method of potentials from the final plan: the
    // degenerate plan completed by zero cells and its steps down to 600, two
    // of which only change the basis; the 13,045-pass plan made basic by a
    // shift along its cycle of occupied cells; the dear cells' plan improved
    // through the cells that the method never lets enter. Its lines keep
    // within 80 characters.
    void potentialsContinueToTheOptimum_data()
    {
        // The expected lines are a selection from the section, not all of it, so a row lists those
        // that show its own case. The numbers in them depend on one another, and a change to one
        // step changes the costs of the steps after it.
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<QStringList>("expected");
        // The plan costs 1250 on four occupied cells. A3B2 enters with the estimate 2 - (2 + 5) =
        // -5 and moves 50, the smaller of A2B2's 100 and A3B3's 50, giving 1000. A2B4 then enters
        // with -8 and moves another 50, giving 600. The last two steps have θ = 0: the cost stays
        // at 600 and the basis alone changes, until no estimate is negative.
        QTest::newRow("degenerate")
            << DegenerateData
            << QStringList{
                   "План вырожденный: занятых клеток 4, меньше 3 + 4 - 1 = 6. Базис дополнен",
                   "клетками с нулевой поставкой (A1B3, A2B3): каждый раз самой дешёвой свободной",
                   "Базисные клетки: A1B1, A1B3 (0), A2B2, A2B3 (0), A3B3, A3B4; (0) — нулевая",
                   "A1             *   -2    *    1       0",
                   "A2             1    *    *   -3       1",
                   "A3             1   -5    *    *       2",
                   "v              2    5    1    4",
                   "Отрицательные оценки: A1B2 (-2), A2B4 (-3), A3B2 (-5) — план не оптимален.",
                   "Шаг 1. В базис входит A3B2 с наименьшей оценкой -5.",
                   "Цикл +A3B2 -A2B2 +A2B3 -A3B3; θ = 50 — наименьшая поставка в клетках со знаком",
                   "«-»; из базиса выходит A3B3.",
                   "A1           100    –    0    –     100",
                   "Общая стоимость доставки = 1250 - 5·50 = 1000 у.е.",
                   "Шаг 2. В базис входит A2B4 с наименьшей оценкой -8.",
                   "Общая стоимость доставки = 1000 - 8·50 = 600 у.е.",
                   "Шаг 3. В базис входит A1B2 с наименьшей оценкой -2; вырожденный шаг, θ = 0.",
                   "Цикл +A1B2 -A2B2 +A2B3 -A1B3; θ = 0: в клетке A1B3 со знаком «-» нулевая",
                   "Общая стоимость доставки = 600 у.е. (не изменилась)",
                   "Шаг 4. В базис входит A2B1 с наименьшей оценкой -1; вырожденный шаг, θ = 0.",
                   "Общая стоимость доставки = 600 у.е. (не изменилась)",
                   "A2             *    1    *    *       2",
                   "Все оценки неотрицательны (Δij ≥ 0): план оптимален, наименьшая стоимость",
                   "доставки = 600 у.е.",
                   "Все оценки свободных клеток положительны: оптимальный план единственный.",
               };
        // One shift along the cycle of occupied cells frees A2B1 and saves 12·74 = 888, which is
        // the difference between 622609 and 621721. Once the cycle is broken, six cells are left,
        // 3 + 4 - 1, and potentials can be found for them.
        QTest::newRow("13,045 passes")
            << LongData
            << QStringList{
                   "Занятые клетки образуют цикл, поэтому план не опорный и потенциалов у него нет.",
                   "Сдвиг 1: цикл -A3B4 +A1B4 -A1B2 +A2B2 -A2B1 +A3B1, оценка -12, θ = 74;",
                   "освобождается A2B1.",
                   "A3           6974     –     –  1447    8421",
                   "Общая стоимость доставки = 621721 у.е.",
                   "Базисные клетки: A1B2, A1B4, A2B2, A2B3, A3B1, A3B4.",
                   "A1             41     *    54     *       0",
                   "A2             12     *     *    27      28",
                   "A3              *    18    60     *      -9",
                   "v              50    30    -6    10",
                   "621721 у.е. доставить нельзя.",
                   "План до сдвигов стоил 622609 у.е., на 888 у.е. больше: он не оптимален.",
                   "Все оценки свободных клеток положительны: оптимальный план единственный.",
               };
        // A free cell's estimate 0 is a number, not the basic cells' mark.
        QTest::newRow("several optima")
            << SeveralOptimaData
            << QStringList{
                   "A3            0   *   *   3       3",
                   "Оптимальный план не единственный: у свободной клетки A3B1 оценка 0, и те же",
               };
        // Two of the steps from 67420 down to 66380. θ is multiplied by the estimate: 5·60 = 300
        // comes off in the first step and 3·100 = 300 in the last one shown.
        QTest::newRow("dear cells only") << DearData
                                         << QStringList{
                                                "Шаг 1. В базис входит A3B2 с наименьшей оценкой -5.",
                                                "Общая стоимость доставки = 67420 - 5·60 = 67120 у.е.",
                                                "Общая стоимость доставки = 66680 - 3·100 = 66380 у.е.",
                                                "доставки = 66380 у.е.",
                                            };
    }
    void potentialsContinueToTheOptimum()
    {
        QFETCH(Numbers, numbers);
        QFETCH(QStringList, expected);
        // The section runs to the end of the report, since the potentials' part comes last.
        const QStringList section = From(Lines(ReportText(Report(numbers))), "Проверка методом потенциалов");
        // An empty string stands for success, so a failure prints the expected line that was not
        // found.
        QCOMPARE(FirstMissing(section, expected), QString());
        // QString::size counts UTF-16 units, and the Cyrillic and Greek letters used here take one
        // each, so this is a width in characters where the UTF-8 byte count would be nearly twice
        // as large.
        for (const QString& line : section) QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // The shift lines come between the fixed ones, one per shift in order, and
    // all of them line up under the table's header.
    void longSolveHasALinePerShift()
    {
        // The number column is four places wide for 6544 shifts, so this header starts with three
        // spaces, unlike the default report's "№  Проход". With the header at index 0, index k
        // holds shift k.
        const QStringList shifts = From(Lines(ReportText(Report(LongData))), "   №  Проход");
        QCOMPARE(shifts.value(1),
                 "   1       1  A1B4    +A1B4 -A3B4 +A3B2 -A2B2 +A2B1 -A1B1     -11   718           945286");
        // The last shift comes in pass 13040 of 13,045, and its cost is the one that the method
        // stops at. The potentials' part of the report starts from the same 622609.
        QCOMPARE(shifts.value(6544),
                 "6544   13040  A1B4    +A1B4 -A2B4 +A2B2 -A1B2                 -27     1           622609");
        // The empty line that closes the table: no further shift follows number 6544.
        QCOMPARE(shifts.value(6545), "");
        // Indexing with [] is in range here, because a list that was too short would already have
        // failed the comparison for 6544, and a failed QCOMPARE leaves the function.
        for (int k = 1; k <= 6544; ++k) QCOMPARE(shifts[k].size(), shifts[0].size());
    }

    // Width is the longest line in characters, not in bytes.
    void widthIsTheLongestLine_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::newRow("default data") << DefaultData;
        QTest::newRow("13,045 passes") << LongData;
        QTest::newRow("degenerate, dear cell") << DearDegenerateData;
    }
    void widthIsTheLongestLine()
    {
        QFETCH(Numbers, numbers);
        const ReportText text(Report(numbers));
        // The expected width is worked out again from the lines themselves, so it needs no number
        // that would have to be changed along with the report's wording.
        qsizetype longest = 0;
        for (const QString& line : Lines(text)) longest = std::max(longest, line.size());
        QCOMPARE(qsizetype(text.Width()), longest);
    }

    // Not optimal: the least cost, a plan with it, and every reason that holds,
    // in full.
    void verdicts_data()
    {
        // least and above add up to the cost at which the method stopped. For the degenerate data
        // that is 600 + 650 = 1250, the cost that resultTable also shows, and for the last row
        // 4871 + 196 = 5067.
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<QString>("least");
        QTest::addColumn<QString>("above");
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("degenerate") << DegenerateData << "600"
                                    << "650" << DegenerateReason;
        QTest::newRow("13,045 passes") << LongData << "621721"
                                       << "888" << OccupiedCycleReason;
        QTest::newRow("dear cells only") << DearData << "66380"
                                         << "1040" << DearCellReason;
        // Two reasons hold at once, and the list joins them in the order in which the report gives
        // them.
        QTest::newRow("degenerate and a dear cell") << DearDegenerateData << "4120"
                                                    << "1160" << DegenerateReason + DearCellReason;
        // A dear cell with a better cycle is not enough for the dear cell's reason. That reason
        // says that the least cost can be reached only through such a cell, so here the degenerate
        // reason stands alone.
        QTest::newRow("degenerate beside a dear cell's cycle") << DegenerateDearCycleData << "4871"
                                                               << "196" << DegenerateReason;
    }
    void verdicts()
    {
        QFETCH(Numbers, numbers);
        QFETCH(QString, least);
        QFETCH(QString, above);
        QFETCH(QStringList, reasons);
        // Positions counted from the heading: 1 is the verdict, 2 introduces the example plan, 3
        // to 7 are its table (column names, three suppliers, needs), 8 says how far above the
        // optimum the method stopped, and the reasons start at 9.
        const QStringList verdict = From(Lines(ReportText(Report(numbers))), "Вывод");
        QCOMPARE(verdict.value(1), "План не оптимален: наименьшая стоимость доставки = " + least + " у.е.");
        QCOMPARE(verdict.value(2), "Например, при таком плане:");
        // An empty plan cell is printed as a dash, so splitting at spaces still gives six parts,
        // however many cells are unused.
        QCOMPARE(verdict.value(4).split(' ', Qt::SkipEmptyParts).size(), 6);  // A1 and its 4 cells and stock
        QCOMPARE(verdict.value(8), "Метод остановился на " + above + " у.е. выше, потому что:");
        QCOMPARE(verdict.mid(9, reasons.size()), reasons);
        // An empty line right after the expected reasons shows that no other reason was added to
        // them.
        QCOMPARE(verdict.value(9 + reasons.size()), QString());  // the potentials' part follows
    }

    // The plan that the degenerate reason is given for while a free cell of
    // cost 109 has a cycle with gain -7.
    void degenerateBesideADearCellsCycle()
    {
        // Rows 2 to 4 follow the heading and the column names, row 5 holds the needs and row 6 the
        // cost. Five cells are occupied, one fewer than the 3 + 4 - 1 = 6 of a basis, which is
        // what makes this plan degenerate.
        const QStringList final = From(Lines(ReportText(Report(DegenerateDearCycleData))), "Итоговый план");
        QCOMPARE(final.mid(2, 3),
                 QStringList({"A1            27   10    –    –      37", "A2             2    –    4    –       6",
                              "A3             –    –    –    8       8"}));
        QCOMPARE(final.value(6), "Общая стоимость доставки = 5067 у.е.");
    }

    // Two different ways to end up with no shift: passes were made and found nothing, or there was
    // no free cell below 100 to start one from. The report has a sentence for each.
    void solvesWithoutShifts_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<QString>("line");
        QTest::newRow("degenerate") << DegenerateData
                                    << "Ни один проход не нашёл цикла с отрицательной оценкой: план не изменился.";
        QTest::newRow("dear cells only")
            << DearData << "Свободных клеток стоимостью меньше 100 нет: проходов не было, план не изменился.";
    }
    void solvesWithoutShifts()
    {
        QFETCH(Numbers, numbers);
        QFETCH(QString, line);
        // The sentence takes the place of the table of shifts. An empty line and the count of
        // passes come after it, and the table's header must not appear at all.
        const QStringList lines = Lines(ReportText(Report(numbers)));
        const QStringList after = From(lines, line);
        QCOMPARE(after.value(1), "");
        QVERIFY(after.value(2).startsWith("Проходов: "));
        QVERIFY(From(lines, "№  Проход").isEmpty());
    }

    void tooltip_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<QString>("tip");
        QTest::newRow("optimal") << DefaultData << "План оптимален. Ход решения — F2";
        // The tooltip has room for the least cost alone; the example plan and the reasons are left
        // to the full report, which it points to with F2.
        QTest::newRow("degenerate") << DegenerateData
                                    << "План не оптимален: наименьшая стоимость — 600 у.е. Ход решения — F2";
    }
    void tooltip()
    {
        QFETCH(Numbers, numbers);
        QFETCH(QString, tip);
        QCOMPARE(QString::fromStdString(VerdictTip(*Report(numbers))), tip);
    }

    // Tabs between the fields, an empty field for an empty plan cell; a plan
    // that is not optimal is followed by an optimal one and the least cost.
    // The window's test has the opening example's.
    void resultTable()
    {
        // Empty fields keep their tabs, so that a pasted row stays in its columns: A1 ships 100 to
        // B1 and has three empty fields after it. Row totals appear in the costs' table and not in
        // the plans. The optimal plan's 600 is 100·2 + 50·2 + 50·2 + 100·2.
        QCOMPARE(QString::fromStdString(ResultTable(*Report(DegenerateData))),
                 "Стоимости\tB1\tB2\tB3\tB4\tЗапасы\n"
                 "A1\t2\t3\t1\t5\t100\n"
                 "A2\t4\t6\t2\t2\t100\n"
                 "A3\t5\t2\t3\t6\t100\n"
                 "Потребность\t100\t100\t50\t50\t300\n"
                 "\n"
                 "Поставки\tB1\tB2\tB3\tB4\n"
                 "A1\t100\t\t\t\n"
                 "A2\t\t100\t\t\n"
                 "A3\t\t\t50\t50\n"
                 "\n"
                 "Общая стоимость доставки\t1250\tу.е.\n"
                 "\n"
                 "Оптимальный план\tB1\tB2\tB3\tB4\n"
                 "A1\t100\t\t\t\n"
                 "A2\t\t\t50\t50\n"
                 "A3\t\t100\t\t\n"
                 "\n"
                 "Наименьшая стоимость доставки\t600\tу.е.\n");
    }

    // The same parts as tables: headings in the first row and column, an
    // empty cell for an empty plan cell, the costs as paragraphs.
    void resultHtml()
    {
        const QString html = QString::fromStdString(ResultHtml(*Report(DegenerateData)));
        // The tables are the costs, the plan found and an optimal plan. The opening and closing
        // tags are counted separately, so a table left open is noticed.
        QCOMPARE(html.count("<table"), 3);
        QCOMPARE(html.count("</table>"), 3);
        QVERIFY(html.contains("<tr><th>Стоимости</th><th>B1</th><th>B2</th><th>B3</th><th>B4</th><th>Запасы</th>"
                              "</tr>"));
        QVERIFY(html.contains("<tr><th>Потребность</th><td align=\"right\">100</td><td align=\"right\">100</td>"
                              "<td align=\"right\">50</td><td align=\"right\">50</td>"
                              "<td align=\"right\">300</td></tr>"));
        // The empty cell has to be present: without it the 100 would slide from B2 to B1.
        QVERIFY(html.contains("<tr><th>A2</th><td align=\"right\"></td><td align=\"right\">100</td>"));
        QVERIFY(html.contains("<p>Общая стоимость доставки 1250 у.е.</p>"));
        QVERIFY(html.contains("<tr><th>Оптимальный план</th>"));
        QVERIFY(html.contains("<p>Наименьшая стоимость доставки 600 у.е.</p>"));
        // The default data's plan is already optimal, so there is no second plan to show.
        QVERIFY(!QString::fromStdString(ResultHtml(*Report(DefaultData))).contains("Оптимальный план"));
    }

    // A shift line read aloud names each number; other lines read as shown.
    void spokenLines()
    {
        const ReportText text(Report(DefaultData));
        const QStringList lines = Lines(text);
        const auto spoken = [&](qsizetype line) { return QString::fromStdString(text.SpokenLine(size_t(line))); };
        // Found by the text of the first shift line, so the test does not depend on where the
        // table starts in this report.
        const qsizetype first = lines.indexOf(DefaultReport[23]);
        QCOMPARE(spoken(first), "сдвиг 1, проход 2, клетка A2B4, цикл +A2B4 -A3B4 +A3B3 -A2B3, оценка -3, θ 80, "
                                "стоимость после 2180");
        // The default report has four shifts, so three lines further on is the last of them.
        QCOMPARE(spoken(first + 3), "сдвиг 4, проход 7, клетка A2B3, цикл +A2B3 -A3B3 +A3B2 -A2B2, оценка -5, θ 20, "
                                    "стоимость после 1380");
        // The lines where an off-by-one would show: the table's header just above the first shift
        // and the empty line just below the last, together with the two ends of the report.
        for (const qsizetype line : {qsizetype(0), first - 1, first + 4, lines.size() - 1})
            QCOMPARE(spoken(line), lines[line]);
    }
};

// The tests work on strings and report objects and need no application object or event loop.
QTEST_APPLESS_MAIN(TestReportText)
#include "tst_report_text.moc"
