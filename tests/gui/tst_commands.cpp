// The three commands on the real window: Calculate with its results and every
// message, Clear, the random example's focus rules, commands started while a
// message box is open, and an exception in a handler.

#include "form_box.h"
#include "gui_test.h"

#include "application.h"
#include "button.h"
#include "calculate.h"
#include "edit.h"
#include "known_problems.h"
#include "label.h"
#include "unit1.h"

#include <QAccessible>
#include <QApplication>

namespace {

// The expected strings repeat the program's messages character by character, the line break and
// the blank after it included, because messages() compares them whole. Rewording a message in the
// program means rewording it here.
const QString Caption = "Ошибка!!!";
const QString Empty = "У вас пустое поле!";
const QString Invalid = "Недопустимый символ!\n Необходимо вводить только числа!";
const QString OutOfRange = "Число вне допустимого диапазона!\n Допустимы числа от -32768 до 32767.";
const QString Negative = "Запасы и потребности не могут быть отрицательными!";
const QString Unbalanced = "Запасы не соответствуют Потребностям!";

// Both ends are included. A bar stands between neighbours and an empty box keeps its place, so
// twelve empty boxes give eleven bars; QString(11, '|') in the tests below means just that.
QString Cells(int from, int to)
{
    QStringList texts;
    for (int n = from; n <= to; ++n) texts << Box(n)->text();
    return texts.join('|');
}

// The shipment boxes row by row, the total and the cost.
QString Result()
{
    return Cells(PlanBox(1, 1), PlanBox(3, 4)) + " / " + Box(TotalBox)->text() + " / " + Form1->Label13->text();
}

// A1 sends 230 to B1 and 20 to B3, A2 sends 20 to B3 and 160 to B4, A3 sends 120 to B2 and 100 to
// B3. Together 650, at a cost of 230*2 + 20*1 + 20*2 + 160*2 + 120*2 + 100*3 = 1380.
const QString DefaultResult = "230||20||||20|160||120|100| / 650 / 1380";

// The same form gives its boxes in the same order each time, so a list taken before a command can
// be compared with one taken after it. There are 32 texts: 19 inputs, 12 shipments and the total.
QStringList AllBoxTexts()
{
    QStringList texts;
    for (TEdit* edit : Form1->findChildren<TEdit*>()) texts << edit->text();
    return texts;
}

// texts[i] goes into box numbers[i], so both lists need the same length. setText does not move the
// focus, so filling boxes this way sets off none of the focus rules.
void SetBoxes(const QList<int>& numbers, const QStringList& texts)
{
    for (int i = 0; i < numbers.size(); ++i) Box(numbers[i])->setText(texts[i]);
}

// Boxes 1..19 hold the problem's numbers.
void SetProblem(const Numbers& numbers)
{
    // Boxes count from 1 and the numbers from 0: box 13, the stock of A1, takes numbers[12].
    for (int box = 1; box <= InputBoxes; ++box) Box(box)->setText(QString::number(numbers[box - 1]));
}

// Presses and releases at the widget's centre. The press also gives a button the focus if it did
// not have it, which Button3 answers by emptying the boxes.
void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

}  // namespace

