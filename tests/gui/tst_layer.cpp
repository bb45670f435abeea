// The window layer on a small form of its own: event bindings, the dispatch
// of exceptions, stored properties, the canvas, the ownerless message box and
// the scroll bars.

#include "gui_test.h"

#include "application.h"
#include "button.h"
#include "canvas.h"
#include "contrast.h"
#include "edit.h"
#include "exception.h"
#include "form.h"
#include "label.h"
#include "messagebox.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>

#include <stdexcept>

namespace {

// How the focus leaves an edit box.
enum class FocusLeaves { ToAnotherWindow, ToAPopup, ByTab, ByClick };

// What the fixture's description says; tests change it before creating a form.
struct Description {
    // Bound to all four of the label's mouse events. A name that is no slot of the fixture makes
    // CreateForm throw.
    QString labelClick = "Count";
    QString editColour = "clInfoBk";
    // The property name itself, such as "OnClik". It is kept as bytes because setProperty takes a
    // C string.
    QByteArray otherEvent;  // one more event of the button's, bound to Count
};
// Global because LoadFixture is handed to TForm as a plain function and gets nothing but the form.
// init() resets it before each test, so a change lasts for one test.
Description Stored;

// Builds the controls and states fonts, colours and event bindings as named properties. The
// handler names stay plain text here, and turning them into calls of slots is left to TForm. The
// order of creation matters: componentsInCreationOrder expects Label1, Edit1, Button1, Button2.
void LoadFixture(QWidget* form)
{
    form->resize(300, 200);
    form->setProperty("OnResize", "Resized");
    auto* label = new TLabel(form);
    label->setObjectName("Label1");
    // Only the position lasts. The form sizes the label to its text, so 50 x 20 is not what the
    // tests find.
    label->setGeometry(10, 10, 50, 20);
    label->setText("Label");
    // A negative height stands for a size in pixels: -19 is read back as pixelSize() 19 in
    // storedFontHeightAndColour.
    label->setProperty("FontHeight", -19);
    for (const char* event : {"OnClick", "OnDblClick", "OnMouseEnter", "OnMouseLeave"})
        label->setProperty(event, Stored.labelClick);
    auto* edit = new TEdit(form);
    edit->setObjectName("Edit1");
    edit->setGeometry(10, 40, 100, 30);
    edit->setProperty("Color", Stored.editColour);
    auto* button = new TButton(form);
    button->setObjectName("Button1");
    button->setGeometry(10, 80, 100, 30);
    button->setProperty("OnClick", "Count");
    button->setProperty("OnEnter", "Entered");
    // With the default, empty name nothing is set, so the usual form carries known events only.
    if (!Stored.otherEvent.isEmpty()) button->setProperty(Stored.otherEvent.constData(), "Count");
    auto* thrower = new TButton(form);
    thrower->setObjectName("Button2");
    // The control that reaches farthest right and down: 200 + 80 = 280 and 150 + 30 = 180. The
    // scroll bar test counts on both numbers.
    thrower->setGeometry(200, 150, 80, 30);
    thrower->setProperty("OnClick", "Throw");
}

// The nearest whole number to num / den (den > 0), the one farther from 0 of
// two equally near.
int NearestRoundingAway(int num, int den)
{
    // Works on the absolute value because integer division cuts towards 0, and puts the sign back
    // afterwards. For 7 / 14 it gives (14 + 14) / 28 = 1, for 6 / 14 (12 + 14) / 28 = 0, and for
    // -7 / 14 it gives -1.
    const int away = (2 * std::abs(num) + den) / (2 * den);
    return num < 0 ? -away : away;
}

// The pixels of a line from `from` up to `to`: one in each column the line
// crosses (each row, where it runs more down than across), the one nearest
// the line; of two equally near, the one farther along the way it is drawn.
QSet<QPoint> LinePixels(const QPoint& from, const QPoint& to)
{
    // Worked out from the definition, apart from the canvas, so that the two can be compared.
    // Direction matters: from (0,0) to (14,7) column 13 gets y = 7, as 6.5 rounds onwards, but on
    // the way back it gets 7 - 1 = 6.
    const QPoint d = to - from;
    const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
    const bool across = std::abs(d.x()) >= std::abs(d.y());
    QSet<QPoint> pixels;
    // Stops one short of `steps`, which leaves the end point out. If both points are the same, the
    // loop does not run at all and nothing is divided by 0.
    for (int k = 0; k < steps; ++k)
        pixels.insert(across ? QPoint(from.x() + k * d.x() / steps, from.y() + NearestRoundingAway(k * d.y(), steps))
                             : QPoint(from.x() + NearestRoundingAway(k * d.x(), steps), from.y() + k * d.y() / steps));
    return pixels;
}

}  // namespace

