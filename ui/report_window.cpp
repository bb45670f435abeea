/*
 * Puts one set of lines at a time, a report, a plan's check or lines from elsewhere, into a model
 * that a single view draws, and keeps the title, note and commands in step. The three Show methods
 * take the same path: measure the old lines, fill the model, set the title, then call Restart.
 * Restart relies on that order, since it reads the new title and compares the old width with the
 * new one. Wanted and Least give the base class the sizes it uses to place or widen the window.
 */
#include "report_window.h"

#include "report_model.h"
#include "report_output.h"
#include "report_view.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

ReportWindow::ReportWindow(const QWidget& main)
    : SideWindow(main), model_(new ReportModel(this)), view_(new ReportView(model_, this)), note_(new QLabel(this))
{
    // Focus given to the window lands in the lines, so the arrows, Home and End work without a
    // click.
    setFocusProxy(view_);
    note_->setWordWrap(true);
    note_->setMargin(4);
    // Tooltip colours: a note that stands out and reads under any theme.
    note_->setBackgroundRole(QPalette::ToolTipBase);
    note_->setForegroundRole(QPalette::ToolTipText);
    note_->setAutoFillBackground(true);
    note_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(note_);
    layout->addWidget(view_);
    AddPrintAndSave();
    // Comes after AddPrintAndSave because it ends in Restart, which gives the actions in output_
    // their first enabled state.
    ShowReport(nullptr);
}

void ReportWindow::AddPrintAndSave()
{
    auto* print = new QAction("Печать…", this);
    print->setShortcut(QKeySequence::Print);
    // Shown() is dereferenced without a test here and in the save command. Restart disables both
    // actions while it is null, and a disabled action does not trigger.
    connect(print, &QAction::triggered, this, [this] { AskAndPrintReport(this, *model_->Shown(), windowTitle()); });
    auto* save = new QAction("Сохранить…", this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this,
            [this] { AskAndSaveReport(this, *model_->Shown(), windowTitle(), saveFolder_); });
    print->setWhatsThis("печатает то, что показывает окно");
    save->setWhatsThis("сохраняет то, что показывает окно, в файл PDF, HTML или текстовый");
    output_ = {print, save};
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    // Added to the view, whose actions form the context menu and are what Commands() returns for
    // the help.
    view_->addAction(separator);
    view_->addActions(output_);
}

void ReportWindow::ShowReport(std::shared_ptr<const CalculationReport> report)
{
    // Measured before the model changes: afterwards the old width could not be found.
    const int before = view_->LineWidth();
    model_->SetReport(std::move(report));
    showsCheck_ = false;
    setWindowTitle("Ход решения");
    Restart(before);
}

void ReportWindow::ShowCheck(const PlanCheck& check)
{
    const int before = view_->LineWidth();
    model_->SetCheck(check);
    showsCheck_ = true;
    setWindowTitle("Проверка плана");
    Restart(before);
}

void ReportWindow::ShowLines(const QString& title, std::vector<ReportLine> lines)
{
    const int before = view_->LineWidth();
    model_->SetLines(std::move(lines));
    showsCheck_ = false;
    setWindowTitle(title);
    Restart(before);
}

void ReportWindow::Restart(int widthBefore)
{
    for (QAction* action : output_) action->setEnabled(model_->Shown() != nullptr);
    view_->setAccessibleName(windowTitle());
    note_->hide();
    view_->Restart();
    // A hidden window needs no widening, as Open() sizes it from Wanted(). A shown one only grows:
    // going from lines of 700 pixels to 500 leaves it as it is.
    if (isVisible() && view_->LineWidth() > widthBefore) Widen(Wanted().width());
}

void ReportWindow::ShowNote(const QString& note)
{
    note_->setText(note);
    note_->show();
}

QList<QAction*> ReportWindow::Commands() const
{
    return view_->actions();
}

int ReportWindow::CharWidth() const
{
    return view_->fontMetrics().horizontalAdvance(QChar('0'));
}

// The longest line, and at least the 80 characters of most reports' lines:
// F2 before the first calculation opens a window that fits the next. As
// high as the main window.
QSize ReportWindow::Wanted() const
{
    // With digits 8 pixels wide the floor is 640: a longest line of 500 pixels still gives 640,
    // one of 900 gives 900.
    const int lines = std::max(view_->LineWidth(), 80 * CharWidth());
    return {lines + view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth(), Main().height()};
}

// Forty characters of ten lines are still worth reading beside the table.
QSize ReportWindow::Least() const
{
    return {40 * CharWidth(), 10 * view_->verticalHeader()->defaultSectionSize()};
}
