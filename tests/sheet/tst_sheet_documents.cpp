// The worksheet and its key made of report lines, and the renderer that turns
// a document into text, HTML and PDF.
#include "carried_fonts.h"
#include "document.h"
#include "known_problems.h"
#include "sheet_documents.h"

#include <QRegularExpression>
#include <QTest>

namespace {

QStringList Lines(const std::vector<ReportLine>& lines)
{
    QStringList texts;
    for (const ReportLine& line : lines) texts << QString::fromStdString(line.text);
    return texts;
}

QStringList KeyLines(const Numbers& numbers)
{
    const Document key = KeyDocument({SolveVariant(ProblemFromNumbers(numbers))}, {"transport-sheet", "--seed 7"});
    return Lines(key.sections.at(1).lines);
}

// The lines from the first that starts with `first`, `count` of them.
QStringList Block(const QStringList& lines, const QString& first, qsizetype count)
{
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (lines[k].startsWith(first)) return lines.mid(k, count);
    return {};
}

Document SmallDocument()
{
    return {"Заголовок & <файл>",
            {{"Вступление", true}, {"строка <1>"}},
            {{"Вариант 1", {{"Часть", true}, {"a  b"}, {""}, {"c"}, {""}, {"Другая", true}, {""}, {"d"}}},
             {"Вариант 2", {{"e"}}}}};
}

// The PDF's objects where its cross-reference table says they are, and the
// table where "startxref" says.
bool OffsetsHold(const QByteArray& pdf)
{
    const qsizetype table = pdf.lastIndexOf("\nxref\n0 ") + 1;
    const qsizetype startxref = pdf.lastIndexOf("startxref\n") + 10;
    if (pdf.mid(startxref, pdf.indexOf('\n', startxref) - startxref).trimmed().toLongLong() != table) {
        qWarning("startxref does not point at the table");
        return false;
    }
    const qsizetype entries = pdf.indexOf('\n', table + 5) + 1;
    const int count = pdf.mid(table + 7, entries - table - 8).toInt();
    for (int k = 1; k < count; ++k) {
        const qsizetype offset = pdf.mid(entries + 20 * k, 10).toLongLong();
        if (!pdf.mid(offset).startsWith(QByteArray::number(k) + " 0 obj")) {
            qWarning("object %d is not at %lld", k, qlonglong(offset));
            return false;
        }
    }
    return count > 1;
}

}  // namespace

