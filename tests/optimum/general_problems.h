#pragma once

// Seeded problems of any size for the tests of the general methods: costs
// from a narrow range (many ties) or a wide one, zero stocks and needs,
// totals that differ, closed routes.

#include "core/problem.h"

#include <random>

struct ProblemKind {
    int rows = 3, columns = 4;
    bool narrowCosts = false;  // costs 1..5: ties everywhere
    bool unbalanced = false;   // totals left as drawn
    int closedPercent = 0;     // the share of routes that cost M
};

class GeneralProblems {
public:
    explicit GeneralProblems(unsigned seed) : rng_(seed) {}

    Problem Next(const ProblemKind& kind)
    {
        Problem problem = Problem::Sized(kind.rows, kind.columns);
        for (int i = 1; i <= kind.rows; ++i)
            for (int j = 1; j <= kind.columns; ++j)
                problem.costs(i, j) = Between(1, 100) <= kind.closedPercent ? Value::BigM()
                                      : kind.narrowCosts                    ? Value(Between(1, 5))
                                                                            : Value(Between(-20, 200));
        for (int64_t& stock : problem.stocks) stock = Amount();
        for (int64_t& need : problem.needs) need = Amount();
        if (!kind.unbalanced) {
            // The totals made equal on the line whose change keeps it non-negative.
            const int64_t excess = problem.TotalStock() - problem.TotalNeed();
            (excess > 0 ? problem.needs : problem.stocks).back() += excess > 0 ? excess : -excess;
        }
        return problem;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    // A third of the amounts 0, the rest up to 40, often alike.
    int64_t Amount() { return Between(0, 2) == 0 ? 0 : 5 * Between(1, 8); }

    std::mt19937 rng_;
};
