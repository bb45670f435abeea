#pragma once

// Seeded random problems of the kinds that the Calculate command accepts, and
// a check that a plan ships exactly the stocks to the needs.

#include "problem.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <random>

enum class AmountKind {
    Tens,        // multiples of 10 up to 100: many ties and zeros
    WithZeros,   // up to 3000; about a third of the stocks and of B1..B3's needs are 0
    Large,       // up to 32767, where Theta's cap of 1000 matters
    Degenerate,  // B1 needs exactly A1's stock, so the northwest plan is degenerate
};

class RandomProblems {
public:
    RandomProblems(unsigned seed, int lowCost, int highCost, AmountKind amounts)
        : rng_(seed), lowCost_(lowCost), highCost_(highCost), amounts_(amounts)
    {
    }

    SeedProblem Next()
    {
        SeedProblem p;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j) p.Cost[i][j] = static_cast<int16_t>(Between(lowCost_, highCost_));
        int total = 0;
        for (int i = 1; i <= 3; ++i) total += p.Supply[i] = Amount();
        // Each need within 0..32767, and the last one takes what is left.
        for (int j = 1; j <= 3; ++j) {
            const int need = amounts_ == AmountKind::Degenerate && j == 1
                                 ? p.Supply[1]
                                 : Between(std::max(0, total - 32767 * (4 - j)), std::min(32767, total));
            total -= p.Demand[j] =
                static_cast<int16_t>(amounts_ == AmountKind::WithZeros && Between(0, 2) == 0 ? 0 : need);
        }
        p.Demand[4] = static_cast<int16_t>(total);
        return p;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    int16_t Amount()
    {
        switch (amounts_) {
        case AmountKind::Tens:
            return static_cast<int16_t>(10 * Between(0, 10));
        case AmountKind::WithZeros:
            return static_cast<int16_t>(Between(0, 2) == 0 ? 0 : Between(1, 3000));
        case AmountKind::Large:
            return static_cast<int16_t>(Between(0, 32767));
        case AmountKind::Degenerate:
            return static_cast<int16_t>(Between(1, 3000));
        }
        return 0;
    }

    std::mt19937 rng_;
    int lowCost_, highCost_;
    AmountKind amounts_;
};

// What is wrong with a plan for the problem: a negative amount, a row or
// column total off its stock or need, or a cost other than `cost`; empty when
// nothing is.
inline QString PlanFault(const SeedProblem& problem, const int16_t (&plan)[4][5], int64_t cost)
{
    int64_t planCost = 0;
    for (int i = 1; i <= 3; ++i) {
        int64_t row = 0;
        for (int j = 1; j <= 4; ++j) {
            if (plan[i][j] < 0) return QString("negative amount in cell (%1,%2)").arg(i).arg(j);
            row += plan[i][j];
            planCost += int64_t{plan[i][j]} * problem.Cost[i][j];
        }
        if (row != problem.Supply[i]) return QString("row %1 ships %2 of %3").arg(i).arg(row).arg(problem.Supply[i]);
    }
    for (int j = 1; j <= 4; ++j) {
        int64_t column = 0;
        for (int i = 1; i <= 3; ++i) column += plan[i][j];
        if (column != problem.Demand[j])
            return QString("column %1 receives %2 of %3").arg(j).arg(column).arg(problem.Demand[j]);
    }
    if (planCost != cost) return QString("plan costs %1, not %2").arg(planCost).arg(cost);
    return {};
}
