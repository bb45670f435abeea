/*
 * Serves a report's lines to a view as a list, making each line's text on request. The three
 * setters replace the text between beginResetModel and endResetModel, so attached views drop their
 * old indexes and selection. While there is no text, rowCount, Width and Line each fall back to
 * the single line NoCalculationText and have to agree on it.
 */
#include "report_model.h"

#include <QFont>

#include <algorithm>
#include <utility>
#include <vector>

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

void ReportModel::SetCheck(const PlanCheck& check)
{
    beginResetModel();
    text_.emplace(check);
    endResetModel();
}

void ReportModel::SetLines(std::vector<ReportLine> lines)
{
    beginResetModel();
    text_.emplace(std::move(lines));
    endResetModel();
}

int ReportModel::Width() const
{
    return text_ ? int(text_->Width()) : QString(NoCalculationText).size();
}

std::string ReportModel::Line(int row) const
{
    return text_ ? text_->Line(size_t(row)) : NoCalculationText;
}

QString ReportModel::Text(const QItemSelection& selection) const
{
    // A selection holds its ranges in no promised row order, and they may overlap, hence the
    // sorting by first row.
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : selection) ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    size_t rows = 0;
    for (const auto& [top, bottom] : ranges) rows += size_t(bottom - top + 1);
    std::string text;
    text.reserve(rows * size_t(Width() + 1));  // most lines are plain ASCII
    int next = 0;                              // the first row not copied yet
    for (const auto& [top, bottom] : ranges) {
        // With ranges 2–5 and 4–7 the first pass copies rows 2 to 5 and sets `next` to 6; the
        // second starts at max(4, 6) and adds only 6 and 7.
        for (int row = std::max(top, next); row <= bottom; ++row) {
            text += Line(row);
            text += '\n';
        }
        // The maximum matters for a range inside an earlier one: after 2–9, the range 3–4 must
        // leave `next` at 10.
        next = std::max(next, bottom + 1);
    }
    return QString::fromStdString(text);
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    // A list's rows have no children.
    if (parent.isValid()) return 0;
    return text_ ? int(text_->LineCount()) : 1;
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const size_t row = size_t(index.row());
    if (role == Qt::DisplayRole) return QString::fromStdString(Line(index.row()));
    if (role == Qt::AccessibleTextRole && text_) return QString::fromStdString(text_->SpokenLine(row));
    if (role != Qt::FontRole || !text_ || !text_->IsHeading(row)) return {};
    // Only the weight is set: the view's own font gives the rest.
    QFont bold;
    bold.setBold(true);
    return bold;
}
