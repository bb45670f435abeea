#pragma once

#include "side_window.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class ReportModel;
class ReportView;
struct CalculationReport;
struct PlanCheck;
struct ReportLine;

// The window "Ход решения": the report of the last calculation, a line to a
// row in the system's fixed-pitch font, so that its tables line up. It opens
// beside the main window as wide as its longest line, and widens when a
// later report has longer ones.
class ReportWindow : public SideWindow {
    Q_OBJECT
public:
    explicit ReportWindow(const QWidget& main);

    // Shows this report from now on, from its first line; null for none yet.
    void ShowReport(std::shared_ptr<const CalculationReport> report);
    // Shows the check of a plan instead, titled "Проверка плана", until the
    // next report.
    void ShowCheck(const PlanCheck& check);
    bool ShowsCheck() const { return showsCheck_; }
    // Shows lines made elsewhere, such as the solve of a problem of any size
    // or its plan's check, under that title.
    void ShowLines(const QString& title, std::vector<ReportLine> lines);
    // A line above the report that says why the form no longer shows this
    // calculation; it is no line of the report, and no copy holds it. The
    // next report takes it away.
    void ShowNote(const QString& note);
    // The commands of its context menu, separators among them, for the help.
    QList<QAction*> Commands() const;

protected:
    QSize Wanted() const override;
    QSize Least() const override;

private:
    int CharWidth() const;
    // After the model has new lines: from the first line, wider if they are.
    void Restart(int widthBefore);
    // "Печать…" (Ctrl+P) and "Сохранить…" (Ctrl+S) in the window and its
    // context menu, enabled while there are lines to print or save.
    void AddPrintAndSave();

    ReportModel* const model_;
    ReportView* const view_;
    QLabel* const note_;
    bool showsCheck_ = false;
    QList<QAction*> output_;
    QString saveFolder_;  // where the last report was saved
};
