#pragma once

#include "calculation_report.h"
#include "general_potentials.h"
#include "solve.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The variants of a worksheet: problems drawn from a seed, each solved as the
// window's Calculate solves it and by the method of potentials from its
// northwest-corner plan, and kept when they pass the filters asked for.

// Numbers from `low` to `high`, both included.
struct NumberRange {
    int32_t low = 0, high = 0;
    bool operator==(const NumberRange&) const = default;
};

// A condition on a variant.
struct Filter {
    enum class Kind {
        // The starting plan has fewer than m + n − 1 occupied cells, the
        // dummy line's counted: 6 for the northwest plan of 3 × 4.
        DegenerateStart,
        RegularStart,  // it has m + n − 1
        // The form's method, on 3 × 4 variants alone.
        MethodOptimal,     // the program's method stops at the least cost
        MethodNotOptimal,  // it stops above it
        UniqueOptimum,     // one plan alone has the least cost
        SeveralOptima,     // more than one has
        // The steps of the method of potentials from the starting plan: each
        // brings one free cell into the basis, a step that moves nothing
        // (θ = 0) included; none when the starting plan is optimal.
        MinSteps,  // at least `steps` steps
        MaxSteps,  // at most `steps`
        Steps,     // exactly `steps`
    };
    Kind kind = Kind::DegenerateStart;
    int steps = 0;
    bool operator==(const Filter&) const = default;
};

// The filter's name on the command line: "degenerate-start", "min-steps=3",
// "steps=3" (which --steps 3 gives too).
std::string FilterName(const Filter& filter);
// The filter that `name` names; nullopt for none.
std::optional<Filter> ParseFilter(const std::string& name);

// The problems of any size, solved by the method of potentials from the
// chosen start (general_variants.h), rather than the form's 3 × 4 ones.
struct GeneralShape {
    int rows = 3, columns = 4;
    StartMethod start = StartMethod::NorthWest;
    // Every variant's totals differ: stocks over needs in the first, needs
    // over stocks in the second, and so on.
    bool unbalanced = false;
    int closed = 0;  // closed routes in every variant, which stays solvable
    bool operator==(const GeneralShape&) const = default;
};

struct SheetSettings {
    uint32_t seed = 1;
    int count = 20;
    NumberRange costs{1, 9};
    NumberRange amounts{10, 300};  // stocks and needs are multiples of `step` in it
    int step = 10;
    std::vector<Filter> filters;
    std::optional<GeneralShape> general;
};

// The most variants a sheet has, and the draws in a row that may fail the
// filters (or repeat a variant taken) before the search gives up: about a
// second's work.
constexpr int MaxVariants = 1000;
constexpr int MaxFailedDraws = 10000;

// Why no variant can have the costs and amounts of `settings`, in one line;
// empty when they can: the costs within -32768..32767, the amounts within
// 0..32767 with a multiple of the step in them, and 3 stocks and 4 needs from
// them that can have the same total; for a general shape, what ShapeError
// says.
std::string RangeError(const SheetSettings& settings);

struct Variant {
    std::shared_ptr<const CalculationReport> report;  // Calculate's, with the verdict
    PotentialsReport potentials;                      // from the northwest plan
    // The solve of a variant of any size, which has neither of the above.
    std::shared_ptr<const SolveReport> solve;
};

// The problem solved by the window's method, as Calculate solves it, and
// by the method of potentials from its northwest plan. The problem must be
// one that Calculate accepts.
Variant SolveVariant(const SeedProblem& problem);

bool Meets(const Variant& variant, const Filter& filter);

// The variants, all different, that the settings give: every one the same for
// the same settings. A problem draws its 12 costs row by row uniformly from
// the costs' range, then its 3 stocks and 4 needs, each uniformly from the
// multiples of the step in the amounts' range that still let the stocks and
// the needs have the same total; the last need takes what is left. nullopt,
// with the reason in `error`, when the ranges cannot be met (RangeError) or
// MaxFailedDraws draws in a row gave no new variant that passes the filters:
// the error then names the filters that none of those draws passed. A
// general shape draws its variants as DrawGeneralVariant says.
std::optional<std::vector<Variant>> MakeVariants(const SheetSettings& settings, std::string& error);
