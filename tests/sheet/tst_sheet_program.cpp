// transport-sheet as a teacher runs it: the two files it writes, the same
// bytes for the same arguments, the PDF's text, the JSON beside
// transport-solve's, what it refuses, and its files whole or not at all.
#include "file_size_limit.h"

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

#include <sys/mount.h>
#include <unistd.h>

namespace {

struct Run {
    int code = -1;
    QString out, err;
};

// The program in `folder`, with no display, no platform named and no
// XDG_RUNTIME_DIR: it must find its own way to the PDF writer, and keep
// quiet about what Qt misses.
Run RunProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        environment.remove(name);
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
        const Run run = Sheet(arguments, first.path());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, "");  // nothing, unless something failed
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

    // A sheet of any size in PDF: the task names the start, and the key of
    // each variant starts from it, brings in its dummy line and ends at the
    // optimal cost of its JSON.
    void generalPdf()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is missing");
        QTemporaryDir folder;
        const QStringList arguments{"--count", "4", "--size", "4x5", "--start", "vogel", "--unbalanced"};
        QCOMPARE(Sheet(arguments + QStringList{"--output", "v"}, folder.path()).code, 0);
        QCOMPARE(Sheet(arguments + QStringList{"--output", "j", "--format", "json"}, folder.path()).code, 0);
        const QJsonArray key = JsonFile(folder.filePath("j-key.json"));
        const QStringList sheet = PdfPages(folder.filePath("v-sheet.pdf"));
        QCOMPARE(sheet.size(), 4);
        for (const QString& page : sheet)
            QVERIFY2(page.simplified().contains("Постройте начальный план методом Фогеля, затем методом потенциалов "
                                                "найдите наименьшую стоимость."),
                     qPrintable(page));
        const QString text = PdfPages(folder.filePath("v-key.pdf")).join("");
        QVERIFY(text.contains("--size 4x5 --start vogel --unbalanced"));
        for (int k = 0; k < 4; ++k) {
            const QString variant = text.section(QString("Вариант %1\n").arg(k + 1), 1)
                                        .section(QString("Вариант %1\n").arg(k + 2), 0, 0)
                                        .simplified();
            QVERIFY(variant.contains("Начальный план методом Фогеля"));
            QVERIFY(
                variant.contains(k % 2 == 0 ? "Вводится фиктивный потребитель B6" : "Вводится фиктивный поставщик A5"));
            const int optimum = key[k]["solution"]["optimum"]["cost"].toInt();
            QVERIFY(variant.contains(QString("(сетевой симплекс-метод): %1 у.е. — та же.").arg(optimum)));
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

    // A sheet of any size: the key's "solution" is transport-solve's JSON of
    // the same problem from the same start, M written as M.
    void generalKeyJsonHoldsTheSolve()
    {
        QTemporaryDir folder;
        const QStringList shape{"--size", "3x2", "--start", "least-cost", "--unbalanced", "--closed", "1"};
        QCOMPARE(Sheet(QStringList{"--count", "3", "--format", "json"} + shape, folder.path()).code, 0);
        const QJsonArray sheet = JsonFile(folder.filePath("variants-sheet.json"));
        const QJsonArray key = JsonFile(folder.filePath("variants-key.json"));
        QCOMPARE(key.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(key[k]["problem"], sheet[k]["problem"]);
            QCOMPARE(key[k].toObject().keys(), QStringList({"problem", "solution", "variant"}));
            QStringList numbers;
            for (const QJsonValue row : sheet[k]["problem"]["costs"].toArray())
                for (const QJsonValue cost : row.toArray())
                    numbers << (cost.isObject() ? QString("M") : QString::number(cost.toInt()));
            for (const char* field : {"stocks", "needs"})
                for (const QJsonValue amount : sheet[k]["problem"][field].toArray())
                    numbers << QString::number(amount.toInt());
            QCOMPARE(numbers.count("M"), 1);
            const Run solve =
                RunProgram(TRANSPORT_SOLVE, QStringList{"--json", "--start", "least-cost", "--size", "3x2"} + numbers,
                           folder.path());
            QCOMPARE(solve.code, 0);
            QCOMPARE(key[k]["solution"].toObject(), QJsonDocument::fromJson(solve.out.toUtf8()).object());
            QCOMPARE(key[k]["solution"]["dummy"]["kind"].toString(), k % 2 == 0 ? "consumer" : "supplier");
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
        QTest::newRow("size 0x3") << QStringList{"--size", "0x3"} << "после --size нужен размер MxN, M и N от 1 до 100";
        QTest::newRow("size 2by3") << QStringList{"--size", "2by3"} << "а не «2by3»";
        QTest::newRow("unknown start") << QStringList{"--start", "cheapest"}
                                       << "после --start нужен начальный план northwest, least-cost или vogel";
        QTest::newRow("closed -1") << QStringList{"--closed", "-1"} << "после --closed нужно число закрытых маршрутов";
        QTest::newRow("--unbalanced twice") << QStringList{"--unbalanced", "--unbalanced"} << "--unbalanced дан дважды";
        QTest::newRow("the form's method at any size") << QStringList{"--start", "vogel", "--filter", "method-optimal"}
                                                       << "фильтр method-optimal — о методе программы";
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

    // A folder that is missing is made; a folder holds the default names.
    void outputFolders_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("written");
        QTest::newRow("missing folders") << "week3/a/variants"
                                         << "week3/a/variants";
        QTest::newRow("a folder") << "week3/"
                                  << "week3/variants";
        QTest::newRow("a folder that is there") << "."
                                                << "./variants";
    }
    void outputFolders()
    {
        QFETCH(QString, output);
        QFETCH(QString, written);
        QTemporaryDir folder;
        const Run run = Sheet({"--count", "2", "--format", "text", "--output", output}, folder.path());
        QCOMPARE(run.code, 0);
        for (const char* file : {"-sheet.txt", "-key.txt"})
            QVERIFY2(QFile::exists(folder.filePath(written + file)), file);
    }

    void failedWrite()
    {
        QTemporaryDir folder;
        QFile blocked(folder.filePath("blocked"));
        QVERIFY(blocked.open(QIODevice::WriteOnly));
        const Run run = Sheet({"--format", "text", "--output", "blocked/v"}, folder.path());
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err, "transport-sheet: не удалось записать blocked/v-sheet.txt: часть пути — не папка\n");
    }

    // When the key cannot be written whole, the old sheet and key stay as
    // they were: both files or neither.
    void bothFilesOrNeither_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a key too large") << "limit"
                                         << "файл больше, чем здесь разрешено";
        QTest::newRow("a full disk") << "full"
                                     << "нет места на диске";
        QTest::newRow("a folder as the key") << "folder"
                                             << "это папка";
    }
    void bothFilesOrNeither()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QTemporaryDir scratch, folder;
        const QStringList arguments{"--count", "300", "--format", "text"};
        QCOMPARE(Sheet(arguments, scratch.path()).code, 0);
        const qint64 sheetSize = QFileInfo(scratch.filePath("variants-sheet.txt")).size();
        QVERIFY(QFileInfo(scratch.filePath("variants-key.txt")).size() > 2 * sheetSize);
        if (how == "full") {
            const QString size = QString("size=%1").arg(2 * sheetSize);
            if (mount("tmpfs", QFile::encodeName(folder.path()), "tmpfs", 0, size.toLatin1()) != 0)
                QSKIP("no tmpfs of our own to fill: not root here");
        }
        const QString sheet = folder.filePath("variants-sheet.txt"), key = folder.filePath("variants-key.txt");
        for (const QString& path : {sheet, key}) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        if (how == "folder") QVERIFY(QFile::remove(key) && QDir(folder.path()).mkdir("variants-key.txt"));
        Run run;
        {
            const FileSizeLimit limit(how == "limit" ? sheetSize : RLIM_INFINITY);
            run = Sheet(arguments, folder.path());
        }
        const QString written = Read(sheet),
                      entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden).join(' ');
        if (how == "full") umount(QFile::encodeName(folder.path()));
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err, "transport-sheet: не удалось записать variants-key.txt: " + reason + "\n");
        QCOMPARE(written, "old");
        QCOMPARE(entries, ". .. variants-key.txt variants-sheet.txt");
    }

    // Names are the system's bytes: a name that is not UTF-8 is written as
    // given and echoed with its bytes escaped, as a control character is.
    void namesAsBytes()
    {
        QTemporaryDir folder;
        QProcess shell;
        shell.setWorkingDirectory(folder.path());
        const QString run =
            "\"$0\" --count 1 --format text --output \"$(printf '\\347\\340')\" && "
            "touch \"$(printf 'a\\033b')\" && \"$0\" --format text --output \"$(printf 'a\\033b/\\347')\"";
        shell.start("sh", {"-c", run, TRANSPORT_SHEET});
        QVERIFY(shell.waitForFinished(20000));
        QCOMPARE(shell.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(shell.readAllStandardError()),
                 "transport-sheet: не удалось записать a\\x1bb/\\xe7-sheet.txt: часть пути — не папка\n");
        for (const char* name : {"\xE7\xE0-sheet.txt", "\xE7\xE0-key.txt"}) {
            QCOMPARE(access(name, F_OK), -1);  // not in the working folder of the test
            const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
            QCOMPARE(access(path.constData(), F_OK), 0);
            unlink(path.constData());  // a name that QTemporaryDir cannot remove
        }
    }

    // An argument that the usage line echoes has its control characters and
    // its bytes that are no UTF-8 escaped.
    void argumentsEchoedEscaped_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown option") << "\"$(printf -- '--a\\033[2J\\347')\""
                                        << "неизвестный ключ --a\\x1b[2J\\xe7";
        QTest::newRow("argument") << "\"$(printf '2\\r0')\""
                                  << "лишний аргумент 2\\x0d0";
        QTest::newRow("bad value") << "--count \"$(printf '1\\033\\377')\""
                                   << "а не «1\\x1b\\xff»";
    }
    void argumentsEchoedEscaped()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, error);
        QTemporaryDir folder;
        QProcess shell;
        shell.setWorkingDirectory(folder.path());
        shell.start("sh", {"-c", "\"$0\" " + arguments, TRANSPORT_SHEET});
        QVERIFY(shell.waitForFinished(20000));
        QCOMPARE(shell.exitCode(), 2);
        const QString shown = QString::fromUtf8(shell.readAllStandardError());
        QVERIFY2(shown.startsWith("transport-sheet: ") && shown.contains(error + ";"), qPrintable(shown));
    }

    // On a terminal the pages of a PDF are counted on standard error.
    void progressOnATerminal()
    {
        if (QStandardPaths::findExecutable("script").isEmpty()) QSKIP("script (bsdutils) is missing");
        QTemporaryDir folder;
        const Run run =
            RunProgram("script", {"-qec", QString(TRANSPORT_SHEET) + " --count 3", "/dev/null"}, folder.path());
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("\rtransport-sheet: variants-sheet.pdf, страница 3 из 3\r\n"), qPrintable(run.out));
    }

    // Standard output that cannot be written: one line and exit code 5, as
    // transport-solve answers.
    void outputThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reason");
        QTest::newRow("--help to a full disk") << "\"$0\" --help >/dev/full"
                                               << "нет места на диске";
        QTest::newRow("--version to a closed output") << "\"$0\" --version >&-"
                                                      << "стандартный вывод закрыт";
    }
    void outputThatCannotBeWritten()
    {
        QFETCH(QString, script);
        QFETCH(QString, reason);
        if (!QFile::exists("/dev/full")) QSKIP("no /dev/full");
        QProcess shell;
        shell.start("sh", {"-c", script, TRANSPORT_SHEET});
        QVERIFY(shell.waitForFinished(20000));
        QCOMPARE(shell.exitCode(), 5);
        QCOMPARE(QString::fromUtf8(shell.readAllStandardError()),
                 "transport-sheet: не удалось записать результат: " + reason + "\n");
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
