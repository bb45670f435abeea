#include "optimum.h"

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

CellSet CellSet::All()
{
    CellSet all;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) all.contains[i][j] = true;
    return all;
}

namespace {

// A cell that must carry at least one unit; row 0 when there is none.
struct ForcedCell {
    int row = 0, column = 0;
};

// A min-cost flow on the bipartite network: suppliers supply their stocks,
// consumers take their needs, and each usable cell is an uncapacitated arc
// from its supplier to its consumer priced at the unit cost, with a lower
// bound of 1 on the forced cell's arc.

std::optional<Optimum> Solve(const SeedProblem& problem, const CellSet& cells, ForcedCell forced)
{
    using Graph = lemon::SmartDigraph;
    Graph graph;
    Graph::NodeMap<int64_t> supply(graph);
    Graph::Node supplier[4], consumer[5];
    for (int i = 1; i <= 3; ++i) {
        supplier[i] = graph.addNode();
        supply[supplier[i]] = problem.Supply[i];
    }
    for (int j = 1; j <= 4; ++j) {
        consumer[j] = graph.addNode();
        supply[consumer[j]] = -int64_t{problem.Demand[j]};
    }

    Graph::ArcMap<int64_t> cost(graph), lower(graph, 0);
    Graph::Arc arc[4][5];
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (cells.contains[i][j]) {
                arc[i][j] = graph.addArc(supplier[i], consumer[j]);
                cost[arc[i][j]] = problem.Cost[i][j];
                lower[arc[i][j]] = i == forced.row && j == forced.column;
            }

    lemon::NetworkSimplex<Graph, int64_t, int64_t> simplex(graph);
    simplex.supplyMap(supply).costMap(cost).lowerMap(lower);
    if (simplex.run() != decltype(simplex)::OPTIMAL) return std::nullopt;

    Optimum best;
    best.cost = simplex.totalCost();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (cells.contains[i][j]) best.plan[i][j] = static_cast<int16_t>(simplex.flow(arc[i][j]));
    return best;
}

}  // namespace

std::optional<Optimum> FindOptimum(const SeedProblem& problem, const CellSet& cells)
{
    return Solve(problem, cells, {});
}

std::optional<Optimum> FindOptimumUsing(const SeedProblem& problem, int row, int column)
{
    return Solve(problem, CellSet::All(), {row, column});
}

Optimum FindOptimum(const SeedProblem& problem)
{
    // A balanced problem is always feasible over all twelve cells.
    return FindOptimum(problem, CellSet::All()).value();
}
