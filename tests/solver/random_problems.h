#pragma once

// Seeded random costs, plans and balanced stocks and needs, written straight
// into the solver's record.

#include "solver.h"

#include <QByteArray>

#include <algorithm>
#include <random>

class RandomProblems {
public:
    RandomProblems(unsigned seed, int lowCost, int highCost) : rng_(seed), cost_(lowCost, highCost) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void Costs()
    {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) State.Cost[i][j] = static_cast<int16_t>(cost_(rng_));
    }

    // A plan whose cells are occupied with one of four densities, by amounts
    // that may be negative; (row, column) is left empty for the search.
    void Plan(int row, int column)
    {
        const int density = 1 + Below(4);  // out of 4
        const bool small = Below(2) == 0;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) {
                const int amount = small ? Below(7) - 3 : 1 + Below(30000);
                State.Plan[i][j] = static_cast<int16_t>(Below(4) < density ? amount : 0);
            }
        State.Plan[row][column] = 0;
    }

    // Non-negative stocks and needs with equal totals. Small amounts give
    // many zeros; large ones let Theta reach its cap of 1000; in a degenerate
    // problem a partial sum of the stocks is also one of the needs, so the
    // northwest walk moves diagonally and skips a cell.
    void Amounts(const QByteArray& kind)
    {
        const int high = kind == "small" ? 60 : 10000;
        int total = 0;
        for (int i = 1; i <= 3; ++i) total += State.Supply[i] = static_cast<int16_t>(Below(4) == 0 ? 0 : Below(high));
        int cuts[3] = {Below(total + 1), Below(total + 1), Below(total + 1)};
        if (kind == "degenerate") cuts[0] = State.Supply[1] + (Below(2) == 0 ? 0 : State.Supply[2]);
        std::sort(cuts, cuts + 3);
        State.Demand[1] = static_cast<int16_t>(cuts[0]);
        State.Demand[2] = static_cast<int16_t>(cuts[1] - cuts[0]);
        State.Demand[3] = static_cast<int16_t>(cuts[2] - cuts[1]);
        State.Demand[4] = static_cast<int16_t>(total - cuts[2]);
    }

    // Values for the cells that the loop may leave untouched, so that a solve
    // that wrongly writes or keeps them shows.
    void Scratch()
    {
        for (int k = 1; k <= 6; ++k) State.BestSteps[k] = static_cast<int16_t>(Below(7) - 3);
        State.BestGain = Below(1000);
        State.MinCost = static_cast<int16_t>(Below(1000));
        State.StepIndex = static_cast<int16_t>(Below(1000));
        State.CopyIndex = static_cast<int16_t>(Below(1000));
        State.ClearRow = static_cast<int16_t>(Below(1000));
        State.ClearCol = static_cast<int16_t>(Below(1000));
        State.PathSum = Below(1000);
    }

private:
    std::mt19937 rng_;
    std::uniform_int_distribution<int> cost_;
};
