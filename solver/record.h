#pragma once

#include "cycle_path.h"
#include "problem.h"
#include "solver.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// What a student writes down while solving: the plan the improvement starts
// from, every shift along a cycle, how many passes found no cheaper path, and
// the plan it ends with. ImprovePlan fills it when given one; SolveProblem
// runs the whole solver sequence of the Calculate command with it.
//
// Costs are exact (64-bit). Replaying the shifts on NorthWestPlan, each moving
// Theta onto the path's plus cells and off its minus cells, gives the plan
// after every shift, whose cost is that shift's CostAfter, and FinalPlan.

// A plan table, 1-based like SolverState's (index 0 unused).
struct PlanTable {
    int16_t Amount[4][5] = {};
    bool operator==(const PlanTable&) const = default;
};

// One shift, in 24 bytes.
struct ShiftRecord {
    int64_t Pass = 0;       // number of the pass that made it, from 1
    int64_t CostAfter = 0;  // total cost of the plan after it
    int32_t Gain = 0;       // change of the total cost per unit moved, negative
    int16_t Theta = 0;      // units moved
    // The entering cell is Path.Row(), Path.Column(); Path.Cells() gives the
    // path's Path.Length() cells with their signs, Path.Steps() its step vector.
    CyclePath Path;

    bool operator==(const ShiftRecord&) const = default;
};
static_assert(sizeof(ShiftRecord) == 24);

// The shifts of a record, in blocks of 4096 so that a growing list never
// copies what the full blocks hold: a long solve writes each shift's 24 bytes
// once, and touches little more memory than that. The first block grows as
// needed, so that a short record stays small. Clearing keeps the blocks for
// the next solve.
class ShiftList {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ShiftRecord& operator[](size_t k) const { return blocks_[k / BlockSize][k % BlockSize]; }
    const ShiftRecord& back() const { return (*this)[size_ - 1]; }

    void push_back(const ShiftRecord& shift)
    {
        if (size_ == blocks_.size() * BlockSize) {
            blocks_.emplace_back();
            if (blocks_.size() > 1) blocks_.back().reserve(BlockSize);
        }
        blocks_[size_ / BlockSize].push_back(shift);
        ++size_;
    }
    void clear()
    {
        for (std::vector<ShiftRecord>& block : blocks_) block.clear();
        size_ = 0;
    }

    // Memory held by the blocks, the spare ones included.
    size_t Bytes() const
    {
        size_t bytes = blocks_.capacity() * sizeof(blocks_[0]);
        for (const std::vector<ShiftRecord>& block : blocks_) bytes += block.capacity() * sizeof(ShiftRecord);
        return bytes;
    }

    bool operator==(const ShiftList& other) const
    {
        if (size_ != other.size_) return false;
        for (size_t k = 0; k < size_; ++k)
            if (!((*this)[k] == other[k])) return false;
        return true;
    }

private:
    static constexpr size_t BlockSize = 4096;
    std::vector<std::vector<ShiftRecord>> blocks_;
    size_t size_ = 0;
};

struct SolutionRecord {
    PlanTable NorthWestPlan;  // the plan ImprovePlan started from
    int64_t NorthWestCost = 0;
    ShiftList Shifts;
    int64_t Passes = 0;  // all passes, with a shift or without
    PlanTable FinalPlan;
    int64_t FinalCost = 0;

    int64_t PassesWithoutShift() const { return Passes - int64_t(Shifts.size()); }
    // Memory the record holds.
    size_t Bytes() const { return sizeof(*this) + Shifts.Bytes(); }

    bool operator==(const SolutionRecord&) const = default;
};

// The plan after the record's first `count` shifts, replayed on its
// NorthWestPlan: FinalPlan after all of them.
PlanTable PlanAfterShifts(const SolutionRecord& record, size_t count);

// The exact total cost of `plan` at `cost`.
int64_t PlanCost(const int16_t (&plan)[4][5], const int16_t (&cost)[4][5]);
// State's Plan as a table.
PlanTable CurrentPlan();

// The solver's sequence of the Calculate command: stores the problem into
// State, then IsBalanced, BuildNorthWestPlan, ImprovePlan (with the literal
// loop over `search` when one is given, else the engine; filling `record` when
// one is given) and TotalCost. Returns the improvement's counts, or nullopt,
// having built no plan, when the stocks and needs do not balance. The stocks
// and needs must not be negative: Calculate refuses them before it solves.
std::optional<ImproveCounts> SolveProblem(const SeedProblem& problem, SolutionRecord* record = nullptr,
                                          CycleSearch search = nullptr);
