/*
 * Turns problems, plans and basic tables into TablePictures, which hold only texts, flags and
 * indices for the painter. The builders start from the costs and add margins, amounts, estimates
 * or a cycle on top. Rows and columns count from 1. An empty text or an entering row of 0 means
 * that there is nothing to draw there.
 */
#include "general_pictures.h"

#include <string>

namespace {

// A value as the pictures show it, a leading minus as the sign "−".
std::string Shown(const Value& value)
{
    const std::string text = value.Text();
    // Only the ASCII hyphen is cut off: "-5" becomes "−5".
    return text.starts_with('-') ? "−" + text.substr(1) : text;
}

void MarkDummy(TablePicture& picture, const std::optional<Dummy>& dummy)
{
    if (!dummy) return;
    (dummy->kind == Dummy::Kind::Supplier ? picture.fictitiousRow : picture.fictitiousColumn) = dummy->index;
}

TablePicture CostPicture(const Problem& problem, const std::optional<Dummy>& dummy)
{
    TablePicture picture(problem.rows(), problem.columns());
    for (int i = 1; i <= problem.rows(); ++i)
        for (int j = 1; j <= problem.columns(); ++j) picture.At(i, j).cost = Shown(problem.costs(i, j));
    MarkDummy(picture, dummy);
    return picture;
}

// Without a common total the corner's text stays empty.
void AddMargins(TablePicture& picture, const Problem& problem)
{
    for (int i = 1; i <= problem.rows(); ++i) picture.stocks.push_back(Shown(problem.stock(i)));
    for (int j = 1; j <= problem.columns(); ++j) picture.needs.push_back(Shown(problem.need(j)));
    // A problem whose totals differ has no common one.
    if (problem.IsBalanced()) picture.total = Shown(problem.TotalStock());
}

// A plan's amounts, a dash in an empty cell.
void AddAmounts(TablePicture& picture, const Plan& plan)
{
    for (int i = 1; i <= plan.amounts.rows(); ++i)
        for (int j = 1; j <= plan.amounts.columns(); ++j) {
            const int64_t amount = plan.amounts(i, j);
            picture.At(i, j).amount = amount == 0 ? "–" : Shown(amount);
        }
}

}  // namespace

// Both sides must fit: 20 × 20 is drawn, 20 × 21 is not.
bool Drawn(const Problem& balanced)
{
    return balanced.rows() <= MaxPictureSide && balanced.columns() <= MaxPictureSide;
}

TablePicture ProblemPicture(const Problem& problem, const std::optional<Dummy>& dummy)
{
    TablePicture picture = CostPicture(problem, dummy);
    AddMargins(picture, problem);
    return picture;
}

TablePicture PlanPicture(const Problem& balanced, const std::optional<Dummy>& dummy, const Plan& plan)
{
    TablePicture picture = ProblemPicture(balanced, dummy);
    AddAmounts(picture, plan);
    return picture;
}

TablePicture OtherOptimumPicture(const Problem& balanced, const Plan& other)
{
    // No dummy is passed on, so this picture has no shaded line.
    TablePicture picture = CostPicture(balanced, std::nullopt);
    AddAmounts(picture, other);
    return picture;
}

TablePicture BasicTablePicture(const Problem& balanced, const std::optional<Dummy>& dummy, const BasicTable& table,
                               const Pivot* next)
{
    TablePicture picture = CostPicture(balanced, dummy);
    // The basic cells must be filled first, for the loop below takes a cell without an amount as
    // free. A basic cell with amount zero gets "0", which is not empty, and so no estimate.
    for (const Cell cell : table.basis) picture.At(cell.row, cell.column).amount = Shown(table.plan(cell));
    for (int i = 1; i <= balanced.rows(); ++i)
        for (int j = 1; j <= balanced.columns(); ++j) {
            PictureCell& shown = picture.At(i, j);
            if (!shown.amount.empty()) continue;
            const Value delta = table.Delta(balanced, {i, j});
            shown.estimate = Shown(delta);
            // The flag comes from the value, as the text's minus is no longer an ASCII one.
            shown.negative = delta < Value(0);
        }
    for (const Value& u : table.u) picture.u.push_back(Shown(u));
    for (const Value& v : table.v) picture.v.push_back(Shown(v));
    // A null `next` means that no step is taken from this table: no entering cell and no cycle.
    if (!next) return picture;
    picture.enteringRow = next->Entering().row;
    picture.enteringColumn = next->Entering().column;
    AddCycle(picture, next->cycle);
    return picture;
}

TablePicture CheckedPlanPicture(const Problem& balanced, const std::optional<Dummy>& dummy, const Plan& plan,
                                const std::vector<OccupiedShift>& shifts)
{
    TablePicture picture = PlanPicture(balanced, dummy, plan);
    // Several closed paths may be found, but one picture holds one cycle, so only the first is
    // shown.
    if (!shifts.empty()) AddCycle(picture, shifts.front().cycle);
    return picture;
}

void AddCycle(TablePicture& picture, const Cycle& cycle)
{
    // The order is kept because the signs are later matched to their places by index.
    for (const SignedCell& cell : cycle.cells) picture.cycle.push_back({cell.cell.row, cell.cell.column, cell.sign});
}
