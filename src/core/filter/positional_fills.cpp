#include "core/filter/positional_fills.h"

#include "core/attributes/number_attributes.h"
#include "core/filter/value_syntax.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace pentad::filter {

namespace {

using attr::PositionSet;

int digitTerm(Positional measure, int divisor, int d) {
    switch (measure) {
    case Positional::OddCount: return attr::isOdd(d);
    case Positional::BigCount: return attr::isBig(d);
    case Positional::PrimeCount: return attr::isPrime(d);
    case Positional::OddSum: return attr::isOdd(d) ? d : 0;
    case Positional::EvenSum: return attr::isOdd(d) ? 0 : d;
    case Positional::BigSum: return attr::isBig(d) ? d : 0;
    case Positional::SmallSum: return attr::isBig(d) ? 0 : d;
    case Positional::RemainderSum: return divisor > 0 ? d % divisor : 0;
    default: return d; // sums, tails and means start from the plain sum
    }
}

// Per position: the term of each digit, once for every time the position is written.
DigitTerms additiveTerms(Positional measure, int divisor, const PositionSet& p) {
    DigitTerms terms{};
    for (int i = 0; i < p.size(); ++i)
        for (int d = 0; d < 10; ++d)
            terms[static_cast<std::size_t>(p.at(i))][static_cast<std::size_t>(d)] +=
                digitTerm(measure, divisor, d);
    return terms;
}

// The largest additive value is 32 codes of 9; a byte per value makes the test a load.
using Accepted = std::array<std::uint8_t, 1024>;

NumberSet additiveFill(const DigitTerms& terms, const Accepted& accepted) {
    return additiveSet(terms,
                       [&accepted](int v) { return accepted[static_cast<std::size_t>(v)] != 0; });
}

// The numbers whose additive value v has map(v) among the values; only the values the terms
// can reach are looked up.
template <class Map>
NumberSet additiveFill(const DigitTerms& terms, const ValueSet& values, Map map) {
    int reach = 0;
    for (const auto& position : terms)
        reach += *std::max_element(position.begin(), position.end());
    Accepted accepted{};
    for (int v = 0; v <= reach; ++v)
        accepted[static_cast<std::size_t>(v)] = values.contains(map(v));
    return additiveFill(terms, accepted);
}

// Whether the codes of P run in place order (万 first), so P can be folded digit by digit.
bool inPlaceOrder(const PositionSet& p) {
    for (int i = 1; i < p.size(); ++i)
        if (p.at(i) < p.at(i - 1))
            return false;
    return true;
}

NumberSet entrySet(Positional measure, int divisor, const Entry& e) {
    const PositionSet p = e.positions;
    const ValueSet& values = e.values;
    switch (measure) {
    case Positional::Tail:
        return additiveFill(additiveTerms(measure, divisor, p), values,
                            [](int v) { return v % 10; });
    case Positional::Mean: {
        const int k = p.size();
        return additiveFill(additiveTerms(measure, divisor, p), values,
                            [k](int v) { return (v + k / 2) / k; });
    }
    case Positional::Span: {
        struct Range {
            int low = 9;
            int high = 0;
        };
        return foldedSet(
            Range{},
            [&p](Range r, int pos, int d) {
                return p.contains(pos) ? Range{std::min(r.low, d), std::max(r.high, d)} : r;
            },
            [&values](Range r) { return values.contains(r.high - r.low); },
            [](Range r) { return r.low * 10 + r.high; }, 100);
    }
    case Positional::ChainedDifference: {
        if (!inPlaceOrder(p))
            return perNumberSet([&](const attr::Digits& d) {
                return values.contains(attr::chainedDifferenceAt(d, p));
            });
        // e := |e - digit| for every code of the position, in place order.
        std::array<int, 5> times{};
        for (int i = 0; i < p.size(); ++i)
            ++times[static_cast<std::size_t>(p.at(i))];
        return foldedSet(
            0,
            [&times](int e, int pos, int d) {
                for (int t = 0; t < times[static_cast<std::size_t>(pos)]; ++t)
                    e = std::abs(e - d);
                return e;
            },
            [&values](int e) { return values.contains(e); }, [](int e) { return e; }, 10);
    }
    case Positional::DigitString: {
        // Compared as a two-digit code, so only two positions can match.
        if (p.size() != 2)
            return NumberSet();
        DigitTerms terms{};
        for (int d = 0; d < 10; ++d) {
            terms[static_cast<std::size_t>(p.at(0))][static_cast<std::size_t>(d)] += 10 * d;
            terms[static_cast<std::size_t>(p.at(1))][static_cast<std::size_t>(d)] += d;
        }
        return additiveFill(terms, values, [](int v) { return v; });
    }
    default:
        return additiveFill(additiveTerms(measure, divisor, p), values, [](int v) { return v; });
    }
}

// The numbers every distinct entry of the text passes; an empty list passes all. Each entry
// is a set made in a few thousand steps, so a long list costs one step per entry and number
// of hundreds, never per number.
Fill allEntries(QStringView text,
                const std::function<std::optional<NumberSet>(QStringView)>& setOf) {
    std::optional<NumberSet> all;
    for (QStringView entry : distinctEntries(text))
        if (std::optional<NumberSet> set = setOf(entry)) {
            if (all)
                *all &= *set;
            else
                all = std::move(set);
            if (all->empty())
                break;
        }
    return all ? std::move(*all) : NumberSet::all();
}

int familyClass(attr::PatternFamily family, int d) {
    switch (family) {
    case attr::PatternFamily::Parity: return attr::isOdd(d);
    case attr::PatternFamily::Size: return attr::isBig(d);
    case attr::PatternFamily::Prime: return attr::isPrime(d);
    case attr::PatternFamily::Route: return attr::route(d);
    }
    return 0;
}

constexpr std::array<int, 5> kPlace3 = {81, 27, 9, 3, 1};

// Which pattern codes (classes of the positions in P, base 3, 万 highest) the entry lists:
// each code's pattern is made from a digit of each class and compared as text.
Accepted listedCodes(attr::PatternFamily family, const PatternEntry& e) {
    std::array<int, 3> digitOfClass{-1, -1, -1};
    for (int d = 9; d >= 0; --d)
        digitOfClass[static_cast<std::size_t>(familyClass(family, d))] = d;
    Accepted listed{};
    for (int code = 0; code < 243; ++code) {
        attr::Digits sample{};
        bool possible = true;
        for (int pos = 4, rest = code; pos >= 0; --pos, rest /= 3) {
            const int cls = rest % 3;
            const int digit = digitOfClass[static_cast<std::size_t>(cls)];
            possible = possible && digit >= 0 && (cls == 0 || e.positions.contains(pos));
            sample[static_cast<std::size_t>(pos)] = static_cast<std::uint8_t>(std::max(digit, 0));
        }
        listed[static_cast<std::size_t>(code)] =
            possible && e.matches(attr::classPatternAt(sample, e.positions, family));
    }
    return listed;
}

} // namespace

