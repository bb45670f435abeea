#pragma once

// An exact check of the optimum written apart from it: every basic plan of the
// 3 x 4 problem, one for each spanning tree of the complete bipartite graph of
// the 3 suppliers and 4 consumers, solved from the tree's equations.

#include "problem.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>

// A set of cells as bits: cell (i, j) is bit 4 * (i - 1) + (j - 1).
using CellBits = uint16_t;
constexpr CellBits AllCells = 0xFFF;
constexpr CellBits Bit(int i, int j)
{
    return CellBits(1u << (4 * (i - 1) + (j - 1)));
}

// Nodes 0..2 are the suppliers, 3..6 the consumers.
constexpr int SupplierNode(int i)
{
    return i - 1;
}
constexpr int ConsumerNode(int j)
{
    return 2 + j;
}

// Every set of 6 cells that links all 7 nodes without a closed path.
inline QList<CellBits> SpanningTrees()
{
    QList<CellBits> trees;
    for (unsigned cells = 0; cells <= AllCells; ++cells) {
        if (__builtin_popcount(cells) != 6) continue;
        std::array<int, 7> group{0, 1, 2, 3, 4, 5, 6};
        auto root = [&group](int node) {
            while (group[node] != node) node = group[node];
            return node;
        };
        bool cycle = false;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j)
                if (cells & Bit(i, j)) {
                    const int a = root(SupplierNode(i)), b = root(ConsumerNode(j));
                    cycle = cycle || a == b;
                    group[a] = b;
                }
        if (!cycle)  // 6 cells on 7 nodes without a cycle form a tree
            trees.append(CellBits(cells));
    }
    return trees;
}

using TreeAmounts = std::array<int64_t, 12>;  // row by row, like CellBits

// The one plan that ships only on the tree's cells: a node met by one cell
// left fixes that cell's amount, which is then taken off its other node.
inline TreeAmounts TreePlan(const SeedProblem& problem, CellBits tree)
{
    std::array<int64_t, 7> left{};
    for (int i = 1; i <= 3; ++i) left[SupplierNode(i)] = problem.Supply[i];
    for (int j = 1; j <= 4; ++j) left[ConsumerNode(j)] = problem.Demand[j];
    TreeAmounts amounts{};
    for (CellBits open = tree; open != 0;) {
        std::array<int, 7> degree{};
        for (int k = 0; k < 12; ++k)
            if (open & (1u << k)) {
                ++degree[SupplierNode(1 + k / 4)];
                ++degree[ConsumerNode(1 + k % 4)];
            }
        for (int k = 0; k < 12; ++k) {
            const int supplier = SupplierNode(1 + k / 4), consumer = ConsumerNode(1 + k % 4);
            if (!(open & (1u << k)) || (degree[supplier] != 1 && degree[consumer] != 1)) continue;
            const int leaf = degree[supplier] == 1 ? supplier : consumer;
            amounts[k] = left[leaf];
            left[supplier] -= amounts[k];
            left[consumer] -= amounts[k];
            open &= CellBits(~(1u << k));
            break;
        }
    }
    return amounts;
}

inline int64_t AmountsCost(const SeedProblem& problem, const TreeAmounts& amounts)
{
    int64_t cost = 0;
    for (int k = 0; k < 12; ++k) cost += amounts[k] * problem.Cost[1 + k / 4][1 + k % 4];
    return cost;
}

// The least cost of the basic plans that ship nothing negative and nothing
// outside `cells`; nullopt when there is none. The least of all basic plans
// is the optimum, and restricting the cells keeps it exact, since the plans
// that ship only on some cells are a face of the set of all plans.
inline std::optional<int64_t> LeastBasicCost(const SeedProblem& problem, CellBits cells = AllCells)
{
    static const QList<CellBits> trees = SpanningTrees();
    std::optional<int64_t> least;
    for (CellBits tree : trees) {
        const TreeAmounts amounts = TreePlan(problem, tree);
        bool fits = true;
        for (int k = 0; k < 12; ++k) fits = fits && amounts[k] >= 0 && (amounts[k] == 0 || (cells & (1u << k)));
        if (fits && (!least || AmountsCost(problem, amounts) < *least)) least = AmountsCost(problem, amounts);
    }
    return least;
}

// How many different plans among the basic ones reach the least cost. They are
// the corners of the set of optimal plans, so there is one exactly when the
// optimum is unique.
inline int OptimalCorners(const SeedProblem& problem)
{
    static const QList<CellBits> trees = SpanningTrees();
    std::optional<int64_t> least;
    std::set<TreeAmounts> corners;
    for (CellBits tree : trees) {
        const TreeAmounts amounts = TreePlan(problem, tree);
        if (std::any_of(amounts.begin(), amounts.end(), [](int64_t a) { return a < 0; })) continue;
        const int64_t cost = AmountsCost(problem, amounts);
        if (!least || cost < *least) {
            least = cost;
            corners.clear();
        }
        if (cost == *least) corners.insert(amounts);
    }
    return int(corners.size());
}
