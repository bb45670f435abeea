// The tables painted: vector paths and text in a PDF, never an image, and a
// picture never broken across two pages of a document; inline SVG in its
// HTML; the negative estimates, the texts and the shading readable on the
// light and the dark colours, each chosen by the window's palette.
#include "carried_fonts.h"
#include "contrast.h"
#include "document.h"
#include "general_pictures.h"
#include "known_problems.h"
#include "reports.h"
#include "table_painter.h"
#include "table_pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The picture of each step of the method of potentials, and the optimum.
std::vector<TablePicture> StepPictures(const CalculationReport& report)
{
    std::vector<TablePicture> pictures;
    const PotentialsReport& potentials = report.potentials;
    for (size_t k = 0; k < potentials.run.pivots.size(); ++k)
        pictures.push_back(
            BasicTablePicture(report.balanced, std::nullopt, potentials.Before(k), &potentials.run.pivots[k]));
    pictures.push_back(BasicTablePicture(report.balanced, std::nullopt, potentials.run.last, nullptr));
    return pictures;
}

QByteArray Pdf(const std::vector<TablePicture>& pictures)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
    for (const TablePicture& picture : pictures) {
        if (&picture != &pictures.front()) writer.newPage();
        PaintTable(painter, picture, LightPictureColours);
    }
    painter.end();
    return buffer.buffer();
}

// The content streams of a PDF, inflated.
QByteArrayList ContentStreams(const QByteArray& pdf)
{
    QByteArrayList streams;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
        const qsizetype begin = at + 7, end = pdf.indexOf("endstream", begin);
        const bool flate = pdf.lastIndexOf("/FlateDecode", at) > pdf.lastIndexOf("obj", at);
        QByteArray data = pdf.mid(begin, end - begin);
        if (flate) data = qUncompress(QByteArray("\0\0\x10\0", 4) + data);
        streams << data;
        at = end + 9;
    }
    return streams;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString WrittenPdf(const QTemporaryDir& folder, const QByteArray& pdf)
{
    const QString path = folder.filePath("tables.pdf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
    return path;
}

// A document of `filler` lines, then a line with a tall picture whose rows
// are named R1…R12 under it, and a last line.
Document TallPictureDocument(int filler)
{
    TablePicture picture(12, 2);
    for (int i = 1; i <= 12; ++i) picture.rowNames[size_t(i - 1)] = std::string(1, 'R').append(std::to_string(i));
    picture.v = {"7", "9"};
    DocumentSection section{"Раздел", {}};
    for (int k = 1; k <= filler; ++k) section.lines.push_back({std::string("строка ").append(std::to_string(k))});
    section.lines.push_back({"таблица", false, std::make_shared<const TablePicture>(picture)});
    section.lines.push_back({"после"});
    return {"Рисунок", {}, {section}};
}

}  // namespace

class TestTablePainter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LoadCarriedFonts(); }
    void pdfDrawsPaths();
    void documentKeepsAPictureWhole_data();
    void documentKeepsAPictureWhole();
    void readable_data();
    void readable();
};

