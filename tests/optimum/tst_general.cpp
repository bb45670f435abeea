// The starting plans and the method of potentials on problems of any size,
// held against oracles written apart from them: the starts and every step as
// a textbook states them, all basic plans of the small problems, and LEMON.
#include "general_optimum.h"
#include "general_potentials.h"
#include "general_problems.h"
#include "random_problems.h"
#include "solver.h"
#include "starts.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

// Checks the starting plans and the method of potentials by redoing their work in a slow, direct
// way and comparing the results. A problem goes through a start, whose rounds are compared as
// text, and then through SolveByPotentials, whose run is replayed pivot by pivot beside a table
// kept apart from it. The optimum is then compared with LEMON's and, up to 16 cells, with an
// enumeration of spanning trees. The checkers return a QString that is empty on agreement and
// otherwise names the first difference, so a failing QCOMPARE prints the reason.
Q_DECLARE_METATYPE(StartMethod)
Q_DECLARE_METATYPE(ProblemKind)
Q_DECLARE_METATYPE(AmountKind)

namespace {

Problem Textbook()
{
    // Stocks 7 + 9 + 18 and needs 5 + 8 + 7 + 14 both total 34, so this problem goes to the starts
    // without Balance.
    Problem problem = Problem::Sized(3, 4);
    const int costs[3][4] = {{19, 30, 50, 10}, {70, 30, 40, 60}, {40, 8, 70, 20}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) problem.costs(i, j) = costs[i - 1][j - 1];
    problem.stocks = {7, 9, 18};
    problem.needs = {5, 8, 7, 14};
    return problem;
}

QString Name(Cell cell)
{
    return QString::fromStdString(cell.Name());
}

// ---- The starts as a textbook states them, round by round.

struct Left {
    std::vector<int64_t> stock, need;
    std::vector<bool> rowOpen, columnOpen;

