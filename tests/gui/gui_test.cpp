/*
 * Lets a test act as the user: it shows windows, answers message boxes, file dialogs and context
 * menus, and reaches controls by their accessible names. A modal dialog blocks the code that opens
 * it, so the answers come from timers that fire in the dialog's own event loop and must be started
 * before the action. Message boxes are marked with a property once taken, which keeps a watcher
 * and the guard from handling the same one twice. The guard closes and reports boxes only while no
 * BoxWatcher is alive.
 */
#include "gui_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

char* TestProgramPath = nullptr;
int LiveWatchers = 0;

// A visible message box that nobody has taken up yet, now marked as taken.
QMessageBox* TakeNewBox()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box || !box->isVisible() || box->property("answered").isValid()) continue;
        // Polls repeat every 10 ms while a box stays open. The mark makes this function return
        // each box only once.
        box->setProperty("answered", true);
        return box;
    }
    return nullptr;
}

void Close(QMessageBox* box)
{
    if (box->button(QMessageBox::Ok))
        PressOk(box);
    else
        box->done(0);
}

void CloseUnexpectedBox()
{
    // While a watcher lives, boxes are its business.
    if (LiveWatchers > 0) return;
    if (QMessageBox* box = TakeNewBox()) {
        // The text is read first, since the box may be gone once it is closed. The failure is
        // recorded last, after the code that was waiting on the box has been released.
        const QString text = box->text();
        Close(box);
        QTest::qFail(qPrintable("a message box nobody expected: " + text), __FILE__, __LINE__);
    }
}

}  // namespace

void GuardAgainstUnexpectedBoxes()
{
    static QTimer* guard = nullptr;
    delete guard;  // its timer died with the application it was started on
    guard = new QTimer;
    QObject::connect(guard, &QTimer::timeout, CloseUnexpectedBox);
    guard->start(10);
}

namespace {

QString WindowName(const QWidget* window)
{
    return QString("the window \"%1\"").arg(window->windowTitle());
}

}  // namespace

void ShowExposed(QWidget* window)
{
    window->show();
    QVERIFY2(window->isVisible(), qPrintable(WindowName(window) + " is hidden right after show()"));
    QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(WindowName(window) + " was never exposed"));
}

void ShowActive(QWidget* window)
{
    window->show();
    QVERIFY2(window->isVisible(), qPrintable(WindowName(window) + " is hidden right after show()"));
    QApplication::setActiveWindow(window);
    QVERIFY2(QTest::qWaitForWindowActive(window), qPrintable(WindowName(window) + " never became active"));
}

void SetProgramPath(char* path)
{
    TestProgramPath = path;
}

char* ProgramPath()
{
    return TestProgramPath;
}

SeenBox Describe(const QMessageBox* box)
{
    // Either sign of modality counts: the flag or a window modality set on its own.
    return {box->windowTitle(), box->icon(), box->text(), box->buttons().size(),
            box->isModal() || box->windowModality() != Qt::NonModal};
}

void PressOk(QMessageBox* box)
{
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

BoxWatcher::BoxWatcher(std::function<void(QMessageBox*)> react) : react_(std::move(react))
{
    ++LiveWatchers;
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
}

BoxWatcher::~BoxWatcher()
{
    --LiveWatchers;
}

void BoxWatcher::Poll()
{
    QMessageBox* box = TakeNewBox();
    if (!box) return;
    ++count_;
    // `react_` may close the box and cause its deletion. The QPointer then turns null, where a
    // plain pointer would dangle.
    const QPointer<QMessageBox> answered = box;
    react_(box);
    // A reaction that only looks at the box leaves it open, and the action would stay blocked. It
    // is closed here instead.
    if (answered && answered->isVisible()) Close(answered);
}

SeenBox AnswerBox(const std::function<void()>& action)
{
    // Stays at its defaults if no box appears. If several do, the last one is returned.
    SeenBox seen;
    BoxWatcher watcher([&](QMessageBox* box) {
        seen = Describe(box);
        PressOk(box);
    });
    action();
    return seen;
}

SeenBox AnswerReplacing(const std::function<void()>& action)
{
    SeenBox seen;
    BoxWatcher watcher([&](QMessageBox* box) {
        // A box with a Yes button is confirmed and not recorded. The result describes the box that
        // follows, if there is one.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) return QTest::mouseClick(yes, Qt::LeftButton);
        seen = Describe(box);
        PressOk(box);
    });
    action();
    return seen;
}

SeenDialog AnswerFileDialog(const QString& path, const std::function<void()>& action, const QString& browse,
                            const QString& filter)
{
    SeenDialog seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A recorded title marks the dialog as handled, so later polls leave it alone.
        if (!dialog || !seen.title.isEmpty()) return;
        // Recorded before anything is changed, so the directory is the one the dialog opened in,
        // not `browse`.
        seen = {dialog->windowTitle(), dialog->acceptMode(), dialog->nameFilters(), dialog->directory().absolutePath()};
        if (!browse.isEmpty()) dialog->setDirectory(browse);
        // Must be fetched before the list of types takes the focus below.
        auto* name = qobject_cast<QLineEdit*>(dialog->focusWidget());  // the dialog opens with it focused
        if (!filter.isEmpty()) {
            // The list of types, gone through with the keyboard from its top.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            QVERIFY2(types && types->findText(filter) >= 0, qPrintable("no type " + filter));
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Home);
            while (types->currentText() != filter) QTest::keyClick(types, Qt::Key_Down);
        }
        if (path.isEmpty() || !name) {
            // An empty path means cancel. A missing name box also rejects the dialog first, so
            // that `action` can return, and then fails.
            dialog->reject();
            QVERIFY2(path.isEmpty(), "the file name box has no focus");
            return;
        }
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start(10);
    action();
    return seen;
}

