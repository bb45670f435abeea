/*
 * Converts between flat lists of int, counted from 0, and the solver's int16_t tables, where row
 * 0, column 0 and step 0 are skipped. The flat form lets a test state its input and compare
 * results in the same notation. The solver functions share the global State, so a test fills it
 * first, then calls them and reads the outcome back from it.
 */
#pragma once

// Small helpers that load a problem or a plan into the solver's one record and
// read it back, so that test data can be written as rows of plain numbers.

#include "known_problems.h"
#include "problem.h"
#include "solver.h"

#include <QList>

#include <array>
#include <span>

using Cells = QList<int>;  // a 3 x 4 table row by row, or a short list of numbers

inline Cells CellsOf(std::span<const int16_t> numbers)
{
    return Cells(numbers.begin(), numbers.end());
}

inline const Cells DefaultCosts = CellsOf(CostsOf(DefaultData));
inline const Cells DefaultStocks = CellsOf(StocksOf(DefaultData));
inline const Cells DefaultNeeds = CellsOf(NeedsOf(DefaultData));

inline const Cells LongCosts = CellsOf(CostsOf(LongData));
inline const Cells LongStocks = CellsOf(StocksOf(LongData));
inline const Cells LongNeeds = CellsOf(NeedsOf(LongData));

inline const Cells WorstCosts = CellsOf(CostsOf(WorstData));
inline const Cells WorstStocks = CellsOf(StocksOf(WorstData));
inline const Cells WorstNeeds = CellsOf(NeedsOf(WorstData));

inline void SetTable(int16_t (&table)[4][5], const Cells& cells)
{
    // Cell (2,4) comes from cells[4 * 1 + 3], which is cells[7]. The list needs at least 12
    // values, each within the int16_t range to arrive unchanged.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) table[i][j] = static_cast<int16_t>(cells[4 * (i - 1) + (j - 1)]);
}

inline Cells Table(const int16_t (&table)[4][5])
{
    Cells cells;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) cells.append(table[i][j]);
    return cells;
}

inline void LoadProblem(const Cells& costs, const Cells& stocks, const Cells& needs)
{
    std::array<int16_t, ProblemNumbers> numbers{};
    int16_t* next = numbers.data();
    // The order is fixed: costs, stocks, needs. Together they may hold at most ProblemNumbers
    // values.
    for (const Cells* part : {&costs, &stocks, &needs})
        for (int value : *part) *next++ = static_cast<int16_t>(value);
    LoadProblem(ProblemFromNumbers(numbers));
}

inline Cells Steps(const int16_t (&steps)[7])
{
    return Cells(steps + 1, steps + 7);
}

inline void SetSteps(int16_t (&steps)[7], const Cells& values)
{
    for (int k = 1; k <= 6; ++k) steps[k] = static_cast<int16_t>(values[k - 1]);
}

inline Cells RowTotals()
{
    Cells totals(3, 0);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) totals[i - 1] += State.Plan[i][j];
    return totals;
}

inline Cells ColumnTotals()
{
    Cells totals(4, 0);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) totals[j - 1] += State.Plan[i][j];
    return totals;
}

enum class Pass { NoneLeft, Unchanged, Shifted };

// One pass of the improvement loop, as ImprovePlan makes it.
inline Pass RunPass(CycleSearch search)
{
    // The order matters: the choice sets the cursors that the search starts from, and the search
    // sets the BestGain tested before a shift. A gain of 0 means that no cheaper path was found.
    if (ChooseEnteringCell() != CellChosen) return Pass::NoneLeft;
    search(State.CurRow, State.CurCol);
    if (State.BestGain == 0) return Pass::Unchanged;
    ShiftAlongCycle(State.CurRow, State.CurCol);
    return Pass::Shifted;
}

inline CycleSearch SearchNamed(const char* name)
{
    // QByteArray makes this compare the text, not the pointers. Any name but "literal" selects the
    // fast search.
    return QByteArray(name) == "literal" ? FindBestCycleReference : FindBestCycle;
}

inline constexpr const char* SearchNames[] = {"fast", "literal"};