    // A line with stock or need 0 starts open too; the first Give on it yields an allocation of 0
    // and closes it.
    explicit Left(const Problem& p)
        : stock(p.stocks), need(p.needs), rowOpen(p.stocks.size(), true), columnOpen(p.needs.size(), true)
    {
    }
    bool Open(int i, int j) const { return rowOpen[std::size_t(i - 1)] && columnOpen[std::size_t(j - 1)]; }
    // A round needs an open row and an open column to cross. With equal totals both sides run out
    // together, but a line that began at 0 can be left open on one side, and the rounds then end
    // without visiting it.
    bool AnyOpen() const
    {
        return std::count(rowOpen.begin(), rowOpen.end(), true) > 0 &&
               std::count(columnOpen.begin(), columnOpen.end(), true) > 0;
    }
    // Ships the most the cell can take, so at least one of its two lines falls to 0 and closes,
    // which is what ends the loops of the starts. On a tie both close in one allocation. For A1B1
    // of the textbook data min(7, 5) = 5 leaves A1 with 2 and closes B1.
    Allocation Give(int i, int j)
    {
        const int64_t x = std::min(stock[std::size_t(i - 1)], need[std::size_t(j - 1)]);
        stock[std::size_t(i - 1)] -= x;
        need[std::size_t(j - 1)] -= x;
        rowOpen[std::size_t(i - 1)] = stock[std::size_t(i - 1)] != 0;
        columnOpen[std::size_t(j - 1)] = need[std::size_t(j - 1)] != 0;
        return {{i, j}, x, std::nullopt};
    }
};

std::vector<Allocation> TextbookNorthWest(const Problem& p)
{
    Left left(p);
    std::vector<Allocation> out;
    int i = 1, j = 1;
    while (i <= p.rows() && j <= p.columns()) {
        out.push_back(left.Give(i, j));
        const bool rowDone = !left.rowOpen[std::size_t(i - 1)], columnDone = !left.columnOpen[std::size_t(j - 1)];
        // A closed line adds 1 to its index, so a tie steps diagonally. On the textbook data A1B1
        // closes its column, A1B2 closes its row, and the walk goes on at A2B2.
        i += rowDone;
        j += columnDone;
    }
    return out;
}

std::vector<Allocation> TextbookLeastCost(const Problem& p)
{
    Left left(p);
    std::vector<Allocation> out;
    while (left.AnyOpen()) {
        std::optional<Cell> best;
        // The strict < keeps the first cell in row order among equal costs. BuildStart has to
        // break ties the same way, as the allocations are compared in order.
        for (int i = 1; i <= p.rows(); ++i)
            for (int j = 1; j <= p.columns(); ++j)
                if (left.Open(i, j) && (!best || p.costs(i, j) < p.cost(*best))) best = Cell{i, j};
        // best is set here: AnyOpen promises an open row and an open column, and the scan has met
        // the cell where they cross.
        out.push_back(left.Give(best->row, best->column));
    }
    return out;
}

std::vector<Allocation> TextbookVogel(const Problem& p)
{
    Left left(p);
    std::vector<Allocation> out;
    while (left.AnyOpen()) {
        // A closed line keeps its nullopt, which AllocationsText prints as a dash.
        Penalties penalties{std::vector<std::optional<Value>>(p.stocks.size()),
                            std::vector<std::optional<Value>>(p.needs.size())};
        // (−penalty, cheapest cost, columns after rows, index) ranks the lines.
        std::optional<std::tuple<Value, Value, int, int, Cell>> best;
        for (int isColumn = 0; isColumn <= 1; ++isColumn)
            for (int k = 1; k <= (isColumn ? p.columns() : p.rows()); ++k) {
                std::vector<std::pair<Value, int>> open;  // cost, index across
                for (int x = 1; x <= (isColumn ? p.rows() : p.columns()); ++x) {
                    const Cell cell = isColumn ? Cell{x, k} : Cell{k, x};
                    if (left.Open(cell.row, cell.column)) open.push_back({p.cost(cell), x});
                }
                if (open.empty()) continue;
                // Pairs sort by cost and then by index, so of two equal costs the lower index
                // gives the line's cheapest cell.
                std::sort(open.begin(), open.end());
                // With one open cell there is no second cost to subtract from, and the penalty is
                // the cost itself: in the fifth textbook round B3 and B4 show 40 and 60, the costs
                // of A2B3 and A2B4.
                const Value penalty = open.size() > 1 ? open[1].first - open[0].first : open[0].first;
                (isColumn ? penalties.columns : penalties.rows)[std::size_t(k - 1)] = penalty;
                const Cell cell = isColumn ? Cell{open[0].second, k} : Cell{k, open[0].second};
                // The smallest key wins, hence the negated penalty. The cell is already settled by
                // its line and just rides along. In the first textbook round B2 has the penalty 30
                // − 8 = 22, ahead of B1's 21 and A3's 12, so its cheapest cell A3B2 is served with
                // 8.
                const auto key = std::make_tuple(-penalty, open[0].first, isColumn, k, cell);
                if (!best || key < *best) best = key;
            }
        const Cell cell = std::get<4>(*best);
        Allocation a = left.Give(cell.row, cell.column);
        a.penalties = penalties;
        out.push_back(a);
    }
    return out;
}

std::vector<Allocation> TextbookStart(const Problem& p, StartMethod method)
{
    switch (method) {
    case StartMethod::NorthWest:
        return TextbookNorthWest(p);
    case StartMethod::LeastCost:
        return TextbookLeastCost(p);
    case StartMethod::Vogel:
        return TextbookVogel(p);
    }
    return {};
}

// Writes a round as A1B1=5 [9,20,20 | 21,-,10,10], row penalties before the bar and column
// penalties after it; without recorded penalties the brackets are left out. The order of the
// rounds is kept, so a start that gives the right amounts in the wrong order fails too.
QString AllocationsText(const std::vector<Allocation>& allocations)
{
    QStringList out;
    for (const Allocation& a : allocations) {
        QString text = Name(a.cell) + "=" + QString::number(a.amount);
        if (a.penalties) {
            QStringList rows, columns;
            for (const auto& r : a.penalties->rows) rows << (r ? QString::fromStdString(r->Text()) : "-");
            for (const auto& c : a.penalties->columns) columns << (c ? QString::fromStdString(c->Text()) : "-");
            text += " [" + rows.join(',') + " | " + columns.join(',') + "]";
        }
        out << text;
    }
    return out.join("; ");
}

// ---- The steps as a textbook states them.

// A basis checked apart from BasisTree: m + n − 1 cells linking every row and
// column, found by a depth-first walk.
struct Tree {
    // Rows and columns are the nodes of a two-sided graph, and a cell is the edge between its row
    // and its column.
    int rows, columns;
    std::set<Cell> cells;

