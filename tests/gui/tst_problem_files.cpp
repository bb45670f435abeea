// Problems as files on the real window: "Открыть задачу…" and "Сохранить
// задачу…" in the form's context menu and on Ctrl+O and Ctrl+S, through Qt's
// own file dialog answered from inside its loop; a saved problem solved by
// transport-solve --problem; bad files and bad boxes refused with nothing
// changed and nothing written.

#include "form_box.h"
#include "gui_test.h"

#include "application.h"
#include "button.h"
#include "calculate.h"
#include "edit.h"
#include "file_size_limit.h"
#include "known_problems.h"
#include "label.h"
#include "problem_file.h"
#include "unit1.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

namespace {

const QString OpenItem = "Открыть задачу…";
const QString SaveItem = "Сохранить задачу…";

QStringList Texts(int from, int to)
{
    QStringList texts;
    for (int box = from; box <= to; ++box) texts << Box(box)->text();
    return texts;
}

// Every box of the form and the cost, in box order.
QStringList Everything()
{
    return Texts(1, InputBoxes) + Texts(PlanBox(1, 1), PlanBox(3, 4))
           << Box(TotalBox)->text() << Form1->Label13->text();
}

void SetProblem(const Numbers& numbers)
{
    for (int box = 1; box <= InputBoxes; ++box) Box(box)->setText(QString::number(numbers[box - 1]));
}

QStringList Decimal(const Numbers& numbers)
{
    QStringList texts;
    for (const int16_t number : numbers) texts << QString::number(number);
    return texts;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "<none>";
}

// Ctrl+key in the form, made active again as the window manager does once a
// dialog has closed.
void PressCtrl(Qt::Key key, QWidget* focus = Form1)
{
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    focus->setFocus();
    QTest::keyClick(focus, key, Qt::ControlModifier);
}

const QByteArray DefaultFile = R"({"problem": {"costs": [[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 6]],
  "stocks": [250, 180, 220], "needs": [230, 120, 140, 160]}})";

}  // namespace

