/*
 * Implements PositionSet parsing and the attributes that read only the positions a set names. The
 * constructor records each code's position index in written order and sets a membership bit for
 * it. The numeric functions walk at(0..size-1), so a code written twice counts twice, while
 * classPatternAt checks only membership. countAt and sumWhereAt share that walk and take the class
 * test as a predicate.
 */
#include "core/attributes/position_set.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

namespace pentad::attr {

PositionSet::PositionSet(QStringView codes) {
    for (QChar c : codes) {
        // Any character other than '1'..'5' is skipped, and so is every code after the first
        // kMaxCodes.
        if (c < u'1' || c > u'5' || size_ == kMaxCodes)
            continue;
        // '1' maps to 4 (个) and '5' maps to 0 (万).
        const int index = 5 - (c.unicode() - u'0'); // '5' = 万 = index 0
        index_[static_cast<std::size_t>(size_++)] = static_cast<std::uint8_t>(index);
        // Duplicates set the same bit, so the mask records presence only.
        mask_ = static_cast<std::uint8_t>(mask_ | (1u << index));
    }
}

namespace {

int digitAt(const Digits& d, const PositionSet& p, int i) {
    return d[static_cast<std::size_t>(p.at(i))];
}

template <class Pred> int countAt(const Digits& d, const PositionSet& p, Pred pred) {
    int n = 0;
    for (int i = 0; i < p.size(); ++i)
        n += pred(digitAt(d, p, i)) ? 1 : 0;
    return n;
}

template <class Pred> int sumWhereAt(const Digits& d, const PositionSet& p, Pred pred) {
    int s = 0;
    for (int i = 0; i < p.size(); ++i) {
        const int x = digitAt(d, p, i);
        s += pred(x) ? x : 0;
    }
    return s;
}

// Passing this predicate turns sumWhereAt into a plain sum.
constexpr auto always = [](int) { return true; };

} // namespace

int sumAt(const Digits& d, const PositionSet& p) {
    return sumWhereAt(d, p, always);
}
int tailAt(const Digits& d, const PositionSet& p) {
    return sumAt(d, p) % 10;
}

int roundedMeanAt(const Digits& d, const PositionSet& p) {
    const int k = p.size();
    // Halves round up: digits 3 and 4 with k = 2 give (7 + 1) / 2 = 4. An empty set returns 0
    // instead of dividing by zero.
    return k == 0 ? 0 : (sumAt(d, p) + k / 2) / k;
}

int spanAt(const Digits& d, const PositionSet& p) {
    // For an empty set, both helpers return 0, so the span is 0.
    return maxDigitAt(d, p) - minDigitAt(d, p);
}

int maxDigitAt(const Digits& d, const PositionSet& p) {
    // Starting from 0 makes an empty set yield 0.
    int high = 0;
    for (int i = 0; i < p.size(); ++i)
        high = std::max(high, digitAt(d, p, i));
    return high;
}

int minDigitAt(const Digits& d, const PositionSet& p) {
    // Without this guard, an empty set would return the starting value 9.
    if (p.isEmpty())
        return 0;
    int low = 9;
    for (int i = 0; i < p.size(); ++i)
        low = std::min(low, digitAt(d, p, i));
    return low;
}

int primeSumAt(const Digits& d, const PositionSet& p) {
    return sumWhereAt(d, p, isPrime);
}

int compositeSumAt(const Digits& d, const PositionSet& p) {
    return sumWhereAt(d, p, [](int x) { return !isPrime(x); });
}

int routeCountAt(const Digits& d, const PositionSet& p, int r) {
    return countAt(d, p, [r](int x) { return route(x) == r; });
}

int size3CountAt(const Digits& d, const PositionSet& p, Size3 size) {
    return countAt(d, p, [size](int x) { return size3(x) == size; });
}

int oddCountAt(const Digits& d, const PositionSet& p) {
    return countAt(d, p, isOdd);
}
int bigCountAt(const Digits& d, const PositionSet& p) {
    return countAt(d, p, isBig);
}
int primeCountAt(const Digits& d, const PositionSet& p) {
    return countAt(d, p, isPrime);
}
int oddSumAt(const Digits& d, const PositionSet& p) {
    return sumWhereAt(d, p, isOdd);
}
int evenSumAt(const Digits& d, const PositionSet& p) {
    return sumWhereAt(d, p, [](int x) { return !isOdd(x); });
}
int bigSumAt(const Digits& d, const PositionSet& p) {
    return sumWhereAt(d, p, isBig);
}
int smallSumAt(const Digits& d, const PositionSet& p) {
    return sumWhereAt(d, p, [](int x) { return !isBig(x); });
}

// k must not be zero.
int remainderSumAt(const Digits& d, const PositionSet& p, int k) {
    int s = 0;
    for (int i = 0; i < p.size(); ++i)
        s += digitAt(d, p, i) % k;
    return s;
}

// The result depends on code order: digits 3, 8, 2 give |0-3| = 3, then |3-8| = 5, then |5-2| = 3.
int chainedDifferenceAt(const Digits& d, const PositionSet& p) {
    int e = 0;
    for (int i = 0; i < p.size(); ++i)
        e = std::abs(e - digitAt(d, p, i));
    return e;
}

long long digitStringAt(const Digits& d, const PositionSet& p) {
    long long value = 0;
    // Stopping at 18 digits keeps the value within long long. A leading zero digit leaves no
    // trace, so the digits 0 then 5 give 5.
    for (int i = 0; i < p.size() && i < 18; ++i)
        value = value * 10 + digitAt(d, p, i);
    return value;
}

// Computes a symbol for all five positions, then replaces it with a filler where the position is
// not in P. Route uses the ASCII 'X' as filler, and the other families use the fullwidth 'Ｘ'.
Pattern classPatternAt(const Digits& d, const PositionSet& p, PatternFamily family) {
    Pattern pattern{};
    for (int i = 0; i < 5; ++i) {
        const int x = d[static_cast<std::size_t>(i)];
        char16_t symbol = u'Ｘ';
        switch (family) {
        case PatternFamily::Parity: symbol = isOdd(x) ? u'奇' : u'偶'; break;
        case PatternFamily::Size: symbol = isBig(x) ? u'大' : u'小'; break;
        case PatternFamily::Prime: symbol = isPrime(x) ? u'质' : u'合'; break;
        case PatternFamily::Route: symbol = static_cast<char16_t>(u'0' + route(x)); break;
        }
        if (!p.contains(i))
            symbol = family == PatternFamily::Route ? u'X' : u'Ｘ';
        pattern[static_cast<std::size_t>(i)] = symbol;
    }
    return pattern;
}

} // namespace pentad::attr