    // The walk from column `column` to row `row` through the cells, as the
    // cells met; empty when there is none.
    std::vector<Cell> Path(int column, int row, std::optional<Cell> skip = {}) const
    {
        std::vector<Cell> path;
        std::set<std::pair<bool, int>> seen;
        // Each step changes sides, from a column over a cell to a row and back. A line already
        // seen ends its branch, which also stops the walk from turning back over the cell it came
        // by. A dead end pops its cell, so path holds just the way from the start to the current
        // line.
        std::function<bool(bool, int)> walk = [&](bool atRow, int index) {
            if (atRow && index == row) return true;
            if (!seen.insert({atRow, index}).second) return false;
            for (const Cell cell : cells) {
                if (cell == skip || (atRow ? cell.row : cell.column) != index) continue;
                path.push_back(cell);
                if (walk(!atRow, atRow ? cell.column : cell.row)) return true;
                path.pop_back();
            }
            return false;
        };
        walk(false, column);
        return path;
    }
    // m + n lines joined by m + n − 1 cells are a tree exactly when they are connected, so the
    // count and the walks suffice without a search for cycles. A path from a column to a row has
    // at least one cell, so an empty one does mean that there is none.
    bool Spanning() const
    {
        if (int(cells.size()) != rows + columns - 1) return false;
        for (int i = 1; i <= rows; ++i)
            if (Path(1, i).empty()) return false;
        for (int j = 1; j <= columns; ++j)
            if (Path(j, 1).empty()) return false;
        return true;
    }
};

// u1 = 0 and ui + vj = cij on the basis, found by sweeping until all are known.
std::pair<std::vector<Value>, std::vector<Value>> TextbookPotentials(const Problem& p, const std::set<Cell>& basis)
{
    std::vector<std::optional<Value>> u(std::size_t(p.rows())), v(std::size_t(p.columns()));
    u[0] = Value();
    // A basis cell with one end known gives the other, and a sweep that settles nothing ends the
    // loop. On the northwest basis of the textbook data v1 = 19, v2 = 30, u2 = 30 − 30 = 0, v3 =
    // 40, u3 = 70 − 40 = 30 and v4 = 20 − 30 = −10.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Cell c : basis) {
            auto& ui = u[std::size_t(c.row - 1)];
            auto& vj = v[std::size_t(c.column - 1)];
            if (ui && !vj) vj = p.cost(c) - *ui, changed = true;
            if (vj && !ui) ui = p.cost(c) - *vj, changed = true;
        }
    }
    std::pair<std::vector<Value>, std::vector<Value>> out;
    // value() throws for a line the sweeps did not reach, so the basis passed in must link all
    // rows and columns.
    for (const auto& x : u) out.first.push_back(x.value());
    for (const auto& x : v) out.second.push_back(x.value());
    return out;
}

// The checker's own state of the method. u and v belong to one basis and have to be worked out
// again whenever a cell of it is exchanged, or Delta gives estimates of an older table.
struct TextbookTable {
    Plan plan;
    std::set<Cell> basis;
    std::vector<Value> u, v;

    // The change of cost per unit sent over the cell, 0 on the basis. On the northwest textbook
    // table A3B2 has 8 − 30 − 30 = −52.
    Value Delta(const Problem& p, Cell c) const
    {
        return p.cost(c) - u[std::size_t(c.row - 1)] - v[std::size_t(c.column - 1)];
    }
};

QString TableFault(const Problem& p, const TextbookTable& want, const BasicTable& got)
{
    if (!(got.plan == want.plan)) return "plan differs";
    // Compared as sets, with the order tested on its own below, so that a wrong order is not
    // reported as wrong cells.
    if (std::set<Cell>(got.basis.begin(), got.basis.end()) != want.basis) return "basis differs";
    if (!std::is_sorted(got.basis.begin(), got.basis.end())) return "basis not in row order";
    if (got.u != want.u || got.v != want.v) return "potentials differ";
    if (!(got.cost == want.plan.Cost(p))) return "cost differs";
    return {};
}

// The cycle of a free cell: + on it, then the tree path from its column to
// its row, signs alternating.
std::vector<SignedCell> TextbookCycle(const Problem& p, const std::set<Cell>& basis, Cell free)
{
    // The path from a column to a row has an odd number of cells, so with the free cell the signs
    // alternate all the way round, and each line on the cycle meets one + and one −, which keeps
    // its total. On the northwest textbook basis A3B2 gives +A3B2 −A2B2 +A2B3 −A3B3.
    std::vector<SignedCell> cycle{{free, 1}};
    for (const Cell c : Tree{p.rows(), p.columns(), basis}.Path(free.column, free.row))
        cycle.push_back({c, -cycle.back().sign});
    return cycle;
}

