// The pictures of the tables: the layout's geometry from the description, for
// any size; the SVG's structure and texts against the report data that the
// pictures are built from; and the SVG against hand-made descriptions, a
// fictitious column and a closed route among them.
#include "general_pictures.h"
#include "known_problems.h"
#include "picture_colours.h"
#include "plan_check.h"
#include "report_layout.h"
#include "report_text.h"
#include "reports.h"
#include "seed_method.h"
#include "solve.h"
#include "solve_json.h"
#include "solve_text.h"
#include "table_pictures.h"
#include "table_svg.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <map>
#include <string>

namespace {

// What the SVG holds, read back as a browser or a script would read it.
struct SvgText {
    QString cls, text;
    double x = 0, y = 0;
    bool italic = false;
};

struct Svg {
    int rows = 0, columns = 0;
    std::map<QString, PictureRect> cells;
    std::vector<QString> fictitious;  // the cells shaded
    std::vector<SvgText> texts;
    QStringList cycleCells;
    std::vector<PicturePoint> cyclePoints;
    int entering = 0;
};

Svg ReadSvg(const std::string& text)
{
    Svg svg;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    const auto number = [&xml](const char* name) { return xml.attributes().value(name).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString cls = xml.attributes().value("class").toString();
        if (xml.name() == u"svg" && cls == "transport-table") {
            svg.rows = xml.attributes().value("data-rows").toInt();
            svg.columns = xml.attributes().value("data-columns").toInt();
        } else if (xml.name() == u"rect" && xml.attributes().hasAttribute("data-cell")) {
            const QString cell = xml.attributes().value("data-cell").toString();
            svg.cells[cell] = {number("x"), number("y"), number("width"), number("height")};
            if (xml.attributes().value("fill") == QString(LightPictureColours.shade)) svg.fictitious.push_back(cell);
        } else if (xml.name() == u"rect" && cls == "entering") {
            ++svg.entering;
        } else if (xml.name() == u"polyline" && cls == "cycle") {
            svg.cycleCells = xml.attributes().value("data-cells").toString().split(' ');
            for (const QString& point : xml.attributes().value("points").toString().split(' '))
                svg.cyclePoints.push_back({point.section(',', 0, 0).toDouble(), point.section(',', 1, 1).toDouble()});
        } else if (xml.name() == u"text") {
            SvgText item{cls, {}, number("x"), number("y"), xml.attributes().value("font-style") == u"italic"};
            item.text = xml.readElementText();
            svg.texts.push_back(item);
        }
    }
    if (xml.hasError()) qFatal("bad SVG: %s", qPrintable(xml.errorString()));
    return svg;
}

// The text of the class whose anchor lies in the cell; empty for none.
QString TextIn(const Svg& svg, const QString& cell, const QString& cls)
{
    const PictureRect& rect = svg.cells.at(cell);
    for (const SvgText& text : svg.texts)
        if (text.cls.startsWith(cls) && rect.Contains(text.x, text.y)) return text.text;
    return {};
}

QString Name(int row, int column)
{
    return QString::fromStdString(CellName(row, column));
}

bool Near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

// A hand-made 2 × 3 table with a fictitious consumer B3 and a closed route.
TablePicture FictitiousColumn()
{
    TablePicture picture(2, 3);
    const char* costs[] = {"4", "M", "0", "M − 3", "2", "0"};
    const char* amounts[] = {"30", "", "10", "", "20", "0"};
    for (int k = 0; k < 6; ++k) {
        picture.cells[size_t(k)].cost = costs[k];
        picture.cells[size_t(k)].amount = amounts[k];
    }
    picture.At(2, 1).estimate = "M − 5";
    picture.At(1, 2).estimate = "−2";
    picture.At(1, 2).negative = true;
    picture.u = {"0", "2"};
    picture.v = {"4", "0", "0"};
    picture.fictitiousColumn = 3;
    picture.enteringRow = 1;
    picture.enteringColumn = 2;
    picture.cycle = {{1, 2, 1}, {2, 2, -1}, {2, 3, 1}, {1, 3, -1}};
    return picture;
}

// A hand-made 6 × 8 table with a fictitious supplier A6 and a six-cell cycle.
TablePicture Large()
{
    TablePicture picture(6, 8);
    for (PictureCell& cell : picture.cells) cell.cost = "1000000";
    picture.At(3, 5).amount = "999999";
    picture.stocks = {"1", "2", "3", "4", "5", "6"};
    picture.needs = {"1", "2", "3", "4", "5", "6", "7", "8"};
    picture.total = "36";
    picture.fictitiousRow = 6;
    picture.enteringRow = 6;
    picture.enteringColumn = 8;
    picture.cycle = {{6, 8, 1}, {2, 8, -1}, {2, 1, 1}, {4, 1, -1}, {4, 5, 1}, {6, 5, -1}};
    return picture;
}

const CalculationReport& DegenerateReport()
{
    static const auto report = Report(DegenerateData);
    return *report;
}

// A problem of any size from its costs row by row, stocks and needs.
Problem MakeProblem(int rows, int columns, const std::vector<Value>& costs, std::vector<int64_t> stocks,
                    std::vector<int64_t> needs)
{
    Problem problem = Problem::Sized(rows, columns);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) problem.costs(i, j) = costs[size_t((i - 1) * columns + j - 1)];
    problem.stocks = std::move(stocks);
    problem.needs = std::move(needs);
    return problem;
}