ValueForm entryValueForm(Positional measure) {
    return measure == Positional::DigitString ? ValueForm::TwoDigitCode : ValueForm::Decimal;
}

Fill entryListFill(Positional measure, int divisor, const QString& text) {
    const ValueForm form = entryValueForm(measure);
    return allEntries(text, [=](QStringView entry) -> std::optional<NumberSet> {
        if (const auto e = parseEntry(entry, form))
            return entrySet(measure, divisor, *e);
        return std::nullopt;
    });
}

Fill patternListFill(attr::PatternFamily family, const QString& text) {
    return allEntries(text, [family](QStringView entry) -> std::optional<NumberSet> {
        const auto e = parsePatternEntry(entry);
        if (!e)
            return std::nullopt;
        DigitTerms terms{};
        for (int pos = 0; pos < 5; ++pos)
            for (int d = 0; d < 10; ++d)
                terms[static_cast<std::size_t>(pos)][static_cast<std::size_t>(d)] =
                    e->positions.contains(pos)
                        ? familyClass(family, d) * kPlace3[static_cast<std::size_t>(pos)]
                        : 0;
        return additiveFill(terms, listedCodes(family, *e));
    });
}

Fill digitEntryListFill(const QString& text) {
    return allEntries(text, [](QStringView entry) -> std::optional<NumberSet> {
        const auto e = parseDigitEntry(entry);
        if (!e)
            return std::nullopt;
        DigitTerms terms{};
        for (auto& position : terms)
            for (int d = 0; d < 10; ++d)
                position[static_cast<std::size_t>(d)] = attr::inMask(e->digits, d) ? d : 0;
        return additiveFill(terms, e->values, [](int v) { return v; });
    });
}

} // namespace pentad::filter