// Works out the step that table calls for, compares pivot with it and moves table on, so the
// pivots must come in the order of the run. After a fault table is not fit for further steps.
QString PivotFault(const Problem& p, TextbookTable& table, const Pivot& pivot)
{
    // One scan in row order finds both candidates: bland is the first cell with a negative
    // estimate, dantzig the one with the most negative, the earlier cell on ties.
    std::optional<Cell> dantzig, bland;
    for (int i = 1; i <= p.rows(); ++i)
        for (int j = 1; j <= p.columns(); ++j) {
            const Value d = table.Delta(p, {i, j});
            if (d < Value() && !bland) bland = Cell{i, j};
            if (d < Value() && (!dantzig || d < table.Delta(p, *dantzig))) dantzig = Cell{i, j};
        }
    if (!dantzig) return "a step from an optimal table";
    // θ is the least amount on the minus cells, the most that can move before one of them falls
    // below 0.
    auto thetaOf = [&](const std::vector<SignedCell>& cycle) {
        int64_t theta = INT64_MAX;
        for (const SignedCell& c : cycle)
            if (c.sign < 0) theta = std::min(theta, table.plan(c.cell));
        return theta;
    };
    // Bland's rule takes over when the most negative cell would move nothing, because degenerate
    // steps could otherwise run through the same bases for ever. The cycle and θ are then taken
    // anew for the cell that enters, whose θ may be above 0.
    const bool byBland = thetaOf(TextbookCycle(p, table.basis, *dantzig)) == 0;
    const Cell entering = byBland ? *bland : *dantzig;
    const std::vector<SignedCell> cycle = TextbookCycle(p, table.basis, entering);
    const int64_t theta = thetaOf(cycle);
    // Of the minus cells that reach 0 together the first along the cycle leaves, or under Bland's
    // rule the lowest cell. Just one may go: the others stay as zero cells, so that the basis
    // keeps its m + n − 1 cells.
    std::optional<Cell> leaving;
    for (const SignedCell& c : cycle)
        if (c.sign < 0 && table.plan(c.cell) == theta && (!leaving || (byBland && c.cell < *leaving))) leaving = c.cell;
    if (pivot.byBland != byBland) return "Bland's rule taken wrongly";
    if (pivot.cycle.cells != cycle) return "cycle of " + Name(entering) + " differs";
    if (pivot.theta != theta) return "theta differs";
    if (pivot.leaving != *leaving) return "leaving cell " + Name(pivot.leaving) + ", not " + Name(*leaving);
    if (!(pivot.delta == table.Delta(p, entering))) return "estimate differs";
    // From the northwest textbook plan A3B2 enters with θ = min(6, 4) = 4 and A3B3 leaves; the
    // cost falls by 4 · 52 = 208, from 1015 to 807.
    for (const SignedCell& c : cycle) table.plan(c.cell) += c.sign * theta;
    table.basis.erase(*leaving);
    table.basis.insert(entering);
    std::tie(table.u, table.v) = TextbookPotentials(p, table.basis);
    if (!(pivot.cost == table.plan.Cost(p))) return "cost after the step differs";
    return {};
}

// Every step of a run from a basic start, and its last table, as a textbook
// makes them; empty when all agree.
QString RunFault(const Problem& p, const PotentialsRun& run)
{
    // Plan and basis of the first table are taken over from the run, while u and v are worked out
    // here. The tree test has to come before that, since TextbookPotentials throws on a basis that
    // is not connected.
    TextbookTable table{run.first.plan, {run.first.basis.begin(), run.first.basis.end()}, {}, {}};
    if (!Tree{p.rows(), p.columns(), table.basis}.Spanning()) return "first basis is not a spanning tree";
    for (const Cell c : table.plan.Occupied())
        if (!table.basis.count(c)) return "occupied cell " + Name(c) + " outside the basis";
    std::tie(table.u, table.v) = TextbookPotentials(p, table.basis);
    if (QString fault = TableFault(p, table, run.first); !fault.isEmpty()) return "first table: " + fault;
    // AfterPivot carries this table forward while PivotFault carries the checker's, so comparing
    // the two after each step tests AfterPivot along with the recorded pivots.
    BasicTable replayed = run.first;
    for (std::size_t k = 0; k < run.pivots.size(); ++k) {
        if (QString fault = PivotFault(p, table, run.pivots[k]); !fault.isEmpty())
            return QString("step %1: ").arg(k + 1) + fault;
        replayed = AfterPivot(p, replayed, run.pivots[k]);
        if (QString fault = TableFault(p, table, replayed); !fault.isEmpty())
            return QString("table after step %1: ").arg(k + 1) + fault;
    }
    if (QString fault = TableFault(p, table, run.last); !fault.isEmpty()) return "last table: " + fault;
    // A table without negative estimates is optimal, so this catches a run that made right steps
    // but stopped too early.
    for (int i = 1; i <= p.rows(); ++i)
        for (int j = 1; j <= p.columns(); ++j)
            if (table.Delta(p, {i, j}) < Value()) return "last table has a negative estimate";
    return {};
}