// A number of the JSON as a picture shows it: {"M": b, "c": a} as "M − 3",
// a leading minus as "−".
QString Shown(const QJsonValue& value)
{
    const Value exact =
        value.isObject() ? Value(value["M"].toInteger(), value["c"].toInteger()) : Value(value.toInteger());
    QString text = QString::fromStdString(exact.Text());
    if (text.startsWith('-')) text.replace(0, 1, "−");
    return text;
}

QStringList TextsOf(const Svg& svg, const QString& cls)
{
    QStringList texts;
    for (const SvgText& text : svg.texts)
        if (text.cls == cls) texts << text.text;
    return texts;
}

QStringList Fictitious(const Svg& svg)
{
    return QStringList(svg.fictitious.begin(), svg.fictitious.end());
}

void CompareCosts(const Svg& svg, const QJsonArray& costs)
{
    for (int i = 0; i < costs.size(); ++i)
        for (int j = 0; j < costs[i].toArray().size(); ++j)
            QCOMPARE(TextIn(svg, Name(i + 1, j + 1), "cost"), Shown(costs[i][j]));
}

void ComparePlan(const Svg& svg, const QJsonArray& plan)
{
    for (int i = 0; i < plan.size(); ++i)
        for (int j = 0; j < plan[i].toArray().size(); ++j) {
            const QString amount = plan[i][j].toInteger() == 0 ? QString("–") : Shown(plan[i][j]);
            QCOMPARE(TextIn(svg, Name(i + 1, j + 1), "amount"), amount);
        }
}

// A basic table: its basic cells' amounts, "0" for a zero cell, the free
// cells' estimates, u and v, and the cells of the next step's cycle in order
// with its entering cell framed.
void CompareTable(const Svg& svg, const QJsonArray& plan, const QJsonObject& potentials, const QJsonArray& deltas,
                  const QJsonValue& next)
{
    QStringList basis;
    for (const QJsonValue& cell : potentials["basis"].toArray()) basis << cell.toString();
    for (int i = 0; i < plan.size(); ++i)
        for (int j = 0; j < plan[i].toArray().size(); ++j) {
            const QString name = Name(i + 1, j + 1);
            const bool basic = basis.contains(name);
            QCOMPARE(TextIn(svg, name, "amount"), basic ? Shown(plan[i][j]) : QString());
            QCOMPARE(TextIn(svg, name, "estimate"), basic ? QString() : Shown(deltas[i][j]));
        }
    for (const QJsonValue& zero : potentials["zero_cells"].toArray())
        QCOMPARE(TextIn(svg, zero.toString(), "amount"), QString("0"));
    QStringList u, v, cycle;
    for (const QJsonValue& value : potentials["u"].toArray()) u << Shown(value);
    for (const QJsonValue& value : potentials["v"].toArray()) v << Shown(value);
    QCOMPARE(TextsOf(svg, "u"), u);
    QCOMPARE(TextsOf(svg, "v"), v);
    for (const QJsonValue& cell : next["path"].toArray()) cycle << cell.toString().mid(1);
    QCOMPARE(svg.cycleCells, cycle);
    QCOMPARE(svg.entering, cycle.isEmpty() ? 0 : 1);
}

