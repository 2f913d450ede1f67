/*
 * Searches the dial levels of a TuningSpace for variants that trade hits against bets on the
 * training span, by hill climbing with random restarts. Search::run evaluates the original first
 * and fixes the target hits. It then repeatedly tries the single-step moves from the current
 * levels in shuffled order, taking the first that is better, and when none is, it jumps one to
 * three random steps from the best found. Every evaluation passes through evaluate, which caches
 * results and enforces the budget and stop flag, and record, which tracks the best variant meeting
 * the aim, the fewest bets per hit count and the progress callback. meetsAim and servesAimBetter
 * define the ordering, which scheme_tuning also uses.
 */
#include "core/lab/tuning_search.h"

#include <cmath>
#include <map>
#include <random>

namespace pentad::lab {

namespace {

// Whether a lists more hits per bet than b (no bets: none per bet).
bool moreHitsPerBet(const TunedVariant& a, const TunedVariant& b) {
    // a with no bets never wins. When only b has none, a wins if it has any hits.
    if (a.totalResults == 0)
        return false;
    if (b.totalResults == 0)
        return a.hits > 0;
    // Cross-multiplied to avoid division: 3 hits on 60 bets against 2 on 50 gives 150 > 120, so a
    // wins.
    return static_cast<long long>(a.hits) * b.totalResults >
           static_cast<long long>(b.hits) * a.totalResults;
}

struct Move {
    std::size_t dial;
    int step;
};

class Search {
  public:
    Search(const TuningSpace& space, VariantBacktest& training, const TuningOptions& options,
           const TuningProgress& progress)
        : space_(space), training_(training), options_(options), progress_(progress),
          draws_(static_cast<int>(training.draws())), rng_(options.seed) {
        // turned_ is indexed by a dial's knob; an empty knob choice falls back to the space's
        // default.
        turned_ = options.knobs.empty() ? defaultKnobChoice(space) : options.knobs;
    }

    TuningSearch run() {
        // targetHits reads the original's hits, and record's aim test reads out_.targetHits, so
        // this order is required.
        out_.original = run(space_.original());
        out_.targetHits = targetHits();
        record(out_.original);
        TunedVariant current = out_.original;
        TunedVariant leader = current; // the best found, meeting the aim or not
        int staleRounds = 0;
        while (out_.evaluated < options_.budget && !out_.stopped) {
            const int before = out_.evaluated;
            bool moved = false;
            // First improvement wins. A missing result means the budget is spent or the search was
            // stopped, which ends the round.
            for (const Move& m : shuffled(movesFrom(current.levels))) {
                const std::optional<TunedVariant> next = evaluate(stepped(current.levels, m));
                if (!next)
                    break;
                if (better(*next, current)) {
                    current = *next;
                    moved = true;
                    break;
                }
            }
            if (better(current, leader))
                leader = current;
            if (!moved && out_.evaluated < options_.budget && !out_.stopped) {
                // No neighbour is better: start again a few random steps off the best.
                Levels levels = leader.levels;
                // One to three steps, each a random allowed move from the levels reached so far.
                const int steps = 1 + static_cast<int>(rng_() % 3);
                for (int s = 0; s < steps; ++s)
                    if (const std::vector<Move> moves = movesFrom(levels); !moves.empty())
                        levels = stepped(levels, moves[rng_() % moves.size()]);
                if (const std::optional<TunedVariant> start = evaluate(levels))
                    current = *start;
            }
            // Every neighbour known already, round after round: the space is used up.
            staleRounds = out_.evaluated == before ? staleRounds + 1 : 0;
            if (staleRounds > 200)
                break;
        }
        out_.front = front();
        return out_;
    }

  private:
    // A target rate is used only under FewestBets; otherwise the target is the original's hits.
    int targetHits() const {
        if (options_.aim.goal != TuningGoal::FewestBets || !options_.aim.targetRate)
            return out_.original.hits;
        // The fewest hits whose rate is the target at least (a rate read from a typed
        // percentage may sit a hair below its exact value).
        return static_cast<int>(std::ceil(*options_.aim.targetRate * draws_ - 1e-9));
    }

    bool meets(const TunedVariant& v) const {
        return meetsAim(options_.aim, out_.targetHits, v.totalResults, v.hits, draws_);
    }

    bool better(const TunedVariant& a, const TunedVariant& b) const {
        return servesAimBetter(options_.aim, out_.targetHits, draws_, a, b);
    }

    // For each dial whose knob is turned, one level down or up, kept only within the dial's range
    // and when the space allows the result.
    std::vector<Move> movesFrom(const Levels& levels) const {
        std::vector<Move> moves;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const Dial& d = space_.dials()[i];
            if (!turned_[d.knob])
                continue;
            for (int step : {-1, 1}) {
                const int level = levels[i] + step;
                if (level < d.lowest || level > d.highest)
                    continue;
                if (space_.allowed(stepped(levels, {i, step})))
                    moves.push_back({i, step});
            }
        }
        return moves;
    }

