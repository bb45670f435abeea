// The window "Задача любого размера" as a user works it: opened from the
// form's menu; a 4 × 5 problem typed, solved and its plan checked; the
// sizes changed keeping what fits; the fictitious line of an unbalanced
// problem; M for a closed route; bad boxes refused by name; every box named
// for screen readers and reached by Tab in reading order.

#include "gui_test.h"

#include "application.h"
#include "general_table.h"
#include "general_window.h"
#include "sized_problem_file.h"
#include "unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>

#include <memory>

namespace {

// A 4 × 5 problem whose optimum, 1130, is unique: every estimate of the
// basis A1B1 A1B2 A1B3 A2B1 A2B5 A3B2 A3B4 A4B3 is positive.
const QList<QStringList> Costs{
    {"8", "6", "10", "9", "12"},
    {"9", "12", "13", "7", "6"},
    {"14", "9", "16", "5", "11"},
    {"7", "13", "4", "10", "8"},
};
// The stocks add up to 50 + 40 + 60 + 30 = 180, as do the needs below, so the base problem is
// balanced. Tests that want a fictitious line change one stock; a change here to one list alone
// would bring that line into nearly every test.
const QStringList Stocks{"50", "40", "60", "30"};
const QStringList Needs{"30", "45", "35", "40", "30"};
// Its optimal plan row by row, "" for an empty cell.
const QList<QStringList> Optimum{
    {"20", "25", "5", "", ""},
    {"10", "", "", "", "30"},
    {"", "20", "", "40", ""},
    {"", "", "30", "", ""},
};
// Its northwest-corner plan, which costs 1615.
const QList<QStringList> NorthWest{
    {"30", "20", "", "", ""},
    {"", "25", "15", "", ""},
    {"", "", "20", "40", ""},
    {"", "", "", "", "30"},
};

// Indices count from 1, so Route(1, 2) is "A1-B2". This is the form used in the boxes' accessible
// names; error messages write the same route without the hyphen, as "A1B2", so the two can't be
// compared directly.
QString Route(int i, int j)
{
    return QString("A%1-B%2").arg(i).arg(j);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "<none>";
}

// A failed check here returns from this helper only; the test that called it is marked failed but
// runs on. The file is closed, and so flushed, when the function returns, before the window is
// asked to open it.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Stocks 30, needs 15: the fictitious consumer B4 needs 15; the plan has its
// column.
const QByteArray UnbalancedFile = R"({"problem": {"costs": [[1, null, 3], [4, 5, 6]],
  "stocks": [10, 20], "needs": [5, 5, 5]}, "plan": [[5, 0, 0, 5], [0, 5, 5, 10]]})";

// Hidden windows are passed over, so a null result means that no window of this title is on
// screen, which is how badBoxes proves that no report was opened.
QWidget* TopLevel(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == title && window->isVisible()) return window;
    return nullptr;
}

// Every line of the report window as a screen reader hears it.
QStringList SpokenLines(const QString& title)
{
    QWidget* window = TopLevel(title);
    if (!window) return {};
    // The lines come from the view's accessibility interface and not from its model, so this fails
    // if the list shows its text but doesn't expose it to a screen reader. A missing window gives
    // an empty list.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->findChild<QAbstractItemView*>());
    QStringList lines;
    for (int k = 0; k < view->childCount(); ++k) lines << view->child(k)->text(QAccessible::Name);
    return lines;
}

QStringList ReportLines(const QString& title)
{
    QWidget* window = TopLevel(title);
    // The placeholder puts the missing window's title into the failure message, and keeps the list
    // non-empty so that first() in the calling test has something to return.
    if (!window) return {"<no window " + title + ">"};
    const QAbstractItemModel* model = window->findChild<QAbstractItemView*>()->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
    return lines;
}

}  // namespace

