// Every window the program opens, read as a screen reader reads it, with
// accessibility on: each object's role, name, value and description, its
// text, and every cell of a table both as a child and by its row and column.
// The report and check windows after each command that changes what they
// show, the message boxes of a refused check and "О программе", and the help.

#include "gui_test.h"

#include "application.h"
#include "button.h"
#include "calculate.h"
#include "edit.h"
#include "report_text.h"
#include "unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>

namespace {

// What a reader heard: the texts, and the role of each object.
struct Heard {
    QStringList texts;
    QList<QAccessible::Role> roles;
};

void Read(QAccessibleInterface* node, Heard& heard);

void ReadCells(QAccessibleTableInterface* table, Heard& heard)
{
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY2(cell, qPrintable(QString("no cell at %1, %2").arg(row).arg(column)));
            Read(cell, heard);
        }
}

void Read(QAccessibleInterface* node, Heard& heard)
{
    QVERIFY(node && node->isValid());
    heard.roles << node->role();
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        if (const QString text = node->text(kind); !text.isEmpty()) heard.texts << text;
    if (QAccessibleTextInterface* text = node->textInterface()) heard.texts << text->text(0, text->characterCount());
    if (QAccessibleTableInterface* table = node->tableInterface()) ReadCells(table, heard);
    for (int k = 0; k < node->childCount(); ++k) Read(node->child(k), heard);
}

Heard ReadWindow(QWidget* window)
{
    Heard heard;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    Read(root, heard);
    return heard;
}

QWidget* TopLevel(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) return window;
    return nullptr;
}

TEdit* Edit(int number)
{
    return Form1->findChild<TEdit*>(QString("Edit%1").arg(number));
}

// The form's keys as a user presses them, from the form.
void Press(int key)
{
    ShowActive(Form1);
    QTest::keyClick(Form1, Qt::Key(key));
}

// A refused F3: the message box read before it is closed.
Heard RefusedCheck()
{
    Edit(PlanBox(2, 3))->setText("2O");
    Heard box;
    BoxWatcher watcher([&](QMessageBox* message) {
        box = ReadWindow(message);
        PressOk(message);
    });
    Press(Qt::Key_F3);
    return box;
}

// One step of a user's: a command, or a plan typed into the shipment boxes.
void Do(const QString& step)
{
    if (step == "Calculate") QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    if (step == "Clear") QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    if (step == "F2") Press(Qt::Key_F2);
    if (step == "F3") Press(Qt::Key_F3);
    if (step == "northwest plan") {
        const QStringList plan{"230", "20", "", "", "", "100", "80", "", "", "", "60", "160"};
        for (int k = 0; k < 12; ++k) Edit(PlanBox(1, 1) + k)->setText(plan[k]);
    }
    if (step == "refused F3")
        QVERIFY(RefusedCheck().texts.contains("Поставка A2B3: " + QString(InvalidCharacterMessage)));
}

// Every line of the window's table as its model has it spoken: a shift's
// numbers named, any other line as shown.
QStringList SpokenLines(QWidget* window)
{
    const QAbstractItemModel* model = window->findChild<QAbstractItemView*>()->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex line = model->index(row, 0);
        const QVariant spoken = line.data(Qt::AccessibleTextRole);
        lines << (spoken.isValid() ? spoken : line.data()).toString();
    }
    return lines;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void init()
    {
        Application->CreateForm(Form1);
        ShowActive(Form1);
    }
    void cleanup() { delete Form1; }

    // The form: its buttons, boxes and labels by role and name.
    void form()
    {
        const Heard heard = ReadWindow(Form1);
        QCOMPARE(heard.roles.value(0), QAccessible::Window);
        for (const char* text : {"Расчитать", "Очистить", "Сгенерировать случайные числа", "250"})
            QVERIFY2(heard.texts.contains(text), text);
        QVERIFY(heard.roles.contains(QAccessible::PushButton));
        QVERIFY(heard.roles.contains(QAccessible::EditableText));
    }

    // The window beside the form after each step: every line heard, each as
    // a cell, with the note above it where there is one.
    void reportAndCheck_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heard");
        QTest::newRow("the report before any calculation") << QStringList{"F2"} << "Ход решения" << NoCalculationText;
        QTest::newRow("the report after Calculate")
            << QStringList{"Calculate", "F2"} << "Ход решения"
            << "сдвиг 1, проход 2, клетка A2B4, цикл +A2B4 -A3B4 +A3B3 -A2B3, оценка -3, θ 80, стоимость после 2180";
        QTest::newRow("the report after Clear") << QStringList{"Calculate", "F2", "Clear"} << "Ход решения"
                                                << "После этого расчёта форма очищена.";
        QTest::newRow("a check before any calculation") << QStringList{"northwest plan", "F3"} << "Проверка плана"
                                                        << "Это план северо-западного угла.";
        QTest::newRow("a check after Calculate") << QStringList{"Calculate", "F3"} << "Проверка плана"
                                                 << "Это итоговый план метода: план после сдвига 4, последнего.";
        QTest::newRow("a check, then one refused")
            << QStringList{"northwest plan", "F3", "refused F3"} << "Проверка плана" << RefusedCheckNote;
    }
    void reportAndCheck()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, title);
        QFETCH(QString, heard);
        for (const QString& step : steps) {
            Do(step);
            if (QTest::currentTestFailed()) return;
        }
        QWidget* window = TopLevel(title);
        QVERIFY(window);
        const Heard read = ReadWindow(window);
        QCOMPARE(read.roles.value(0), QAccessible::Window);
        QVERIFY(read.roles.contains(QAccessible::Table));
        QVERIFY(read.roles.contains(QAccessible::Cell));
        QVERIFY(read.texts.contains(title));
        QVERIFY2(read.texts.contains(heard), qPrintable(heard));
        for (const QString& line : SpokenLines(window))
            if (!line.isEmpty()) QVERIFY2(read.texts.contains(line), qPrintable(line));
    }

    // F1's help: its whole text.
    void help()
    {
        Press(Qt::Key_F1);
        QWidget* help = TopLevel("Справка");
        QVERIFY(help);
        const Heard heard = ReadWindow(help);
        QCOMPARE(heard.roles.value(0), QAccessible::Window);
        QVERIFY(heard.texts.filter("F1, «Справка» — ").size() > 0);
        QVERIFY(heard.texts.filter("GPL-3.0-or-later").size() > 0);
    }

    // "О программе" and a refused check's message box, read while open.
    void messageBoxes()
    {
        Heard about;
        {
            BoxWatcher watcher([&](QMessageBox* box) {
                about = ReadWindow(box);
                PressOk(box);
            });
            ContextMenu(Form1, "О программе");
            QTRY_VERIFY(!about.roles.isEmpty());
        }
        QCOMPARE(about.roles.value(0), QAccessible::AlertMessage);
        QVERIFY(about.texts.filter("GPL-3.0-or-later").size() > 0);
        QVERIFY(about.texts.contains("OK"));

        const Heard refused = RefusedCheck();
        QCOMPARE(refused.roles.value(0), QAccessible::AlertMessage);
        QVERIFY(refused.texts.contains("Ошибка!!!"));
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestAccessibility>(argc, argv);
}
#include "tst_accessibility.moc"
