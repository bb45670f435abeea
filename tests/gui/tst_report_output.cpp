// Printing and saving the window "Ход решения": "Печать…" and "Сохранить…" in
// its context menu and on Ctrl+P and Ctrl+S, enabled once there is a report;
// each type of the save dialog written to a file and read back, a plan's check
// under its own title; the pages that go to a printer.

#include "gui_test.h"

#include "calculate.h"
#include "file_size_limit.h"
#include "known_problems.h"
#include "plan_check.h"
#include "report_output.h"
#include "report_text.h"
#include "report_window.h"
#include "reports.h"
#include "text_boxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString PrintItem = "Печать…";
const QString SaveItem = "Сохранить…";

QAbstractItemView* View(ReportWindow& window)
{
    return window.findChild<QAbstractItemView*>();
}

// Where a right click lands: the view's viewport.
QWidget* Lines(ReportWindow& window)
{
    return View(window)->viewport();
}

// The lines that the window shows.
QStringList ShownLines(ReportWindow& window)
{
    const QAbstractItemModel* model = View(window)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
    return lines;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF's text as pdftotext reads it, its lines stripped of the blanks at
// their ends; empty when pdftotext is missing.
QStringList PdfLines(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) lines << line.trimmed();
    return lines;
}

// Ctrl+key in the window, made the active one again as the window manager
// does once a dialog or a menu has closed.
void PressCtrl(ReportWindow& window, Qt::Key key)
{
    QApplication::setActiveWindow(&window);
    QCOMPARE(QApplication::activeWindow(), &window);
    QTest::keyClick(View(window), key, Qt::ControlModifier);
}

}  // namespace