// Every cell's square and the cycle as paths, the texts as text, no image.
void TestTablePainter::pdfDrawsPaths()
{
    const auto report = Report(DegenerateData);
    const std::vector<TablePicture> pictures = StepPictures(*report);
    const QByteArray pdf = Pdf(pictures);
    QVERIFY(!pdf.contains("/Subtype /Image"));
    QByteArray content = ContentStreams(pdf).join('\n');
    // A rectangle a cell at least, stroked, and each cycle's moves and lines.
    QVERIFY(content.count(" re\n") >= 12 * qsizetype(pictures.size()));
    QVERIFY(content.count("\nS\n") >= 12 * qsizetype(pictures.size()));
    QVERIFY(content.count(" m\n") >= qsizetype(report->potentials.run.pivots.size()));
    QVERIFY(content.count(" l\n") >= 4 * qsizetype(report->potentials.run.pivots.size()));
    QVERIFY(!content.contains(" Do\n"));  // no image or form drawn in

    if (QStandardPaths::findExecutable("pdfimages").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdfimages and pdftotext (poppler-utils) are missing");
    QTemporaryDir folder;
    const QString path = WrittenPdf(folder, pdf);
    QVERIFY(!path.isEmpty());
    // The header's two lines and no image under them.
    QCOMPARE(Run("pdfimages", {"-list", path}).trimmed().count('\n'), 1);
    const QString text = Run("pdftotext", {path, "-"});
    for (const char* word : {"A1", "A3", "B4", "u", "v", "−5", "100"}) QVERIFY2(text.contains(word), word);
}

// Where the rest of a page cannot hold a picture, it goes whole to the next;
// the document's HTML holds it as inline SVG.
void TestTablePainter::documentKeepsAPictureWhole_data()
{
    QTest::addColumn<int>("filler");
    QTest::addColumn<int>("picturePage");
    QTest::newRow("room on the first page") << 2 << 1;
    QTest::newRow("too little room left") << 40 << 2;
}

void TestTablePainter::documentKeepsAPictureWhole()
{
    QFETCH(int, filler);
    QFETCH(int, picturePage);
    const Document document = TallPictureDocument(filler);
    const QString html = QString::fromStdString(DocumentHtml(document));
    QCOMPARE(html.count("<svg "), 1);
    QVERIFY(html.contains("<div class=\"table-picture\"><svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "class=\"transport-table\" data-rows=\"12\" data-columns=\"2\""));
    QVERIFY(html.contains("break-inside: avoid"));
    QVERIFY(!html.contains("<img"));

    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is missing");
    const QByteArray pdf = DocumentPdf(document);
    QVERIFY(!pdf.contains("/Subtype /Image"));
    QTemporaryDir folder;
    const QStringList pages = Run("pdftotext", {WrittenPdf(folder, pdf), "-"}).split('\f');
    for (int i = 1; i <= 12; ++i) {
        const QRegularExpression name(QString("^R%1$").arg(i), QRegularExpression::MultilineOption);
        for (int page = 1; page <= 2; ++page) QCOMPARE(pages.value(page - 1).contains(name), page == picturePage);
    }
    QVERIFY(pages.value(picturePage - 1).contains("после"));
}

void TestTablePainter::readable_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QString>("background");
    QTest::newRow("light") << QColor(Qt::white) << QString(LightPictureColours.background);
    // Adwaita's dark theme, as Qt's GTK platform theme gives it.
    QTest::newRow("dark") << QColor("#242424") << QString(DarkPictureColours.background);
}

// The colours that the palette chooses: the negative estimate and the texts
// at 4.5 : 1 at least on the cells, shaded or not; and the painted picture
// uses them.
void TestTablePainter::readable()
{
    QFETCH(QColor, base);
    QFETCH(QString, background);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    const PictureColours& colours = ColoursFor(palette);
    QCOMPARE(QString(colours.background), background);
    for (const char* behind : {colours.background, colours.shade}) {
        QVERIFY(ContrastRatio(QColor(colours.negative), QColor(behind)) >= 4.5);
        QVERIFY(ContrastRatio(QColor(colours.ink), QColor(behind)) >= 4.5);
    }

    const auto report = Report(DegenerateData);
    const QImage image = TableImage(StepPictures(*report).front(), colours, 2);
    QCOMPARE(image.pixelColor(1, 1), QColor(colours.background));
    bool negativeShown = false;
    for (int y = 0; y < image.height() && !negativeShown; ++y)
        for (int x = 0; x < image.width() && !negativeShown; ++x)
            negativeShown = image.pixelColor(x, y) == QColor(colours.negative);
    QVERIFY(negativeShown);
}

QTEST_MAIN(TestTablePainter)
#include "tst_table_painter.moc"
