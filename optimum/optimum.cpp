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

// A min-cost flow on the bipartite network: suppliers supply their stocks,
// consumers take their needs, and each usable cell is an uncapacitated arc
// from its supplier to its consumer priced at the unit cost.

std::optional<Optimum> Solve(const SeedProblem& problem, const CellSet& cells)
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

    Graph::ArcMap<int64_t> cost(graph);
    Graph::Arc arc[4][5];
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            if (cells.contains[i][j]) {
                arc[i][j] = graph.addArc(supplier[i], consumer[j]);
                cost[arc[i][j]] = problem.Cost[i][j];
            }

    lemon::NetworkSimplex<Graph, int64_t, int64_t> simplex(graph);
    simplex.supplyMap(supply).costMap(cost);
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
    return Solve(problem, cells);
}

Optimum FindOptimum(const SeedProblem& problem)
{
    // A balanced problem is always feasible over all twelve cells.
    return FindOptimum(problem, CellSet::All()).value();
}