QStringList ContextMenu(QWidget* widget, const QString& choose, std::optional<QPoint> at)
{
    QStringList items;
    bool seen = false;
    QString trouble;
    const auto answer = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Both the timer and the direct call below run this. `seen` keeps the items from being
        // listed twice.
        if (!menu || seen) return;
        seen = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            items << (action->isEnabled() ? "" : "!") + action->text();
            if (!choose.isEmpty() && action->text() == choose) chosen = action;  // a separator has no text
        }
        // Trouble is only noted here and reported after the menu has closed; a failure raised at
        // this point would skip close() and leave the menu blocking.
        if (!choose.isEmpty() && !(chosen && chosen->isEnabled()))
            trouble = QString("no enabled \"%1\" among %2").arg(choose, items.join(", "));
        else if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
            if (menu->isVisible()) trouble = QString("the menu stayed open after \"%1\"").arg(choose);
        }
        menu->close();
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, answer);
    poll.start(10);
    const QPoint point = at.value_or(widget->rect().center());
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    answer();  // a menu that does not block opens by now too
    // QVERIFY2 returns without a value, which this function cannot do, so the checks run in a
    // lambda. The items are returned even after a failure.
    [&] {
        QVERIFY2(seen, qPrintable("no context menu on " + widget->objectName()));
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    }();
    return items;
}

namespace {

// Depth first, the node itself before its children: of several elements with the same name, the
// first in tree order is found.
QAccessibleInterface* FindIn(QAccessibleInterface* node, const QString& name)
{
    if (!node) return nullptr;
    if (node->text(QAccessible::Name) == name) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = FindIn(node->child(i), name)) return found;
    return nullptr;
}

}  // namespace

QAccessibleInterface* Accessible(QWidget* window, const QString& name)
{
    return FindIn(QAccessible::queryAccessibleInterface(window), name);
}

void PressAccessible(QWidget* window, const QString& name)
{
    QAccessibleInterface* button = Accessible(window, name);
    QVERIFY2(button && button->actionInterface(), qPrintable("no button " + name));
    auto* widget = qobject_cast<QAbstractButton*>(button->object());
    QVERIFY2(widget, qPrintable(name + " is no button"));
    // A disabled or hidden button ignores the press: its click never comes.
    QVERIFY2(widget->isEnabled(), qPrintable(name + " is disabled"));
    QVERIFY2(widget->isVisible(), qPrintable(name + " is hidden"));
    // Set up before the press, since the click may come at once or only later from the event loop.
    // The count covers the first case, the wait the second.
    QSignalSpy clicked(widget, &QAbstractButton::clicked);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY2(clicked.count() == 1 || clicked.wait(2000), qPrintable(name + " pressed, but never clicked"));
}

QString AccessibleValue(QWidget* window, const QString& name)
{
    QAccessibleInterface* box = Accessible(window, name);
    // A missing box gives a text that names it, so a comparison fails with the reason in view.
    return box ? box->text(QAccessible::Value) : QString("<no box %1>").arg(name);
}

void SetAccessibleValue(QWidget* window, const QString& name, const QString& value)
{
    QAccessibleInterface* box = Accessible(window, name);
    QVERIFY2(box, qPrintable("no box " + name));
    box->setText(QAccessible::Value, value);
}
