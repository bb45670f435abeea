#include "table_pictures.h"

#include "general_pictures.h"
#include "plan_check.h"
#include "seed_method.h"

#include <string>

namespace {

// The size of the tables that the report's data hold.
constexpr int Rows = 3, Columns = 4;

// A number as the pictures show it, a negative one with the minus sign "−".
std::string Shown(int64_t value)
{
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return value < 0 ? std::string("−").append(digits) : digits;
}

TablePicture CostPicture(const SeedProblem& problem)
{
    TablePicture picture(Rows, Columns);
    for (int i = 1; i <= Rows; ++i)
        for (int j = 1; j <= Columns; ++j) picture.At(i, j).cost = Shown(problem.Cost[i][j]);
    return picture;
}

// A plan's amounts, a dash in an empty cell.
void AddAmounts(TablePicture& picture, const int16_t (&amount)[4][5])
{
    for (int i = 1; i <= Rows; ++i)
        for (int j = 1; j <= Columns; ++j) picture.At(i, j).amount = amount[i][j] == 0 ? "–" : Shown(amount[i][j]);
}

void AddMargins(TablePicture& picture, const SeedProblem& problem)
{
    int64_t total = 0;
    for (int i = 1; i <= Rows; ++i) {
        picture.stocks.push_back(Shown(problem.Supply[i]));
        total += problem.Supply[i];
    }
    for (int j = 1; j <= Columns; ++j) picture.needs.push_back(Shown(problem.Demand[j]));
    picture.total = Shown(total);
}

}  // namespace

void AddCycle(TablePicture& picture, const CyclePath& path)
{
    const auto cells = path.Cells();
    for (int k = 0; k < path.Length(); ++k)
        picture.cycle.push_back({cells[size_t(k)].row, cells[size_t(k)].column, cells[size_t(k)].sign});
}

TablePicture ProblemPicture(const SeedProblem& problem, int64_t total)
{
    TablePicture picture = CostPicture(problem);
    AddMargins(picture, problem);
    picture.total = Shown(total);
    return picture;
}

TablePicture TaskPicture(const SeedProblem& problem, int64_t total)
{
    TablePicture picture = ProblemPicture(problem, total);
    picture.u.assign(Rows, "");
    picture.v.assign(Columns, "");
    return picture;
}

TablePicture PlanPicture(const SeedProblem& problem, const int16_t (&amount)[4][5])
{
    TablePicture picture = CostPicture(problem);
    AddMargins(picture, problem);
    AddAmounts(picture, amount);
    return picture;
}

TablePicture OtherOptimumPicture(const SeedProblem& problem, const Plan& other)
{
    TablePicture picture = CostPicture(problem);
    AddAmounts(picture, ToSeedPlan(other).Amount);
    return picture;
}

TablePicture CheckPicture(const PlanCheck& check)
{
    TablePicture picture = PlanPicture(check.problem, check.plan.Amount);
    if (check.cycle) AddCycle(picture, *check.cycle);
    return picture;
}
