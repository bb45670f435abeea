// The texts of a calculation's report: the report's lines, the tooltip's one
// line and the tab-separated copy, each on reports that Calculate made.
#include "calculate.h"
#include "calculation_report.h"
#include "known_problems.h"
#include "report_text.h"
#include "text_boxes.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

std::shared_ptr<const CalculationReport> Report(const Numbers& numbers)
{
    TextBoxes boxes;
    for (int box = 1; box <= InputBoxes; ++box) boxes.Box(box) = std::to_string(numbers[box - 1]);
    Calculate(boxes);
    if (!boxes.Report()) qFatal("the problem was refused");
    return boxes.Report();
}

QStringList Lines(const ReportText& text)
{
    QStringList lines;
    for (size_t k = 0; k < text.LineCount(); ++k) lines << QString::fromStdString(text.Line(k));
    return lines;
}

// The lines from the one that starts with `first` up to the end.
QStringList From(const QStringList& lines, const QString& first)
{
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (lines[k].startsWith(first)) return lines.mid(k);
    return {};
}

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
};

const QString OccupiedCycle = "– занятые клетки сами образуют цикл с отрицательной оценкой, а метод строит";
const QString Degenerate = "– план вырожденный: занятые клетки связывают не всех поставщиков и";
const QString DearCell = "– до наименьшей стоимости можно дойти только через клетку стоимостью 100";

}  // namespace

class TestReportText : public QObject {
    Q_OBJECT
private slots:
    void defaultDataReadsAsANotebook()
    {
        const ReportText text(Report(DefaultData));
        QCOMPARE(Lines(text), DefaultReport);
        QStringList headings;
        for (size_t k = 0; k < text.LineCount(); ++k)
            if (text.IsHeading(k)) headings << QString::fromStdString(text.Line(k));
        QCOMPARE(headings, QStringList({"Условие задачи", "План северо-западного угла",
                                        "Сдвиги по циклам пересчёта", "Итоговый план", "Вывод"}));
    }

    // The shift lines come between the fixed ones, one per shift in order, and
    // all of them line up under the table's header.
    void longSolveHasALinePerShift()
    {
        const QStringList shifts = From(Lines(ReportText(Report(LongData))), "   №  Проход");
        QCOMPARE(shifts.value(1), "   1       1  A1B4    +A1B4 -A3B4 +A3B2 -A2B2 +A2B1 -A1B1     -11   718           945286");
        QCOMPARE(shifts.value(6544), "6544   13040  A1B4    +A1B4 -A2B4 +A2B2 -A1B2                 -27     1           622609");
        QCOMPARE(shifts.value(6545), "");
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
        qsizetype longest = 0;
        for (const QString& line : Lines(text)) longest = std::max(longest, line.size());
        QCOMPARE(qsizetype(text.Width()), longest);
    }

    // Not optimal: the least cost, a plan with it, and every reason that holds.
    void verdicts_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<QString>("least");
        QTest::addColumn<QString>("above");
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("degenerate") << DegenerateData << "600" << "650" << QStringList{Degenerate};
        QTest::newRow("13,045 passes") << LongData << "621721" << "888" << QStringList{OccupiedCycle};
        QTest::newRow("dear cells only") << DearData << "66380" << "1040" << QStringList{DearCell};
        QTest::newRow("degenerate and a dear cell")
            << DearDegenerateData << "4120" << "1160" << QStringList{Degenerate, DearCell};
    }
    void verdicts()
    {
        QFETCH(Numbers, numbers);
        QFETCH(QString, least);
        QFETCH(QString, above);
        QFETCH(QStringList, reasons);
        const QStringList verdict = From(Lines(ReportText(Report(numbers))), "Вывод");
        QCOMPARE(verdict.value(1), "План не оптимален: наименьшая стоимость доставки = " + least + " у.е.");
        QCOMPARE(verdict.value(2), "Например, при таком плане:");
        QCOMPARE(verdict.value(4).split(' ', Qt::SkipEmptyParts).size(), 6);  // A1 and its 4 cells and stock
        QCOMPARE(verdict.value(8), "Метод остановился на " + above + " у.е. выше, потому что:");
        QStringList shown;
        for (const QString& line : verdict.mid(9))
            if (line.startsWith("– ")) shown << line;
        QCOMPARE(shown, reasons);
    }

    void solvesWithoutShifts_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<QString>("line");
        QTest::newRow("degenerate")
            << DegenerateData << "Ни один проход не нашёл цикла с отрицательной оценкой: план не изменился.";
        QTest::newRow("dear cells only")
            << DearData << "Свободных клеток стоимостью меньше 100 нет: проходов не было, план не изменился.";
    }
    void solvesWithoutShifts()
    {
        QFETCH(Numbers, numbers);
        QFETCH(QString, line);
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
        QCOMPARE(html.count("<table"), 3);
        QCOMPARE(html.count("</table>"), 3);
        QVERIFY(html.contains("<tr><th>Стоимости</th><th>B1</th><th>B2</th><th>B3</th><th>B4</th><th>Запасы</th>"
                              "</tr>"));
        QVERIFY(html.contains("<tr><th>Потребность</th><td align=\"right\">100</td><td align=\"right\">100</td>"
                              "<td align=\"right\">50</td><td align=\"right\">50</td>"
                              "<td align=\"right\">300</td></tr>"));
        QVERIFY(html.contains("<tr><th>A2</th><td align=\"right\"></td><td align=\"right\">100</td>"));
        QVERIFY(html.contains("<p>Общая стоимость доставки 1250 у.е.</p>"));
        QVERIFY(html.contains("<tr><th>Оптимальный план</th>"));
        QVERIFY(html.contains("<p>Наименьшая стоимость доставки 600 у.е.</p>"));
        QVERIFY(!QString::fromStdString(ResultHtml(*Report(DefaultData))).contains("Оптимальный план"));
    }

    // A shift line read aloud names each number; other lines read as shown.
    void spokenLines()
    {
        const ReportText text(Report(DefaultData));
        const QStringList lines = Lines(text);
        const auto spoken = [&](qsizetype line) { return QString::fromStdString(text.SpokenLine(size_t(line))); };
        const qsizetype first = lines.indexOf(DefaultReport[23]);
        QCOMPARE(spoken(first), "сдвиг 1, проход 2, клетка A2B4, цикл +A2B4 -A3B4 +A3B3 -A2B3, оценка -3, θ 80, "
                                "стоимость после 2180");
        QCOMPARE(spoken(first + 3), "сдвиг 4, проход 7, клетка A2B3, цикл +A2B3 -A3B3 +A3B2 -A2B2, оценка -5, θ 20, "
                                    "стоимость после 1380");
        for (const qsizetype line : {qsizetype(0), first - 1, first + 4, lines.size() - 1})
            QCOMPARE(spoken(line), lines[line]);
    }
};

QTEST_APPLESS_MAIN(TestReportText)
#include "tst_report_text.moc"
