#pragma once

#include <QString>

#include <span>

// What chance alone gives a player who buys, each draw, as many different random bets as a
// scheme listed: each draw is a hit with the probability count / 100000. Worked out in
// double precision; only the texts round.
namespace pentad::lab {

// The hits chance is expected to give: the sum of count / 100000 over the draws.
double chanceExpectation(std::span<const int> counts);

// The probability of at least `hits` hits by chance: the upper tail of the distribution of
// the number of hits (each draw its own probability), exact by dynamic programming.
double chanceOfAtLeast(std::span<const int> counts, int hits);

// Hits per expected hit, two decimals; "—" when nothing is expected.
QString ratioText(int hits, double expectation);

// A probability as a percentage with two significant digits ("50%", "1.2%", "0.035%"), and
// "<0.01%" below 0.01%.
QString significanceText(double probability);

} // namespace pentad::lab
