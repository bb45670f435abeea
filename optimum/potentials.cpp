#include "potentials.h"

#include "optimum.h"

#include <algorithm>
#include <numeric>

namespace {

// Which suppliers and consumers a set of cells links: suppliers are nodes
// 0..2, consumers 3..6.
class Parts {
public:
    Parts() { std::iota(parent_.begin(), parent_.end(), 0); }

    // Links the cell's supplier and consumer; false when they were linked
    // already, so that the cell would close a path.
    bool Join(int row, int column)
    {
        const int a = Root(row - 1), b = Root(2 + column);
        parent_[a] = b;
        return a != b;
    }

private:
    int Root(int node)
    {
        while (parent_[node] != node) node = parent_[node];
        return node;
    }

    std::array<int, 7> parent_;
};

bool RowOrderBefore(PlanCell a, PlanCell b)
{
    return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
}

bool Feasible(const SeedProblem& problem, const PlanTable& plan)
{
    for (int i = 1; i <= 3; ++i) {
        int64_t row = 0;
        for (int j = 1; j <= 4; ++j) {
            if (plan.Amount[i][j] < 0) return false;
            row += plan.Amount[i][j];
        }
        if (row != problem.Supply[i]) return false;
    }
    for (int j = 1; j <= 4; ++j) {
        int64_t column = 0;
        for (int i = 1; i <= 3; ++i) column += plan.Amount[i][j];
        if (column != problem.Demand[j]) return false;
    }
    return true;
}

int16_t LeastMinusAmount(const CyclePath& path, const PlanTable& plan)
{
    const auto cells = path.Cells();
    int16_t least = INT16_MAX;
    for (int k = 1; k < path.Length(); k += 2) least = std::min(least, plan.Amount[cells[k].row][cells[k].column]);
    return least;
}

// The first minus cell, along the path or in row order, that holds `amount`.
PlanCell MinusCellHolding(const CyclePath& path, const PlanTable& plan, int16_t amount, bool inRowOrder)
{
    const auto cells = path.Cells();
    std::optional<PlanCell> first;
    for (int k = 1; k < path.Length(); k += 2) {
        const PlanCell cell{cells[k].row, cells[k].column};
        if (plan.Amount[cell.Row][cell.Column] == amount && (!first || (inRowOrder && RowOrderBefore(cell, *first))))
            first = cell;
    }
    return first.value();
}

void MoveAlong(const CyclePath& path, int16_t theta, PlanTable& plan)
{
    const auto cells = path.Cells();
    for (int k = 0; k < path.Length(); ++k)
        plan.Amount[cells[k].row][cells[k].column] += int16_t(cells[k].sign * theta);
}

// The closed path of occupied cells whose shift lowers the cost most per unit
// (ties: the first met from the cells in row order), with its gain; nullopt
// when the occupied cells close no path. Each direction of a path is met from
// each of its plus cells, so the best is never dearer than its reverse, and it
// is first met from its first plus cell in row order.
std::optional<CycleShift> CheapestOccupiedCycle(const SeedProblem& problem, const PlanTable& plan)
{
    std::optional<CycleShift> best;
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 4; ++b)
            ForEachCyclePath(a, b, problem.Cost, [&](const CyclePath& path, int64_t gain) {
                const auto cells = path.Cells();
                for (int k = 0; k < path.Length(); ++k)
                    if (plan.Amount[cells[k].row][cells[k].column] == 0) return;
                if (!best || gain < best->Gain) {
                    best.emplace();
                    best->Path = path;
                    best->Gain = gain;
                }
            });
    return best;
}

std::vector<CycleShift> MakeBasic(const SeedProblem& problem, PlanTable& plan)
{
    std::vector<CycleShift> shifts;
    while (std::optional<CycleShift> shift = CheapestOccupiedCycle(problem, plan)) {
        shift->Theta = LeastMinusAmount(shift->Path, plan);
        shift->Emptied = MinusCellHolding(shift->Path, plan, shift->Theta, false);
        MoveAlong(shift->Path, shift->Theta, plan);
        shift->Plan = plan;
        shift->Cost = PlanCost(plan.Amount, problem.Cost);
        shifts.push_back(*shift);
    }
    return shifts;
}

// u1 = 0, and along the basis ui + vj = cij fixes one more potential at each
// basic cell that meets a known one.
void FindPotentials(const SeedProblem& problem, PotentialsTable& table)
{
    bool knownU[4] = {false, true, false, false}, knownV[5] = {};
    for (int known = 1; known < 7;)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) {
                if (!table.Basic[i][j] || knownU[i] == knownV[j]) continue;
                if (knownU[i])
                    table.V[j] = problem.Cost[i][j] - table.U[i];
                else
                    table.U[i] = problem.Cost[i][j] - table.V[j];
                knownU[i] = knownV[j] = true;
                ++known;
            }
}

PotentialsTable MakeTable(const SeedProblem& problem, const PlanTable& plan, const bool (&basic)[4][5])
{
    PotentialsTable table;
    table.Plan = plan;
    table.Cost = PlanCost(plan.Amount, problem.Cost);
    std::copy(&basic[0][0], &basic[0][0] + 4 * 5, &table.Basic[0][0]);
    FindPotentials(problem, table);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (!basic[i][j]) table.Delta[i][j] = problem.Cost[i][j] - (table.U[i] + table.V[j]);
    return table;
}