class TestSheetDocuments : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadCarriedFonts(); }

    // The default example from its northwest plan: the first table of
    // potentials and estimates worked by hand, four steps to 1380, the
    // optimum and then the program's own method, which reaches it too.
    void keyOfTheDefaultExample()
    {
        const QStringList lines = KeyLines(DefaultData);
        QCOMPARE(Block(lines, "Базисные клетки:", 7), QStringList({
                                                          "Базисные клетки: A1B1, A1B2, A2B2, A2B3, A3B3, A3B4.",
                                                          "Потенциалы и оценки свободных клеток (* — базисная клетка):",
                                                          "              B1   B2   B3   B4       u",
                                                          "A1             *    *    2    3       0",
                                                          "A2            -1    *    *   -3       3",
                                                          "A3            -1   -5    *    *       4",
                                                          "v              2    3   -1    2",
                                                      }));
        QCOMPARE(Block(lines, "Шаг 1.", 1), QStringList{"Шаг 1. В базис входит A3B2 с наименьшей оценкой -5."});
        QVERIFY(lines.contains("Общая стоимость доставки = 2420 - 5·60 = 2120 у.е."));
        QVERIFY(!Block(lines, "Шаг 4.", 1).isEmpty());
        QVERIFY(Block(lines, "Шаг 5.", 1).isEmpty());
        QCOMPARE(Block(lines, "Оптимальный план", 7), QStringList({
                                                          "Оптимальный план",
                                                          "              B1   B2   B3   B4  Запасы",
                                                          "A1           230    –   20    –     250",
                                                          "A2             –    –   20  160     180",
                                                          "A3             –  120  100    –     220",
                                                          "Потребность  230  120  140  160     650",
                                                          "Общая стоимость доставки = 1380 у.е.",
                                                      }));
        QVERIFY(lines.contains("Все оценки свободных клеток положительны: оптимальный план единственный."));
        QCOMPARE(lines.mid(lines.size() - 3),
                 QStringList({
                     "Сдвиги по циклам пересчёта (метод программы)",
                     "Метод программы останавливается на стоимости 1380 у.е. (сдвигов: 4).",
                     "План оптимален: дешевле доставить нельзя.",
                 }));
    }

    // The degenerate example: zero cells in the basis, steps that move
    // nothing, the optimum 600 where the method stops at 1250 with
    // its reasons, and no second table of an optimal plan in the verdict.
    void keyOfTheDegenerateExample()
    {
        const QStringList lines = KeyLines(DegenerateData);
        QVERIFY(lines.contains("Базисные клетки: A1B1, A1B3 (0), A2B2, A2B3 (0), A3B3, A3B4; (0) — нулевая"));
        QCOMPARE(Block(lines, "Шаг 3.", 1),
                 QStringList{"Шаг 3. В базис входит A1B2 с наименьшей оценкой -2; вырожденный шаг, θ = 0."});
        // A zero cell of the basis is written 0 in the plan, an empty cell a dash.
        QCOMPARE(Block(lines, "A1           100    0", 2),
                 QStringList({"A1           100    0    –    –     100", "A2             –    0   50   50     100"}));
        // The optimum's own plan, not the method's, above its cost.
        QCOMPARE(Block(lines, "Оптимальный план", 7), QStringList({
                                                          "Оптимальный план",
                                                          "              B1   B2   B3   B4  Запасы",
                                                          "A1           100    –    –    –     100",
                                                          "A2             –    –   50   50     100",
                                                          "A3             –  100    –    –     100",
                                                          "Потребность  100  100   50   50     300",
                                                          "Общая стоимость доставки = 600 у.е.",
                                                      }));
        QCOMPARE(Block(lines, "Метод программы", 3),
                 QStringList({
                     "Метод программы останавливается на стоимости 1250 у.е. (сдвигов: 0).",
                     "План не оптимален: наименьшая стоимость доставки = 600 у.е.",
                     "Метод остановился на 650 у.е. выше, потому что:",
                 }));
        QVERIFY(!lines.contains("Например, при таком плане:"));
    }

    // A picture under the last line of each table of the key: the problem,
    // the northwest plan, each table of the method of potentials and the
    // optimal plan.
    void keyDrawsEachTable()
    {
        const Document key = KeyDocument({SolveVariant(ProblemFromNumbers(DegenerateData))}, {"transport-sheet"});
        QStringList under;
        for (const ReportLine& line : key.sections.at(1).lines)
            if (line.picture) under << QString::fromStdString(line.text).section(' ', 0, 0);
        QCOMPARE(under, QStringList({"Потребность", "Потребность", "v", "v", "v", "v", "v", "Потребность"}));
    }

    // Another optimal plan, laid out as the others, that is not the first.
    void keyWithSeveralOptima()
    {
        const QStringList lines = KeyLines(SeveralOptimaData);
        const QStringList optimum = lines.mid(lines.indexOf("Оптимальный план"), 6);
        const qsizetype other = lines.indexOf(QRegularExpression("^Оптимальный план не единственный.*"));
        QVERIFY(other > 0);
        QCOMPARE(optimum.size(), 6);
        const QStringList table = Block(lines.mid(other), optimum[1], 5);  // the same header
        QCOMPARE(table.size(), 5);
        QCOMPARE(table.last(), optimum[5]);  // the same needs
        QVERIFY(table.mid(1, 3) != optimum.mid(2, 3));
    }

    // The summary on the key's first page: each variant's least cost,
    // whether its optimal plan is unique, and its steps from the northwest plan.
    void keySummary()
    {
        const Document key = KeyDocument(
            {SolveVariant(ProblemFromNumbers(DefaultData)), SolveVariant(ProblemFromNumbers(SeveralOptimaData))},
            {"transport-sheet"});
        QCOMPARE(key.sections.at(0).title, SummaryTitle);
        const QStringList lines = Lines(key.sections.at(0).lines);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].simplified(), "Вариант Наименьшая стоимость Оптимальный план Шагов");
        QCOMPARE(lines[1].simplified(), "1 1380 у.е. единственный 4");
        QVERIFY2(lines[2].simplified().contains(QRegularExpression("^2 [0-9]+ у.е. не единственный [0-9]+$")),
                 qPrintable(lines[2]));
        QVERIFY(key.pageFooters);
    }

    // The command on one line where it fits; else broken between its parts,
    // never inside one, each line but the last ending in a backslash.
    void keyOpensWithTheCommand_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one line") << QStringList{"transport-sheet", "--seed 7", "--format pdf", "--output v"}
                                  << QStringList{"transport-sheet --seed 7 --format pdf --output v"};
        // A quoted value with a blank stays whole.
        QTest::newRow("two lines") << QStringList{"transport-sheet",
                                                  "--seed 7",
                                                  "--count 30",
                                                  "--costs 1..9",
                                                  "--amounts 10..300",
                                                  "--step 10",
                                                  "--filter degenerate-start",
                                                  "--output 'два слова'"}
                                   << QStringList{"transport-sheet --seed 7 --count 30 --costs 1..9 --amounts 10..300 "
                                                  "--step 10 \\",
                                                  "    --filter degenerate-start --output 'два слова'"};
    }
    void keyOpensWithTheCommand()
    {
        QFETCH(QStringList, command);
        QFETCH(QStringList, lines);
        std::vector<std::string> parts;
        for (const QString& part : command) parts.push_back(part.toStdString());
        const Document key = KeyDocument({SolveVariant(ProblemFromNumbers(DefaultData))}, parts);
        QCOMPARE(Lines(key.opening), QStringList({
                                         "Ответы к вариантам транспортной задачи",
                                         "Те же варианты и ответы даёт команда:",
                                     }) + lines);
        for (const QString& line : lines) QVERIFY(line.size() <= 80);
        QVERIFY(key.opening[0].heading);
        QCOMPARE(key.sections[0].title, SummaryTitle);
        QCOMPARE(key.sections[1].title, "Вариант 1");
    }

    void sheetHasTheProblemsAndTheTask()
    {
        const Document sheet = SheetDocument(
            {SolveVariant(ProblemFromNumbers(DefaultData)), SolveVariant(ProblemFromNumbers(DegenerateData))},
            4000000000);
        QCOMPARE(sheet.sections.size(), size_t(2));
        QCOMPARE(sheet.sections[1].title, "Вариант 2");
        QCOMPARE(Lines(sheet.sections[1].lines), QStringList({
                                                     NameLine,
                                                     "",
                                                     "Условие задачи",
                                                     "              B1   B2   B3   B4  Запасы",
                                                     "A1             2    3    1    5     100",
                                                     "A2             4    6    2    2     100",
                                                     "A3             5    2    3    6     100",
                                                     "Потребность  100  100   50   50     300",
                                                     TaskText,
                                                     TaskMethod,
                                                     "",
                                                     "Начальное число генератора: --seed 4000000000",
                                                 }));
        QVERIFY(sheet.opening.empty());
        // Under the table the empty picture for the student: the costs, the
        // stocks and needs, the amounts and the potentials to fill in.
        const std::shared_ptr<const TablePicture> picture = sheet.sections[1].lines.at(7).picture;
        QVERIFY(picture);
        QCOMPARE(picture->At(2, 4).cost, "2");
        QCOMPARE(picture->stocks, std::vector<std::string>({"100", "100", "100"}));
        QCOMPARE(picture->u, std::vector<std::string>(3, ""));
        QCOMPARE(picture->v, std::vector<std::string>(4, ""));
        for (const PictureCell& cell : picture->cells) QVERIFY(cell.amount.empty());
    }

    void text()
    {
        QCOMPARE(QString::fromStdString(DocumentText(SmallDocument())),
                 "Вступление\nстрока <1>\n\nВариант 1\n\nЧасть\na  b\n\nc\n\nДругая\n\nd\n\n\nВариант 2\n\ne\n");
    }

    void html()
    {
        const QString html = QString::fromStdString(DocumentHtml(SmallDocument()));
        QVERIFY(html.startsWith("<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                                "<title>Заголовок &amp; &lt;файл&gt;</title>\n"));
        // The opening's first heading is the title, larger than a section's.
        QVERIFY(html.contains("<div class=\"opening\">\n<div class=\"block\">\n<h1 class=\"title\">Вступление</h1>\n"
                              "<pre>строка &lt;1&gt;</pre>\n</div>\n</div>\n"));
        QVERIFY(html.contains("h1.title { font-size: xx-large; }"));
        // A heading with the lines under it up to a blank line is a block
        // that print keeps on one page; a blank line inside parts two blocks,
        // one under a heading does not.
        QVERIFY(html.contains("<div class=\"section\">\n<h1>Вариант 1</h1>\n<div class=\"block\">\n<h2>Часть</h2>\n"
                              "<pre class=\"gap\">a  b</pre>\n</div>\n<div class=\"block\">\n<pre>c</pre>\n</div>\n"
                              "<div class=\"block\">\n<h2>Другая</h2>\n<pre>d</pre>\n</div>\n"
                              "</div>\n"));
        QVERIFY(html.contains("<div class=\"section new-page\">\n<h1>Вариант 2</h1>\n<div class=\"block\">\n"
                              "<pre>e</pre>\n</div>\n</div>\n"));
        QVERIFY(html.contains(".block { page-break-inside: avoid; break-inside: avoid; }"));
        QVERIFY(html.contains(".new-page { page-break-before: always; break-before: page; }"));
        // Nothing outside the file.
        QVERIFY(!html.contains(QRegularExpression("src=|href=|url\\(|@import")));
    }

    // The fixed-pitch lines at 10 pt while 80 characters fit the line (of
    // Liberation Mono's 0.6 em each), smaller for a longer line.
    void htmlFitsTheLongestLine_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<double>("lineWidth");
        QTest::addColumn<QString>("size");
        QTest::newRow("80 on A4") << 80 << 481.89 << "font-size: 10.0pt;";
        QTest::newRow("120 on A4") << 120 << 481.89 << "font-size: 6.6pt;";
        QTest::newRow("100 on letter") << 100 << 468.0 << "font-size: 7.7pt;";
    }

    void htmlFitsTheLongestLine()
    {
        QFETCH(int, characters);
        QFETCH(double, lineWidth);
        QFETCH(QString, size);
        // Characters, not bytes; headings are not in the fixed-pitch font.
        const std::string line = std::string(size_t(characters - 1), 'x') + "ж";
        const Document document{"", {}, {{"", {{line}, {"Заголовок " + line + line, true}}}}};
        const QString html = QString::fromStdString(DocumentPartsHtml(document, lineWidth).at(0));
        QVERIFY2(html.contains("monospace; " + size), qPrintable(html));
    }

    // The PDF without the date that Qt's writer puts in, its objects where the
    // cross-reference table says, a page for each section, and the same bytes
    // from the same document.
    void pdf()
    {
        const QByteArray pdf = DocumentPdf(SmallDocument());
        QVERIFY(pdf.startsWith("%PDF-1.4\n"));
        QVERIFY(pdf.endsWith("%%EOF\n"));
        QVERIFY(!pdf.contains("/CreationDate"));
        QVERIFY(pdf.contains("/Title (\xfe\xff"));
        QVERIFY(OffsetsHold(pdf));
        QCOMPARE(pdf.count("/Type /Page\n"), 2);
        QVERIFY(!pdf.contains("DejaVu"));
        QCOMPARE(DocumentPdf(SmallDocument()), pdf);
    }
};

QTEST_MAIN(TestSheetDocuments)
#include "tst_sheet_documents.moc"
