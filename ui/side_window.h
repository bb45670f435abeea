#pragma once

#include <QWidget>

// A window of the program's beside its main window, such as "Ход решения":
// a window of its own, not modal, that screen readers announce as a window;
// Escape closes it. Opened, it stands beside the main window where the screen
// has room and clear of the others open beside it (see SidePlacement), as
// large as the derived class wants it.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    explicit SideWindow(const QWidget& main);

    // Shows the window and brings it to the front, from its icon too. A
    // window that was not open is placed beside the main window where that
    // is now.
    void Open();

protected:
    const QWidget& Main() const { return main_; }
    // The size of the inside of the window that shows all it holds, and the
    // least that is worth standing beside the main window.
    virtual QSize Wanted() const = 0;
    virtual QSize Least() const = 0;

    // Makes the window `width` pixels wide inside if it is narrower, growing
    // away from the main window first, as far as the screen allows without
    // covering the main window or the others beside it (see Widened).
    void Widen(int width);

private:
    void PlaceBeside();
    // Where the program's other windows beside the main window stand.
    QList<QRect> OthersOpen() const;

    const QWidget& main_;  // outlives this window
};
