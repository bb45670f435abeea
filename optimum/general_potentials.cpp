#include "general_potentials.h"

#include "general_optimum.h"

#include <algorithm>
#include <numeric>

namespace {

// Which rows and columns a set of cells links; rows are nodes 0..m−1,
// columns m..m+n−1.
class Parts {
public:
    Parts(int rows, int columns) : rows_(rows), parent_(std::size_t(rows + columns))
    {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    // Links the cell's row and column; false when they were linked already,
    // so that the cell would close a path.
    bool Join(Cell cell)
    {
        const int a = Root(cell.row - 1), b = Root(rows_ + cell.column - 1);
        parent_[std::size_t(a)] = b;
        return a != b;
    }

private:
    int Root(int node)
    {
        while (parent_[std::size_t(node)] != node)
            node = parent_[std::size_t(node)] = parent_[std::size_t(parent_[std::size_t(node)])];
        return node;
    }

    int rows_;
    std::vector<int> parent_;
};

// The path through `cells`, which close none, from the closing cell's column
// to its row, as the cells met on the way.
std::vector<Cell> PathThrough(int rows, int columns, const std::vector<Cell>& cells, Cell closing)
{
    const std::size_t nodes = std::size_t(rows + columns);
    std::vector<std::vector<std::pair<int, Cell>>> links(nodes);
    for (const Cell cell : cells) {
        links[std::size_t(cell.row - 1)].push_back({rows + cell.column - 1, cell});
        links[std::size_t(rows + cell.column - 1)].push_back({cell.row - 1, cell});
    }
    const int from = rows + closing.column - 1, to = closing.row - 1;
    std::vector<int> before(nodes, -1);
    std::vector<Cell> by(nodes);
    std::vector<int> queue{from};
    before[std::size_t(from)] = from;
    for (std::size_t k = 0; k < queue.size() && before[std::size_t(to)] < 0; ++k)
        for (const auto& [next, cell] : links[std::size_t(queue[k])])
            if (before[std::size_t(next)] < 0) {
                before[std::size_t(next)] = queue[k];
                by[std::size_t(next)] = cell;
                queue.push_back(next);
            }
    std::vector<Cell> path;
    for (int node = to; node != from; node = before[std::size_t(node)]) path.push_back(by[std::size_t(node)]);
    std::reverse(path.begin(), path.end());
    return path;
}

// The closed path that the occupied cells in row order first close, walked
// from the closing cell along its column; nullopt when they close none. A
// negative amount occupies its cell too: a plan checked may have one.
std::optional<Cycle> FirstOccupiedCycle(const Plan& plan)
{
    const int rows = plan.amounts.rows(), columns = plan.amounts.columns();
    Parts parts(rows, columns);
    std::vector<Cell> joined;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            const Cell cell{i, j};
            if (plan(cell) == 0) continue;
            if (parts.Join(cell)) {
                joined.push_back(cell);
                continue;
            }
            Cycle cycle;
            cycle.cells.push_back({cell, 1});
            for (const Cell on : PathThrough(rows, columns, joined, cell))
                cycle.cells.push_back({on, -cycle.cells.back().sign});
            return cycle;
        }
    return std::nullopt;
}

std::vector<OccupiedShift> MakeBasic(const Problem& problem, Plan& plan)
{
    std::vector<OccupiedShift> shifts;
    while (std::optional<Cycle> cycle = OccupiedCycle(problem, plan)) {
        OccupiedShift shift;
        shift.cycle = std::move(*cycle);
        shift.gain = shift.cycle.Gain(problem);
        shift.theta = shift.cycle.Theta(plan);
        shift.emptied = shift.cycle.MinusCellHolding(plan, shift.theta);
        shift.cycle.Shift(plan, shift.theta);
        shift.cost = plan.Cost(problem);
        shifts.push_back(std::move(shift));
    }
    return shifts;
}

// The occupied cells, then the free cells of least cost (ties in row order)
// that join two parts, until every row and column is linked.
std::vector<Cell> CompletedBasis(const Problem& problem, const Plan& plan)
{
    Parts parts(problem.rows(), problem.columns());
    std::vector<Cell> basis, free;
    for (int i = 1; i <= problem.rows(); ++i)
        for (int j = 1; j <= problem.columns(); ++j) {
            if (plan({i, j}) == 0)
                free.push_back({i, j});
            else if (parts.Join({i, j}))
                basis.push_back({i, j});
        }
    const std::size_t size = std::size_t(problem.rows() + problem.columns() - 1);
    if (basis.size() < size)
        std::stable_sort(free.begin(), free.end(),
                         [&problem](Cell a, Cell b) { return problem.cost(a) < problem.cost(b); });
    for (auto cell = free.begin(); cell != free.end() && basis.size() < size; ++cell)
        if (parts.Join(*cell)) basis.push_back(*cell);
    std::sort(basis.begin(), basis.end());
    return basis;
}

// The tables of one run: the plan with its basis tree and potentials, which
// each pivot updates.
class Simplex {
public:
    Simplex(const Problem& problem, const Plan& plan, const std::vector<Cell>& basis)
        : problem_(problem), plan_(plan), tree_(BasisTree::From(problem.rows(), problem.columns(), basis).value())
    {
        for (int i = 1; i <= problem.rows(); ++i)
            for (int j = 1; j <= problem.columns(); ++j) {
                const int64_t cost = problem.costs(i, j).c;
                largestCost_ = std::max(largestCost_, cost < 0 ? -cost : cost);
                anyClosed_ = anyClosed_ || problem.costs(i, j).HasM();
                narrowCosts_.push_back(int32_t(cost));
            }
        tree_.Potentials(problem_, u_, v_);
        Narrow();
    }