// ---- Every basic plan of a small problem: one for each spanning tree,
// solved by peeling its leaves.

std::optional<Plan> TreePlan(const Problem& p, const std::set<Cell>& tree)
{
    Plan plan = Plan::For(p);
    std::vector<int64_t> stock = p.stocks, need = p.needs;
    std::set<Cell> left = tree;
    while (!left.empty()) {
        bool peeled = false;
        // A cell alone in its row or column must carry all that the line has left, so its amount
        // is forced. On the northwest textbook tree A1B1 is alone in B1 and takes 5, which leaves
        // A1B2 alone in A1 with 7 − 5 = 2.
        for (const Cell c : left) {
            const auto inRow = std::count_if(left.begin(), left.end(), [&](Cell o) { return o.row == c.row; });
            const auto inColumn = std::count_if(left.begin(), left.end(), [&](Cell o) { return o.column == c.column; });
            if (inRow != 1 && inColumn != 1) continue;
            const int64_t x = inRow == 1 ? stock[std::size_t(c.row - 1)] : need[std::size_t(c.column - 1)];
            // The amounts of a tree are forced, so one below 0 means that the tree has no feasible
            // plan.
            if (x < 0) return std::nullopt;
            plan(c) = x;
            stock[std::size_t(c.row - 1)] -= x;
            need[std::size_t(c.column - 1)] -= x;
            // The loop over left must stop after the erase: its iterator is no longer valid, and
            // the counts have changed.
            left.erase(c);
            peeled = true;
            break;
        }
        if (!peeled) return std::nullopt;
    }
    // A cell alone in both its lines took the row's stock, and whether that also met the column's
    // need shows here.
    for (const int64_t s : stock)
        if (s != 0) return std::nullopt;
    for (const int64_t n : need)
        if (n != 0) return std::nullopt;
    return plan;
}

// The distinct basic plans of least cost, with that cost; only for problems
// whose trees are few enough to list.
std::optional<std::pair<Value, std::vector<Plan>>> OptimalBasicPlans(const Problem& p)
{
    const int cells = p.rows() * p.columns(), size = p.rows() + p.columns() - 1;
    // At 16 cells there are 2^16 = 65536 subsets to try. Beyond that the caller gets nullopt and
    // leaves out this comparison.
    if (cells > 16) return std::nullopt;
    std::optional<Value> least;
    std::vector<Plan> best;
    for (unsigned bits = 0; bits < (1u << cells); ++bits) {
        if (__builtin_popcount(bits) != size) continue;
        std::set<Cell> tree;
        // Bit k stands for a cell in row order: with 4 columns k = 5 is row 5 / 4 + 1 = 2 and
        // column 5 % 4 + 1 = 2.
        for (int k = 0; k < cells; ++k)
            if (bits >> k & 1) tree.insert({k / p.columns() + 1, k % p.columns() + 1});
        if (!Tree{p.rows(), p.columns(), tree}.Spanning()) continue;
        const std::optional<Plan> plan = TreePlan(p, tree);
        if (!plan) continue;
        const Value cost = plan->Cost(p);
        if (!least || cost < *least) least = cost, best.clear();
        // Several trees can give the same degenerate plan; counted more than once, a single
        // optimum would look like several.
        if (cost == *least && std::find(best.begin(), best.end(), *plan) == best.end()) best.push_back(*plan);
    }
    return std::pair{least.value(), best};
}