// The form under test. Its slots count the events they receive, and the names in LoadFixture refer
// to these slots as text, so renaming one means changing the string there too.
class Fixture : public TForm {
    Q_OBJECT
public:
    // Passes the meta-object of this class explicitly: while TForm's constructor runs, a virtual
    // metaObject() would still answer for the base, which has none of the slots below.
    Fixture() : TForm(staticMetaObject, LoadFixture) {}

    int counted = 0;
    int entered = 0;
    int resized = 0;
    // What Throw runs. A test sets it before clicking Button2, since calling an empty
    // std::function throws std::bad_function_call.
    std::function<void()> thrown;

public slots:
    void Count(QObject*) { ++counted; }
    void Entered(QObject*) { ++entered; }
    void Resized(QObject*) { ++resized; }
    void Throw(QObject*) { thrown(); }
};

// The form of the running test, made by init() and deleted by cleanup(). It is global so that
// lambdas without captures can reach it too.
Fixture* Form = nullptr;
Q_DECLARE_METATYPE(FocusLeaves)

// A form whose field names a control that its description lacks.
class LackingControl : public Fixture {
public:
    // Runs after the Fixture part is complete. An exception here leaves the constructor, so the
    // language destroys the Fixture part again and no LackingControl comes into being.
    LackingControl() : Edit9(Control<TEdit>("Edit9")) {}
    TEdit* const Edit9;
};

// QTest calls init() before and cleanup() after every test function, and for each data row anew,
// so the counters start at 0 and no drawing or focus carries over from one row to the next.
class TestLayer : public QObject {
    Q_OBJECT
private:
    // Finds a control by its objectName. findChild returns null for an unknown name and the
    // callers do not check, so the name has to match LoadFixture.
    QWidget* Control(const char* name) { return Form->findChild<QWidget*>(name); }

private slots:
    void init()
    {
        // Must come before CreateForm, which reads these values while it builds the form.
        Stored = {};
        Application->CreateForm(Form);
    }
    // QTest runs this after a failed check too, so a failure leaves no form behind for the next
    // test.
    void cleanup() { delete Form; }

    void clickOnLabelRaisesOnClickOnce()
    {
        QTest::mouseClick(Control("Label1"), Qt::LeftButton);
        QCOMPARE(Form->counted, 1);
        // A click with the right button must leave the count at 1.
        QTest::mouseClick(Control("Label1"), Qt::RightButton);
        QCOMPARE(Form->counted, 1);
    }

    void releaseOutsideIsNoClick()
    {
        QWidget* label = Control("Label1");
        QTest::mousePress(label, Qt::LeftButton);
        // The release goes to the label itself, but at x = 200, far to the right of its short
        // text.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(200, 5));
        QCOMPARE(Form->counted, 0);
    }