    BasicTable Table() const { return {plan_, plan_.Cost(problem_), tree_.Cells(), u_, v_}; }

    Value Delta(Cell cell) const
    {
        return problem_.cost(cell) - u_[std::size_t(cell.row - 1)] - v_[std::size_t(cell.column - 1)];
    }

    // The free cell of the most negative estimate, or with Bland's rule the
    // first with a negative one, both in row order; nullopt when none is.
    std::optional<Cell> Entering(bool byBland) const
    {
        if (narrow_) return NarrowEntering(byBland);
        std::optional<Cell> entering;
        Value least;
        for (int i = 1; i <= problem_.rows(); ++i) {
            const Value ui = u_[std::size_t(i - 1)];
            for (int j = 1; j <= problem_.columns(); ++j) {
                const Value delta = problem_.costs(i, j) - ui - v_[std::size_t(j - 1)];
                if (!(delta < least)) continue;
                if (byBland) return Cell{i, j};
                entering = Cell{i, j};
                least = delta;
            }
        }
        return entering;
    }

    Pivot PivotFrom(Cell entering, bool byBland) const
    {
        Pivot pivot;
        pivot.cycle = tree_.CycleOf(entering);
        pivot.delta = Delta(entering);
        pivot.theta = pivot.cycle.Theta(plan_);
        pivot.leaving = pivot.cycle.MinusCellHolding(plan_, pivot.theta, byBland);
        pivot.byBland = byBland;
        return pivot;
    }

    // The next step, nullopt at the optimum. A step that would move nothing
    // is made by Bland's rule instead.
    std::optional<Pivot> Next() const
    {
        const std::optional<Cell> entering = Entering(false);
        if (!entering) return std::nullopt;
        Pivot pivot = PivotFrom(*entering, false);
        if (pivot.theta == 0) pivot = PivotFrom(*Entering(true), true);
        return pivot;
    }

    void Make(Pivot& pivot, Value& cost)
    {
        pivot.cycle.Shift(plan_, pivot.theta);
        tree_.Exchange(pivot.Entering(), pivot.leaving, problem_, u_, v_);
        Narrow();
        cost += pivot.delta * pivot.theta;
        pivot.cost = cost;
    }

