#pragma once

#include "side_window.h"

#include <memory>

class QLabel;
class ReportModel;
class ReportView;
struct CalculationReport;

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
    // A line above the report that says why the form no longer shows this
    // calculation; it is no line of the report, and no copy holds it. The
    // next report takes it away.
    void ShowNote(const QString& note);

protected:
    QSize Wanted() const override;
    QSize Least() const override;

private:
    int CharWidth() const;

    ReportModel* const model_;
    ReportView* const view_;
    QLabel* const note_;
};