// The cells of the dummy line that the JSON names, which its pictures shade.
QStringList DummyCells(const QJsonObject& solve)
{
    const QJsonValue dummy = solve["dummy"];
    if (dummy.isNull()) return {};
    const QJsonArray plan = solve["start"]["plan"].toArray();
    const bool supplier = dummy["kind"] == "supplier";
    const int index = dummy["name"].toString().mid(1).toInt();
    QStringList cells;
    const int count = supplier ? int(plan[0].toArray().size()) : int(plan.size());
    for (int k = 1; k <= count; ++k) cells << (supplier ? Name(index, k) : Name(k, index));
    return cells;
}

}  // namespace

class TestTablePicture : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void svgFollowsDescription_data();
    void svgFollowsDescription();
    void svgFollowsPotentials_data();
    void svgFollowsPotentials();
    void svgFollowsPlans();
    void otherOptimumHasTheProblemsCosts();
    void generalSvgFollowsJson_data();
    void generalSvgFollowsJson();
    void generalCheckDrawsItsCycle();
    void largeTablesStayText();
};

void TestTablePicture::geometry_data()
{
    QTest::addColumn<TablePicture>("picture");
    const CalculationReport& report = DegenerateReport();
    const PotentialsRun& run = report.potentials.run;
    QTest::newRow("3 × 4, a step") << BasicTablePicture(report.balanced, std::nullopt, run.first, &run.pivots.front());
    QTest::newRow("2 × 3, fictitious, M") << FictitiousColumn();
    QTest::newRow("6 × 8, margins, six corners") << Large();
    QTest::newRow("1 × 1") << TablePicture(1, 1);
}

// The grid, the margins beside their rows and columns, and a cycle that
// turns at the centres of its cells with alternating signs.
void TestTablePicture::geometry()
{
    QFETCH(TablePicture, picture);
    const PictureLayout layout = LayOutPicture(picture);
    QCOMPARE(layout.cells.size(), size_t(picture.rows * picture.columns));
    const PictureRect& first = layout.Cell(picture, 1, 1);
    for (int i = 1; i <= picture.rows; ++i)
        for (int j = 1; j <= picture.columns; ++j) {
            const PictureRect& cell = layout.Cell(picture, i, j);
            QVERIFY(Near(cell.x, first.x + (j - 1) * first.width));
            QVERIFY(Near(cell.y, first.y + (i - 1) * first.height));
            QVERIFY(cell.x + cell.width <= layout.width && cell.y + cell.height <= layout.height);
        }
    const PictureRect& last = layout.Cell(picture, picture.rows, picture.columns);
    for (size_t k = 0; k < picture.u.size(); ++k) {
        QVERIFY(Near(layout.u[k].y, layout.cells[k * size_t(picture.columns)].y));
        QVERIFY(layout.u[k].x >= last.x + last.width);
    }
    for (size_t k = 0; k < picture.v.size(); ++k) {
        QVERIFY(Near(layout.v[k].x, layout.cells[k].x));
        QVERIFY(layout.v[k].y >= last.y + last.height);
    }
    for (size_t k = 0; k < picture.stocks.size(); ++k) QVERIFY(Near(layout.stocks[k].y, layout.rowNames[k].y));
    for (size_t k = 0; k < picture.needs.size(); ++k) QVERIFY(Near(layout.needs[k].x, layout.columnNames[k].x));

    QCOMPARE(layout.cyclePoints.size(), picture.cycle.size());
    for (size_t k = 0; k < picture.cycle.size(); ++k) {
        const PictureCorner& corner = picture.cycle[k];
        const PictureRect& cell = layout.Cell(picture, corner.row, corner.column);
        QVERIFY(Near(layout.cyclePoints[k].x, cell.CentreX()) && Near(layout.cyclePoints[k].y, cell.CentreY()));
        QVERIFY(cell.Contains(layout.signPoints[k].x, layout.signPoints[k].y));
        QCOMPARE(corner.sign, k % 2 == 0 ? 1 : -1);
        // Each leg runs along a row or a column, the two by turns.
        const PictureCorner& next = picture.cycle[(k + 1) % picture.cycle.size()];
        QVERIFY((k % 2 == 0 ? corner.column == next.column : corner.row == next.row));
    }
}

void TestTablePicture::svgFollowsDescription_data()
{
    geometry_data();
}