    bool AnyFreeZero() const
    {
        for (int i = 1; i <= problem_.rows(); ++i)
            for (int j = 1; j <= problem_.columns(); ++j)
                if (!tree_.Contains({i, j}) && Delta({i, j}) == Value()) return true;
        return false;
    }

    // The first free cell of estimate 0 in row order whose cycle moves
    // something, with its cycle shifted by the full θ.
    std::optional<Plan> NextOptimum() const
    {
        for (int i = 1; i <= problem_.rows(); ++i)
            for (int j = 1; j <= problem_.columns(); ++j) {
                if (tree_.Contains({i, j}) || Delta({i, j}) != Value()) continue;
                const Cycle cycle = tree_.CycleOf({i, j});
                const int64_t theta = cycle.Theta(plan_);
                if (theta == 0) continue;
                Plan other = plan_;
                cycle.Shift(other, theta);
                return other;
            }
        return std::nullopt;
    }

private:
    // Keeps the potentials in 32 bits when no route is closed and every
    // cij − vj and estimate fits them, as they do within the limits: the scan
    // then runs several cells at a time.
    void Narrow()
    {
        auto largest = [](const std::vector<Value>& values) {
            int64_t most = 0;
            for (const Value& x : values) most = std::max(most, x.c < 0 ? -x.c : x.c);
            return most;
        };
        narrow_ = !anyClosed_ && largestCost_ + largest(u_) + largest(v_) <= INT32_MAX;
        if (!narrow_) return;
        narrowU_.clear();
        narrowV_.clear();
        for (const Value& u : u_) narrowU_.push_back(int32_t(u.c));
        for (const Value& v : v_) narrowV_.push_back(int32_t(v.c));
    }

    // Entering() on plain numbers: the least of each row's estimates, then
    // the first cell of the first row that holds the least of all (or, with
    // Bland's rule, a negative one).
    std::optional<Cell> NarrowEntering(bool byBland) const
    {
        const std::size_t columns = std::size_t(problem_.columns());
        int32_t least = 0;
        std::optional<std::size_t> row;
        for (std::size_t i = 0; i < narrowU_.size(); ++i) {
            const int32_t* costs = narrowCosts_.data() + i * columns;
            const int32_t* v = narrowV_.data();
            int32_t rowLeast = INT32_MAX;
            for (std::size_t j = 0; j < columns; ++j) rowLeast = std::min(rowLeast, costs[j] - v[j]);
            if (rowLeast - narrowU_[i] >= least) continue;
            least = rowLeast - narrowU_[i];
            row = i;
            if (byBland) break;
        }
        if (!row) return std::nullopt;
        const int32_t* costs = narrowCosts_.data() + *row * columns;
        const int32_t target = byBland ? 0 : least + 1;
        std::size_t j = 0;
        while (costs[j] - narrowV_[j] - narrowU_[*row] >= target) ++j;
        return Cell{int(*row) + 1, int(j) + 1};
    }

    const Problem& problem_;
    Plan plan_;
    BasisTree tree_;
    std::vector<Value> u_, v_;
    // The same in 32 bits, when no route is closed and they fit.
    bool anyClosed_ = false, narrow_ = false;
    int64_t largestCost_ = 0;
    std::vector<int32_t> narrowCosts_, narrowU_, narrowV_;
};

// With the last potentials every plan costs the least plus Σ Δij·xij over the
// free cells, so the optimal plans are the feasible ones on the cells of
// estimate 0; the last plan is the only one on its basis, a tree. So the
// optimum is unique when no free cell has estimate 0, and not when one's
// cycle moves something. Otherwise the least flow on the cells of estimate 0
// pricing each free one at −1 ships on a free cell exactly when another
// optimum exists, and is then a basic one.
void DecideUniqueness(const Problem& problem, const Simplex& simplex, PotentialsRun& run)
{
    run.alternative = simplex.NextOptimum();
    run.unique = !run.alternative;
    if (!run.unique || !simplex.AnyFreeZero()) return;
    const std::optional<Plan> widest = LeastFlow(problem, [&](Cell cell) -> std::optional<int64_t> {
        if (simplex.Delta(cell) != Value()) return std::nullopt;
        return run.last.IsBasic(cell) ? 0 : -1;
    });
    for (const Cell cell : widest.value().Occupied())
        if (!run.last.IsBasic(cell)) run.unique = false;
    if (!run.unique) run.alternative = widest;
}

}  // namespace