// QTest runs init and cleanup around each test function and each of its data rows, so no test sees
// boxes filled by another. The helpers find boxes by accessible name and drive them with key and
// mouse events; a renamed box therefore fails the tests that use it. Checks inside a helper leave
// only that helper, not the test.
class TestGeneralWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> main_;
    // Declared after main_, on which it is built, so that it is also destroyed first if both are
    // still held when the test object goes.
    std::unique_ptr<GeneralWindow> window_;

    // Finds hidden boxes too, which lets tests check that a box is not visible. It gives null for
    // an unknown name.
    QLineEdit* Box(const QString& name) const
    {
        for (QLineEdit* box : window_->findChildren<QLineEdit*>())
            if (box->accessibleName() == name) return box;
        return nullptr;
    }
    // A hidden or missing box gives a text that names it, so comparing with "" also proves that
    // the box is on screen. In sums, toLongLong turns that text into 0.
    QString Text(const QString& name) const
    {
        const QLineEdit* box = Box(name);
        return box && box->isVisible() ? box->text() : "<no box " + name + ">";
    }
    // Replaces a box's text as a user does.
    void Type(const QString& name, const QString& text) const
    {
        QLineEdit* box = Box(name);
        // A hidden box is refused, because a user couldn't type in it. This is why the size must
        // be set before a problem is typed.
        QVERIFY2(box && box->isVisible(), qPrintable(name));
        box->setFocus();
        // Selecting and deleting first means that an empty text leaves the box empty, which
        // TypePlan relies on for the blank cells of a plan.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        // QTest types ASCII only; other letters go as the text of a key.
        for (const QChar c : text)
            if (c.unicode() < 128)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QSpinBox* Spin(const QString& name) const
    {
        for (QSpinBox* box : window_->findChildren<QSpinBox*>())
            if (box->accessibleName() == name) return box;
        return nullptr;
    }
    // A size typed and taken with Return.
    void SetSize(int rows, int columns) const
    {
        // Rows are taken before columns, so going from 4 × 5 to 3 × 6 passes through 3 × 5.
        for (auto [name, value] : {std::pair{"Поставщиков", rows}, {"Потребителей", columns}}) {
            QSpinBox* spin = Spin(name);
            // The typed digits replace the selected number; without selecting, they would be added
            // to the old one.
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(value));
            QTest::keyClick(spin, Qt::Key_Return);
        }
        // Confirms that the table took both sizes before anything is typed, since a number outside
        // a spin box's range would leave another size.
        QCOMPARE(window_->Table()->rows(), rows);
        QCOMPARE(window_->Table()->columns(), columns);
    }
    void TypeProblem(const QList<QStringList>& costs, const QStringList& stocks, const QStringList& needs) const
    {
        // The size comes from the lengths of the two lists, and each row of costs needs at least
        // as many entries as there are needs. Boxes for the new rows and columns have to be
        // visible before Type can fill them.
        SetSize(int(stocks.size()), int(needs.size()));
        for (int i = 1; i <= stocks.size(); ++i) {
            for (int j = 1; j <= needs.size(); ++j) Type("Стоимость " + Route(i, j), costs[i - 1][j - 1]);
            Type(QString("Запас A%1").arg(i), stocks[i - 1]);
        }
        for (int j = 1; j <= needs.size(); ++j) Type(QString("Потребность B%1").arg(j), needs[j - 1]);
    }
    // The caller counts the fictitious line in the size it passes: a 4 × 5 problem with a
    // fictitious consumer is read as Shipments(4, 6). A size too large shows up as "<no box ...>"
    // entries.
    QList<QStringList> Shipments(int rows, int columns) const
    {
        QList<QStringList> plan;
        for (int i = 1; i <= rows; ++i) {
            plan.append(QStringList());
            for (int j = 1; j <= columns; ++j) plan.back() << Text("Поставка " + Route(i, j));
        }
        return plan;
    }
    void TypePlan(const QList<QStringList>& plan) const
    {
        // Blank cells are typed as well, so a plan already in the boxes is fully replaced and none
        // of its numbers stay behind.
        for (int i = 1; i <= plan.size(); ++i)
            for (int j = 1; j <= plan[i - 1].size(); ++j) Type("Поставка " + Route(i, j), plan[i - 1][j - 1]);
    }
    QString CostLine() const
    {
        // One label text stands for either outcome: the total cost, or the message that no plan
        // exists. An empty result means neither is shown, as after an edit to the plan or after
        // clearing.
        for (QLabel* label : window_->findChildren<QLabel*>())
            if (label->text().startsWith("Общая") || label->text().startsWith("Нет")) return label->text();
        return {};
    }
    void Click(const QString& text) const
    {
        // The return inside the loop ends the helper after the first match, so the failure below
        // is reached only when no button has this text.
        for (QPushButton* button : window_->findChildren<QPushButton*>())
            if (button->text() == text) return QTest::mouseClick(button, Qt::LeftButton);
        QFAIL(qPrintable("no button " + text));
    }
    // Every box's name and text, the hidden ones' too, and the sizes.
    QStringList Everything() const
    {
        // The sizes come first because box texts alone wouldn't reveal a changed size when hidden
        // boxes are listed too. Two lists are compared entry by entry, so the order in which the
        // table yields its boxes has to stay the same between them.
        QStringList texts{QString::number(window_->Table()->rows()), QString::number(window_->Table()->columns())};
        for (const QLineEdit* box : window_->Table()->findChildren<QLineEdit*>())
            texts << box->accessibleName() + "=" + box->text();
        return texts;
    }
    // A key pressed in the window's box that has the keyboard, the window
    // made active again as the window manager does once a dialog or
    // another window has closed.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The key goes to the box that has the focus, as from a real keyboard, so each test also
        // covers shortcuts pressed while a box is being edited. With no focused box the window
        // itself gets it.
        QTest::keyClick(window_->focusWidget() ? window_->focusWidget() : window_.get(), key, modifiers);
    }
    void PressCtrl(Qt::Key key) const { Press(key, Qt::ControlModifier); }

