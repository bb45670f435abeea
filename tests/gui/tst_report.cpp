// The solution's report on the real window: F2 and the form's context menu
// open "Ход решения" with the last calculation, which follows the next
// Calculate and outlives a refused one; the copy of the result; the total
// cost's tooltip; and the form's own 49 components untouched by all this.

#include "gui_test.h"

#include "application.h"
#include "button.h"
#include "calculate.h"
#include "edit.h"
#include "label.h"
#include "report_text.h"
#include "solver.h"
#include "unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>

namespace {

const QString Title = "Ход решения";
const QString ShowItem = "Ход решения";
const QString CopyItem = "Копировать результат";
// The problem file's items that follow, after a separator.
const QStringList FileItems{"", "Открыть задачу…", "Сохранить задачу…"};
const QString Optimal = "План оптимален: дешевле доставить нельзя.";

TEdit* Box(int number)
{
    return Form1->findChild<TEdit*>(QString("Edit%1").arg(number));
}

void SetProblem(const QList<int>& numbers)
{
    for (int box = 1; box <= InputBoxes; ++box) Box(box)->setText(QString::number(numbers[box - 1]));
}

const QList<int> Degenerate{2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6, 100, 100, 100, 100, 100, 50, 50};

// Presses "Расчитать"; fails on any message box.
void Calculate()
{
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

QWidget* OpenReportWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == Title) return window;
    return nullptr;
}

QStringList ReportLines()
{
    QStringList lines;
    QWidget* window = OpenReportWindow();
    if (!window || !window->isVisible()) return {"<no report window>"};
    const QAbstractItemModel* model = window->findChild<QAbstractItemView*>()->model();
    for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
    return lines;
}

// As the window manager does once a message box or another window has closed.
void ActivateForm()
{
    ShowActive(Form1);
}

