// The program's start-up: the form created into its pointer, the two
// top-level handlers, and exit code 0 on every path.

#include "gui_test.h"

#include "application.h"
#include "button.h"
#include "edit.h"
#include "exception.h"
#include "form.h"
#include "program.h"
#include "unit1.h"

#include <QApplication>

namespace {

void LoadNothing(QWidget*) {}

// A form whose constructor fails with `Thrown`; it notes whether its address
// was already in `Created` when it ran.
template <class Thrown>
class FailingForm : public TForm {
public:
    FailingForm() : TForm(staticMetaObject, LoadNothing)
    {
        knownInAdvance = Created == this;
        throw Thrown();
    }
    static inline FailingForm* Created = nullptr;
    static inline bool knownInAdvance = false;
};

struct StartUpFailure : Exception {
    StartUpFailure() : Exception("Форма не создана") {}
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void exceptionFromTheFormIsShownWithItsMessage()
    {
        using Form = FailingForm<StartUpFailure>;
        int code = -1;
        const SeenBox seen = AnswerBox([&] { code = RunProgram(Form::Created, ProgramPath()); });
        QCOMPARE(code, 0);
        QVERIFY(Form::knownInAdvance);
        QCOMPARE(Form::Created, nullptr);
        QCOMPARE(seen.caption, QString("tst_startup"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, QString("Форма не создана"));
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.modal);
    }

    void anyOtherExceptionGivesABoxWithNoText()
    {
        FailingForm<int>* form = nullptr;
        int code = -1;
        const SeenBox seen = AnswerBox([&] { code = RunProgram(form, ProgramPath()); });
        QCOMPARE(code, 0);
        QCOMPARE(seen.caption, QString("tst_startup"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, QString());
    }

    // Run tears the application down when it ends; RunProgram makes a new one.
    void closingTheWindowEndsWithZero()
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            shown = Form1 && Form1->isVisible() && Application->MainForm() == Form1;
            Form1->close();
        });
        QCOMPARE(RunProgram(Form1, ProgramPath()), 0);
        QVERIFY(shown);
    }

    void closingTheWindowWhileAnErrorBoxIsOpen()
    {
        Application->Initialize(ProgramPath());  // the last Run tore it down; the timers need it
        GuardAgainstUnexpectedBoxes();
        bool boxOpen = false;
        BoxWatcher watcher([&](QMessageBox* box) {
            boxOpen = box->isVisible();
            Form1->close();
        });
        QTimer::singleShot(0, [] {
            Form1->Edit1->clear();
            QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        });
        QCOMPARE(RunProgram(Form1, ProgramPath()), 0);
        QVERIFY(boxOpen);
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestStartup>(argc, argv);
}

#include "tst_startup.moc"
