#pragma once

#include "side_window.h"

#include <QList>

class QAction;
class QTextBrowser;

// The window "Справка": in a few lines what the program does; its commands
// with their keys and what each does, taken from the main window's actions
// (a command added there is listed without more ado); the keys of the form
// and of the window "Ход решения"; and the version and licence.
class HelpWindow : public SideWindow {
    Q_OBJECT
public:
    HelpWindow(const QWidget& main, const QList<QAction*>& commands);

protected:
    QSize Wanted() const override;
    QSize Least() const override;

private:
    QTextBrowser* const text_;
};

// "О программе": the program's name, version and licence, as rich text.
QString AboutText();
