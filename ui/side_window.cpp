/*
 * Places a window beside the main one, brings it to the front and widens it on request.
 * SidePlacement and Widened choose the place in screen coordinates with frames included, while
 * Wanted, Least and Widen speak of the inside. So the frame is added before either is asked and
 * taken off again before resize.
 */
#include "side_window.h"

#include "side_placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QScreen>

namespace {

// Screen readers take a plain top-level widget for a part of a window.
QAccessibleInterface* SideWindowAccessible(const QString&, QObject* object)
{
    // Null for an object of another class lets Qt go on to its other factories.
    auto* window = qobject_cast<SideWindow*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

// The frame around `window`'s inside.
QMargins Frame(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize Grown(const QSize& size, const QMargins& frame)
{
    return size + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

}  // namespace

SideWindow::SideWindow(const QWidget& main) : main_(main)
{
    // A static is initialised once, so the factory is installed once however many windows are
    // made.
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(SideWindowAccessible), true);
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void SideWindow::Open()
{
    // A minimised window still counts as visible, so it is restored where it stood and not placed
    // anew.
    if (!isVisible()) PlaceBeside();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Before it is first shown the window's own frame is not known: most likely
// it is the main window's.
void SideWindow::PlaceBeside()
{
    const QMargins frame = Frame(main_);
    // childrenRect is in the main window's own coordinates, the placement in the screen's. Without
    // visible children the whole inside stands for the table.
    QRect table = main_.childrenRect().translated(main_.mapToGlobal(QPoint(0, 0)));
    if (table.isEmpty()) table = main_.geometry();
    const QRect place = SidePlacement(main_.screen()->availableGeometry(), main_.frameGeometry(), table,
                                      Grown(Wanted(), frame), Grown(Least(), frame), OthersOpen());
    // resize takes the inside and move the frame's corner, so the margins come off the size but
    // not off the position.
    resize(place.size().shrunkBy(frame));
    move(place.topLeft());
}

QList<QRect> SideWindow::OthersOpen() const
{
    QList<QRect> others;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && qobject_cast<const SideWindow*>(window))
            others.append(window->frameGeometry());
    return others;
}

void SideWindow::Widen(int width)
{
    if (width <= this->width()) return;
    const QRect outer = frameGeometry();
    // For an inside of 600 and a frame of 16 in all, Widen(700) asks for 716 outside and, given
    // that, resizes to 700. The move matters when the window grew to the left.
    const int frame = outer.width() - this->width();
    const QRect place =
        Widened(screen()->availableGeometry(), main_.frameGeometry(), outer, width + frame, OthersOpen());
    if (place == outer) return;
    resize(place.width() - frame, height());
    move(place.topLeft());
}
