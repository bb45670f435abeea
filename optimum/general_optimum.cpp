/*
 * Turns a balanced problem into a min-cost flow and reads the arc flows back as a plan. The price
 * callback also selects the cells, since nullopt leaves a cell without an arc. FindBestPlan bars
 * closed routes that way.
 */
#include "general_optimum.h"

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <vector>

// Suppliers supply their stocks, consumers take their needs, and each usable
// cell is an uncapacitated arc from its supplier to its consumer.
std::optional<Plan> LeastFlow(const Problem& balanced, const std::function<std::optional<int64_t>(Cell)>& price)
{
    using Graph = lemon::SmartDigraph;
    Graph graph;
    Graph::NodeMap<int64_t> supply(graph);
    std::vector<Graph::Node> supplier, consumer;
    for (int i = 1; i <= balanced.rows(); ++i) {
        supplier.push_back(graph.addNode());
        supply[supplier.back()] = balanced.stock(i);
    }
    for (int j = 1; j <= balanced.columns(); ++j) {
        consumer.push_back(graph.addNode());
        // Needs enter negated, so stocks 30, 20 and needs 25, 25 sum to zero and must be met
        // exactly.
        supply[consumer.back()] = -balanced.need(j);
    }
    Graph::ArcMap<int64_t> cost(graph);
    std::vector<std::pair<Cell, Graph::Arc>> arcs;
    for (int i = 1; i <= balanced.rows(); ++i)
        for (int j = 1; j <= balanced.columns(); ++j)
            if (const std::optional<int64_t> c = price({i, j})) {
                const Graph::Arc arc = graph.addArc(supplier[std::size_t(i - 1)], consumer[std::size_t(j - 1)]);
                cost[arc] = *c;
                arcs.push_back({{i, j}, arc});
            }

    // Built only once all arcs exist, because the solver copies the graph on construction.
    lemon::NetworkSimplex<Graph, int64_t, int64_t> simplex(graph);
    simplex.supplyMap(supply).costMap(cost);
    // Arcs run only from suppliers to consumers, so even negative prices cannot make the cost
    // unbounded; failure means infeasible.
    if (simplex.run() != decltype(simplex)::OPTIMAL) return std::nullopt;
    Plan plan = Plan::For(balanced);
    for (const auto& [cell, arc] : arcs) plan(cell) = simplex.flow(arc);
    return plan;
}

std::optional<BestPlan> FindBestPlan(const Problem& balanced)
{
    const std::optional<Plan> plan = LeastFlow(balanced, [&balanced](Cell cell) -> std::optional<int64_t> {
        if (balanced.Closed(cell)) return std::nullopt;
        return balanced.cost(cell).c;
    });
    if (!plan) return std::nullopt;
    // With no closed cell used, the plain part is the whole cost.
    return BestPlan{*plan, plan->Cost(balanced).c};
}
