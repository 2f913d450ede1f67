#pragma once

#include "core/lab/tuning_space.h"
#include "core/lab/variant_backtest.h"

#include <functional>
#include <optional>
#include <vector>

// The search of 方案优化: variants of a scheme, each one step from the one before (a value
// dropped or restored, a tolerance or the vote moved by one), judged on the training draws
// only. Local search that moves to the first better neighbour, in an order drawn from the
// seed, and starts again from a few random steps off the best found when no neighbour is
// better; the same inputs and seed give the same variants.
namespace pentad::lab {

enum class TuningGoal {
    FewestBets, // the fewest mean bets with a hit rate at least the target
    MostLift,   // the highest 倍率 with mean bets at most a ceiling
};

struct TuningAim {
    TuningGoal goal = TuningGoal::FewestBets;
    std::optional<double> targetRate; // FewestBets: hits / draws; none: the scheme's own
    double betsCeiling = 0;           // MostLift: mean bets per draw
};

inline constexpr int kDefaultTuningBudget = 2000;

struct TuningOptions {
    TuningAim aim;
    std::vector<bool> knobs; // per knob of the space: whether the search turns it
    int budget = kDefaultTuningBudget;
    unsigned seed = 1;
};

// A variant and its figures over the training draws.
struct TunedVariant {
    Levels levels;
    long long totalResults = 0;
    int hits = 0;
};

struct TuningSearchState {
    int evaluated = 0;
    int budget = 0;
    int draws = 0;
    std::optional<TunedVariant> best; // the best meeting the aim so far
};
// Called after each evaluated variant; false stops the search (what was found is kept).
using TuningProgress = std::function<bool(const TuningSearchState&)>;

struct TuningSearch {
    TunedVariant original;
    std::optional<TunedVariant> best; // the best variant meeting the aim
    std::vector<TunedVariant> front;  // the fewest bets for each hit count reached, with
                                      // fewer bets than every variant of more hits
    int targetHits = 0;               // FewestBets: the hits the target asks for
    int evaluated = 0;
    bool stopped = false;
};

// Whether a variant meets the aim over `draws` training draws (`targetHits` for FewestBets).
bool meetsAim(const TuningAim& aim, int targetHits, long long totalResults, int hits, int draws);

// Whether a serves the aim better than b: one meeting it before one that does not; among
// those meeting it the fewer bets (FewestBets) or the more hits per bet (MostLift), then the
// more hits; among the others the more hits (FewestBets) or the fewer bets (MostLift).
bool servesAimBetter(const TuningAim& aim, int targetHits, int draws, const TunedVariant& a,
                     const TunedVariant& b);

TuningSearch searchVariants(const TuningSpace& space, VariantBacktest& training,
                            const TuningOptions& options, const TuningProgress& progress = {});

} // namespace pentad::lab