// Every cell a rectangle named as the report names it, every text in its
// cell, the shaded line and the cycle through the centres of its cells.
void TestTablePicture::svgFollowsDescription()
{
    QFETCH(TablePicture, picture);
    const Svg svg = ReadSvg(TableSvg(picture));
    QCOMPARE(svg.rows, picture.rows);
    QCOMPARE(svg.columns, picture.columns);
    QCOMPARE(svg.cells.size(), size_t(picture.rows * picture.columns));
    size_t shaded = 0;
    for (int i = 1; i <= picture.rows; ++i)
        for (int j = 1; j <= picture.columns; ++j) {
            const QString name = QString::fromStdString(picture.CellName(i, j));
            QVERIFY2(svg.cells.count(name), qPrintable(name));
            const PictureCell& cell = picture.At(i, j);
            QCOMPARE(TextIn(svg, name, "cost"), QString::fromStdString(cell.cost));
            QCOMPARE(TextIn(svg, name, "amount"), QString::fromStdString(cell.amount));
            QCOMPARE(TextIn(svg, name, cell.negative ? "estimate negative" : "estimate"),
                     QString::fromStdString(cell.estimate));
            shaded += i == picture.fictitiousRow || j == picture.fictitiousColumn;
        }
    QCOMPARE(svg.fictitious.size(), shaded);
    for (const SvgText& text : svg.texts)
        if (text.text == "B3" && picture.fictitiousColumn == 3) QVERIFY(text.italic);

    QCOMPARE(svg.entering, picture.enteringRow ? 1 : 0);
    if (picture.cycle.empty()) {
        QVERIFY(svg.cycleCells.isEmpty());
        return;
    }
    QCOMPARE(size_t(svg.cycleCells.size()), picture.cycle.size());
    QCOMPARE(svg.cyclePoints.size(), picture.cycle.size() + 1);  // back to the first
    for (size_t k = 0; k <= picture.cycle.size(); ++k) {
        const QString cell = svg.cycleCells[qsizetype(k % picture.cycle.size())];
        const PicturePoint& point = svg.cyclePoints[k];
        QVERIFY(Near(point.x, svg.cells.at(cell).CentreX()) && Near(point.y, svg.cells.at(cell).CentreY()));
    }
    QCOMPARE(svg.cycleCells.front(),
             QString::fromStdString(picture.CellName(picture.enteringRow, picture.enteringColumn)));
}

void TestTablePicture::svgFollowsPotentials_data()
{
    QTest::addColumn<std::shared_ptr<const CalculationReport>>("report");
    // Zero cells at the start, steps of θ = 0 by Bland's rule; a six-cell cycle.
    QTest::newRow("degenerate start") << Report(DegenerateData);
    QTest::newRow("degenerate optimum") << Report(DegenerateOptimalData);
    QTest::newRow("a dear cell") << Report(DearDegenerateData);
}

// Each table of the method of potentials with the cycle of the step taken
// from it: amounts of the basic cells ("0" for a zero cell), the estimates
// of the free ones and their signs, u, v, and the cycle in walking order.
void TestTablePicture::svgFollowsPotentials()
{
    QFETCH(std::shared_ptr<const CalculationReport>, report);
    const PotentialsReport& potentials = report->potentials;
    const Problem& problem = report->balanced;
    QVERIFY(!potentials.run.pivots.empty());
    for (size_t k = 0; k < potentials.run.pivots.size(); ++k) {
        const BasicTable& before = potentials.Before(k);
        const Pivot& step = potentials.run.pivots[k];
        const Svg svg = ReadSvg(TableSvg(BasicTablePicture(problem, std::nullopt, before, &step)));
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) {
                const QString name = Name(i, j);
                const int64_t delta = before.Delta(problem, {i, j}).c;
                const QString estimate = delta < 0 ? "−" + QString::number(-delta) : QString::number(delta);
                const bool basic = before.IsBasic({i, j});
                QCOMPARE(TextIn(svg, name, "amount"), basic ? QString::number(before.plan({i, j})) : QString());
                QCOMPARE(TextIn(svg, name, "estimate"), basic ? QString() : estimate);
                QCOMPARE(TextIn(svg, name, "estimate negative").isEmpty(), delta >= 0);
            }
        QStringList u, v, cycle;
        for (const Value& value : before.u) u << QString::number(value.c).replace('-', "−");
        for (const Value& value : before.v) v << QString::number(value.c).replace('-', "−");
        QStringList svgU, svgV;
        for (const SvgText& text : svg.texts) {
            if (text.cls == "u") svgU << text.text;
            if (text.cls == "v") svgV << text.text;
        }
        QCOMPARE(svgU, u);
        QCOMPARE(svgV, v);
        for (const QString& cell : QString::fromStdString(layout::CycleText(step.cycle)).split(' '))
            cycle << cell.mid(1);
        QCOMPARE(svg.cycleCells, cycle);
    }
}