// Qt Test runs init and cleanup around each test function and around each row of its data, so no
// row sees what another typed. The class is declared in a .cpp file, which is why the .moc file is
// included at the end.
class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Application->CreateForm(Form1);
        ShowActive(Form1);
    }
    // Runs after a failed check as well, so a broken test leaves no form behind for the next one.
    void cleanup() { delete Form1; }

    // Reaches the controls by their accessible names, as a screen reader would, so a renamed or
    // unnamed box fails here even if the arithmetic is right.
    void calculateOnTheDefaultDataThroughAccessibility()
    {
        // An empty caption is how these tests see that no message box came up.
        const SeenBox seen = AnswerBox([] { PressAccessible(Form1, "Расчитать"); });
        QCOMPARE(seen.caption, QString());
        QCOMPARE(AccessibleValue(Form1, "Итого"), QString("650"));
        const char* plan[3][4] = {{"230", "", "20", ""}, {"", "", "20", "160"}, {"", "120", "100", ""}};
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j)
                QCOMPARE(AccessibleValue(Form1, QString("Поставка A%1-B%2").arg(i).arg(j)),
                         QString(plan[i - 1][j - 1]));
        // The label is found by its own caption; the next check makes sure that the 1380 is the
        // cost label and not some other control showing the same number.
        QVERIFY(Accessible(Form1, "1380"));
        QCOMPARE(Accessible(Form1, "1380")->object(), Form1->Label13);
        // The label grew with its caption and stands clear of "у.е.".
        QVERIFY(Form1->Label13->geometry().right() < Form1->Label14->x());
        QCOMPARE(Form1->Label14->x(), 456);
    }

    void calculateTwiceShowsTheSame()
    {
        Click(Form1->Button1);
        // Box 21 is the shipment A1-B1. The second run has to put 230 back over the 999 instead of
        // taking it as input.
        Box(21)->setText("999");
        Click(Form1->Button1);
        QCOMPARE(Result(), DefaultResult);
    }

    // Each row writes the number that the box holds by default in another way, so the result must
    // stay the default one. 0xFA is 15*16 + 10 = 250, the stock of A1, and xE6 is 14*16 + 6 = 230,
    // the need of B1.
    void acceptedTexts_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("leading blanks") << 1 << "   2";
        QTest::newRow("plus sign") << 1 << "+2";
        QTest::newRow("leading zeros") << 1 << "002";
        QTest::newRow("dollar hex") << 1 << "$2";
        QTest::newRow("0x hex") << 13 << "0xFA";
        QTest::newRow("x hex") << 16 << "xE6";
    }
    void acceptedTexts()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        Box(box)->setText(text);
        const SeenBox seen = AnswerBox([] { Click(Form1->Button1); });
        QCOMPARE(seen.caption, QString());
        QCOMPARE(Result(), DefaultResult);
        // Calculate reads a box without tidying it: "$2" must still say "$2" afterwards.
        QCOMPARE(Box(box)->text(), text);
    }

    // The limits apply to the number after conversion, not to its spelling: eight hex digits F
    // come out as -1, which lies in the range. Box 1 is a cost, and a cost may be negative where a
    // stock or a need may not.
    void sixteenBitLimitsAreAccepted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("$FFFFFFFF is -1") << "$FFFFFFFF";
        QTest::newRow("32767") << "32767";
        QTest::newRow("-32768") << "-32768";
    }
    void sixteenBitLimitsAreAccepted()
    {
        QFETCH(QString, text);
        Box(1)->setText(text);
        const SeenBox seen = AnswerBox([] { Click(Form1->Button1); });
        QCOMPARE(seen.caption, QString());
        // The cost, and perhaps the plan, differs from row to row, so the test holds only to what
        // they share: the total and some cost being shown.
        QCOMPARE(Box(TotalBox)->text(), QString("650"));
        QVERIFY(!Form1->Label13->text().isEmpty());
    }

    void messages_data()
    {
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QList<int>{1} << QStringList{""} << Empty;
        QTest::newRow("empty need") << QList<int>{19} << QStringList{""} << Empty;
        QTest::newRow("blanks only") << QList<int>{5} << QStringList{"   "} << Invalid;
        // Blanks are accepted in front of a number but not behind it; compare "leading blanks"
        // above.
        QTest::newRow("blank after") << QList<int>{13} << QStringList{"12 "} << Invalid;
        QTest::newRow("letters") << QList<int>{2} << QStringList{"abc"} << Invalid;
        QTest::newRow("decimal point") << QList<int>{2} << QStringList{"2.5"} << Invalid;
        QTest::newRow("minus before dollar") << QList<int>{2} << QStringList{"-$1"} << Invalid;
        // 3000000000 is above 2147483647 and so does not fit 32 bits, yet it is reported as out of
        // range and not as a bad character.
        QTest::newRow("beyond 32 bits") << QList<int>{2} << QStringList{"3000000000"} << OutOfRange;
        QTest::newRow("nine hex digits") << QList<int>{6} << QStringList{"$123456789"} << OutOfRange;
        // The boxes are checked in the order of their numbers, not in the order given here: box 3
        // with its letters is met before the empty box 7.
        QTest::newRow("lower box first") << QList<int>{7, 3} << QStringList{"", "x!"} << Invalid;
        QTest::newRow("40000") << QList<int>{2} << QStringList{"40000"} << OutOfRange;
        // Box 16 is a need, so this number is negative too; the range message has to win over the
        // one about signs.
        QTest::newRow("-32769") << QList<int>{16} << QStringList{"-32769"} << OutOfRange;
        QTest::newRow("range before a later empty box") << QList<int>{4, 9} << QStringList{"70000", ""} << OutOfRange;
        // -250 + 680 + 220 = 650 still equals the needs, so nothing but the sign can cause the
        // message.
        QTest::newRow("negative stock") << QList<int>{13, 14} << QStringList{"-250", "680"} << Negative;
        // The needs now add up to 230 - 1 + 140 + 160 = 529 against 650 in stock. Both faults are
        // present and the negative number is reported.
        QTest::newRow("negative need before unbalance") << QList<int>{17} << QStringList{"-1"} << Negative;
        // The needs add up to 230 + 120 + 140 + 150 = 640 against stocks of 650.
        QTest::newRow("unbalanced") << QList<int>{19} << QStringList{"150"} << Unbalanced;
    }
    void messages()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        // A successful run first puts a plan, a total and a cost on the form; without them the
        // checks at the end could not tell a kept result from an absent one.
        Click(Form1->Button1);
        SetBoxes(boxes, texts);
        const QStringList before = AllBoxTexts();

        const SeenBox seen = AnswerBox([] { Click(Form1->Button1); });
        QCOMPARE(seen.caption, Caption);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.buttons, 1);
        // Not modal, so the form stays usable behind the box; commandsRunWhileAMessageBoxIsOpen
        // depends on it.
        QVERIFY(!seen.modal);
        // Nothing of the earlier result is undone or overwritten, and the
        // focus is not moved to the bad box.
        QCOMPARE(AllBoxTexts(), before);
        QCOMPARE(Result(), DefaultResult);
        QCOMPARE(Form1->focusWidget(), Form1->Button1);
    }

    // No box limits the length of what is typed into it.
    void everyBoxTakesALongText()
    {
        // Thirteen characters, typed key by key so that they pass through the same input handling
        // as a user's. The total and the shipment boxes have to take them as well.
        const QString text = "  -2147483648";
        for (TEdit* edit : Form1->findChildren<TEdit*>()) {
            edit->clear();
            QTest::keyClicks(edit, text);
            QCOMPARE(edit->text(), text);
        }
    }

    void everyPlanBoxIsRewritten()
    {
        Click(Form1->Button1);
        // Stocks and needs of zero balance, so Calculate succeeds with nothing to ship. The six
        // numbers of the first plan must vanish, leaving eleven bars.
        SetBoxes({13, 14, 15, 16, 17, 18, 19}, {"0", "0", "0", "0", "0", "0", "0"});
        Click(Form1->Button1);
        QCOMPARE(Result(), QString("||||||||||| / 0 / 0"));
    }

    // How fast it answers is transport-bench's to measure, not a test's.
    void longestExampleShowsTheExactCost()
    {
        SetProblem(LongData);
        Click(Form1->Button1);
        // The shipments add up to 1386 + 1 + 74 + 4246 + 1985 + 6900 + 1521 = 16113, the total
        // shown after them.
        QCOMPARE(Result(), QString("|1386||1|74|4246|1985||6900|||1521 / 16113 / 622609"));
        // A number wider than its box shows its first digits.
        QCOMPARE(Box(22)->cursorPosition(), 0);
        // The long cost pushes "у.е." aside, 4 pixels clear of it as the
        // form's own "1380" is; a short one brings it back.
        QVERIFY(Form1->Label13->geometry().right() < Form1->Label14->x());
        // right() is the last pixel inside the label, so the gap is counted from the pixel after
        // it.
        QCOMPARE(Form1->Label14->x() - (Form1->Label13->geometry().right() + 1), 4);
        QVERIFY(Form1->Label14->x() > 456);
        SetProblem(DefaultData);
        Click(Form1->Button1);
        QCOMPARE(Form1->Label14->x(), 456);
    }

    // A focused button is pressed by Return and keypad Enter as by Space.
    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // Two keys on three buttons give six rows. The keypad's Enter carries the keypad modifier,
        // as it does when a real keyboard sends it.
        const std::pair<const char*, Qt::Key> keys[] = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
        for (const char* button : {"Button1", "Button2", "Button3"})
            for (const auto& [name, key] : keys)
                QTest::newRow(qPrintable(QString("%1 %2").arg(button, name)))
                    << QString(button) << key
                    << Qt::KeyboardModifiers(key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        auto* pressed = Form1->findChild<TButton*>(button);
        pressed->setFocus(Qt::TabFocusReason);  // onto Button3, this clears every box
        const SeenBox seen = AnswerBox([&] { QTest::keyClick(pressed, key, modifiers); });
        QCOMPARE(seen.caption, QString());
        if (button == "Button1") {
            QCOMPARE(Result(), DefaultResult);
        } else if (button == "Button2") {
            QCOMPARE(AllBoxTexts(), QStringList(32, QString()));
        } else {
            // The example fills costs, stocks, needs and the total.
            QVERIFY(!Cells(1, 19).split('|').contains(QString()));
            QVERIFY(!Box(50)->text().isEmpty());
            QCOMPARE(Cells(21, 32), QString(11, '|'));
        }
    }

    // The cost label is no edit box and keeps its caption. The second click shows that clearing an
    // already empty form changes nothing.
    void clearEmptiesEveryBoxAndKeepsTheCost()
    {
        Click(Form1->Button1);
        Click(Form1->Button2);
        QCOMPARE(AllBoxTexts(), QStringList(32, QString()));
        QCOMPARE(Form1->Label13->text(), QString("1380"));
        Click(Form1->Button2);
        QCOMPARE(AllBoxTexts(), QStringList(32, QString()));
    }

    void tabOntoButton3EmptiesEveryBoxAndFillsNone()
    {
        Click(Form1->Button1);
        // The focus is set without a click, so Clear itself does not run and the empty boxes found
        // below can only be Button3's doing.
        Form1->Button2->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(Form1->Button2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->Button3);
        QCOMPARE(AllBoxTexts(), QStringList(32, QString()));
        QTest::keyClick(Form1->Button3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    }

    void button3ClickedFromAnotherControlClearsFirst()
    {
        Click(Form1->Button1);
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        // The press brings the focus, which empties the boxes, and the release then fills in the
        // example. The old shipments are gone and no new ones are written.
        Click(Form1->Button3);
        QCOMPARE(QApplication::focusWidget(), Form1->Button3);
        QCOMPARE(Cells(PlanBox(1, 1), PlanBox(3, 4)), QString(11, '|'));
        // A balanced example with costs 1..9.
        for (int n = 1; n <= 12; ++n) QVERIFY(Box(n)->text().toInt() >= 1 && Box(n)->text().toInt() <= 9);
        const int total = Box(TotalBox)->text().toInt();
        QVERIFY(total >= 100 && total <= 299);
        int stocks = 0, needs = 0;
        for (int n = 13; n <= 15; ++n) stocks += Box(n)->text().toInt();
        for (int n = 16; n <= 19; ++n) needs += Box(n)->text().toInt();
        QCOMPARE(stocks, total);
        QCOMPARE(needs, total);
    }

    void button3ClickedAgainKeepsTheShipments()
    {
        Click(Form1->Button3);
        // Button3 already has the focus, so the second click brings no new focus and clears
        // nothing; the 77 would be lost otherwise. The last check counts on two random examples
        // differing.
        Box(21)->setText("77");
        const QString first = Cells(1, InputBoxes) + Box(TotalBox)->text();
        Click(Form1->Button3);
        QCOMPARE(Box(21)->text(), QString("77"));
        QVERIFY(Cells(1, InputBoxes) + Box(TotalBox)->text() != first);
    }

    void button3ReleasedOutsideOnlyClears()
    {
        // The press alone gives the focus and so empties the boxes. Let go 20 pixels beyond the
        // button's corner, it makes no click, and no example is filled in.
        QTest::mousePress(Form1->Button3, Qt::LeftButton);
        QTest::mouseRelease(Form1->Button3, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(AllBoxTexts(), QStringList(32, QString()));
    }

    void commandsRunWhileAMessageBoxIsOpen()
    {
        Click(Form1->Button1);
        Box(1)->clear();
        QStringList closed;
        // The watcher has to exist before the click that opens the box. A check that fails inside
        // the lambda leaves the lambda only, but the test is still marked as failed.
        BoxWatcher first([&](QMessageBox* box) {
            QCOMPARE(box->text(), Empty);
            // The form is usable: type the missing cost and calculate.
            SetAccessibleValue(Form1, "Стоимость A1-B1", "2");
            const SeenBox none = AnswerBox([] { PressAccessible(Form1, "Расчитать"); });
            QCOMPARE(none.caption, QString());
            QCOMPARE(Result(), DefaultResult);
            // A second Calculate that fails opens a box of its own on top.
            SetAccessibleValue(Form1, "Потребность B4", "150");
            // This watcher lives just as long as the first one's lambda and answers the inner box,
            // leaving the outer one open for the checks that follow.
            BoxWatcher second([&](QMessageBox* nested) {
                closed << nested->text();
                PressOk(nested);
            });
            PressAccessible(Form1, "Расчитать");
            QVERIFY(box->isVisible());
            // Clear and the random example run too.
            PressAccessible(Form1, "Очистить");
            QCOMPARE(AccessibleValue(Form1, "Итого"), QString());
            PressAccessible(Form1, "Сгенерировать случайные числа");
            QVERIFY(!AccessibleValue(Form1, "Итого").isEmpty());
            closed << box->text();
            PressOk(box);
        });
        Click(Form1->Button1);
        // The inner box is answered first, so its message leads the list.
        QCOMPARE(closed, QStringList({Unbalanced, Empty}));
    }

    void exceptionInAHandlerIsShownAndTheWindowStays()
    {
        // The handler looks its boxes up by name. With box 7 renamed the lookup throws, and the
        // exception's text names the missing field.
        Box(7)->setObjectName("Renamed");
        const SeenBox seen = AnswerBox([] { Click(Form1->Button1); });
        QCOMPARE(seen.caption, QString("tst_commands"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, QString("На форме нет поля edit7"));
        // Unlike Calculate's own messages, the box for an exception blocks the window until it is
        // answered.
        QVERIFY(seen.modal);
        QVERIFY(Form1->isVisible());
        Form1->findChild<TEdit*>("Renamed")->setObjectName("Edit7");
        Click(Form1->Button1);
        QCOMPARE(Result(), DefaultResult);
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestCommands>(argc, argv);
}

#include "tst_commands.moc"