    static Levels stepped(Levels levels, const Move& m) {
        levels[m.dial] += m.step;
        return levels;
    }

    std::vector<Move> shuffled(std::vector<Move> moves) {
        // A Fisher–Yates shuffle driven by rng_.
        for (std::size_t i = moves.size(); i > 1; --i)
            std::swap(moves[i - 1], moves[rng_() % i]);
        return moves;
    }

    // Counts one evaluation. Apart from the original's run, it is reached only through evaluate
    // after a cache miss.
    TunedVariant run(const Levels& levels) {
        const VariantFigures figures = training_.run(space_.schemeOf(levels));
        ++out_.evaluated;
        return {levels, figures.totalResults, figures.hitCount};
    }

    // The figures of the levels, from the cache or a run (counted against the budget); none
    // when the budget is spent or the search was stopped.
    std::optional<TunedVariant> evaluate(const Levels& levels) {
        // Known levels are returned without a run, so revisiting costs no budget.
        if (const auto known = seen_.find(levels); known != seen_.end())
            return known->second;
        if (out_.evaluated >= options_.budget || out_.stopped)
            return std::nullopt;
        const TunedVariant v = run(levels);
        record(v);
        return v;
    }

    void record(const TunedVariant& v) {
        // emplace keeps the first entry for each set of levels.
        seen_.emplace(v.levels, v);
        if (meets(v) && (!out_.best || better(v, *out_.best)))
            out_.best = v;
        // For each hit count, the variant with the fewest bets; on a tie the first one found
        // stays.
        if (const auto at = fewest_.find(v.hits);
            at == fewest_.end() || v.totalResults < at->second.totalResults)
            fewest_[v.hits] = v;
        // A progress callback that returns false stops the search after this evaluation.
        if (progress_ && !progress_({out_.evaluated, options_.budget, draws_, out_.best}))
            out_.stopped = true;
    }

    // Walks from the most hits down and keeps a variant only when it needs fewer bets than every
    // variant kept before it. For example, {5: 100, 4: 120, 3: 80} keeps 5 and 3.
    std::vector<TunedVariant> front() const {
        std::vector<TunedVariant> points;
        for (auto it = fewest_.rbegin(); it != fewest_.rend(); ++it)
            if (points.empty() || it->second.totalResults < points.back().totalResults)
                points.push_back(it->second);
        return points;
    }

    // These are references to the caller's objects, which must outlive the Search.
    const TuningSpace& space_;
    VariantBacktest& training_;
    const TuningOptions& options_;
    const TuningProgress& progress_;
    int draws_;
    std::mt19937 rng_;
    std::vector<bool> turned_;
    std::map<Levels, TunedVariant> seen_;
    std::map<int, TunedVariant> fewest_; // per hit count
    TuningSearch out_;
};

} // namespace

// FewestBets asks for at least the target hits; the other goal asks for at most betsCeiling bets
// per draw. For example, a ceiling of 20 over 300 draws allows up to 6000 bets.
bool meetsAim(const TuningAim& aim, int targetHits, long long totalResults, int hits, int draws) {
    if (aim.goal == TuningGoal::FewestBets)
        return hits >= targetHits;
    return static_cast<double>(totalResults) <= aim.betsCeiling * draws;
}

// Meeting the aim beats not meeting it. Under FewestBets, variants that meet it prefer fewer bets
// then more hits, and those that miss it prefer more hits then fewer bets. Under the other goal,
// variants that meet it prefer more hits per bet then more hits, and those that miss it prefer
// fewer bets.
bool servesAimBetter(const TuningAim& aim, int targetHits, int draws, const TunedVariant& a,
                     const TunedVariant& b) {
    const bool ma = meetsAim(aim, targetHits, a.totalResults, a.hits, draws);
    if (ma != meetsAim(aim, targetHits, b.totalResults, b.hits, draws))
        return ma;
    if (aim.goal == TuningGoal::FewestBets) {
        if (ma)
            return a.totalResults != b.totalResults ? a.totalResults < b.totalResults
                                                    : a.hits > b.hits;
        return a.hits != b.hits ? a.hits > b.hits : a.totalResults < b.totalResults;
    }
    if (ma) {
        if (moreHitsPerBet(a, b) || moreHitsPerBet(b, a))
            return moreHitsPerBet(a, b);
        return a.hits > b.hits;
    }
    return a.totalResults < b.totalResults;
}

TuningSearch searchVariants(const TuningSpace& space, VariantBacktest& training,
                            const TuningOptions& options, const TuningProgress& progress) {
    // Each call runs a fresh Search, with its own cache and random state.
    return Search(space, training, options, progress).run();
}

} // namespace pentad::lab