// The problem, the northwest plan and a student's plan with a closed path
// through its occupied cells.
void TestTablePicture::svgFollowsPlans()
{
    const CalculationReport& report = DegenerateReport();
    const Svg problem = ReadSvg(TableSvg(ProblemPicture(report.problem)));
    const Svg northWest = ReadSvg(TableSvg(PlanPicture(report.problem, report.record.NorthWestPlan.Amount)));
    const PlanTable cyclic = PlanOf({50, 50, 0, 0, 50, 50, 0, 0, 0, 0, 50, 50});
    const Svg check = ReadSvg(TableSvg(CheckPicture(CheckPlan(report.problem, cyclic))));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            QCOMPARE(TextIn(problem, Name(i, j), "cost"), QString::number(report.problem.Cost[i][j]));
            QCOMPARE(TextIn(problem, Name(i, j), "amount"), QString());
            const int16_t amount = report.record.NorthWestPlan.Amount[i][j];
            QCOMPARE(TextIn(northWest, Name(i, j), "amount"), amount ? QString::number(amount) : "–");
        }
    QStringList stocks, needs;
    for (const SvgText& text : problem.texts) {
        if (text.cls == "stock") stocks << text.text;
        if (text.cls == "need") needs << text.text;
    }
    QCOMPARE(stocks, QStringList({"100", "100", "100"}));
    QCOMPARE(needs, QStringList({"100", "100", "50", "50"}));
    QVERIFY(problem.cycleCells.isEmpty());
    QCOMPARE(check.entering, 0);
    QCOMPARE(check.cycleCells.size(), 4);
}

// The costs that a table of potentials gives are the problem's, and the
// amounts the other optimal plan's.
void TestTablePicture::otherOptimumHasTheProblemsCosts()
{
    const auto report = Report(SeveralOptimaData);
    QVERIFY(report->potentials.other);
    const std::optional<PlanTable> other = ToSeedPlan(*report->potentials.other);
    const Svg svg = ReadSvg(TableSvg(OtherOptimumPicture(report->balanced, *report->potentials.other)));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            QCOMPARE(TextIn(svg, Name(i, j), "cost"), QString::number(report->problem.Cost[i][j]));
            const int16_t amount = other->Amount[i][j];
            QCOMPARE(TextIn(svg, Name(i, j), "amount"), amount ? QString::number(amount) : "–");
            QCOMPARE(TextIn(svg, Name(i, j), "estimate"), QString());
        }
}

void TestTablePicture::generalSvgFollowsJson_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<StartMethod>("start");
    const Value M = Value::BigM();
    QTest::newRow("2 × 3, stocks over needs, a closed route, Vogel")
        << MakeProblem(2, 3, {4, M, 2, 3, 1, 5}, {30, 20}, {10, 15, 10}) << StartMethod::Vogel;
    QTest::newRow("2 × 3, needs over stocks, northwest")
        << MakeProblem(2, 3, {2, 7, 1, 6, 3, 8}, {15, 20}, {10, 20, 15}) << StartMethod::NorthWest;
    // A1B1 closes its row and column at once, A2B2 too: zero cells complete the basis.
    QTest::newRow("3 × 3, a degenerate start")
        << MakeProblem(3, 3, {9, 1, 2, 1, 9, 3, 2, 3, 9}, {10, 20, 30}, {10, 20, 30}) << StartMethod::NorthWest;
    QTest::newRow("3 × 4, least cost") << MakeProblem(3, 4, {19, 30, 50, 10, 70, 30, 40, 60, 40, 8, 70, 20}, {7, 9, 18},
                                                      {5, 8, 7, 14})
                                       << StartMethod::LeastCost;
    QTest::newRow("no plan without the closed route")
        << MakeProblem(1, 2, {M, 3}, {10}, {10, 0}) << StartMethod::NorthWest;
}