class TestReportOutput : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        main_ = std::make_unique<QWidget>();
        window_ = std::make_unique<ReportWindow>(*main_);
        ShowActive(window_.get());
    }

    void cleanup()
    {
        window_.reset();
        main_.reset();
    }

    void disabledBeforeTheFirstCalculation()
    {
        QCOMPARE(LastItems(), QStringList({"!" + PrintItem, "!" + SaveItem}));
        QCOMPARE(AnswerFileDialog("", [this] { PressCtrl(*window_, Qt::Key_S); }).title, QString());
        window_->ShowReport(Report(DefaultData));
        QCOMPARE(LastItems(), QStringList({PrintItem, SaveItem}));
        window_->ShowReport(nullptr);
        QCOMPARE(LastItems(), QStringList({"!" + PrintItem, "!" + SaveItem}));
    }

    void savesEachType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("PDF by the menu") << "PDF (*.pdf)"
                                         << "report"
                                         << "report.pdf" << true;
        QTest::newRow("HTML by Ctrl+S") << "HTML (*.html)"
                                        << "report"
                                        << "report.html" << false;
        QTest::newRow("text by the menu") << "Текст (*.txt)"
                                          << "report"
                                          << "report.txt" << true;
        QTest::newRow("the extension typed decides, not the type") << "Текст (*.txt)"
                                                                   << "report.html"
                                                                   << "report.html" << false;
        QTest::newRow("text typed, PDF chosen") << "PDF (*.pdf)"
                                                << "r.txt"
                                                << "r.txt" << true;
    }

    // What the file holds is the report as the window shows it.
    void savesEachType()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QFETCH(bool, byMenu);
        window_->ShowReport(Report(DegenerateData));
        const QStringList shown = ShownLines(*window_);
        QTemporaryDir folder;
        const SeenDialog seen = AnswerFileDialog(
            folder.filePath(name),
            [&] {
                if (byMenu)
                    ContextMenu(Lines(*window_), SaveItem);
                else
                    PressCtrl(*window_, Qt::Key_S);
            },
            {}, type);
        QCOMPARE(seen.title, "Сохранить «Ход решения»");
        QCOMPARE(seen.mode, QFileDialog::AcceptSave);
        QCOMPARE(seen.filters, QStringList({"PDF (*.pdf)", "HTML (*.html)", "Текст (*.txt)"}));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});

        const QByteArray bytes = Read(folder.filePath(saved));
        if (saved.endsWith(".txt")) {
            QCOMPARE(QString::fromUtf8(bytes), "Ход решения\n\n" + shown.join('\n') + '\n');
        } else if (saved.endsWith(".html")) {
            QVERIFY(bytes.startsWith("<!DOCTYPE html>"));
            QVERIFY(bytes.contains("<h1>Ход решения</h1>\n<div class=\"block\">\n<h2>Условие задачи</h2>\n<pre>" +
                                   shown.mid(1, 5).join('\n').toUtf8() + "</pre>"));
            QVERIFY(bytes.contains(shown.last().toUtf8()));
            // Each table's picture inline under its lines, none of them a file beside it.
            QCOMPARE(bytes.count("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"transport-table\""), 9);
            QVERIFY(!bytes.contains("<img"));
        } else {
            QVERIFY(bytes.startsWith("%PDF-"));
            QVERIFY(!bytes.contains("/Subtype /Image"));
            const QStringList text = PdfLines(folder.filePath(saved));
            if (text.isEmpty()) QSKIP("pdftotext (poppler-utils) is missing");
            for (const char* line : {"Ход решения", "Общая стоимость доставки = 1250 у.е.",
                                     "План не оптимален: наименьшая стоимость доставки = 600 у.е."})
                QVERIFY2(text.contains(line), qPrintable(line));
        }
    }

    void refusedFile()
    {
        window_->ShowReport(Report(DefaultData));
        const SeenBox box =
            AnswerBox([this] { AnswerFileDialog("/proc/report.txt", [this] { PressCtrl(*window_, Qt::Key_S); }); });
        QCOMPARE(box.caption, "Ошибка!!!");
        QVERIFY2(box.text.startsWith("Файл «report.txt» не сохранён.\n"), qPrintable(box.text));
    }

    // A file that cannot be written whole stays as it was, and the box says
    // why; a PDF is made under a progress dialog whose "Отмена" writes nothing.
    void oldFileStays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("message");
        QTest::newRow("cannot be written whole")
            << "report.txt" << false << "Файл «report.txt» не сохранён.\nПричина: файл больше, чем здесь разрешено.";
        QTest::newRow("PDF cancelled") << "report.pdf" << true << "";
    }
    void oldFileStays()
    {
        QFETCH(QString, name);
        QFETCH(bool, cancel);
        QFETCH(QString, message);
        window_->ShowReport(Report(LongData));
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QString label, button;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!progress || !cancel || !label.isEmpty()) return;
            label = progress->labelText();
            button = progress->findChild<QPushButton*>()->text();
            progress->cancel();
        });
        poll.start(1);
        SeenBox box;
        {
            const FileSizeLimit full(cancel ? RLIM_INFINITY : 100);
            box = AnswerReplacing([&] { AnswerFileDialog(path, [this] { PressCtrl(*window_, Qt::Key_S); }); });
        }
        QCOMPARE(box.text, message);
        if (cancel) {
            QCOMPARE(label, "Сохраняется «report.pdf»…");
            QCOMPARE(button, "Отмена");
        }
        QCOMPARE(Read(path), "old");
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Ctrl+P and the menu open Qt's print dialog; cancelled, nothing prints.
    void printDialog()
    {
        window_->ShowReport(Report(DefaultData));
        for (bool byMenu : {false, true}) {
            QString title;
            QTimer poll;
            connect(&poll, &QTimer::timeout, [&title] {
                if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                    title = dialog->windowTitle();
                    dialog->reject();
                }
            });
            poll.start(10);
            if (byMenu)
                ContextMenu(Lines(*window_), PrintItem);
            else
                PressCtrl(*window_, Qt::Key_P);
            QCOMPARE(title, "Печать «Ход решения»");
        }
    }

    // What a printer gets: the report's lines on its pages, laid out as they
    // are saved.
    void printsTheLines()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is missing");
        QTemporaryDir folder;
        const ReportText text(Report(DefaultData));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath("printed.pdf"));
            PrintReport(text, "Ход решения", printer);
        }
        const QStringList printed = PdfLines(folder.filePath("printed.pdf"));
        for (size_t k = 0; k < text.LineCount(); ++k) {
            const QString line = QString::fromStdString(text.Line(k)).simplified();
            QVERIFY2(std::any_of(printed.begin(), printed.end(),
                                 [&line](const QString& p) { return p.simplified() == line; }),
                     qPrintable(line));
        }
    }

    // A plan's check is saved under the window's title for it, which is its heading.
    void savesACheck()
    {
        const PlanCheck check = CheckPlan(ProblemFromNumbers(DefaultData), {});
        window_->ShowCheck(check);
        const QStringList shown = ShownLines(*window_);
        QTemporaryDir folder;
        const SeenDialog seen = AnswerFileDialog(
            folder.filePath("check"), [this] { PressCtrl(*window_, Qt::Key_S); }, {}, "Текст (*.txt)");
        QCOMPARE(seen.title, "Сохранить «Проверка плана»");
        // Its heading once, though the window shows it as the first line too.
        QStringList body = shown;
        QVERIFY(body.removeAll("Проверка плана") > 0);
        QCOMPARE(QString::fromUtf8(Read(folder.filePath("check.txt"))), "Проверка плана\n\n" + body.join('\n') + '\n');
    }

private:
    // The context menu's last two items, "!" before a disabled one.
    QStringList LastItems()
    {
        const QStringList items = ContextMenu(Lines(*window_));
        return items.mid(items.size() - 2);
    }

    std::unique_ptr<QWidget> main_;
    std::unique_ptr<ReportWindow> window_;
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestReportOutput>(argc, argv);
}

#include "tst_report_output.moc"