// What is wrong with the run's optimum, its uniqueness and its other plan,
// held against LEMON and, for small problems, against every basic plan.
QString OptimumFault(const Problem& p, const PotentialsRun& run)
{
    const std::optional<BestPlan> lemon = FindBestPlan(p);
    if (bool(lemon) == run.NeedsClosed(p)) return "LEMON and the potentials disagree on closed routes";
    if (lemon && !(run.last.cost == Value(lemon->cost))) return "cost differs from LEMON's";
    // Equal flags are the fault: unique with an alternative, or not unique without one.
    if (run.unique == bool(run.alternative)) return "alternative present exactly when not unique";
    if (run.alternative) {
        if (!run.alternative->Feasible(p) || !(run.alternative->Cost(p) == run.last.cost))
            return "alternative is not optimal";
        if (*run.alternative == run.last.plan) return "alternative is the plan shown";
        if (*run.OtherOptimum() == run.start) return "other optimum is the plan checked";
    }
    const auto brute = OptimalBasicPlans(p);
    if (!brute) return {};
    if (!(brute->first == run.last.cost)) return "cost differs from the least basic plan's";
    // Counting basic plans is enough to decide uniqueness, since an optimal plan that is not basic
    // is a mix of optimal basic ones, and then there are at least two of those.
    if (run.unique != (brute->second.size() == 1)) return "uniqueness differs from the basic plans'";
    if (run.alternative &&
        std::find(brute->second.begin(), brute->second.end(), *run.alternative) == brute->second.end())
        return "alternative is not a basic plan";
    return {};
}

// A feasible plan that is seldom basic: the least-cost start with random
// amounts moved around random four-cell cycles.
Plan DensePlan(const Problem& p, std::mt19937& rng)
{
    Plan plan = BuildStart(p, StartMethod::LeastCost).plan;
    auto pick = [&rng](int high) { return std::uniform_int_distribution<int>(1, high)(rng); };
    for (int k = 0; k < 4 * p.rows() * p.columns() && p.rows() > 1 && p.columns() > 1; ++k) {
        const int i1 = pick(p.rows()), i2 = pick(p.rows()), j1 = pick(p.columns()), j2 = pick(p.columns());
        if (i1 == i2 || j1 == j2) continue;
        // Adding x at two opposite corners and taking it from the other two keeps all totals, and
        // x is at most the smaller of the amounts that shrink, so the plan stays feasible. With 5
        // and 3 there, x is drawn from 1 to 3.
        const int64_t most = std::min(plan({i1, j2}), plan({i2, j1}));
        if (most == 0) continue;
        const int64_t x = std::uniform_int_distribution<int64_t>(1, most)(rng);
        plan({i1, j1}) += x, plan({i2, j2}) += x, plan({i1, j2}) -= x, plan({i2, j1}) -= x;
    }
    return plan;
}

// The shifts that make a plan basic: each one's cost never rises, it moves
// its θ and empties the cell it names; the cells left occupied close no path.
QString ShiftsFault(const Problem& p, const PotentialsRun& run)
{
    Plan plan = run.start;
    for (const OccupiedShift& shift : run.shifts) {
        // The gain is the change of cost per unit, so 0 is allowed: such a shift still empties a
        // cell. A gain of −12 with θ 74 lowers the cost by 888.
        if (shift.gain > Value() || !(shift.gain == shift.cycle.Gain(p))) return "shift raises the cost";
        // Tested before the amounts move, since all cells of the cycle, plus and minus alike, have
        // to be occupied at that moment.
        for (const SignedCell& c : shift.cycle.cells)
            if (plan(c.cell) <= 0) return "shift through a free cell";
        if (shift.theta <= 0) return "shift moves nothing";
        for (const SignedCell& c : shift.cycle.cells) plan(c.cell) += c.sign * shift.theta;
        if (plan(shift.emptied) != 0) return "named cell not emptied";
        if (!(shift.cost == plan.Cost(p))) return "cost after the shift";
    }
    if (!(plan == run.first.plan)) return "shifts do not end at the first plan";
    return {};
}

// ---- The seed's 3 × 4 problems.

Problem FromSeed(const SeedProblem& seed)
{
    Problem problem = Problem::Sized(3, 4);
    for (int i = 1; i <= 3; ++i) {
        // The seed's arrays are read from index 1 and the problem's vectors from 0, hence the
        // shift by one.
        problem.stocks[std::size_t(i - 1)] = seed.Supply[i];
        for (int j = 1; j <= 4; ++j) problem.costs(i, j) = seed.Cost[i][j];
    }
    for (int j = 1; j <= 4; ++j) problem.needs[std::size_t(j - 1)] = seed.Demand[j];
    return problem;
}

}  // namespace

