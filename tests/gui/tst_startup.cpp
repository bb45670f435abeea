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

// Ends an event loop that is still running a second after Start(): a program
// that goes on after its main window closed fails the test at once instead of
// holding it until its time limit.
class Deadline {
public:
    Deadline()
    {
        timer_.setSingleShot(true);
        timer_.callOnTimeout([this] {
            missed_ = true;
            QCoreApplication::exit(0);
        });
    }
    void Start() { timer_.start(1000); }
    bool Missed() const { return missed_; }

private:
    QTimer timer_;
    bool missed_ = false;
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
        Deadline ended;
        QTimer::singleShot(0, [&] {
            shown = Form1 && Form1->isVisible() && Application->MainForm() == Form1;
            Form1->close();
            ended.Start();
        });
        QCOMPARE(RunProgram(Form1, ProgramPath()), 0);
        QVERIFY(shown);
        QVERIFY2(!ended.Missed(), "the program still ran a second after its window closed");
    }

    void closingTheWindowWhileAnErrorBoxIsOpen()
    {
        Application->Initialize(ProgramPath());  // the last Run tore it down; the timers need it
        GuardAgainstUnexpectedBoxes();
        bool boxOpen = false;
        Deadline ended;
        BoxWatcher watcher([&](QMessageBox* box) {
            boxOpen = box->isVisible();
            Form1->close();
            ended.Start();
        });
        QTimer::singleShot(0, [] {
            Form1->Edit1->clear();
            QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        });
        QCOMPARE(RunProgram(Form1, ProgramPath()), 0);
        QVERIFY(boxOpen);
        QVERIFY2(!ended.Missed(), "the program still ran a second after its window closed");
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }
};

int main(int argc, char* argv[])
{
    return RunGuiTest<TestStartup>(argc, argv);
}

#include "tst_startup.moc"
