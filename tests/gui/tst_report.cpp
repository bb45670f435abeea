// The solution's report on the real window: F2 and the form's context menu
// open "Ход решения" with the last calculation, which follows the next
// Calculate and outlives a refused one; the copy of the result; the total
// cost's tooltip; and the form's own 49 components untouched by all this.
// The window "Ход решения" as a reader uses it: lines selected and copied,
// Home and End, sideways scrolling, its width and place, what a screen reader
// hears; the form after Clear; F1's help, "О программе" and Qt's own menus in
// Russian. It runs on a screen of 1920 x 1080 (see CMakeLists.txt).

#include "form_box.h"
#include "gui_test.h"

#include "application.h"
#include "button.h"
#include "calculate.h"
#include "edit.h"
#include "label.h"
#include "report_text.h"
#include "report_view.h"
#include "solver.h"
#include "unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

const QString Title = "Ход решения";
const QString ShowItem = "Ход решения";
const QString CopyItem = "Копировать результат";
// The report's print and save after its copy, behind a separator (tst_report_output).
const QStringList OutputItems{"", "Печать…", "Сохранить…"};
const QString CheckItem = "Проверить план";
const QString CheckTitle = "Проверка плана";
// The problem file's items that follow, after a separator.
const QStringList FileItems{"", "Открыть задачу…", "Сохранить задачу…", "Задача любого размера…"};
const QString Optimal = "План оптимален: дешевле доставить нельзя.";
// The menu's last items, after a separator.
const QStringList HelpItems{"", "Справка", "О программе"};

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

QWidget* OpenReportWindow(const QString& title = Title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == title) return window;
    return nullptr;
}

QStringList ReportLines(const QString& title = Title)
{
    QStringList lines;
    QWidget* window = OpenReportWindow(title);
    if (!window || !window->isVisible()) return {"<no report window>"};
    const QAbstractItemModel* model = window->findChild<QAbstractItemView*>()->model();
    for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
    return lines;
}

// The texts of every edit box and label of the form.
QStringList FormTexts()
{
    QStringList texts;
    for (const TEdit* edit : Form1->findChildren<TEdit*>()) texts << edit->objectName() + "=" + edit->text();
    for (const TLabel* label : Form1->findChildren<TLabel*>()) texts << label->objectName() + "=" + label->text();
    return texts;
}

// As the window manager does once a message box or another window has closed.
void ActivateForm()
{
    ShowActive(Form1);
}

// 13,045 passes, lines of 83 characters with six-cell cycles.
const QList<int> Long{91, 30, 48, 10, 90, 58, 22, 65, 41, 39, 45, 1, 1387, 6305, 8421, 6974, 5632, 1985, 1522};
const QList<int> Opening{2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6, 250, 180, 220, 230, 120, 140, 160};

QWidget* TopLevel(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == title) return window;
    return nullptr;
}

// F2 on the form: the window's lines, with the keyboard in them. The form
// is activated as a click on it does: after a menu the application may take
// it for active while no window has the keyboard.
ReportView* F2()
{
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1)) return nullptr;
    QTest::keyClick(Form1, Qt::Key_F2);
    QWidget* window = OpenReportWindow();
    if (!window || !QTest::qWaitForWindowActive(window)) return nullptr;
    return window->findChild<ReportView*>();
}

QString Line(const ReportView* view, int row)
{
    return view->model()->index(row, 0).data().toString();
}

// The lines first..last as a copy holds them, each with its newline.
QString Lines(const ReportView* view, int first, int last)
{
    QString text;
    for (int row = first; row <= last; ++row) text += Line(view, row) + '\n';
    return text;
}