// The generators are built from fixed seeds inside the tests, so a failing data row gives the same
// problems when it is run alone.
class TestGeneral : public QObject {
    Q_OBJECT

private slots:
    void textbook_data()
    {
        QTest::addColumn<StartMethod>("method");
        QTest::addColumn<qint64>("cost");
        QTest::addColumn<QString>("allocations");
        // 5·19 + 2·30 + 6·30 + 3·40 + 4·70 + 14·20 = 1015.
        QTest::newRow("northwest") << StartMethod::NorthWest << 1015LL
                                   << "A1B1=5; A1B2=2; A2B2=6; A2B3=3; A3B3=4; A3B4=14";
        QTest::newRow("least cost") << StartMethod::LeastCost << 814LL
                                    << "A3B2=8; A1B4=7; A3B4=7; A2B3=7; A3B1=3; A2B1=2";
        QTest::newRow("vogel") << StartMethod::Vogel << 779LL
                               << "A3B2=8 [9,10,12 | 21,22,10,10]; A1B1=5 [9,20,20 | 21,-,10,10]; "
                                  "A3B4=10 [40,20,50 | -,-,10,10]; A1B4=2 [40,20,- | -,-,10,50]; "
                                  "A2B4=2 [-,20,- | -,-,40,60]; A2B3=7 [-,40,- | -,-,40,-]";
    }
    void textbook()
    {
        QFETCH(StartMethod, method);
        QFETCH(qint64, cost);
        QFETCH(QString, allocations);
        const Problem problem = Textbook();
        const StartingPlan start = BuildStart(problem, method);
        QCOMPARE(AllocationsText(start.allocations), allocations);
        QCOMPARE(start.plan.Cost(problem), Value(cost));
        // value() throws if the start is refused as infeasible. The three starts take different
        // steps but must meet at the same least cost.
        const PotentialsRun run = SolveByPotentials(problem, start.plan).value();
        QCOMPARE(RunFault(problem, run), QString());
        QCOMPARE(run.last.cost, Value(743));
        QCOMPARE(FindBestPlan(problem)->cost, 743);
    }

    void methodNames()
    {
        for (const StartMethod method : {StartMethod::NorthWest, StartMethod::LeastCost, StartMethod::Vogel})
            QCOMPARE(StartMethodNamed(StartMethodName(method)), method);
        QCOMPARE(StartMethodName(StartMethod::LeastCost), "least-cost");
        QVERIFY(!StartMethodNamed("Vogel"));
        QVERIFY(!StartMethodNamed(""));
    }

    // Several hundred seeded problems of every shape from 1 × 1 to 12 × 12:
    // each start against the textbook's rounds, each step against the
    // textbook's, the optimum against LEMON and the basic plans.
    void seeded_data()
    {
        QTest::addColumn<ProblemKind>("kind");
        QTest::addColumn<unsigned>("seed");
        for (int m = 1; m <= 12; ++m)
            for (int n = 1; n <= 12; ++n) {
                const QByteArray shape = QByteArray::number(m) + "x" + QByteArray::number(n);
                // n stays below 100, so each shape has a seed of its own, 304 for 3 × 4, shared by
                // its three kinds.
                const unsigned seed = unsigned(100 * m + n);
                QTest::newRow(shape + " ties") << ProblemKind{m, n, true, false, 0} << seed;
                QTest::newRow(shape + " unbalanced") << ProblemKind{m, n, false, true, 0} << seed;
                QTest::newRow(shape + " closed") << ProblemKind{m, n, true, true, 25} << seed;
            }
    }
    void seeded()
    {
        QFETCH(ProblemKind, kind);
        QFETCH(unsigned, seed);
        GeneralProblems problems(seed);
        for (int k = 0; k < 3; ++k) {
            // Balanced first, because a plan can meet all stocks and needs exactly just when their
            // totals are equal.
            const Problem problem = Balance(problems.Next(kind)).problem;
            for (const StartMethod method : {StartMethod::NorthWest, StartMethod::LeastCost, StartMethod::Vogel}) {
                const StartingPlan start = BuildStart(problem, method);
                QCOMPARE(AllocationsText(start.allocations), AllocationsText(TextbookStart(problem, method)));
                QVERIFY(start.plan.Feasible(problem));
                const PotentialsRun run = SolveByPotentials(problem, start.plan).value();
                // The occupied cells of these starts close no cycle, so there is nothing to shift
                // before the first table.
                QVERIFY(run.shifts.empty());
                QCOMPARE(RunFault(problem, run), QString());
                QCOMPARE(OptimumFault(problem, run), QString());
            }
        }
    }