// The pictures under a general report's lines, in order, against the JSON of
// the same solve: the problem as given and balanced with its dummy line
// shaded, the start, every table of the method of potentials with the cycle
// of the step taken from it, and the final plan.
void TestTablePicture::generalSvgFollowsJson()
{
    QFETCH(Problem, problem);
    QFETCH(StartMethod, start);
    const SolveReport report = Solve(problem, {start});
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(JsonSolve(report))).object();
    std::vector<Svg> svgs;
    for (const ReportLine& line : SolveLines(report))
        if (line.picture) svgs.push_back(ReadSvg(TableSvg(*line.picture)));
    auto svg = svgs.begin();
    CompareCosts(*svg, json["problem"]["costs"].toArray());
    QVERIFY(svg->fictitious.empty());
    const QStringList dummy = DummyCells(json);
    if (!dummy.isEmpty()) {
        ++svg;
        QCOMPARE(Fictitious(*svg), dummy);
    }
    ComparePlan(*++svg, json["start"]["plan"].toArray());
    const QJsonObject check = json["potentials_check"].toObject();
    const QJsonArray steps = check["steps"].toArray();
    CompareTable(*++svg, json["start"]["plan"].toArray(), check["potentials"].toObject(), check["deltas"].toArray(),
                 steps.isEmpty() ? QJsonValue() : steps[0]);
    for (qsizetype k = 0; k < steps.size(); ++k) {
        const QJsonObject step = steps[k].toObject();
        CompareTable(*++svg, step["plan"].toArray(), step["potentials"].toObject(), step["deltas"].toArray(),
                     k + 1 < steps.size() ? steps[k + 1] : QJsonValue());
        QCOMPARE(Fictitious(*svg), dummy);
    }
    if (!check["alternative"].isNull()) ComparePlan(*++svg, check["alternative"].toArray());
    if (json["no_plan"].toBool()) {
        QCOMPARE(++svg, svgs.end());
        return;
    }
    ComparePlan(*++svg, json["final"]["plan"].toArray());
    QCOMPARE(++svg, svgs.end());
}

// A student's plan that is not basic is drawn with the closed path through
// its occupied cells that its first shift takes, no cell framed.
void TestTablePicture::generalCheckDrawsItsCycle()
{
    const Problem problem = MakeProblem(2, 2, {1, 2, 3, 4}, {20, 20}, {20, 20});
    Plan plan = Plan::For(problem);
    for (const Cell cell : {Cell{1, 1}, Cell{1, 2}, Cell{2, 1}, Cell{2, 2}}) plan(cell) = 10;
    const PlanCheckReport check = *CheckPlan(problem, plan);
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(JsonCheck(check))).object();
    std::vector<Svg> svgs;
    for (const ReportLine& line : CheckLines(check))
        if (line.picture) svgs.push_back(ReadSvg(TableSvg(*line.picture)));
    QVERIFY(svgs.size() >= 3);
    ComparePlan(svgs[1], json["check"]["plan"].toArray());
    QStringList cycle;
    for (const QJsonValue& cell : json["check"]["cycle_shifts"][0]["path"].toArray()) cycle << cell.toString().mid(1);
    QCOMPARE(cycle.size(), 4);
    QCOMPARE(svgs[1].cycleCells, cycle);
    QCOMPARE(svgs[1].entering, 0);
}

// Tables up to MaxPictureSide rows and columns are drawn, larger ones not:
// the balanced size counts, the dummy row included.
void TestTablePicture::largeTablesStayText()
{
    const auto pictures = [](int rows, int64_t need) {
        const Problem problem =
            MakeProblem(rows, 1, std::vector<Value>(size_t(rows), 1), std::vector<int64_t>(size_t(rows), 1), {need});
        const std::vector<ReportLine> lines = SolveLines(Solve(problem));
        return std::count_if(lines.begin(), lines.end(), [](const ReportLine& line) { return line.picture; });
    };
    QVERIFY(pictures(MaxPictureSide, MaxPictureSide) > 0);
    QCOMPARE(pictures(MaxPictureSide + 1, MaxPictureSide + 1), 0);
    // Needs over stocks: a dummy supplier, the 21st row; only the problem as
    // given is drawn.
    QCOMPARE(pictures(MaxPictureSide, MaxPictureSide + 1), 1);
}

QTEST_GUILESS_MAIN(TestTablePicture)
#include "tst_table_picture.moc"