// The occupied cells, then the free cells of least cost (ties in row order)
// that join two parts, until all suppliers and consumers are linked.
PotentialsTable TableOfBasicPlan(const SeedProblem& problem, const PlanTable& plan)
{
    bool basic[4][5] = {};
    Parts parts;
    std::vector<PlanCell> free;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (plan.Amount[i][j] != 0)
                basic[i][j] = parts.Join(i, j);
            else
                free.push_back({i, j});
    std::stable_sort(free.begin(), free.end(), [&problem](PlanCell a, PlanCell b) {
        return problem.Cost[a.Row][a.Column] < problem.Cost[b.Row][b.Column];
    });
    for (const PlanCell cell : free) basic[cell.Row][cell.Column] = parts.Join(cell.Row, cell.Column);
    return MakeTable(problem, plan, basic);
}

// The one closed path that the entering cell makes with the basic cells.
CyclePath BasisCycle(const SeedProblem& problem, const PotentialsTable& table, PlanCell entering)
{
    std::optional<CyclePath> cycle;
    ForEachCyclePath(entering.Row, entering.Column, problem.Cost, [&](const CyclePath& path, int64_t) {
        const auto cells = path.Cells();
        for (int k = 1; k < path.Length(); ++k)
            if (!table.Basic[cells[k].row][cells[k].column]) return;
        cycle = path;
    });
    return cycle.value();
}

// The free cell with the most negative estimate, or with Bland's rule the
// first with a negative one; both in row order.
PlanCell EnteringCell(const PotentialsTable& table, bool byBland)
{
    PlanCell entering;
    int64_t least = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            if (table.Delta[i][j] >= least) continue;
            if (byBland) return {i, j};
            entering = {i, j};
            least = table.Delta[i][j];
        }
    return entering;
}

PotentialsStep StepFrom(const SeedProblem& problem, const PotentialsTable& table, bool byBland)
{
    PotentialsStep step;
    const PlanCell entering = EnteringCell(table, byBland);
    step.Path = BasisCycle(problem, table, entering);
    step.Delta = table.Delta[entering.Row][entering.Column];
    step.Theta = LeastMinusAmount(step.Path, table.Plan);
    step.Leaving = MinusCellHolding(step.Path, table.Plan, step.Theta, byBland);
    step.ByBland = byBland;

    PlanTable plan = table.Plan;
    MoveAlong(step.Path, step.Theta, plan);
    bool basic[4][5];
    std::copy(&table.Basic[0][0], &table.Basic[0][0] + 4 * 5, &basic[0][0]);
    basic[entering.Row][entering.Column] = true;
    basic[step.Leaving.Row][step.Leaving.Column] = false;
    step.Table = MakeTable(problem, plan, basic);
    return step;
}

// With the last table's potentials every plan costs the least plus the sum of
// Δij × amount over the free cells, so an optimal plan ships only on basic
// cells and free cells of estimate 0; and this plan is the only one on the
// basic cells alone, which form a tree. So another optimum ships on a free
// cell of estimate 0, and as the optima form a polytope with integral corners,
// one of them ships at least a unit there: the optimum is unique exactly when
// no such cell can carry a unit at the least cost.
void DecideUniqueness(const SeedProblem& problem, PotentialsSolution& solution)
{
    const PotentialsTable& last = solution.Last();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            if (last.Basic[i][j] || last.Delta[i][j] != 0) continue;
            const std::optional<Optimum> other = FindOptimumUsing(problem, i, j);
            if (other && other->cost == last.Cost) {
                solution.Unique = false;
                PlanTable& alternative = solution.Alternative.emplace();
                std::copy(&other->plan[0][0], &other->plan[0][0] + 4 * 5, &alternative.Amount[0][0]);
                return;
            }
        }
}

}  // namespace

std::array<PlanCell, 6> PotentialsTable::BasisCells() const
{
    std::array<PlanCell, 6> cells;
    auto next = cells.begin();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (Basic[i][j]) *next++ = {i, j};
    return cells;
}

bool PotentialsTable::Optimal() const
{
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (Delta[i][j] < 0) return false;
    return true;
}

std::optional<PlanTable> PotentialsSolution::OtherOptimum() const
{
    // The alternative differs from the last plan; when it is the plan checked,
    // that plan was optimal yet not basic, and the last plan differs from it.
    if (!Alternative || !(*Alternative == Start)) return Alternative;
    return Last().Plan;
}

std::optional<PotentialsSolution> SolveByPotentials(const SeedProblem& problem, const PlanTable& plan)
{
    if (!Feasible(problem, plan)) return std::nullopt;
    PotentialsSolution solution;
    solution.Start = plan;
    solution.StartCost = PlanCost(plan.Amount, problem.Cost);
    PlanTable basic = plan;
    solution.Shifts = MakeBasic(problem, basic);
    solution.First = TableOfBasicPlan(problem, basic);
    // A step that would move nothing is made by Bland's rule instead, so that
    // the steps never come back to a basis (see PotentialsStep::ByBland).
    while (!solution.Last().Optimal()) {
        PotentialsStep step = StepFrom(problem, solution.Last(), false);
        if (step.Theta == 0) step = StepFrom(problem, solution.Last(), true);
        solution.Steps.push_back(step);
    }
    DecideUniqueness(problem, solution);
    return solution;
}

PotentialsSolution SolveByPotentials(const SeedProblem& problem, const SolutionRecord& record)
{
    return SolveByPotentials(problem, record.FinalPlan).value();
}

std::optional<CyclePath> OccupiedCycle(const SeedProblem& problem, const PlanTable& plan)
{
    const std::optional<CycleShift> shift = CheapestOccupiedCycle(problem, plan);
    return shift ? std::optional(shift->Path) : std::nullopt;
}