    // A student's plan, basic or not, checked on problems of every shape up
    // to 8 × 8 with ties, zeros and closed routes.
    void fromAnyPlan()
    {
        // Both generators run on through all shapes, so one draw more or less changes the problems
        // and plans that follow.
        GeneralProblems problems(77);
        std::mt19937 rng(5);
        int shifted = 0;
        for (int m = 1; m <= 8; ++m)
            for (int n = 1; n <= 8; ++n)
                for (int k = 0; k < 4; ++k) {
                    const Problem problem = Balance(problems.Next({m, n, k % 2 == 0, true, k == 3 ? 20 : 0})).problem;
                    const PotentialsRun run = SolveByPotentials(problem, DensePlan(problem, rng)).value();
                    QCOMPARE(ShiftsFault(problem, run), QString());
                    QCOMPARE(RunFault(problem, run), QString());
                    QCOMPARE(OptimumFault(problem, run), QString());
                    shifted += !run.shifts.empty();
                }
        // Of the 8 · 8 · 4 = 256 runs more than 50 must have needed a shift, or ShiftsFault would
        // have had little to check.
        QVERIFY(shifted > 50);
    }

    void infeasiblePlan_data()
    {
        QTest::addColumn<QList<qint64>>("amounts");  // 2 × 2, stocks 3 4, needs 5 2
        QTest::newRow("feasible") << QList<qint64>{3, 0, 2, 2};
        // Rows 6 − 3 = 3 and −1 + 5 = 4, columns 6 − 1 = 5 and −3 + 5 = 2: the totals fit, so the
        // signs alone must get it refused.
        QTest::newRow("negative amount") << QList<qint64>{6, -3, -1, 5};
        // Here the columns fit and the rows come to 4 and 3; in the next row of data the rows fit
        // and the columns come to 4 and 3.
        QTest::newRow("row off its stock") << QList<qint64>{3, 1, 2, 1};
        QTest::newRow("column off its need") << QList<qint64>{2, 1, 2, 2};
    }
    void infeasiblePlan()
    {
        QFETCH(QList<qint64>, amounts);
        Problem problem = Problem::Sized(2, 2);
        problem.stocks = {3, 4};
        problem.needs = {5, 2};
        Plan plan = Plan::For(problem);
        for (int k = 0; k < 4; ++k) plan({k / 2 + 1, k % 2 + 1}) = amounts[k];
        QCOMPARE(SolveByPotentials(problem, plan).has_value(), QTest::currentDataTag() == QByteArray("feasible"));
        // A plan of another size is never feasible.
        QVERIFY(!SolveByPotentials(problem, Plan{Grid<int64_t>(2, 3)}));
    }

    // On 3 × 4 problems the seed's northwest plan.
    void sameAsSeedMethod_data()
    {
        QTest::addColumn<int>("lowCost");
        QTest::addColumn<int>("highCost");
        QTest::addColumn<AmountKind>("amounts");
        QTest::newRow("costs 1..3, many ties") << 1 << 3 << AmountKind::Tens;
        QTest::newRow("negative costs, zero stocks and needs") << -50 << 50 << AmountKind::WithZeros;
        QTest::newRow("any 16-bit cost, large amounts") << -32768 << 32767 << AmountKind::Large;
        QTest::newRow("degenerate northwest plans") << 1 << 20 << AmountKind::Degenerate;
    }
    void sameAsSeedMethod()
    {
        QFETCH(int, lowCost);
        QFETCH(int, highCost);
        QFETCH(AmountKind, amounts);
        RandomProblems random(7 + highCost, lowCost, highCost, amounts);
        for (int n = 0; n < 300; ++n) {
            const SeedProblem seed = random.Next();
            const Problem problem = FromSeed(seed);
            const Plan start = BuildStart(problem, StartMethod::NorthWest).plan;
            // Loading has to come before building: the plan is built in the global State, which is
            // read back below.
            LoadProblem(seed);
            BuildNorthWestPlan();
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 4; ++j) QCOMPARE(State.Plan[i][j], start({i, j}));
        }
    }
};

// Runs the tests without an application object. The moc file is included after the class because a
// Q_OBJECT class defined in a .cpp needs its generated code in the same unit.
QTEST_APPLESS_MAIN(TestGeneral)
#include "tst_general.moc"