QPoint RowCentre(const ReportView* view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

// The menu of a right-click on a line, its copy item as given.
QStringList LineItems(const QString& copy)
{
    return QStringList({copy, "Выделить всё", "Рисунки таблиц"}) + OutputItems;
}

// The rows that show a picture under their line.
QList<int> PictureRows(const ReportView* view)
{
    QList<int> rows;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (view->PictureAt(row)) rows << row;
    return rows;
}

// The width a line takes in the view's font, the margins aside.
int TextWidth(const ReportView* view, int row)
{
    return view->fontMetrics().horizontalAdvance(Line(view, row));
}

int LongestLine(const ReportView* view)
{
    int row = 0;
    for (int k = 1; k < view->model()->rowCount(); ++k)
        if (Line(view, k).size() > Line(view, row).size()) row = k;
    return row;
}

// Whole lines in view: nothing hides to the right.
bool ShowsWholeLines(const ReportView* view)
{
    return view->horizontalScrollBar()->maximum() == 0 &&
           view->viewport()->width() >= TextWidth(view, LongestLine(view));
}

// A menu's item texts without their accelerator marks, shortcuts and the
// marks of disabled items.
QStringList Plain(const QStringList& items)
{
    QStringList plain;
    for (QString item : items) plain << item.remove('&').remove('!').section('\t', 0, 0);
    return plain;
}

QImage IconOf(const QWidget* window)
{
    return window->windowIcon().pixmap(32).toImage();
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
        QCOMPARE(items, QStringList({ShowItem, CopyItem, CheckItem}) + FileItems + HelpItems);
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
        QCOMPARE(QApplication::clipboard()->text(), "Стоимости\tB1\tB2\tB3\tB4\tЗапасы\n"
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

    // F3 and the menu item check the plan typed into the shipment boxes in the
    // window beside the form; no box, no label changes.
    void checksTheTypedPlan_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F3") << true;
        QTest::newRow("context menu") << false;
    }
    void checksTheTypedPlan()
    {
        QFETCH(bool, byKey);
        const QStringList northWest{"230", "20", "", "", "", "100", "80", "", "", "", "60", "160"};
        for (int k = 0; k < 12; ++k) Box(PlanBox(1, 1) + k)->setText(northWest[k]);
        const QStringList before = FormTexts();
        if (byKey) {
            Box(27)->setFocus();
            QTest::keyClick(Box(27), Qt::Key_F3);
        } else {
            ContextMenu(Form1, CheckItem);
        }
        const QStringList lines = ReportLines(CheckTitle);
        QCOMPARE(lines.value(0), CheckTitle);
        QVERIFY(lines.contains("Это план северо-западного угла."));
        QVERIFY(lines.contains("Шаг 1. В базис входит A3B2 с наименьшей оценкой -5."));
        QVERIFY(lines.contains("Проверка методом потенциалов"));
        QCOMPARE(FormTexts(), before);
    }

    // A bad box gets one message that names it; nothing else happens. The
    // problem's boxes are checked first, as Calculate does.
    void checkRefusesABadBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("a shipment") << PlanBox(2, 3) << "2O" << QString("Поставка A2B3: ") + InvalidCharacterMessage;
        QTest::newRow("out of range") << PlanBox(3, 4) << "40000" << QString("Поставка A3B4: ") + OutOfRangeMessage;
        QTest::newRow("a cost before the plan") << 1 << ""
                                                << "Стоимость A1B1: " + QString(EmptyBoxMessage);
        QTest::newRow("a need") << NeedBox(3) << "-5"
                                << "Потребность B3: " + QString(NegativeAmountMessage);
    }
    void checkRefusesABadBox()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Box(box)->setText(text);
        const QStringList before = FormTexts();
        const SeenBox seen = AnswerBox([] { QTest::keyClick(Form1, Qt::Key_F3); });
        QCOMPARE(seen.caption, "Ошибка!!!");
        QCOMPARE(seen.text, message);
        QCOMPARE(OpenReportWindow(CheckTitle), nullptr);
        QCOMPARE(FormTexts(), before);
    }

    // A refused check leaves the check in view marked as not the form's plan
    // until the next check; a report in view is no check and stays unmarked.
    void refusedCheckMarksTheCheckInView()
    {
        QTest::keyClick(Form1, Qt::Key_F3);
        const QStringList checked = ReportLines(CheckTitle);
        auto* note = OpenReportWindow(CheckTitle)->findChild<QLabel*>();
        QVERIFY(!note->isVisible());
        ActivateForm();
        Box(PlanBox(2, 3))->setText("2O");
        QVERIFY(AnswerBox([] { QTest::keyClick(Form1, Qt::Key_F3); }).text.startsWith("Поставка A2B3: "));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), RefusedCheckNote);
        QCOMPARE(ReportLines(CheckTitle), checked);
        ActivateForm();
        Box(PlanBox(2, 3))->setText("");
        QTest::keyClick(Form1, Qt::Key_F3);
        QVERIFY(!note->isVisible());

        Calculate();
        Box(PlanBox(2, 3))->setText("2O");
        QVERIFY(AnswerBox([] { QTest::keyClick(Form1, Qt::Key_F3); }).text.startsWith("Поставка A2B3: "));
        QVERIFY(ReportLines().contains(Optimal));
        QVERIFY(!note->isVisible());
    }

    // Clear or a random example with a check in view marks the check, not
    // as a calculation; the report behind it gets its own note, if there is
    // a calculation to note.
    void changeMarksTheCheckInView_data()
    {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("change");
        QTest::newRow("Clear after a calculation") << true << false << "форма очищена.";
        QTest::newRow("Clear before any") << false << false << "форма очищена.";
        QTest::newRow("a random example after a calculation") << true << true << "на форме новый случайный пример.";
        QTest::newRow("a random example before any") << false << true << "на форме новый случайный пример.";
    }
    void changeMarksTheCheckInView()
    {
        QFETCH(bool, calculated);
        QFETCH(bool, random);
        QFETCH(QString, change);
        if (calculated) Calculate();
        QTest::keyClick(Form1, Qt::Key_F3);
        const QStringList checked = ReportLines(CheckTitle);
        auto* note = OpenReportWindow(CheckTitle)->findChild<QLabel*>();
        ActivateForm();
        QTest::mouseClick(random ? Form1->Button3 : Form1->Button2, Qt::LeftButton);
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), "Это проверка прежнего плана: после неё " + change);
        QCOMPARE(ReportLines(CheckTitle), checked);

        QVERIFY(F2());
        QCOMPARE(note->isVisible(), calculated);
        if (calculated) QCOMPARE(note->text(), "После этого расчёта " + change);
    }

    // After a check, F2 shows the last calculation again.
    void f2ComesBackFromACheck()
    {
        Calculate();
        QTest::keyClick(Form1, Qt::Key_F3);
        QVERIFY(ReportLines(CheckTitle).contains("Это итоговый план метода: план после сдвига 4, последнего."));
        ActivateForm();
        QTest::keyClick(Form1, Qt::Key_F2);
        QCOMPARE(OpenReportWindow(CheckTitle), nullptr);
        QVERIFY(ReportLines().contains(Optimal));
    }

    // Before the first calculation there is nothing to copy, and the window
    // says that there is nothing to show yet.
    void beforeAnyCalculation()
    {
        QCOMPARE(ContextMenu(Form1), QStringList({ShowItem, "!" + CopyItem, CheckItem}) + FileItems + HelpItems);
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
        QTest::newRow("degenerate") << Degenerate
                                    << "План не оптимален: наименьшая стоимость — 600 у.е. Ход решения — F2";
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

    // A range by the mouse or the keyboard, or all lines; Ctrl+C copies
    // exactly those lines, as shown.
    void selectsAndCopiesLines_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");  // -1: the last line
        QTest::newRow("click, shift+click") << "click" << 2 << 5;
        QTest::newRow("shift+click upwards") << "click up" << 5 << 23;
        QTest::newRow("mouse drag") << "drag" << 22 << 27;
        QTest::newRow("shift+arrows") << "arrows" << 1 << 4;
        QTest::newRow("shift+end") << "shift end" << 38 << -1;
        QTest::newRow("ctrl+a") << "all" << 0 << -1;
    }
    void selectsAndCopiesLines()
    {
        QFETCH(QString, how);
        QFETCH(int, first);
        QFETCH(int, last);
        Calculate();
        ReportView* view = F2();
        QVERIFY(view);
        if (last < 0) last = view->model()->rowCount() - 1;
        QWidget* lines = view->viewport();
        if (how == "click") {
            QTest::mouseClick(lines, Qt::LeftButton, {}, RowCentre(view, first));
            QTest::mouseClick(lines, Qt::LeftButton, Qt::ShiftModifier, RowCentre(view, last));
        } else if (how == "click up") {
            view->scrollTo(view->model()->index(last, 0));
            QTest::mouseClick(lines, Qt::LeftButton, {}, RowCentre(view, last));
            QTest::mouseClick(lines, Qt::LeftButton, Qt::ShiftModifier, RowCentre(view, first));
        } else if (how == "drag") {
            view->scrollTo(view->model()->index(last, 0));
            QTest::mousePress(lines, Qt::LeftButton, {}, RowCentre(view, first));
            for (int row = first + 1; row <= last; ++row) QTest::mouseMove(lines, RowCentre(view, row));
            QTest::mouseRelease(lines, Qt::LeftButton, {}, RowCentre(view, last));
        } else if (how == "arrows") {
            QTest::keyClick(view, Qt::Key_Down);
            for (int k = 0; k < 3; ++k) QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        } else if (how == "shift end") {
            QTest::mouseClick(lines, Qt::LeftButton, {}, RowCentre(view, first));
            QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
        } else {
            QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        }
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), Lines(view, first, last));
    }

    // The monospace layout survives the copy: the shifts' columns line up.
    void copyKeepsTheLayout()
    {
        Calculate();
        ReportView* view = F2();
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        QCOMPARE(copied.size(), view->model()->rowCount() + 1);  // every line, each ended
        QCOMPARE(copied[22], "№  Проход  Клетка  Цикл                     Оценка   θ  Стоимость после");
        QCOMPARE(copied[26], "4       7  A2B3    +A2B3 -A3B3 +A3B2 -A2B2      -5  20             1380");
    }

    // Nothing selected, nothing copied: the clipboard keeps what it had.
    void copyWithNothingSelected()
    {
        Calculate();
        ReportView* view = F2();
        QVERIFY(view);
        QApplication::clipboard()->setText("kept");
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "kept");
        QCOMPARE(ContextMenu(view->viewport(), {}, RowCentre(view, 0)), LineItems("!Копировать"));
    }

    void rightClickMenuSelectsAllAndCopies()
    {
        Calculate();
        ReportView* view = F2();
        QVERIFY(view);
        ContextMenu(view->viewport(), "Выделить всё", RowCentre(view, 0));
        QCOMPARE(ContextMenu(view->viewport(), "Копировать", RowCentre(view, 0)), LineItems("Копировать"));
        QCOMPARE(QApplication::clipboard()->text(), Lines(view, 0, view->model()->rowCount() - 1));
    }

    // Home and End go to the first and the last line, Ctrl or not, and show it.
    void homeAndEnd()
    {
        Calculate();
        ReportView* view = F2();
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_End);
        const int last = view->model()->rowCount() - 1;
        QCOMPARE(view->currentIndex().row(), last);
        QVERIFY(view->viewport()->rect().contains(RowCentre(view, last)));
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->currentIndex().row(), 0);
        QCOMPARE(view->indexAt(QPoint(1, 1)).row(), 0);
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(view->currentIndex().row(), last);
    }

    // Wide enough for the longest line on first opening, before a calculation
    // too; wider for a later report with longer lines; never narrower.
    void widthFollowsTheLongestLine()
    {
        ReportView* view = F2();
        QVERIFY(view);
        QWidget* window = view->window();
        QVERIFY(ShowsWholeLines(view));
        Calculate();
        QVERIFY(ShowsWholeLines(view));
        const int opening = window->width();
        SetProblem(Long);
        Calculate();
        QVERIFY(TextWidth(view, LongestLine(view)) > opening);
        QVERIFY(ShowsWholeLines(view));
        const int longer = window->width();
        QVERIFY(longer > opening);
        SetProblem(Opening);
        Calculate();
        QCOMPARE(window->width(), longer);
        // Closed and opened again: fitted anew to what it shows.
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(F2());
        QVERIFY(ShowsWholeLines(view));
    }

    // Widened for longer lines, the window stops short of the help standing
    // beside it.
    void widensClearOfTheHelp()
    {
        ReportView* view = F2();
        QVERIFY(view);
        QWidget* report = view->window();
        const QRect opened = report->frameGeometry();
        ActivateForm();
        QTest::keyClick(Form1, Qt::Key_F1);
        QWidget* help = TopLevel("Справка");
        QVERIFY(help);
        help->move(opened.right() + 11, opened.top());
        SetProblem(Long);
        Calculate();
        QCOMPARE(report->frameGeometry(), opened.adjusted(0, 0, 10, 0));
        QVERIFY(!report->frameGeometry().intersects(help->frameGeometry()));
    }

    // Narrower than its lines: Left and Right scroll sideways, and moving
    // through the lines keeps the view where the reader scrolled it.
    void leftAndRightScrollSideways()
    {
        SetProblem(Long);
        Calculate();
        ReportView* view = F2();
        QVERIFY(view);
        view->window()->resize(300, view->window()->height());
        QScrollBar* sideways = view->horizontalScrollBar();
        QTRY_VERIFY(sideways->maximum() > 0);
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        const int scrolled = sideways->value();
        QVERIFY(scrolled > 0);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(sideways->value(), scrolled);
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY(sideways->value() > scrolled);
        for (int k = 0; k < 100; ++k) QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(sideways->value(), sideways->maximum());
        for (int k = 0; k < 100; ++k) QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(sideways->value(), 0);
    }

    // F2 with the window open brings it forward where it is; closed, it
    // reopens beside the main window where that is now.
    void placedBesideTheMainWindow()
    {
        QWidget* window = F2()->window();
        const auto beside = [window] { return window->frameGeometry().left() == Form1->frameGeometry().right() + 1; };
        QVERIFY(beside());
        QCOMPARE(window->frameGeometry().top(), Form1->frameGeometry().top());
        const QRect where = window->frameGeometry();
        Form1->move(Form1->pos() + QPoint(-200, 100));
        QVERIFY(F2());
        QCOMPARE(window->frameGeometry(), where);
        window->close();
        QVERIFY(F2());
        QVERIFY(beside());
        QCOMPARE(window->frameGeometry().top(), Form1->frameGeometry().top());
    }

    // The tables' pictures under their last lines, each in its row, which
    // grows by the picture's height; Ctrl+T takes them away and brings them
    // back, and the lines stay the same.
    void picturesUnderTheirLines()
    {
        SetProblem(Degenerate);
        Calculate();
        ReportView* view = F2();
        QVERIFY(view);
        const QStringList lines = ReportLines();
        const QList<int> rows = PictureRows(view);
        // The problem, the northwest plan, the final plan, the optimum, and
        // the five tables of the method of potentials.
        QCOMPARE(rows.size(), 9);
        for (const int row : rows) {
            const QRect line = view->visualRect(view->model()->index(row, 0));
            QVERIFY(line.contains(view->PictureRect(row)));
            QVERIFY(view->PictureRect(row).top() > line.top() + view->rowHeight(0));
        }
        QVERIFY(!view->PictureAt(0));
        QTest::keyClick(view, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(PictureRows(view).isEmpty());
        for (const int row : rows) QCOMPARE(view->rowHeight(row), view->rowHeight(0));
        QCOMPARE(ReportLines(), lines);
        QTest::keyClick(view, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(PictureRows(view), rows);
        QVERIFY(view->rowHeight(rows.front()) > view->PictureRect(rows.front()).height());
    }

    // A right-click on a picture copies it as PNG and SVG, the table as drawn.
    void rightClickCopiesAPicture()
    {
        Calculate();
        ReportView* view = F2();
        QVERIFY(view);
        const int row = PictureRows(view).front();
        view->scrollTo(view->model()->index(row, 0), QAbstractItemView::PositionAtTop);
        const QPoint on = view->PictureRect(row).center();
        QCOMPARE(ContextMenu(view->viewport(), "Копировать рисунок", on),
                 QStringList("Копировать рисунок") + LineItems("!Копировать"));
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        const QImage image = QImage::fromData(copied->data("image/png"), "PNG");
        QVERIFY(image.width() > 300 && image.height() > 150);
        const QString svg = QString::fromUtf8(copied->data("image/svg+xml"));
        QVERIFY(svg.startsWith("<svg "));
        QVERIFY(svg.contains("class=\"transport-table\" data-rows=\"3\" data-columns=\"4\""));
        QVERIFY(svg.contains("data-cell=\"A3B4\""));
    }

    // A window to screen readers, and a shift read with what each number is.
    // The parts' headings are bold and nothing else is.
    void headingsInBold()
    {
        Calculate();
        const ReportView* view = F2();
        QVERIFY(view);
        const QStringList headings{
            "Условие задачи", "План северо-западного угла",  "Сдвиги по циклам пересчёта", "Итоговый план",
            "Вывод",          "Проверка методом потенциалов"};
        QStringList bold;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            if (index.data(Qt::FontRole).value<QFont>().bold()) bold << index.data().toString();
        }
        QCOMPARE(bold, headings);
    }

    void screenReadersHearAWindowAndNamedNumbers()
    {
        Calculate();
        QWidget* window = F2()->window();
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
        QVERIFY(Accessible(window, "сдвиг 1, проход 2, клетка A2B4, цикл +A2B4 -A3B4 +A3B3 -A2B3, оценка -3, "
                                   "θ 80, стоимость после 2180"));
        QVERIFY(Accessible(window, "Потребность  230  120  140  160     650"));
    }

    // Both on the clipboard: tab-separated text and an HTML table; a plan
    // that is not optimal comes with an optimal one and the least cost.
    void copiesTheResultInTwoFormats_data()
    {
        QTest::addColumn<QList<int>>("problem");
        QTest::addColumn<QString>("least");  // empty for an optimal plan
        QTest::newRow("optimal") << Opening << "";
        QTest::newRow("degenerate") << Degenerate << "600";
    }
    void copiesTheResultInTwoFormats()
    {
        QFETCH(QList<int>, problem);
        QFETCH(QString, least);
        SetProblem(problem);
        Calculate();
        ContextMenu(Form1, CopyItem);
        const QMimeData* copy = QApplication::clipboard()->mimeData();
        QVERIFY(copy->hasText());
        QVERIFY(copy->hasHtml());
        const QString text = copy->text();
        const QString html = copy->html();
        QVERIFY(text.startsWith("Стоимости\tB1\tB2\tB3\tB4\tЗапасы\n"));
        QVERIFY(html.contains("<th>Стоимости</th><th>B1</th><th>B2</th><th>B3</th><th>B4</th><th>Запасы</th>"));
        QCOMPARE(html.count("<table"), least.isEmpty() ? 2 : 3);
        QCOMPARE(text.contains("Оптимальный план\tB1\tB2\tB3\tB4\n"), !least.isEmpty());
        if (least.isEmpty()) return;
        QVERIFY(text.endsWith("\nНаименьшая стоимость доставки\t" + least + "\tу.е.\n"));
        QVERIFY(html.contains("<p>Наименьшая стоимость доставки " + least + " у.е.</p>"));
    }

    // After Clear, by its button or by Tab onto the random button, nothing on
    // the form speaks of the calculation it no longer shows; the report
    // window keeps it under a note that no copy holds. Calculate restores all.
    void clearLeavesTheCalculationBehind_data()
    {
        QTest::addColumn<bool>("byTab");
        QTest::newRow("Очистить") << false;
        QTest::newRow("Tab onto the random button") << true;
    }
    void clearLeavesTheCalculationBehind()
    {
        QFETCH(bool, byTab);
        Calculate();
        ReportView* view = F2();
        QVERIFY(view);
        ActivateForm();
        if (byTab) {
            Form1->Button2->setFocus();
            QTest::keyClick(Form1->Button2, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Form1->Button3);
        } else {
            QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        }
        QCOMPARE(Box(1)->text(), QString());
        QCOMPARE(Form1->Label13->toolTip(), QString());
        QCOMPARE(ContextMenu(Form1), QStringList({ShowItem, "!" + CopyItem, CheckItem}) + FileItems + HelpItems);
        auto* note = view->window()->findChild<QLabel*>();
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), "После этого расчёта форма очищена.");
        QVERIFY(ReportLines().contains(Optimal));
        QVERIFY(F2());
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), Lines(view, 0, view->model()->rowCount() - 1));

        SetProblem(Opening);
        Calculate();
        QVERIFY(!note->isVisible());
        QCOMPARE(Form1->Label13->toolTip(), "План оптимален. Ход решения — F2");
        QCOMPARE(ContextMenu(Form1), QStringList({ShowItem, CopyItem, CheckItem}) + FileItems + HelpItems);
    }

    // Opened after Clear, the window shows the last report with its note;
    // before any calculation there is none to note.
    void reportOpenedAfterClear_data()
    {
        QTest::addColumn<bool>("calculated");
        QTest::newRow("after a calculation") << true;
        QTest::newRow("before any") << false;
    }
    void reportOpenedAfterClear()
    {
        QFETCH(bool, calculated);
        if (calculated) Calculate();
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QVERIFY(F2());
        QCOMPARE(OpenReportWindow()->findChild<QLabel*>()->isVisible(), calculated);
        QVERIFY(ReportLines().contains(calculated ? Optimal : QString(NoCalculationText)));
    }

    // Qt's own menu of an edit box speaks Russian, whatever the locale.
    void editBoxMenuInRussian()
    {
        QCOMPARE(Plain(ContextMenu(Box(1))), QStringList({"Отменить действие", "Повторить действие", "", "Вырезать",
                                                          "Копировать", "Вставить", "Удалить", "", "Выделить всё"}));
    }

    // F1 opens the help, made then: what the program does, every command of
    // the form's menu and of the report window's with its key, a command
    // added later to either too, the other keys of both, and the version.
    void f1OpensTheHelp()
    {
        QVERIFY(!TopLevel("Справка"));
        auto* check = new QAction("Проверить план", Form1);
        check->setShortcut(Qt::Key_F3);
        check->setWhatsThis("сравнивает план на форме с оптимальным");
        Form1->addAction(check);
        ReportView* view = F2();
        QVERIFY(view);
        auto* find = new QAction("Найти", view);
        find->setShortcut(QKeySequence::Find);
        find->setWhatsThis("ищет строку");
        view->addAction(find);
        const QStringList menu = Plain(ContextMenu(view->viewport()));
        ActivateForm();
        Box(7)->setFocus();
        QTest::keyClick(Box(7), Qt::Key_F1);
        QWidget* help = TopLevel("Справка");
        QVERIFY(help && QTest::qWaitForWindowActive(help));
        QCOMPARE(QAccessible::queryAccessibleInterface(help)->role(), QAccessible::Window);
        const QString text = help->findChild<QTextBrowser*>()->toPlainText();
        for (const char* item :
             {"F1, «Справка» — ", "F2, «Ход решения» — окно с ходом последнего расчёта", "«Копировать результат» — ",
              "«О программе» — версия программы и её лицензия",
              "F3, «Проверить план» — сравнивает план на форме с оптимальным", "Ctrl+S, «Сохранить задачу…» — ",
              "Tab на кнопку «Сгенерировать случайные числа» — очищает все поля",
              "В окнах «Ход решения» и «Проверка плана»", "Ctrl+C, «Копировать» — копирует выделенные строки",
              "Ctrl+A, «Выделить всё» — выделяет все строки", "Ctrl+P, «Печать…» — печатает то, что показывает окно",
              "Ctrl+S, «Сохранить…» — сохраняет", "Ctrl+F, «Найти» — ищет строку",
              "Ctrl+T, «Рисунки таблиц» — убирает и возвращает рисунки", "Home, End — к первой и к последней строке",
              "Версия " TRANSPORT_VERSION ".", "GPL-3.0-or-later"})
            QVERIFY2(text.contains(QString(item)), item);
        QCOMPARE(menu,
                 QStringList({"Копировать", "Выделить всё", "Рисунки таблиц", "", "Печать…", "Сохранить…", "Найти"}));
        for (const QString& item : menu)
            if (!item.isEmpty()) QVERIFY2(text.contains("«" + item + "» — "), qPrintable(item));
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        ActivateForm();
        QTest::keyClick(Form1, Qt::Key_F1);
        QCOMPARE(TopLevel("Справка"), help);
        QVERIFY(help->isVisible());
    }

    // "О программе" from the form's menu: the version and the licence, with
    // the program's icon, as every window of the program has.
    void aboutAndIcons()
    {
        SeenBox about;
        QImage icon;
        BoxWatcher watcher([&](QMessageBox* box) {
            about = Describe(box);
            icon = IconOf(box);
            PressOk(box);
        });
        ContextMenu(Form1, "О программе");
        QTRY_COMPARE(about.caption, "О программе");
        QVERIFY(about.text.contains("Версия " TRANSPORT_VERSION "."));
        QVERIFY(about.text.contains("GPL-3.0-or-later"));
        const QImage own = IconOf(Form1);
        QCOMPARE(icon, own);
        ActivateForm();
        QCOMPARE(IconOf(F2()->window()), own);
        ActivateForm();
        QTest::keyClick(Form1, Qt::Key_F1);
        QCOMPARE(IconOf(TopLevel("Справка")), own);
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestReport>(argc, argv);
}

#include "tst_report.moc"
