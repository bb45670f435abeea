#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

class QAccessibleInterface;
class QWidget;

// Initialises the application object as the program does, guards against
// unexpected message boxes, then runs the QTest object T.
template <class T>
int RunGuiTest(int argc, char* argv[]);
// From now on a message box that opens while no BoxWatcher waits for one is
// closed at once and fails the running test with its text, instead of leaving
// the code that opened it waiting for ever. Call it again after the
// application has been torn down and made anew.
void GuardAgainstUnexpectedBoxes();
// The test program's argv[0], for starting the application again.
void SetProgramPath(char* path);
char* ProgramPath();

// Shows the window and waits until it is exposed, or also until it is the
// active window, as a window manager makes it. Each fails naming the window:
// at once when it is hidden, since then neither ever comes.
void ShowExposed(QWidget* window);
void ShowActive(QWidget* window);

// What a message box showed.
struct SeenBox {
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QList<QAbstractButton*>::size_type buttons = 0;
    bool modal = false;
};
SeenBox Describe(const QMessageBox* box);
void PressOk(QMessageBox* box);

// Calls `react` for each message box that opens while the watcher lives,
// from inside the box's own event loop: the code that opened the box is still
// blocked then, and stays so until `react` closes it. A box that `react`
// leaves open (say, because an assertion in it failed) is closed after it.
class BoxWatcher {
public:
    explicit BoxWatcher(std::function<void(QMessageBox*)> react);
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;
    int Count() const { return count_; }

private:
    void Poll();

    std::function<void(QMessageBox*)> react_;
    QTimer timer_;
    int count_ = 0;
};

// Runs `action`, presses OK on the one message box it opens and returns what
// the box showed; the caption stays empty when no box opened.
SeenBox AnswerBox(const std::function<void()>& action);

// Runs `action`, which saves over a file: says yes when the file dialog asks
// whether to replace it, presses OK on any other box and returns what that
// showed, as AnswerBox.
SeenBox AnswerReplacing(const std::function<void()>& action);

// Right-clicks `widget` at `point` (its centre when none) and, from inside
// the menu that opens, returns its items ("!" before a disabled one, "" for
// a separator) and picks `choose` unless it is empty. The menu never stays
// open: a missing or disabled item, or a menu that does not close when
// picked from, fails the test at once.
QStringList ContextMenu(QWidget* widget, const QString& choose = {}, std::optional<QPoint> point = {});

// What a file dialog showed when it opened.
struct SeenDialog {
    QString title;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList filters;
    QString folder;
};

// Runs `action` and, in Qt's own file dialog that it opens, goes to folder
// `browse` unless it is empty, picks the type `filter` from the types' list
// as a user does unless it is empty, then types `path` as the file's name and
// presses Return, or cancels when `path` is empty; the title stays empty when
// no dialog opened.
SeenDialog AnswerFileDialog(const QString& path, const std::function<void()>& action, const QString& browse = {},
                            const QString& filter = {});

// The accessible object of that name in the window's accessibility tree.
QAccessibleInterface* Accessible(QWidget* window, const QString& name);
// Presses a button through its accessible press action and waits until its
// click has been handled; fails at once on a button that cannot click.
void PressAccessible(QWidget* window, const QString& name);
// The value of an edit box found by its accessible name, and setting it.
QString AccessibleValue(QWidget* window, const QString& name);
void SetAccessibleValue(QWidget* window, const QString& name, const QString& value);

#include "application.h"

template <class T>
int RunGuiTest(int argc, char* argv[])
{
    SetProgramPath(argv[0]);
    Application->Initialize(ProgramPath());
    GuardAgainstUnexpectedBoxes();
    T test;
    return QTest::qExec(&test, argc, argv);
}
