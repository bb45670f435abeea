#pragma once

#include "report_text.h"

#include <QAbstractListModel>

#include <memory>
#include <optional>

struct CalculationReport;

// The lines of a calculation's report, one row each, made as the view asks
// for them; headings in bold. Before the first calculation it holds one line
// that says so.
class ReportModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ReportModel(QObject* parent = nullptr);

    // Null for no calculation yet.
    void SetReport(std::shared_ptr<const CalculationReport> report);
    // Characters in the longest line.
    int Width() const;
    // The lines of the report shown; null before the first calculation.
    const ReportText* Text() const { return text_ ? &*text_ : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::optional<ReportText> text_;
};
