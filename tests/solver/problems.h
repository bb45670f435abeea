#pragma once

// Small helpers that load a problem or a plan into the solver's one record and
// read it back, so that test data can be written as rows of plain numbers.

#include "problem.h"
#include "solver.h"

#include <QList>

#include <array>

using Cells = QList<int>;  // a 3 x 4 table row by row, or a short list of numbers

inline const Cells DefaultCosts{2, 3, 1, 5, 4, 6, 2, 2, 5, 2, 3, 6};
inline const Cells DefaultStocks{250, 180, 220};
inline const Cells DefaultNeeds{230, 120, 140, 160};

inline const Cells LongCosts{91, 30, 48, 10, 90, 58, 22, 65, 41, 39, 45, 1};
inline const Cells LongStocks{1387, 6305, 8421};
inline const Cells LongNeeds{6974, 5632, 1985, 1522};

inline void SetTable(int16_t (&table)[4][5], const Cells& cells)
{
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            table[i][j] = static_cast<int16_t>(cells[4 * (i - 1) + (j - 1)]);
}

inline Cells Table(const int16_t (&table)[4][5])
{
    Cells cells;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            cells.append(table[i][j]);
    return cells;
}

inline void LoadProblem(const Cells& costs, const Cells& stocks, const Cells& needs)
{
    std::array<int16_t, ProblemNumbers> numbers{};
    int16_t* next = numbers.data();
    for (const Cells* part : {&costs, &stocks, &needs})
        for (int value : *part)
            *next++ = static_cast<int16_t>(value);
    LoadProblem(ProblemFromNumbers(numbers));
}

inline Cells Steps(const int16_t (&steps)[7])
{
    return Cells(steps + 1, steps + 7);
}

inline void SetSteps(int16_t (&steps)[7], const Cells& values)
{
    for (int k = 1; k <= 6; ++k)
        steps[k] = static_cast<int16_t>(values[k - 1]);
}

inline Cells RowTotals()
{
    Cells totals(3, 0);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            totals[i - 1] += State.Plan[i][j];
    return totals;
}

inline Cells ColumnTotals()
{
    Cells totals(4, 0);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            totals[j - 1] += State.Plan[i][j];
    return totals;
}

enum class Pass { NoneLeft, Unchanged, Shifted };

// One pass of the improvement loop, as ImprovePlan makes it.
inline Pass RunPass(CycleSearch search)
{
    if (ChooseEnteringCell() != CellChosen)
        return Pass::NoneLeft;
    search(State.CurRow, State.CurCol);
    if (State.BestGain == 0)
        return Pass::Unchanged;
    ShiftAlongCycle(State.CurRow, State.CurCol);
    return Pass::Shifted;
}

inline CycleSearch SearchNamed(const char* name)
{
    return QByteArray(name) == "literal" ? FindBestCycleReference : FindBestCycle;
}

inline constexpr const char* SearchNames[] = {"fast", "literal"};