bool BasicTable::IsBasic(Cell cell) const
{
    return std::binary_search(basis.begin(), basis.end(), cell);
}

std::vector<Cell> BasicTable::ZeroCells() const
{
    std::vector<Cell> zeros;
    for (const Cell cell : basis)
        if (plan(cell) == 0) zeros.push_back(cell);
    return zeros;
}

Value BasicTable::Delta(const Problem& problem, Cell cell) const
{
    return problem.cost(cell) - u[std::size_t(cell.row - 1)] - v[std::size_t(cell.column - 1)];
}

bool BasicTable::Optimal(const Problem& problem) const
{
    for (int i = 1; i <= problem.rows(); ++i)
        for (int j = 1; j <= problem.columns(); ++j)
            if (Delta(problem, {i, j}) < Value()) return false;
    return true;
}

std::optional<PotentialsRun> SolveByPotentials(const Problem& balanced, const Plan& start)
{
    if (!start.Feasible(balanced)) return std::nullopt;
    PotentialsRun run;
    run.start = start;
    run.startCost = start.Cost(balanced);
    Plan plan = start;
    run.shifts = MakeBasic(balanced, plan);
    Simplex simplex(balanced, plan, CompletedBasis(balanced, plan));
    run.first = simplex.Table();
    Value cost = run.first.cost;
    while (std::optional<Pivot> pivot = simplex.Next()) {
        simplex.Make(*pivot, cost);
        run.pivots.push_back(std::move(*pivot));
    }
    run.last = simplex.Table();
    DecideUniqueness(balanced, simplex, run);
    return run;
}

BasicTable AfterPivot(const Problem& balanced, const BasicTable& before, const Pivot& pivot)
{
    BasicTable after{before.plan, pivot.cost, before.basis, {}, {}};
    pivot.cycle.Shift(after.plan, pivot.theta);
    std::replace(after.basis.begin(), after.basis.end(), pivot.leaving, pivot.Entering());
    std::sort(after.basis.begin(), after.basis.end());
    BasisTree::From(balanced.rows(), balanced.columns(), after.basis).value().Potentials(balanced, after.u, after.v);
    return after;
}

std::optional<Cycle> OccupiedCycle(const Problem& problem, const Plan& plan)
{
    std::optional<Cycle> cycle = FirstOccupiedCycle(plan);
    if (cycle && cycle->Gain(problem) > Value())
        for (SignedCell& c : cycle->cells) c.sign = -c.sign;
    return cycle;
}

PotentialsReport ReportPotentials(const Problem& balanced, PotentialsRun run, bool ofCheck)
{
    PotentialsReport report{std::move(run), {}, {}};
    report.other = ofCheck ? report.run.OtherOptimum() : report.run.alternative;
    const BasicTable* before = &report.run.first;
    report.tables.reserve(report.run.pivots.size());
    for (const Pivot& pivot : report.run.pivots) {
        report.tables.push_back(AfterPivot(balanced, *before, pivot));
        before = &report.tables.back();
    }
    return report;
}

std::vector<Plan> ShiftedPlans(const PotentialsRun& run)
{
    std::vector<Plan> plans;
    Plan plan = run.start;
    for (const OccupiedShift& shift : run.shifts) {
        shift.cycle.Shift(plan, shift.theta);
        plans.push_back(plan);
    }
    return plans;
}