class TestProblemFiles : public QObject {
    Q_OBJECT
private slots:
    // Qt's own dialog, which the test can find and answer.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        Application->CreateForm(Form1);
        Form1->show();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }
    void cleanup() { delete Form1; }

    // After a calculation, so that every box holds something to be emptied.
    void openFillsTheBoxesAsTyped_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("shipments");
        QTest::newRow("without a plan") << ProblemFileText({LongData, std::nullopt}) << QStringList(12, "");
        QTest::newRow("with a plan, its zeros empty")
            << ProblemFileText({LongData, {{0, 1386, 0, 1, 74, 4246, 1985, 0, 6900, 0, 0, -1}}})
            << QStringList{"", "1386", "", "1", "74", "4246", "1985", "", "6900", "", "", "-1"};
    }
    void openFillsTheBoxesAsTyped()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, shipments);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        const QString path = folder_->filePath("задача.json");
        Write(path, file);
        const SeenDialog seen = AnswerFileDialog(path, [] { ContextMenu(Form1, OpenItem); });
        QCOMPARE(seen.title, "Открыть задачу");
        QCOMPARE(seen.mode, QFileDialog::AcceptOpen);
        QCOMPARE(seen.filters, QStringList{"Задача (*.json)"});
        QCOMPARE(Texts(1, InputBoxes), Decimal(LongData));
        QCOMPARE(Texts(PlanBox(1, 1), PlanBox(3, 4)), shipments);
        QCOMPARE(Box(TotalBox)->text(), "");  // emptied as Clear empties it
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(Form1->Label13->text(), "622609");
    }

    void badFileChangesNoBox_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON")
            << QByteArray("2 3 1 5\n4 6 2 2")
            << "Файл не в формате JSON в кодировке UTF-8: строка 1, столбец 2 — недопустимое значение.";
        QTest::newRow("no needs") << QByteArray(R"({"problem": {"costs": [[2, 3, 1, 5], [4, 6, 2, 2], [5, 2, 3, 6]],
            "stocks": [250, 180, 220]}})")
                                  << "Нет поля «problem.needs».";
        QTest::newRow("a shipment of 1.5")
            << DefaultFile.chopped(1) + R"(, "plan": [[1, 0, 0, 0], [0, 0, 0, 0], [0, 0, 1.5, 0]]})"
            << "Поле «plan[3][3]» (поставка A3B3) должно быть целым числом, а в нём 1.5.";
        QTest::newRow("larger than 1 MB")
            << DefaultFile + QByteArray(MaxProblemFileBytes, ' ') << "Файл слишком большой: больше 1 МБ.";
    }
    void badFileChangesNoBox()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        SetProblem(LongData);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        const QStringList before = Everything();
        const QString path = folder_->filePath("bad.json");
        Write(path, file);
        SeenDialog dialog;
        const SeenBox box = AnswerBox([&] { dialog = AnswerFileDialog(path, [] { PressCtrl(Qt::Key_O); }); });
        QCOMPARE(dialog.title, "Открыть задачу");
        QCOMPARE(box.caption, "Ошибка!!!");
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, "Файл «bad.json» не открыт.\n" + reason);
        QCOMPARE(Everything(), before);
    }

    // A check in view is of another plan once a file is open.
    void openMarksTheCheckInView()
    {
        QTest::keyClick(Form1, Qt::Key_F3);
        QWidget* check = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowTitle() == "Проверка плана") check = window;
        QVERIFY(check);
        const QString path = folder_->filePath("задача.json");
        Write(path, DefaultFile);
        AnswerFileDialog(path, [] { PressCtrl(Qt::Key_O); });
        auto* note = check->findChild<QLabel*>();
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), "Это проверка прежнего плана: после неё на форме открыта задача из файла.");
    }

    // A FIFO would freeze the window in open() waiting for a writer.
    void openRefusesWhatIsNoRegularFile()
    {
        const QString path = folder_->filePath("fifo.json");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const QStringList before = Everything();
        const SeenBox box = AnswerBox([&] { AnswerFileDialog(path, [] { PressCtrl(Qt::Key_O); }); });
        QCOMPARE(box.text, "Файл «fifo.json» не открыт.\nЭто именованный канал (FIFO), а не обычный файл.");
        QCOMPARE(Everything(), before);
    }

    // Window -> file -> transport-solve: the same problem and the same answer.
    void savedProblemIsSolvedOnTheCommandLine()
    {
        SetProblem(LongData);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        const QStringList plan = Texts(PlanBox(1, 1), PlanBox(3, 4));
        Box(1)->setText("$5B");  // any text Calculate reads: 91
        const QString path = folder_->filePath("вариант");
        const SeenDialog seen = AnswerFileDialog(path, [] { PressCtrl(Qt::Key_S, Box(7)); });
        QCOMPARE(seen.title, "Сохранить задачу");
        QCOMPARE(seen.mode, QFileDialog::AcceptSave);
        QCOMPARE(seen.filters, QStringList{"Задача (*.json)"});
        QVERIFY2(QFile::exists(path + ".json"), "the name gets the filter's extension");

        QProcess solve;
        solve.start(TRANSPORT_SOLVE, {"--json", "--problem", path + ".json"});
        QVERIFY(solve.waitForFinished(10000));
        QCOMPARE(solve.exitCode(), 0);
        const QJsonObject report = QJsonDocument::fromJson(solve.readAllStandardOutput()).object();
        QCOMPARE(report["problem"].toObject()["costs"].toArray()[0].toArray()[0].toInt(), 91);
        QCOMPARE(report["problem"].toObject()["needs"].toArray()[3].toInt(), 1522);
        QCOMPARE(QString::number(report["final"].toObject()["cost"].toInteger()), Form1->Label13->text());
        // The shipment boxes went with it, as the plan.
        const QJsonDocument file = QJsonDocument::fromJson(Read(path + ".json"));
        QStringList saved;
        for (const QJsonValue row : file["plan"].toArray())
            for (const QJsonValue amount : row.toArray())
                saved << (amount.toInt() ? QString::number(amount.toInt()) : "");
        QCOMPARE(saved, plan);
    }

    // A save that cannot be written whole, over a file that was there: the
    // box says why and the old file is as it was, neither emptied nor
    // written in place.
    void failedSaveKeepsTheOldFile()
    {
        const QString path = folder_->filePath("задача.json");
        Write(path, DefaultFile);
        SetProblem(LongData);
        SeenBox box;
        {
            const FileSizeLimit full(DefaultFile.size() / 2);
            box = AnswerReplacing([&] { AnswerFileDialog(path, [] { PressCtrl(Qt::Key_S); }); });
        }
        QCOMPARE(box.caption, "Ошибка!!!");
        QCOMPARE(box.text, "Файл «задача.json» не сохранён.\nПричина: файл больше, чем здесь разрешено.");
        QCOMPARE(Read(path), DefaultFile);
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"задача.json"});
    }

    // Calculate's check of boxes 1..19 first, then the shipment boxes; no
    // dialog opens and nothing is written.
    void saveRefusesBadBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("an empty cost") << 4 << ""
                                       << "Стоимость A1B4: " + QString(EmptyBoxMessage);
        QTest::newRow("letters in a stock") << StockBox(2) << "сто"
                                            << "Запас A2: " + QString(InvalidCharacterMessage);
        QTest::newRow("a need out of range") << NeedBox(4) << "40000"
                                             << "Потребность B4: " + QString(OutOfRangeMessage);
        QTest::newRow("a shipment of 1.5") << PlanBox(2, 2) << "1.5"
                                           << "Поставка A2B2: " + QString(InvalidCharacterMessage);
    }
    void saveRefusesBadBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Box(box)->setText(text);
        const QStringList before = Everything();
        SeenDialog dialog;
        const SeenBox seen = AnswerBox(
            [&] { dialog = AnswerFileDialog(folder_->filePath("x.json"), [] { ContextMenu(Form1, SaveItem); }); });
        QCOMPARE(seen.caption, "Ошибка!!!");
        QCOMPARE(seen.text, message);
        QCOMPARE(dialog.title, "");
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{});
        QCOMPARE(Everything(), before);
    }

    // One folder for both dialogs, that of the last file opened or saved; a
    // cancelled dialog changes nothing, wherever it went.
    void theLastFolderIsKept()
    {
        for (const char* name : {"a", "b", "c"}) QVERIFY(QDir(folder_->path()).mkdir(name));
        const QString a = folder_->filePath("a"), b = folder_->filePath("b"), c = folder_->filePath("c");
        Write(a + "/default.json", DefaultFile);
        SetProblem(LongData);
        const QStringList before = Everything();
        QCOMPARE(AnswerFileDialog("", [] { PressCtrl(Qt::Key_O); }).title, "Открыть задачу");
        QCOMPARE(Everything(), before);
        AnswerFileDialog(a + "/default.json", [] { PressCtrl(Qt::Key_O); });
        QCOMPARE(Texts(1, InputBoxes), Decimal(DefaultData));
        QCOMPARE(AnswerFileDialog("", [] { PressCtrl(Qt::Key_S); }).folder, a);
        AnswerFileDialog(b + "/saved.json", [] { PressCtrl(Qt::Key_S); });
        QCOMPARE(Read(b + "/saved.json"), ProblemFileText({DefaultData, std::nullopt}));
        AnswerFileDialog(
            "", [] { PressCtrl(Qt::Key_O); }, c);
        QCOMPARE(AnswerFileDialog("", [] { PressCtrl(Qt::Key_O); }).folder, b);
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;  // a new one for each test
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestProblemFiles>(argc, argv);
}

#include "tst_problem_files.moc"