    // What the platform delivers: the first click, then the second press
    // followed by the double-click, then its release. Only the left button's
    // are events of the form.
    void doubleClickRaisesClickThenDblClick_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("raised");
        // All the label's events share the Count handler: one count comes from OnClick at the
        // first release and one from OnDblClick. The release that ends the double-click must add
        // no third.
        QTest::newRow("left") << Qt::LeftButton << 2;
        QTest::newRow("right") << Qt::RightButton << 0;
        QTest::newRow("middle") << Qt::MiddleButton << 0;
    }
    void doubleClickRaisesClickThenDblClick()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, raised);
        QWidget* label = Control("Label1");
        QTest::mouseClick(label, button);
        QTest::mousePress(label, button);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), button,
                                button, Qt::NoModifier);
        QApplication::sendEvent(label, &doubleClick);
        QTest::mouseRelease(label, button);
        QCOMPARE(Form->counted, raised);
    }

    void mouseEnterAndLeave()
    {
        QWidget* label = Control("Label1");
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(label, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        // One count from each event. They are sent straight to the label, so the real place of the
        // pointer plays no part.
        QCOMPARE(Form->counted, 2);
    }

    void buttonClickRaisedOnceByMouse()
    {
        QTest::mouseClick(Control("Button1"), Qt::LeftButton);
        QCOMPARE(Form->counted, 1);
    }

    void keysThatPressAButton_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << 1;
        // The keypad's Enter carries KeypadModifier, so a button that accepted keys without
        // modifiers only would fail this row.
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << 0;
        QTest::newRow("a letter") << Qt::Key_A << Qt::KeyboardModifiers() << 0;
    }
    void keysThatPressAButton()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, clicks);
        QTest::keyClick(Control("Button1"), key, modifiers);
        QCOMPARE(Form->counted, clicks);
    }

    // As with Space: held down, the button shows pressed; it clicks once, on release.
    void returnHeldDownClicksOnceOnRelease()
    {
        auto* button = static_cast<TButton*>(Control("Button1"));
        QTest::keyPress(button, Qt::Key_Return);
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The last argument marks the event as an automatic repeat, as the keyboard sends
            // while a key is held. None of the three may click or let the button spring up.
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(button, &again);
        }
        QVERIFY(button->isDown());
        QCOMPARE(Form->counted, 0);
        QTest::keyRelease(button, Qt::Key_Return);
        QVERIFY(!button->isDown());
        QCOMPARE(Form->counted, 1);
    }

    void onEnterOnlyWhenFocusMovesBetweenControls_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<int>("entered");
        QTest::newRow("tab") << Qt::TabFocusReason << 1;
        QTest::newRow("backtab") << Qt::BacktabFocusReason << 1;
        QTest::newRow("mouse") << Qt::MouseFocusReason << 1;
        QTest::newRow("window activated") << Qt::ActiveWindowFocusReason << 0;
        QTest::newRow("popup closed") << Qt::PopupFocusReason << 0;
    }
    void onEnterOnlyWhenFocusMovesBetweenControls()
    {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(int, entered);
        // Sent directly, so that the reason is the one thing that differs between the rows. The
        // window need not be shown or active for this.
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QApplication::sendEvent(Control("Button1"), &focusIn);
        QCOMPARE(Form->entered, entered);
    }

    void onResizeOnEveryChangeOfSize()
    {
        ShowExposed(Form);
        // Showing the form may itself raise OnResize, so the checks count from here and not from
        // 0.
        const int atShow = Form->resized;
        Form->resize(320, 240);
        // The same size again is no change: the two calls together must add 1, not 2.
        Form->resize(320, 240);
        QCOMPARE(Form->resized, atShow + 1);
        // Minimised, the window shrinks to its icon; restored, it grows back.
        Form->showMinimized();
        QCOMPARE(Form->resized, atShow + 2);
        Form->showNormal();
        QCOMPARE(Form->resized, atShow + 3);
    }

    void handlerExceptionsAreShownAndTheFormStays_data()
    {
        QTest::addColumn<std::function<void()>>("thrower");
        QTest::addColumn<QString>("text");
        QTest::newRow("Exception") << std::function<void()>([] { throw Exception("Не вышло"); }) << "Не вышло";
        QTest::newRow("std::exception") << std::function<void()>([] { throw std::runtime_error("runtime"); })
                                        << "runtime";
        // A thrown int carries no message, so the box appears with an empty text.
        QTest::newRow("anything else") << std::function<void()>([] { throw 42; }) << "";
    }
    void handlerExceptionsAreShownAndTheFormStays()
    {
        QFETCH(std::function<void()>, thrower);
        QFETCH(QString, text);
        Form->thrown = thrower;
        Form->show();
        // The click has to happen inside AnswerBox: the error box opens during the click, and
        // something must answer it before the click can return.
        const SeenBox seen = AnswerBox([] { QTest::mouseClick(Form->findChild<QWidget*>("Button2"), Qt::LeftButton); });
        QCOMPARE(seen.caption, Application->Title());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.modal);
        QVERIFY(Form->isVisible());
        // The form must still take events after the error: this click brings the count from 0 to
        // 1.
        QTest::mouseClick(Control("Button1"), Qt::LeftButton);
        QCOMPARE(Form->counted, 1);
    }

    void titleIsTheProgramFileName() { QCOMPARE(Application->Title(), QString("tst_layer")); }

    void unknownHandlerColourOrEventFailsTheForm_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<std::string>("message");
        // Each row spoils one of the three values and leaves the others valid, so the message can
        // come from that one alone.
        QTest::newRow("handler") << "Nowhere"
                                 << "clInfoBk" << QByteArray() << std::string("У формы нет обработчика Nowhere");
        QTest::newRow("colour") << "Count"
                                << "clPurple" << QByteArray() << std::string("Неизвестный цвет clPurple");
        QTest::newRow("event") << "Count"
                               << "clInfoBk" << QByteArray("OnClik") << std::string("Неизвестное событие OnClik");
    }
    void unknownHandlerColourOrEventFailsTheForm()
    {
        QFETCH(QString, handler);
        QFETCH(QString, colour);
        QFETCH(QByteArray, event);
        QFETCH(std::string, message);
        // The form from init() already exists, so these values affect only the second form,
        // created below.
        Stored.labelClick = handler;
        Stored.editColour = colour;
        Stored.otherEvent = event;
        Fixture* failed = nullptr;
        try {
            Application->CreateForm(failed);
            QFAIL("no exception");
        } catch (const Exception& e) {
            QCOMPARE(e.Message, message);
        }
        // A failed creation must leave the caller's pointer null and the main form the one that
        // init() made.
        QCOMPARE(failed, nullptr);
        QCOMPARE(Application->MainForm(), Form);
    }

    void fieldWithoutItsControlFailsTheForm()
    {
        LackingControl* failed = nullptr;
        try {
            // The description is the valid one here. It is the field's initialiser that throws,
            // after the controls have been made.
            Application->CreateForm(failed);
            QFAIL("no exception");
        } catch (const Exception& e) {
            QCOMPARE(QString::fromStdString(e.Message), QString("На форме нет элемента Edit9"));
        }
        QCOMPARE(failed, nullptr);
    }

    void storedFontHeightAndColour()
    {
        QCOMPARE(Control("Label1")->font().pixelSize(), 19);
        // Compared with the palette's tooltip background and not with a fixed colour, because that
        // background depends on the desktop's theme.
        QCOMPARE(Control("Edit1")->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::ToolTipBase));
        // Labels are sized to their text.
        QCOMPARE(Control("Label1")->size(), Control("Label1")->sizeHint());
        static_cast<TLabel*>(Control("Label1"))->SetCaption("A much longer caption");
        QCOMPARE(Control("Label1")->size(), Control("Label1")->sizeHint());
        // Growing with the caption must not move the label from its stored place.
        QCOMPARE(Control("Label1")->pos(), QPoint(10, 10));
    }

    void substitutesLiberationSansForMsSansSerif()
    {
        QFont requested("MS Sans Serif");
        // QFontInfo names the font that is really used, whereas QFont::family() would just repeat
        // the name asked for.
        QCOMPARE(QFontInfo(requested).family(), QString("Liberation Sans"));
    }

    void editBoxDrawsALongTextSmallerAndComesBack()
    {
        auto* edit = static_cast<TEdit*>(Control("Edit1"));
        const QFont own = edit->font();
        // Taken from QFontInfo because QFont::pixelSize() is -1 for a font whose size was set in
        // points.
        const int ownSize = QFontInfo(own).pixelSize();
        edit->SetText("Wider than the box");
        QVERIFY(edit->font().pixelSize() < ownSize);
        QVERIFY(edit->font().pixelSize() >= TEdit::MinPixelSize);
        QCOMPARE(edit->font().family(), own.family());
        // A tooltip appears only when the text does not fit even at the smallest size; here the
        // smaller font is enough.
        QCOMPARE(edit->toolTip(), QString());

        edit->SetText("A text far too long to fit this box even in the smallest size it may take");
        QCOMPARE(edit->font().pixelSize(), TEdit::MinPixelSize);
        QCOMPARE(edit->toolTip(), edit->text());
        // With the text cut off, the caret goes to the start so that its beginning is what shows.
        QCOMPARE(edit->cursorPosition(), 0);

        edit->SetText("Fits");
        // The whole font must come back, not just its pixel size: a font set to ownSize in pixels
        // could differ from one set in points.
        QCOMPARE(edit->font(), own);
        QCOMPARE(edit->toolTip(), QString());
    }

    void fontGivenToAShrunkBoxBecomesItsOwn()
    {
        auto* edit = static_cast<TEdit*>(Control("Edit1"));
        edit->SetText("Wider than the box");
        QFont given("Liberation Serif");
        given.setPixelSize(14);
        // Set while the box shows a reduced font. The box must take this as its new full-size font
        // and must not return later to the one it had remembered.
        edit->setFont(given);
        QCOMPARE(edit->font().family(), QString("Liberation Serif"));
        // The long text is still there, so the new font may itself be drawn smaller than 14 at
        // once.
        QVERIFY(edit->font().pixelSize() <= 14);
        edit->SetText("Fits");
        QCOMPARE(edit->font(), given);
    }

    // A window that only loses activation, to another window or to a popup,
    // keeps the caret where the user left it; leaving the box for another
    // control shows its text from the start again.
    void caretWhenTheFocusLeaves_data()
    {
        QTest::addColumn<FocusLeaves>("leaves");
        QTest::addColumn<int>("caret");
        // 5 is the place after the last digit of "12345", where the End key put the caret; 0 is
        // the start.
        QTest::newRow("another window activated") << FocusLeaves::ToAnotherWindow << 5;
        QTest::newRow("a popup opened") << FocusLeaves::ToAPopup << 5;
        QTest::newRow("Tab to the next control") << FocusLeaves::ByTab << 0;
        QTest::newRow("a click on another control") << FocusLeaves::ByClick << 0;
    }
    void caretWhenTheFocusLeaves()
    {
        QFETCH(FocusLeaves, leaves);
        QFETCH(int, caret);
        // Focus events reach a control only in an active window, so showing the form is not
        // enough.
        ShowActive(Form);
        auto* edit = static_cast<TEdit*>(Control("Edit1"));
        edit->SetText("12345");
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_End);
        // Both are declared outside the switch so that they outlive it and are still open when the
        // caret is checked.
        QWidget other;
        QMenu menu;
        menu.addAction("Пункт");
        switch (leaves) {
        case FocusLeaves::ToAnotherWindow:
            other.setWindowTitle("Другое окно");
            ShowActive(&other);
            break;
        case FocusLeaves::ToAPopup:
            menu.popup(Form->mapToGlobal(QPoint(10, 10)));
            // Makes sure that the popup really opened. Otherwise the caret would stay at 5 anyway
            // and the row would prove nothing.
            QCOMPARE(QApplication::activePopupWidget(), &menu);
            break;
        case FocusLeaves::ByTab:
            QTest::keyClick(edit, Qt::Key_Tab);
            QVERIFY(!edit->hasFocus());
            break;
        case FocusLeaves::ByClick:
            QTest::mouseClick(Control("Button1"), Qt::LeftButton);
            QVERIFY(!edit->hasFocus());
            break;
        }
        QCOMPARE(edit->cursorPosition(), caret);
        // Back in the window, the box has the focus and the caret as they were.
        menu.close();
        ShowActive(Form);
        // The caret column serves as the sign here: the rows that expect 5 never gave the focus to
        // another control of the form, those that expect 0 did.
        QCOMPARE(edit->hasFocus(), caret != 0);
        QCOMPARE(edit->cursorPosition(), caret);
    }

    void controlInFrontNarrowsTheRoom_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("shown") << false << true;
        QTest::newRow("hidden") << true << false;
    }
    void controlInFrontNarrowsTheRoom()
    {
        QFETCH(bool, hidden);
        QFETCH(bool, smaller);
        // Declared first and so destroyed last: the two children below go before it and are not
        // deleted twice. It is never shown, so isVisible() is false for `inFront` in both rows,
        // and only isHidden() tells them apart.
        QWidget parent;
        TEdit edit(&parent);
        edit.setFrame(false);
        edit.setGeometry(0, 0, 200, 30);
        QFont font = edit.font();
        font.setPixelSize(20);
        edit.setFont(font);
        QWidget inFront(&parent);
        // Covers x from 60 to the box's right edge and leaves 60 of 200 px. The text of about 90
        // px then needs a smaller font; with the control hidden, it fits at 20 px.
        inFront.setGeometry(60, 10, 140, 20);
        inFront.setVisible(!hidden);
        edit.LieUnder(&inFront);
        edit.SetText("12345678");  // about 90 px wide at 20 px
        QCOMPARE(edit.font().pixelSize() < 20, smaller);
    }

    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor("#308cc6") << QColor("#308cc6") << 1.0;
        QTest::newRow("grey 767676 on white") << QColor("#767676") << QColor(Qt::white) << 4.54;
        QTest::newRow("grey 777777 on white") << QColor("#777777") << QColor(Qt::white) << 4.48;
        // Pure red has a relative luminance of 0.2126, so the ratio is (0.2126 + 0.05) / 0.05,
        // about 5.25.
        QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
    }
    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The tolerance is narrow enough to keep 4.54 and 4.48 on their own sides of the 4.5 that
        // ReadableOn asks for.
        QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
    }

    void readableColour_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("paired");
        QTest::addColumn<QColor>("chosen");
        const QColor light("#f0f0f0"), dark("#242424"), blue("#308cc6"), pale("#ffffdc");
        // The rows follow the order of choice: the preferred colour if it reads on the background,
        // else the paired one, else black or white.
        QTest::newRow("preferred reads") << dark << light << QColor(Qt::black) << light;
        QTest::newRow("both read: preferred")
            << QColor(Qt::white) << QColor(Qt::black) << QColor("#000080") << QColor(Qt::black);
        QTest::newRow("paired reads") << pale << light << QColor("#202080") << QColor("#202080");
        QTest::newRow("neither: black") << light << light << blue << QColor(Qt::black);
        QTest::newRow("neither: white") << QColor("#323232") << QColor(Qt::black) << QColor("#404040")
                                        << QColor(Qt::white);
        // A ratio of 4.5 is enough; just below it is not.
        QTest::newRow("767676 on white reads") << QColor(Qt::white) << QColor("#767676") << blue << QColor("#767676");
        // The paired blue does not reach 4.5 on white either, so the choice falls through to
        // black.
        QTest::newRow("777777 on white does not")
            << QColor(Qt::white) << QColor("#777777") << blue << QColor(Qt::black);
    }
    void readableColour()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, preferred);
        QFETCH(QColor, paired);
        QFETCH(QColor, chosen);
        QCOMPARE(ReadableOn(background, preferred, paired), chosen);
    }

    void componentsInCreationOrder()
    {
        // Counts the four controls of the description. The scroll bars, which findChildren also
        // finds under the form, must not be among them.
        QCOMPARE(Form->ComponentCount(), 4);
        QStringList names;
        for (int i = 0; i < Form->ComponentCount(); ++i) names << Form->Components(i)->objectName();
        QCOMPARE(names, QStringList({"Label1", "Edit1", "Button1", "Button2"}));
    }

    void lineToLeavesOutTheEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right") << QPoint(2, 5) << QPoint(9, 5);
        QTest::newRow("left") << QPoint(9, 5) << QPoint(2, 5);
        QTest::newRow("down") << QPoint(4, 1) << QPoint(4, 8);
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(8, 8);
        // Lines that run exactly between two pixels at every other step, in
        // each direction, and one that never does.
        QTest::newRow("shallow, down right") << QPoint(0, 0) << QPoint(14, 7);
        QTest::newRow("shallow, up left") << QPoint(14, 7) << QPoint(0, 0);
        QTest::newRow("shallow, down left") << QPoint(14, 2) << QPoint(0, 9);
        QTest::newRow("shallow, up right") << QPoint(0, 9) << QPoint(14, 2);
        QTest::newRow("steep, down right") << QPoint(0, 0) << QPoint(3, 12);
        QTest::newRow("steep, up left") << QPoint(3, 12) << QPoint(0, 0);
        QTest::newRow("steep, down left") << QPoint(5, 1) << QPoint(0, 11);
        QTest::newRow("steep, up right") << QPoint(0, 11) << QPoint(5, 1);
        QTest::newRow("no tie") << QPoint(1, 2) << QPoint(13, 7);
    }
    void lineToLeavesOutTheEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        Form->Canvas->MoveTo(from.x(), from.y());
        Form->Canvas->LineTo(to.x(), to.y());
        const QImage& image = Form->Canvas->Image();
        // A pixel that was never drawn on is fully transparent, and the end point must still be
        // so.
        QCOMPARE(image.pixel(to), qRgba(0, 0, 0, 0));
        QSet<QPoint> black;
        // Searches the whole image, so a stray pixel away from the line fails the test as well as
        // a missing one. qRgb gives an opaque black, which keeps the untouched transparent pixels
        // out of the set.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(0, 0, 0)) black.insert(QPoint(x, y));
        QCOMPARE(black, LinePixels(from, to));
    }

    void drawingSurvivesRepaintAndGrowth()
    {
        Form->show();
        Form->Canvas->MoveTo(150, 5);
        Form->Canvas->LineTo(150, 30);
        Form->resize(500, 400);
        QCOMPARE(Form->Canvas->Image().size(), QSize(500, 400));
        // Samples the middle of the line, which covers y = 5 to 29. No control lies at that point
        // to hide the drawing.
        QCOMPARE(Form->grab().toImage().pixel(150, 20), qRgb(0, 0, 0));
    }

    // A resize keeps what is drawn where the new size reaches, and nothing
    // beyond it.
    void resizeKeepsWhatIsDrawn_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smaller") << QSize(160, 25);
        QTest::newRow("wider, lower") << QSize(420, 12);
        QTest::newRow("larger") << QSize(420, 300);
    }
    void resizeKeepsWhatIsDrawn()
    {
        QFETCH(QSize, size);
        Form->Canvas->MoveTo(150, 5);
        Form->Canvas->LineTo(150, 30);
        // Runs on to the bottom right corner, so that the smaller sizes have something to cut off.
        Form->Canvas->LineTo(299, 199);
        // A copy, which keeps the old pixels through the resize. A reference, as `after` is, would
        // show the resized image.
        const QImage before = Form->Canvas->Image();
        Form->Canvas->Resize(size);
        const QImage& after = Form->Canvas->Image();
        QCOMPARE(after.size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // Pixels beyond the old 300 x 200 image are expected to be transparent. In the
                // "wider, lower" row these are columns 300 to 419, while rows from 12 down are
                // gone.
                const QRgb drawn = before.rect().contains(x, y) ? before.pixel(x, y) : qRgba(0, 0, 0, 0);
                QVERIFY2(after.pixel(x, y) == drawn, qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void ownerlessBoxLeavesTheFormUsable()
    {
        Form->show();
        bool returned = false;
        SeenBox seen;
        // Has to exist before MessageBoxA is called, because that call does not return until the
        // box is closed.
        BoxWatcher watcher([&](QMessageBox* box) {
            seen = Describe(box);
            // The box is not modal, yet the call that opened it must still be waiting while the
            // form takes clicks.
            QVERIFY(!returned);
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            QTest::mouseClick(Form->findChild<QWidget*>("Button1"), Qt::LeftButton);
            QCOMPARE(Form->counted, 1);
            PressOk(box);
        });
        MessageBoxA(nullptr, "Первая строка\n вторая", "Заголовок", MB_OK | MB_ICONERROR);
        returned = true;
        QCOMPARE(watcher.Count(), 1);
        QCOMPARE(seen.caption, QString("Заголовок"));
        QCOMPARE(seen.text, QString("Первая строка\n вторая"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(!seen.modal);
    }

    void ownerlessBoxesNest()
    {
        QStringList closed;
        BoxWatcher outer([&](QMessageBox* first) {
            // Created while the first box is open, so that it answers the second one.
            BoxWatcher inner([&](QMessageBox* second) {
                closed << second->text();
                PressOk(second);
            });
            MessageBoxA(nullptr, "second", "", MB_OK | MB_ICONERROR);
            // Closing the second box must return to this point with the first still open, which is
            // why "second" comes first in the list.
            QVERIFY(first->isVisible());
            closed << first->text();
            PressOk(first);
        });
        MessageBoxA(nullptr, "first", "", MB_OK | MB_ICONERROR);
        QCOMPARE(closed, QStringList({"second", "first"}));
    }

    void scrollBarsWhenSmallerThanTheControls()
    {
        Form->show();
        auto bars = Form->findChildren<QScrollBar*>();
        QCOMPARE(bars.size(), 2);
        // At 300 x 200 all the controls fit, as they end at 280 and 180.
        for (QScrollBar* bar : bars) QVERIFY(bar->isHidden());

        Form->resize(150, 300);  // the controls reach x = 280, y = 180
        // findChildren promises no particular order of the two bars, so they are told apart by
        // orientation.
        QScrollBar* across = bars[0]->orientation() == Qt::Horizontal ? bars[0] : bars[1];
        QScrollBar* down = bars[0] == across ? bars[1] : bars[0];
        QVERIFY(across->isVisible());
        QVERIFY(down->isHidden());
        QCOMPARE(Control("Edit1")->pos(), QPoint(10, 40));

        across->setValue(across->maximum());
        QCOMPARE(across->maximum(), 280 - 150);
        // Scrolled by 130, Button2 starts at 200 - 130 = 70 and ends at 150, the window's edge.
        // The + 1 is there because QRect::right() is the last column inside, 149.
        QCOMPARE(Control("Button2")->geometry().right() + 1, 150);

        Form->resize(400, 300);
        QVERIFY(across->isHidden());
        // When the bar goes, its offset must go too; otherwise the controls would stay shifted 130
        // px to the left with no means to bring them back.
        QCOMPARE(Control("Edit1")->pos(), QPoint(10, 40));
        QCOMPARE(Control("Button2")->pos(), QPoint(200, 150));
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestLayer>(argc, argv);
}

#include "tst_layer.moc"
