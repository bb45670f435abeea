#pragma once

#include "side_window.h"

#include <QList>

class QAction;
class QTextBrowser;

// The window "Справка": in a few lines what the program does; its commands
// with their keys and what each does, taken from the main window's actions,
// and those of the window beside it, "Ход решения" or "Проверка плана", from
// that window's (a command added to either is listed without more ado); the
// other keys of both; and the version and licence.
class HelpWindow : public SideWindow {
    Q_OBJECT
public:
    HelpWindow(const QWidget& main, const QList<QAction*>& commands, const QList<QAction*>& sideCommands);

protected:
    QSize Wanted() const override;
    QSize Least() const override;

private:
    QTextBrowser* const text_;
};

// "О программе": the program's name, version and licence, as rich text.
QString AboutText();