private slots:
    // Qt's own dialog, which the test can find and answer.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    // The window gets a plain widget instead of the real form, so only the test of the form's menu
    // needs Form1.
    void init()
    {
        main_ = std::make_unique<QWidget>();
        window_ = std::make_unique<GeneralWindow>(*main_);
        window_->Open();
        ShowActive(window_.get());
    }
    void cleanup()
    {
        // The window goes before the widget it was built on; the other order would destroy that
        // widget while the window still refers to it.
        window_.reset();
        main_.reset();
    }

    void opensFromTheFormsMenu()
    {
        Application->CreateForm(Form1);
        ShowActive(Form1);
        QVERIFY(ContextMenu(Form1).contains("Задача любого размера…"));
        QTest::keyClick(Form1, Qt::Key_N, Qt::ControlModifier);
        // QPointer turns null when its widget is destroyed, which makes the last check possible
        // after Form1 is deleted; a plain pointer would dangle.
        QPointer<QWidget> general;
        // The fixture's own window has the same title, so it is excluded by address; otherwise the
        // test could pass without the shortcut opening anything.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != window_.get() && window->windowTitle() == "Задача любого размера") general = window;
        QVERIFY(general && general->isVisible());
        QVERIFY(general->findChild<GeneralTable*>());
        // The form must take its window with it.
        delete Form1;
        QVERIFY(!general);
    }

    void fourByFiveSolvedAndChecked()
    {
        TypeProblem(Costs, Stocks, Needs);
        Press(Qt::Key_F5);
        // The plan is compared cell by cell, which works only because the optimum is unique; with
        // a tie, another plan of cost 1130 would be equally right.
        QCOMPARE(Shipments(4, 5), Optimum);
        QCOMPARE(CostLine(), "Общая стоимость доставки = 1130 у.е.");
        // Stocks and needs are both 180, so no fictitious line may appear.
        QVERIFY(!window_->Table()->dummy());
        const QStringList report = ReportLines("Ход решения");
        QCOMPARE(report.first(), "Условие задачи");
        QVERIFY(report.contains("Начальный план методом северо-западного угла"));
        QVERIFY(report.contains("Наименьшая стоимость по LEMON (сетевой симплекс-метод): 1130 у.е. — та же."));
        QVERIFY(SpokenLines("Ход решения").contains("Условие задачи"));

        // Typed over the solved plan, this one is feasible but dearer: 240 + 120 + 300 + 195 + 320
        // + 200 + 240 = 1615. The check must therefore report the cost of the typed plan and not
        // the optimum.
        TypePlan(NorthWest);
        QVERIFY(CostLine().isEmpty());  // the cost shown was the solved plan's
        Press(Qt::Key_F3);
        const QStringList check = ReportLines("Проверка плана");
        QVERIFY(check.contains("Общая стоимость доставки = 1615 у.е."));
        QVERIFY(check.contains("План допустимый: каждый поставщик вывозит весь свой запас, каждый потребитель"));
        QCOMPARE(Shipments(4, 5), NorthWest);  // the check changes no box
    }

    // The start chosen heads the report; every start ends at the optimum.
    void startChosen_data()
    {
        // The item is the position in the combo box, so reordering its entries means changing
        // these rows too.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("heading");
        QTest::newRow("northwest") << 0 << "Начальный план методом северо-западного угла";
        QTest::newRow("least cost") << 1 << "Начальный план методом минимального элемента";
        QTest::newRow("Vogel") << 2 << "Начальный план методом Фогеля";
    }
    void startChosen()
    {
        QFETCH(int, item);
        QFETCH(QString, heading);
        TypeProblem(Costs, Stocks, Needs);
        auto* start = window_->findChild<QComboBox*>();
        // The search above takes the first combo box it finds; the name proves that it is the one
        // for the start, and would expose another one added before it.
        QCOMPARE(start->accessibleName(), "Начальный план");
        start->setCurrentIndex(item);
        Press(Qt::Key_F5);
        QVERIFY(ReportLines("Ход решения").contains(heading));
        // The start changes the path but not the end, since the optimum is unique.
        QCOMPARE(Shipments(4, 5), Optimum);
    }

    void resizingKeepsWhatFits()
    {
        TypeProblem(Costs, Stocks, Needs);
        TypePlan(NorthWest);
        // One row fewer and one column more, so a single change covers loss and growth: A4 goes,
        // B6 comes empty, and cells within 3 × 5 keep their texts.
        SetSize(3, 6);
        QCOMPARE(Text("Стоимость A3-B5"), "11");
        QCOMPARE(Text("Поставка A2-B3"), "15");
        QCOMPARE(Text("Запас A3"), "60");
        QCOMPARE(Text("Потребность B5"), "30");
        QCOMPARE(Text("Стоимость A1-B6"), "");
        // Asked through Box, since Text would give its placeholder for a hidden box.
        QVERIFY(!Box("Запас A4")->isVisible());
        // Bringing the fourth row back proves that its texts were cleared and not merely hidden,
        // while A3-B5, which fitted both sizes, still holds 11.
        SetSize(4, 5);
        QCOMPARE(Text("Стоимость A4-B1"), "");  // what did not fit is gone
        QCOMPARE(Text("Запас A4"), "");
        QCOMPARE(Text("Стоимость A3-B5"), "11");
    }

    // Stocks over needs: a fictitious consumer B6 takes the difference at
    // cost 0, and the plan has its column.
    void unbalancedGetsAFictitiousLine()
    {
        QStringList stocks = Stocks;
        // Stocks become 70 + 40 + 60 + 30 = 200 against needs of 180, which leaves 20 for B6.
        stocks[0] = "70";
        TypeProblem(Costs, stocks, Needs);
        // Checked before F5: the fictitious line follows the typing and doesn't wait for the
        // solver.
        QVERIFY(window_->Table()->dummy());
        QCOMPARE(window_->Table()->dummy()->Name(), "B6");
        QCOMPARE(Text("Потребность B6"), "20");
        // The cost of a fictitious route is fixed, so its box can be read but not typed in.
        QVERIFY(Box("Стоимость A1-B6")->isReadOnly());
        QCOMPARE(Text("Стоимость A4-B6"), "0");
        Press(Qt::Key_F5);
        QVERIFY(ReportLines("Ход решения").join('\n').contains("фиктивный потребитель B6"));
        qint64 dummyColumn = 0;
        // Index 5 is the sixth column, B6. Blank cells convert to 0, so the sum doesn't depend on
        // which suppliers keep the surplus; it must equal the need of 20.
        for (const QStringList& row : Shipments(4, 6)) dummyColumn += row[5].toLongLong();
        QCOMPARE(dummyColumn, 20);

        // Needs over stocks: the column goes, a fictitious supplier A5 comes.
        Type("Запас A1", "10");
        // Stocks are now 10 + 40 + 60 + 30 = 140 against 180, so the line changes sides and A5
        // supplies the missing 40.
        QCOMPARE(window_->Table()->dummy()->Name(), "A5");
        QCOMPARE(Text("Запас A5"), "40");
        QVERIFY(!Box("Стоимость A1-B6")->isVisible());
        // 50 restores the balance at 180, and neither kind of fictitious line may stay on screen.
        Type("Запас A1", "50");
        QVERIFY(!window_->Table()->dummy());
        QVERIFY(!Box("Стоимость A5-B1")->isVisible());
    }

    void closedRoutes_data()
    {
        // The letters look alike but are different characters. Type sends them differently too:
        // the Latin one as an ASCII key click, the Cyrillic ones as the text of a key event.
        QTest::addColumn<QString>("letter");
        QTest::newRow("Latin") << "M";
        QTest::newRow("Cyrillic") << "М";
        QTest::newRow("lower case") << "м";
    }
    // M on the optimum's own route A1B1: the plan goes around it.
    void closedRoutes()
    {
        QFETCH(QString, letter);
        QList<QStringList> costs = Costs;
        costs[0][0] = letter;
        TypeProblem(costs, Stocks, Needs);
        Press(Qt::Key_F5);
        // The open problem ships 20 on A1-B1, so an empty cell shows that closing the route
        // changed the plan.
        QCOMPARE(Shipments(4, 5)[0][0], "");
        QVERIFY(CostLine().startsWith("Общая стоимость доставки = "));
        // A total with M in it would mean that a closed route is still used.
        QVERIFY(!CostLine().contains("M"));
    }

    void everyPlanNeedsAClosedRoute()
    {
        // Supplier A1 is alone and B1 needs 3, so any full plan must ship 3 over the closed route
        // A1-B1, even though the problem is balanced at 5.
        TypeProblem({{"M", "1"}}, {"5"}, {"3", "2"});
        Press(Qt::Key_F5);
        QCOMPARE(CostLine(), "Нет допустимого плана без запрещённых перевозок.");
        QCOMPARE(Shipments(1, 2), QList<QStringList>({{"", ""}}));
    }

    void openedFromAFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("задача.json");
        Write(path, UnbalancedFile);
        const SeenDialog seen = AnswerFileDialog(path, [this] { PressCtrl(Qt::Key_O); });
        QCOMPARE(seen.title, "Открыть задачу");
        QCOMPARE(Spin("Поставщиков")->value(), 2);
        // The size boxes count the real consumers only: 3, although the table shows a fourth,
        // fictitious column.
        QCOMPARE(Spin("Потребителей")->value(), 3);
        // A null cost in the file appears as M in its box.
        QCOMPARE(Text("Стоимость A1-B2"), "M");
        QCOMPARE(Text("Запас A2"), "20");
        QCOMPARE(Text("Потребность B4"), "15");
        // Four columns are read, the last one fictitious. Zeros in the file's plan become blank
        // boxes, as after solving.
        QCOMPARE(Shipments(2, 4), QList<QStringList>({{"5", "", "", "5"}, {"", "5", "5", "10"}}));
        // The plan passes the check with its fictitious column: rows add up to 10 and 20, columns
        // to 5, 5, 5 and 15.
        Press(Qt::Key_F3);
        QVERIFY(ReportLines("Проверка плана").join('\n').contains("План допустимый"));
    }

    // Saved with the plan typed, M and the fictitious column, read back by the
    // files' own reader, and opened into emptied boxes as they were.
    void savedAndOpenedBack()
    {
        QList<QStringList> costs = Costs;
        // Row 2, column 4 counted from 0 is the route A3-B5, which the reader below addresses as
        // costs(3, 5), counted from 1.
        costs[2][4] = "M";
        QStringList stocks = Stocks;
        stocks[0] = "70";
        TypeProblem(costs, stocks, Needs);
        Press(Qt::Key_F5);
        // Taken after solving, so the plan and the fictitious line are part of what must come
        // back.
        const QStringList before = Everything();
        QTemporaryDir folder;
        // Given without an extension on purpose: the file is read back below as path + ".json", so
        // saving has to add it.
        const QString path = folder.filePath("задача");
        const SeenDialog seen = AnswerFileDialog(path, [this] { PressCtrl(Qt::Key_S); });
        QCOMPARE(seen.title, "Сохранить задачу");
        std::string error;
        const auto file = ParseSizedProblemFile(Read(path + ".json"), error);
        QVERIFY2(file, error.c_str());
        QCOMPARE(QString::fromStdString(file->problem.costs(3, 5).Text()), "M");
        // The file holds the four real stocks only; the fictitious consumer isn't stored in the
        // problem but shows in the plan's sixth column.
        QCOMPARE(file->problem.stocks, std::vector<int64_t>({70, 40, 60, 30}));
        QVERIFY(file->plan);
        QCOMPARE(file->plan->amounts.columns(), 6);
        // The plan has the size of the balanced problem, so it is checked against Balance's
        // result; the problem as stored has one column fewer.
        QVERIFY(file->plan->Feasible(Balance(file->problem).problem));

        // Clearing and shrinking to 2 × 2 makes sure that nothing compared below was simply left
        // in the boxes; size, texts and plan have to come from the file.
        Click("Очистить");
        SetSize(2, 2);
        AnswerFileDialog(path + ".json", [this] { PressCtrl(Qt::Key_O); });
        QCOMPARE(Everything(), before);
    }

    void savedWithoutAPlan()
    {
        TypeProblem(Costs, Stocks, Needs);
        QTemporaryDir folder;
        const QString path = folder.filePath("задача.json");
        AnswerFileDialog(path, [this] { PressCtrl(Qt::Key_S); });
        std::string error;
        const auto file = ParseSizedProblemFile(Read(path), error);
        QVERIFY2(file, error.c_str());
        // Shipment boxes left blank are saved as no plan at all, not as a plan of zeros.
        QVERIFY(!file->plan);
        QCOMPARE(file->problem.rows(), 4);
        QCOMPARE(file->problem.columns(), 5);
    }

    // A bad box is named before any dialog opens; nothing is written.
    void badBoxIsNotSaved()
    {
        TypeProblem(Costs, Stocks, Needs);
        Type("Поставка A4-B5", "x");
        SeenDialog dialog;
        // The two answers are nested: the outer one expects the message box, the inner one would
        // answer a file dialog. Since the bad box stops the save first, the dialog record stays at
        // its default, and the empty title proves it.
        const SeenBox seen =
            AnswerBox([&] { dialog = AnswerFileDialog("never.json", [this] { PressCtrl(Qt::Key_S); }); });
        QCOMPARE(seen.text, "Поставка A4B5: Недопустимый символ!\n Необходимо вводить только числа!");
        QVERIFY(dialog.title.isEmpty());
    }

    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        // Balanced at 11 and well formed, so only the window's limit of 10 can be the reason for
        // refusal.
        QTest::newRow("eleven suppliers")
            << QByteArray(R"({"problem": {"costs": [[1], [1], [1], [1], [1], [1], [1], [1], [1], [1], [1]],)"
                          R"( "stocks": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1], "needs": [11]}})")
            << "В окне не больше 10 поставщиков и потребителей, а в задаче файла 11 × 1.";
        // The file format can express a cost of M + 3, but a box holds either a number or M alone,
        // so opening it would lose the 3.
        QTest::newRow("a cost of M and more")
            << QByteArray(R"({"problem": {"costs": [[1, {"M": 1, "c": 3}]], "stocks": [2], "needs": [1, 1]}})")
            << "Стоимость A1B2 — M + 3, а в окне стоимость с M бывает только M.";
        // The second row has one cost instead of two; the message counts rows from 1, hence
        // costs[2].
        QTest::newRow("a ragged table")
            << QByteArray(R"({"problem": {"costs": [[1, 2], [3]], "stocks": [1, 1], "needs": [1, 1]}})")
            << "«problem.costs[2]»";
        // Stock 5 against needs of 2 calls for a third, fictitious column, so a plan of two
        // columns doesn't match the balanced problem.
        QTest::newRow("a plan of the unbalanced size")
            << QByteArray(R"({"problem": {"costs": [[1, 2]], "stocks": [5], "needs": [1, 1]}, "plan": [[1, 1]]})")
            << "«plan";
    }
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        TypeProblem(Costs, Stocks, Needs);
        // The filled 4 × 5 problem is what a half-applied file would damage: the sizes or some
        // boxes would differ at the end.
        const QStringList before = Everything();
        QTemporaryDir folder;
        const QString path = folder.filePath("плохая.json");
        Write(path, file);
        const SeenBox seen = AnswerBox([&] { AnswerFileDialog(path, [this] { PressCtrl(Qt::Key_O); }); });
        QVERIFY2(seen.text.startsWith("Файл «плохая.json» не открыт.\n"), qPrintable(seen.text));
        QVERIFY2(seen.text.contains(reason), qPrintable(seen.text));
        QCOMPARE(Everything(), before);
    }

    void badBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // F5 is used where solving must refuse the box, F3 where checking the plan must.
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("message");
        const QString invalid = "Недопустимый символ!\n Необходимо вводить только числа!";
        // The rows below add the limits. Out-of-range samples such as 1000001 lie one past the
        // limit, so they would catch an error at the boundary itself.
        const QString range = "Число вне допустимого диапазона!\n Допустимы числа от ";
        QTest::newRow("letter in a cost") << "Стоимость A2-B3"
                                          << "2O" << Qt::Key_F5 << "Стоимость A2B3: " + invalid;
        QTest::newRow("empty cost") << "Стоимость A4-B5"
                                    << "" << Qt::Key_F5 << "Стоимость A4B5: У вас пустое поле!";
        QTest::newRow("M in a stock") << "Запас A2"
                                      << "M" << Qt::Key_F5 << "Запас A2: " + invalid;
        QTest::newRow("cost too large") << "Стоимость A1-B2"
                                        << "1000001" << Qt::Key_F5
                                        << "Стоимость A1B2: " + range + "-1000000 до 1000000.";
        // A negative need has a message of its own and doesn't get the one about the range.
        QTest::newRow("negative need") << "Потребность B3"
                                       << "-5" << Qt::Key_F5
                                       << "Потребность B3: Запасы и потребности не могут быть отрицательными!";
        QTest::newRow("stock too large") << "Запас A4"
                                         << "1000001" << Qt::Key_F5 << "Запас A4: " + range + "0 до 1000000.";
        QTest::newRow("letter in a shipment") << "Поставка A3-B4"
                                              << "4O" << Qt::Key_F3 << "Поставка A3B4: " + invalid;
        QTest::newRow("shipment too large")
            << "Поставка A1-B1"
            << "9999999" << Qt::Key_F3 << "Поставка A1B1: " + range + "-1000000 до 1000000.";
        // Checking a plan needs valid costs as well, so F3 must refuse a bad cost too.
        QTest::newRow("bad cost before a check") << "Стоимость A1-B1"
                                                 << "x" << Qt::Key_F3 << "Стоимость A1B1: " + invalid;
    }
    // The message names the box, which has the keyboard afterwards; nothing
    // is solved or checked.
    void badBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(Qt::Key, key);
        QFETCH(QString, message);
        TypeProblem(Costs, Stocks, Needs);
        // The rest of the problem stays valid, so the message can only be about this box.
        Type(box, text);
        const SeenBox seen = AnswerBox([this, key] { Press(key); });
        QCOMPARE(seen.caption, "Ошибка!!!");
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, message);
        QCOMPARE(window_->focusWidget(), Box(box));
        // A solved plan would put 20 into A1-B1, so the blank cell shows that nothing was solved.
        // The one row that types into this very box expects its own text to stay there.
        QCOMPARE(Shipments(4, 5)[0][0], box == "Поставка A1-B1" ? text : "");
        QVERIFY(!TopLevel("Ход решения") && !TopLevel("Проверка плана"));
    }

    // Every box shown has its name, the fictitious line's too, at the
    // largest size.
    void everyBoxNamed()
    {
        SetSize(10, 10);
        for (int i = 1; i <= 10; ++i) {
            // Ten stocks of 2 make 20 and ten needs of 1 make 10, so the fictitious consumer B11
            // appears beside the largest table and takes 10.
            Type(QString("Запас A%1").arg(i), "2");
            for (int j = 1; j <= 10; ++j) {
                QVERIFY(Accessible(window_.get(), "Стоимость " + Route(i, j)));
                QVERIFY(Accessible(window_.get(), "Поставка " + Route(i, j)));
            }
        }
        for (int j = 1; j <= 10; ++j) {
            QVERIFY(Accessible(window_.get(), QString("Потребность B%1").arg(j)));
            Type(QString("Потребность B%1").arg(j), "1");
        }
        // 20 in stock, 10 needed: the fictitious consumer's boxes too.
        QVERIFY(Accessible(window_.get(), "Стоимость A1-B11"));
        QVERIFY(Accessible(window_.get(), "Поставка A10-B11"));
        QCOMPARE(AccessibleValue(window_.get(), "Потребность B11"), "10");
        // Covers boxes that the loops above don't name, so a box added to the table without a name
        // fails here.
        for (const QLineEdit* box : window_->Table()->findChildren<QLineEdit*>())
            if (box->isVisible()) QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->text()));
        for (const char* name : {"Поставщиков", "Потребителей", "Начальный план", "Решить", "Проверить план",
                                 "Случайный пример", "Очистить"})
            QVERIFY2(Accessible(window_.get(), name), name);
        // Screen readers announce it as a window of its own.
        QCOMPARE(QAccessible::queryAccessibleInterface(window_.get())->role(), QAccessible::Window);
    }

    // The widest number each box takes shows whole, a shipment's in bold.
    void widestNumbersShowWhole()
    {
        SetSize(1, 1);
        for (const auto& [name, text] : {std::pair{"Стоимость A1-B1", "-1000000"},
                                         {"Поставка A1-B1", "-1000000"},
                                         {"Запас A1", "1000000"},
                                         {"Потребность B1", "1000000"}}) {
            Type(name, text);
            QLineEdit* box = Box(name);
            QStyleOptionFrame option;
            option.initFrom(box);
            // The style gives the area left for text inside the frame, so the check follows the
            // style and font in use and not a fixed box width.
            const QRect inside = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            // Measured with the box's own font, which is how a shipment's bold digits are taken
            // into account; the text must fit with 4 pixels to spare.
            QVERIFY2(box->fontMetrics().horizontalAdvance(text) < inside.width() - 4, name);
        }
    }

    // Tab walks the table row by row, each route's cost before its
    // shipment and a row's stock after its routes, then the needs.
    void tabReadsRowByRow()
    {
        SetSize(2, 2);
        Box("Стоимость A1-B1")->setFocus();
        QStringList walked;
        // A row has two boxes for each of its 2 routes and one for its stock, 5 in all; two rows
        // and the 2 needs make 12 stops.
        for (int k = 0; k < 12; ++k) {
            // The name is noted before Tab is pressed, so the walk includes the starting box.
            walked << window_->focusWidget()->accessibleName();
            Press(Qt::Key_Tab);
        }
        QCOMPARE(walked, QStringList({"Стоимость A1-B1", "Поставка A1-B1", "Стоимость A1-B2", "Поставка A1-B2",
                                      "Запас A1", "Стоимость A2-B1", "Поставка A2-B1", "Стоимость A2-B2",
                                      "Поставка A2-B2", "Запас A2", "Потребность B1", "Потребность B2"}));
    }

    // A size typed and not yet taken with Return is the one F5 solves.
    void sizeTypedIsTakenByF5()
    {
        TypeProblem({{"1", "2"}}, {"5"}, {"2", "3"});
        QSpinBox* rows = Spin("Поставщиков");
        rows->setFocus();
        rows->selectAll();
        QTest::keyClicks(rows, "2");
        // Without Return the table still has one row, which shows that the second row appears only
        // because of F5.
        QCOMPARE(window_->Table()->rows(), 1);
        // The new row A2 is blank, so the complaint about A2-B1 proves that F5 took the typed size
        // before reading the boxes; with the old size the problem would simply have been solved.
        QCOMPARE(AnswerBox([this] { Press(Qt::Key_F5); }).text, "Стоимость A2B1: У вас пустое поле!");
    }

    void randomExampleAndClear()
    {
        SetSize(6, 7);
        Click("Случайный пример");
        qint64 stock = 0, need = 0;
        for (int i = 1; i <= 6; ++i) stock += Text(QString("Запас A%1").arg(i)).toLongLong();
        for (int j = 1; j <= 7; ++j) need += Text(QString("Потребность B%1").arg(j)).toLongLong();
        // Rules out a trivial match of 0 with 0 in the next comparison, which would also come from
        // blank boxes.
        QVERIFY(stock > 0);
        // The example must be balanced, so it brings no fictitious line.
        QCOMPARE(need, stock);
        // The last corner of the 6 × 7 table is filled, so the example follows the size set.
        QVERIFY(!Text("Стоимость A6-B7").isEmpty());
        Press(Qt::Key_F5);
        QVERIFY(CostLine().startsWith("Общая стоимость доставки = "));

        Click("Очистить");
        // Hidden boxes are checked as well, so clearing leaves no old text to reappear when the
        // table grows.
        for (const QLineEdit* box : window_->Table()->findChildren<QLineEdit*>()) QCOMPARE(box->text(), "");
        QVERIFY(CostLine().isEmpty());
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestGeneralWindow>(argc, argv);
}

#include "tst_general_window.moc"
