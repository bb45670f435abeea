#pragma once

#include "general_table.h"

#include <QMainWindow>
#include <QString>

#include <memory>
#include <string>

class QComboBox;
class QScrollArea;
class QLabel;
class QSpinBox;
class ReportWindow;

// The window "Задача любого размера": a problem of up to ten suppliers and
// consumers, unbalanced or with closed routes (cost M), solved from the
// starting plan chosen by the method of potentials; the plan is shown in the
// shipment boxes with its cost, the report in the window "Ход решения"
// beside it. A plan typed into the shipment boxes can be checked, and the
// problem opened from and saved to a file.
class GeneralWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opened from `main`, which outlives it: on its screen, framed as it is
    // until the window manager has framed this one.
    explicit GeneralWindow(const QWidget& main);
    ~GeneralWindow() override;

    // Shows the window and brings it to the front; the first time, as large
    // as its table wants within the screen.
    void Open();

    GeneralTable* Table() const { return table_; }

    // "Решить" (F5): the boxes read, the problem solved, the plan shown and
    // the report opened; or the first bad box's message.
    void Solve();
    // "Проверить план" (F3): the plan typed in the shipment boxes checked by
    // the method of potentials; no box changes.
    void CheckPlan();
    // "Случайный пример": costs, stocks and needs of a random balanced
    // problem of the size chosen.
    void FillRandom();
    // "Очистить": every box emptied.
    void Clear();
    // "Открыть задачу…" (Ctrl+O): a problem file of up to ten suppliers and
    // consumers into the boxes, with its plan if it has one; a bad file
    // changes nothing.
    void OpenProblem();
    // "Сохранить задачу…" (Ctrl+S): the boxes into a problem file once they
    // read, the plan too when a shipment box is filled.
    void SaveProblem();

private:
    QWidget* MakeSizeRow();
    QWidget* MakeButtonRow();
    void AddMenu();
    // A size typed but not yet taken with Return or Tab is taken now, as the
    // command that follows expects.
    void TakeSizes();
    // The spin boxes' size to the table, and the window sized to show it.
    void Resize();
    // The problem in the boxes, the spin boxes set to its size.
    void ShowProblem(const Problem& problem);
    // Fit for a window that is shown and neither maximised nor full screen,
    // kept on the screen.
    void Refit();
    // As large as the whole table wants, within the screen's `area` less
    // the window's frame.
    void Fit(const QRect& area, const QSize& frame);
    // The report window, made when first needed.
    ReportWindow& Report();
    // A message box over this window, caption "Ошибка!!!".
    void ShowError(const std::string& message);
    // The bad box's message, then the box in focus, its text selected.
    void Refuse(const GeneralTable::Fault& fault);
    // The cost line: the cost of the plan shown, or empty.
    void ShowCost(const QString& text);

    const QWidget& main_;
    QSpinBox* const suppliers_;
    QSpinBox* const consumers_;
    QComboBox* const start_;
    GeneralTable* const table_;
    QScrollArea* const scroll_;
    QLabel* const cost_;
    std::unique_ptr<ReportWindow> report_;
    QString problemFolder_;  // where the last problem file was opened or saved
};
