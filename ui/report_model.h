#pragma once

#include "report_text.h"

#include <QAbstractListModel>
#include <QItemSelection>

#include <memory>
#include <optional>

struct CalculationReport;
struct PlanCheck;

// The lines of a calculation's report, one row each, made as the view asks
// for them; headings in bold, and a shift's numbers named for screen readers.
// Before the first calculation it holds one line that says so.
class ReportModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ReportModel(QObject* parent = nullptr);

    // Null for no calculation yet.
    void SetReport(std::shared_ptr<const CalculationReport> report);
    // The check of a plan in place of a calculation's report.
    void SetCheck(const PlanCheck& check);
    // Lines made elsewhere.
    void SetLines(std::vector<ReportLine> lines);
    // Characters in the longest line.
    int Width() const;
    // The selected lines in order, each ended by a newline: a line selected
    // twice is there once.
    QString Text(const QItemSelection& selection) const;
    // The lines shown, a report or a plan's check; null before the first
    // calculation.
    const ReportText* Shown() const { return text_ ? &*text_ : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::string Line(int row) const;

    std::optional<ReportText> text_;
};