QStringList ComponentNames()
{
    QStringList names;
    for (int i = 0; i < Form1->ComponentCount(); ++i) names << Form1->Components(i)->objectName();
    return names;
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Application->CreateForm(Form1);
        ShowActive(Form1);
        QApplication::clipboard()->clear();
    }
    void cleanup() { delete Form1; }

    // From whichever control has the focus, an edit box too.
    void f2OpensTheLastCalculation()
    {
        Calculate();
        Box(7)->setFocus();
        QTest::keyClick(Box(7), Qt::Key_F2);
        QWidget* window = OpenReportWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->windowModality(), Qt::NonModal);
        const QStringList lines = ReportLines();
        QCOMPARE(lines.size(), 59);
        QCOMPARE(lines.first(), "Условие задачи");
        QCOMPARE(lines[23], "1       2  A2B4    +A2B4 -A3B4 +A3B3 -A2B3      -3  80             2180");
        QVERIFY(lines.contains(Optimal));
        // Screen readers read the lines as the table's cells.
        QVERIFY(Accessible(window, Optimal));
    }

    void contextMenuOutsideTheBoxesOpensTheReport_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("form") << "";
        QTest::newRow("label") << "Label12";
        QTest::newRow("button") << "Button3";
    }
    void contextMenuOutsideTheBoxesOpensTheReport()
    {
        QFETCH(QString, control);
        QWidget* target = control.isEmpty() ? Form1 : Form1->findChild<QWidget*>(control);
        Calculate();
        const QStringList items = ContextMenu(target, ShowItem);
        QCOMPARE(items, QStringList({ShowItem, CopyItem}) + FileItems);
        QVERIFY(OpenReportWindow() && OpenReportWindow()->isVisible());
        QVERIFY(ReportLines().contains(Optimal));
    }

    void editBoxesKeepTheirOwnMenu()
    {
        const QStringList items = ContextMenu(Box(1));
        QVERIFY(!items.isEmpty());
        QVERIFY(!items.contains(ShowItem));
        QVERIFY(!items.contains(CopyItem));
    }

    // The open window shows each new calculation from its first line.
    void followsTheNextCalculation()
    {
        Calculate();
        QTest::keyClick(Form1, Qt::Key_F2);
        QWidget* window = OpenReportWindow();
        auto* view = window->findChild<QAbstractItemView*>();
        view->scrollToBottom();
        SetProblem(Degenerate);
        Calculate();
        QCOMPARE(OpenReportWindow(), window);
        QVERIFY(window->isVisible());
        const QStringList lines = ReportLines();
        QVERIFY(lines.contains("Ни один проход не нашёл цикла с отрицательной оценкой: план не изменился."));
        QVERIFY(lines.contains("План не оптимален: наименьшая стоимость доставки = 600 у.е."));
        QCOMPARE(view->indexAt(QPoint(1, 1)).row(), 0);
    }

    void refusedInputLeavesTheLastReport()
    {
        Calculate();
        const QString tip = Form1->Label13->toolTip();
        Box(19)->setText("150");
        const SeenBox seen = AnswerBox([] { Calculate(); });
        QCOMPARE(seen.text, QString(UnbalancedMessage));
        Box(1)->clear();
        QCOMPARE(AnswerBox([] { Calculate(); }).text, QString(EmptyBoxMessage));

        ActivateForm();
        QTest::keyClick(Form1, Qt::Key_F2);
        const QStringList lines = ReportLines();
        QCOMPARE(lines.value(5), "Потребность  230  120  140  160     650");
        QVERIFY(lines.contains(Optimal));
        QCOMPARE(Form1->Label13->toolTip(), tip);
        ContextMenu(Form1, CopyItem);
        QVERIFY(QApplication::clipboard()->text().contains("Потребность\t230\t120\t140\t160\t650\n"));
    }

    void copiesTheResultAsATable()
    {
        Calculate();
        ContextMenu(Form1, CopyItem);
        QCOMPARE(QApplication::clipboard()->text(),
                 "Стоимости\tB1\tB2\tB3\tB4\tЗапасы\n"
                 "A1\t2\t3\t1\t5\t250\n"
                 "A2\t4\t6\t2\t2\t180\n"
                 "A3\t5\t2\t3\t6\t220\n"
                 "Потребность\t230\t120\t140\t160\t650\n"
                 "\n"
                 "Поставки\tB1\tB2\tB3\tB4\n"
                 "A1\t230\t\t20\t\n"
                 "A2\t\t\t20\t160\n"
                 "A3\t\t120\t100\t\n"
                 "\n"
                 "Общая стоимость доставки\t1380\tу.е.\n");
    }

    // Before the first calculation there is nothing to copy, and the window
    // says that there is nothing to show yet.
    void beforeAnyCalculation()
    {
        QCOMPARE(ContextMenu(Form1), QStringList({ShowItem, "!" + CopyItem}) + FileItems);
        QCOMPARE(Form1->Label13->toolTip(), QString());
        QTest::keyClick(Form1, Qt::Key_F2);
        QCOMPARE(ReportLines(), QStringList{NoCalculationText});
        Calculate();
        QCOMPARE(ReportLines().size(), 59);
    }

    void tooltipOfTheCost_data()
    {
        QTest::addColumn<QList<int>>("problem");
        QTest::addColumn<QString>("tip");
        QTest::newRow("optimal") << QList<int>() << "План оптимален. Ход решения — F2";
        QTest::newRow("degenerate") << Degenerate << "Оптимальная стоимость — 600 у.е. Ход решения — F2";
    }
    void tooltipOfTheCost()
    {
        QFETCH(QList<int>, problem);
        QFETCH(QString, tip);
        if (!problem.isEmpty()) SetProblem(problem);
        Calculate();
        QCOMPARE(Form1->Label13->toolTip(), tip);
    }

    void escapeClosesTheReport()
    {
        QTest::keyClick(Form1, Qt::Key_F2);
        QWidget* window = OpenReportWindow();
        QVERIFY2(window && window->isVisible(), "F2 opened no window");
        QVERIFY2(QTest::qWaitForWindowActive(window), "the report window never became active");
        QTest::keyClick(window->findChild<QAbstractItemView*>(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(Form1->isVisible());
        ActivateForm();
        QTest::keyClick(Form1, Qt::Key_F2);
        QVERIFY(window->isVisible());
    }

    // The report and its window are no components of the form: the list,
    // and Clear's walk over it, stay the form's own 49.
    void theFormKeepsItsComponents()
    {
        const QStringList before = ComponentNames();
        Calculate();
        QTest::keyClick(Form1, Qt::Key_F2);
        ContextMenu(Form1, CopyItem);
        QCOMPARE(ComponentNames(), before);
        QCOMPARE(before.size(), 49);
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(State.CurRow, 49);
        QCOMPARE(Box(1)->text(), QString());
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestReport>(argc, argv);
}

#include "tst_report.moc"
