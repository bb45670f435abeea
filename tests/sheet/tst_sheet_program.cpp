// transport-sheet as a teacher runs it: the two files it writes, the same
// bytes for the same arguments, the PDF's text, the JSON beside
// transport-solve's, and what it refuses.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int code = -1;
    QString out, err;
};

// The program in `folder`, with no display and no platform named: it must
// find its own way to the PDF writer.
Run RunProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("XDG_RUNTIME_DIR", folder);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) qFatal("%s did not finish", qPrintable(program));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

Run Sheet(const QStringList& arguments, const QString& folder)
{
    return RunProgram(TRANSPORT_SHEET, arguments, folder);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The pages of a PDF as pdftotext reads them.
QStringList PdfPages(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QJsonArray JsonFile(const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(Read(path), &error);
    if (error.error != QJsonParseError::NoError) qWarning("%s: %s", qPrintable(path), qPrintable(error.errorString()));
    return document.array();
}

// The 19 numbers of a problem's JSON in the form's box order.
QStringList Numbers(const QJsonObject& problem)
{
    QStringList numbers;
    for (const QJsonValue row : problem["costs"].toArray())
        for (const QJsonValue cost : row.toArray()) numbers << QString::number(cost.toInt());
    for (const char* field : {"stocks", "needs"})
        for (const QJsonValue amount : problem[field].toArray()) numbers << QString::number(amount.toInt());
    return numbers;
}

}  // namespace

class TestSheetProgram : public QObject {
    Q_OBJECT

private slots:
    void sameArgumentsSameFiles_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::newRow("pdf") << "pdf"
                             << "pdf";
        QTest::newRow("html") << "html"
                              << "html";
        QTest::newRow("text") << "text"
                              << "txt";
        QTest::newRow("json") << "json"
                              << "json";
    }

    // Two runs, each in a folder of its own, write the same two files and no
    // other; another seed writes other variants.
    void sameArgumentsSameFiles()
    {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        QTemporaryDir first, second, other;
        const QStringList arguments{"--count", "6", "--filter", "several-optima", "--format", format};
        QCOMPARE(Sheet(arguments, first.path()).code, 0);
        QCOMPARE(Sheet(arguments, second.path()).code, 0);
        QCOMPARE(Sheet(arguments + QStringList{"--seed", "2"}, other.path()).code, 0);
        const QStringList files{"variants-key." + extension, "variants-sheet." + extension};
        QCOMPARE(Files(first.path()), files);
        for (const QString& file : files) {
            const QByteArray bytes = Read(first.filePath(file));
            QVERIFY(!bytes.isEmpty());
            QCOMPARE(Read(second.filePath(file)), bytes);
            QVERIFY(Read(other.filePath(file)) != bytes);
        }
    }

    // The PDFs that a teacher prints: each variant on a page of its own, the
    // sheet's with its task, the key's with its optimal cost as the JSON of
    // the same arguments gives it.
    void pdfHasEveryVariantAndItsOptimalCost()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is missing");
        QTemporaryDir folder;
        const QStringList arguments{"--count", "30", "--filter", "method-not-optimal"};
        QCOMPARE(Sheet(arguments + QStringList{"--output", "v"}, folder.path()).code, 0);
        QCOMPARE(Sheet(arguments + QStringList{"--output", "j", "--format", "json"}, folder.path()).code, 0);
        const QJsonArray key = JsonFile(folder.filePath("j-key.json"));
        QCOMPARE(key.size(), 30);

        const QStringList sheet = PdfPages(folder.filePath("v-sheet.pdf"));
        QCOMPARE(sheet.size(), 30);
        for (int k = 0; k < 30; ++k) {
            QVERIFY2(sheet[k].trimmed().startsWith(QString("Вариант %1\n").arg(k + 1)), qPrintable(sheet[k]));
            QVERIFY(sheet[k].contains("методом потенциалов найдите наименьшую стоимость"));
            QVERIFY(sheet[k].contains("Начальное число генератора: --seed 1\n"));
        }

        // The key's pages, each variant from the top of a page: the first
        // under the command that makes the same files.
        const QStringList pages = PdfPages(folder.filePath("v-key.pdf"));
        QVERIFY(pages.value(0).contains("transport-sheet --seed 1 --count 30 --costs 1..9 --amounts 10..300"));
        int page = 0;
        for (int k = 0; k < 30; ++k) {
            const QString title = QString("Вариант %1\n").arg(k + 1);
            while (page < pages.size() && !pages[page].contains(title)) ++page;
            QVERIFY2(page < pages.size(), qPrintable(title));
            QVERIFY(k == 0 || pages[page].trimmed().startsWith(title));
            QString text = pages[page].mid(pages[page].indexOf(title));
            while (page + 1 < pages.size() && !pages[page + 1].contains(QString("Вариант %1\n").arg(k + 2)))
                text += pages[++page];
            const int optimum = key[k]["solution"]["optimum"]["cost"].toInt();
            const int method = key[k]["solution"]["final"]["cost"].toInt();
            QVERIFY(method > optimum);
            const QString optimal = text.mid(text.indexOf("Оптимальный план"));
            QVERIFY2(optimal.contains(QString("Общая стоимость доставки = %1 у.е.").arg(optimum)), qPrintable(text));
            QVERIFY(text.contains(QString("останавливается на стоимости %1 у.е.").arg(method)));
        }
    }

    // Each variant of the key holds what transport-solve --json says of its
    // problem, and what its --check says of the northwest plan.
    void keyJsonHoldsTheSolveReport()
    {
        QTemporaryDir folder;
        QCOMPARE(Sheet({"--count", "4", "--costs", "-5..20", "--format", "json"}, folder.path()).code, 0);
        const QJsonArray sheet = JsonFile(folder.filePath("variants-sheet.json"));
        const QJsonArray key = JsonFile(folder.filePath("variants-key.json"));
        QCOMPARE(sheet.size(), 4);
        QCOMPARE(key.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(sheet[k].toObject().keys(), QStringList({"problem", "variant"}));
            QCOMPARE(sheet[k]["variant"].toInt(), k + 1);
            QCOMPARE(key[k]["variant"].toInt(), k + 1);
            QCOMPARE(key[k]["problem"], sheet[k]["problem"]);
            const QStringList numbers = Numbers(sheet[k]["problem"].toObject());
            const Run solve = RunProgram(TRANSPORT_SOLVE, QStringList{"--json"} + numbers, folder.path());
            QCOMPARE(solve.code, 0);
            QCOMPARE(key[k]["solution"].toObject(), QJsonDocument::fromJson(solve.out.toUtf8()).object());

            QStringList northwest;
            for (const QJsonValue row : key[k]["solution"]["northwest"]["plan"].toArray())
                for (const QJsonValue amount : row.toArray()) northwest << QString::number(amount.toInt());
            const Run check =
                RunProgram(TRANSPORT_SOLVE, QStringList{"--json", "--check"} + numbers + northwest, folder.path());
            const QJsonObject checked = QJsonDocument::fromJson(check.out.toUtf8()).object()["check"].toObject();
            const QJsonObject potentials = key[k]["northwest_check"].toObject();
            QCOMPARE(potentials.keys(),
                     QStringList({"alternative", "cycle_shifts", "deltas", "potentials", "steps", "unique"}));
            for (const QString& field : potentials.keys()) QCOMPARE(potentials[field], checked[field]);
        }
    }

    // Without options: 20 variants, and the key's command spells the defaults out.
    void defaults()
    {
        QTemporaryDir folder;
        QCOMPARE(Sheet({"--format", "text"}, folder.path()).code, 0);
        const QString sheet = QString::fromUtf8(Read(folder.filePath("variants-sheet.txt")));
        QCOMPARE(sheet.count(QRegularExpression("^Вариант \\d+$", QRegularExpression::MultilineOption)), 20);
        QVERIFY(sheet.contains("Вариант 20\n"));
        const QString key = QString::fromUtf8(Read(folder.filePath("variants-key.txt")));
        QVERIFY2(key.contains("transport-sheet --seed 1 --count 20 --costs 1..9 --amounts 10..300 --step 10 \\\n"
                              "    --format text --output variants\n"),
                 qPrintable(key.left(400)));
    }

    // The key's command, pasted into a shell in another folder, writes the
    // same two files: a name with a blank and a quote included.
    void keyCommandPastes()
    {
        QTemporaryDir folder, again;
        const QStringList arguments{"--count", "3", "--seed",   "12",   "--filter", "degenerate-start",
                                    "--steps", "2", "--format", "text", "--output", "лист 'три'"};
        QCOMPARE(Sheet(arguments, folder.path()).code, 0);
        const QStringList files{"лист 'три'-key.txt", "лист 'три'-sheet.txt"};
        QCOMPARE(Files(folder.path()), files);
        const QStringList lines = QString::fromUtf8(Read(folder.filePath(files[0]))).split('\n');
        QString command;
        for (qsizetype k = lines.indexOf("Те же варианты и ответы даёт команда:") + 1; k < lines.size(); ++k) {
            command += lines[k] + '\n';
            if (!lines[k].endsWith('\\')) break;
        }
        QVERIFY2(command.startsWith("transport-sheet "), qPrintable(command));
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", QFileInfo(TRANSPORT_SHEET).path() + ':' + environment.value("PATH"));
        environment.insert("XDG_RUNTIME_DIR", again.path());
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(again.path());
        shell.start("sh", {"-c", command});
        QVERIFY(shell.waitForFinished(20000));
        QCOMPARE(shell.exitCode(), 0);
        QCOMPARE(Files(again.path()), files);
        for (const QString& file : files) QCOMPARE(Read(again.filePath(file)), Read(folder.filePath(file)));
    }

    // --steps gives every variant that many steps from its northwest plan.
    void evenSteps()
    {
        QTemporaryDir folder;
        QCOMPARE(Sheet({"--count", "8", "--steps", "3", "--format", "json"}, folder.path()).code, 0);
        const QJsonArray key = JsonFile(folder.filePath("variants-key.json"));
        QCOMPARE(key.size(), 8);
        for (const QJsonValue variant : key) QCOMPARE(variant["northwest_check"]["steps"].toArray().size(), 3);
        const Run none = Sheet({"--steps", "40"}, folder.path());
        QCOMPARE(none.code, 2);
        QVERIFY2(none.err.contains("не прошла фильтр steps=40\n"), qPrintable(none.err));
    }

    void unmeetableFilter()
    {
        QTemporaryDir folder;
        const Run run = Sheet({"--costs", "5..5", "--filter", "method-not-optimal"}, folder.path());
        QCOMPARE(run.code, 2);
        QVERIFY(run.err.contains(QRegularExpression("^transport-sheet: [^\n]*фильтр method-not-optimal\n$")));
        QCOMPARE(Files(folder.path()), QStringList());
    }

    void badUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown option") << QStringList{"--colour"} << "неизвестный ключ --colour";
        QTest::newRow("argument") << QStringList{"20"} << "лишний аргумент 20";
        QTest::newRow("no value") << QStringList{"--count"} << "после --count нужно число вариантов от 1 до 1000";
        QTest::newRow("count 0") << QStringList{"--count", "0"} << "а не «0»";
        QTest::newRow("seed too large") << QStringList{"--seed", "4294967296"} << "после --seed нужно число";
        QTest::newRow("seed twice") << QStringList{"--seed", "1", "--seed", "2"} << "--seed дан дважды";
        QTest::newRow("range without dots") << QStringList{"--costs", "1-9"} << "после --costs нужен диапазон";
        QTest::newRow("costs beyond 16 bits") << QStringList{"--costs", "0..40000"} << "--costs 0..40000: нужны A..B";
        QTest::newRow("step 0") << QStringList{"--step", "0"} << "после --step нужен шаг";
        QTest::newRow("unbalanced amounts") << QStringList{"--amounts", "100..120"} << "суммы не могут совпасть";
        QTest::newRow("unknown filter") << QStringList{"--filter", "cheap"} << "после --filter нужен фильтр";
        QTest::newRow("unknown format") << QStringList{"--format", "docx"} << "после --format нужен формат";
        QTest::newRow("empty prefix") << QStringList{"--output", ""} << "после --output нужно начало имён файлов";
        QTest::newRow("--steps without K") << QStringList{"--steps"} << "после --steps нужно число шагов от 0 до 32767";
        QTest::newRow("--steps -1") << QStringList{"--steps", "-1"} << "нужно число шагов от 0 до 32767, а не «-1»";
        QTest::newRow("--steps twice") << QStringList{"--steps", "1", "--steps", "2"} << "--steps дан дважды";
    }

    void badUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const Run run = Sheet(arguments, folder.path());
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QVERIFY(run.err.contains(QRegularExpression("^transport-sheet: [^\n]+\n$")));
        QCOMPARE(Files(folder.path()), QStringList());
    }

    void failedWrite()
    {
        QTemporaryDir folder;
        const Run run = Sheet({"--format", "text", "--output", "missing/v"}, folder.path());
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.startsWith("transport-sheet: не удалось записать missing/v-sheet.txt: "), qPrintable(run.err));
    }

    // Every option and filter, in lines of 80 characters at most.
    void help()
    {
        QTemporaryDir folder;
        const Run run = Sheet({"--count", "0", "--help"}, folder.path());
        QCOMPARE(run.code, 0);
        for (const QString& line : run.out.split('\n')) QVERIFY2(line.size() <= 80, qPrintable(line));
        for (const char* word : {"--seed S",
                                 "--count N",
                                 "--costs A..B",
                                 "--amounts A..B",
                                 "--step K",
                                 "--filter F",
                                 "--format",
                                 "--output PREFIX",
                                 "--help",
                                 "--version",
                                 "degenerate-start",
                                 "regular-start",
                                 "method-optimal",
                                 "method-not-optimal",
                                 "unique-optimum",
                                 "several-optima",
                                 "min-steps=K",
                                 "max-steps=K",
                                 "--steps K",
                                 "steps=K",
                                 "\"northwest_check\""})
            QVERIFY2(run.out.contains(word), word);
        const Run version = Sheet({"--version"}, folder.path());
        QCOMPARE(version.code, 0);
        QCOMPARE(version.out, "transport-sheet " TRANSPORT_VERSION "\n");
    }
};

QTEST_GUILESS_MAIN(TestSheetProgram)
#include "tst_sheet_program.moc"
