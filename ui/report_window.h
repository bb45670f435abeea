#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QTableView;
class ReportModel;
struct CalculationReport;

// The window "Ход решения": the report of the last calculation, a line to a
// row in the system's fixed-pitch font, so that its tables line up. A window
// of its own, not modal, that opens beside the main one; Escape closes it.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow();

    // Shows this report from now on, from its first line; null for none yet.
    void ShowReport(std::shared_ptr<const CalculationReport> report);
    // Shows the window and brings it to the front. The first time it is sized
    // to its lines and placed beside `main`, on a side where the screen has room.
    void Open(const QWidget& main);

private:
    int ColumnWidth() const;
    void FitBeside(const QWidget& main);
    // "Печать…" (Ctrl+P) and "Сохранить…" (Ctrl+S) in the window and its
    // context menu, enabled while there is a report to print or save.
    void AddPrintAndSave();

    ReportModel* const model_;
    QTableView* const view_;
    bool placed_ = false;
    QList<QAction*> output_;
    QString saveFolder_;  // where the last report was saved
};
