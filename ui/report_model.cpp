#include "report_model.h"

#include <QFont>

#include <utility>

ReportModel::ReportModel(QObject* parent) : QAbstractListModel(parent) {}

void ReportModel::SetReport(std::shared_ptr<const CalculationReport> report)
{
    beginResetModel();
    if (report)
        text_.emplace(std::move(report));
    else
        text_.reset();
    endResetModel();
}

int ReportModel::Width() const
{
    return text_ ? int(text_->Width()) : QString(NoCalculationText).size();
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return text_ ? int(text_->LineCount()) : 1;
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const size_t row = size_t(index.row());
    if (role == Qt::DisplayRole)
        return QString::fromStdString(text_ ? text_->Line(row) : NoCalculationText);
    if (role != Qt::FontRole || !text_ || !text_->IsHeading(row)) return {};
    // Only the weight is set: the view's own font gives the rest.
    QFont bold;
    bold.setBold(true);
    return bold;
}
