#pragma once

#include "core/attributes/digit_classes.h"
#include "core/filter/value_syntax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Whole-space tables. A condition is compiled into the set of the numbers that pass it, one
// bit per number (a NumberSet, 16 KB), and the engine combines these sets a word at a time.
//
// A set is made a hundred at a time: the hundred numbers that share 万千百 differ only in
// 十个, so whatever an attribute has gathered over 万千百 (a partial sum, the largest digit so
// far, ...) decides the hundred's bits together with a table of the 100 endings. The endings'
// bits are worked out once for each such state, and the 1,000 hundreds only look them up.
// Attributes of the whole number come from columns built once per program, grouped the same
// way: hundreds whose hundred values are the same share their bits.
namespace pentad::filter {

inline constexpr int kNumbers = 100000;

// Blocks of numbers: block b holds b*1000 .. b*1000+999.
inline constexpr int kBlockSize = 1000;
inline constexpr int kBlocks = kNumbers / kBlockSize;

// One byte per number of a block: 1 where the number passes.
using PassBlock = std::array<std::uint8_t, kBlockSize>;

// The digits of every number, in number order.
const std::vector<attr::Digits>& everyNumberDigits();

// Attributes of the whole number, each value at most 65535.
enum class Column : std::uint8_t {
    SumParity,
    TailBig,
    TailPrime,
    SumRoute,
    TailSize3,
    CompositeSum,
    PrimeSum,
    RouteSum0,
    RouteSum1,
    RouteSum2,
    WeightedSum,
    ReverseWeightedSum,
    RouteCount0,
    RouteCount1,
    RouteCount2,
    RouteGroup,
    RoutePattern,
    Difference0,
    Difference1,
    Difference2,
    Difference3,
    SmallCount3,
    MiddleCount3,
    BigCount3,
    Size3Pattern,
    Size3Group,
    MaxDigit,
    MinDigit,
    MaxPositions,
    MinPositions,
    TwoCode0,
    TwoCode1,
    TwoCode2,
    TwoCode3,
    MaxAdjacent,
    MinAdjacent,
    AdjacentKinds,
    AdjacentDistances,
    ConsecutiveCount,
    ConsecutiveGroups,
    SameCount,
    SameGroups,
    AcValue,
    FrontThree,
    SortedDigits, // the same value for numbers with the same digits in any order
    RemainderSums56,
    Count_
};

// The column's value of one number.
int columnValue(Column c, const attr::Digits& d);

// The column's value for every number (built on first use, then shared read-only).
const std::vector<std::uint16_t>& column(Column c);

// Base-3 pattern codes: a pattern of classes 0..2 in position order 万..个 read as a base-3
// number (万 the highest place), 0..242.
int patternCode(const std::array<int, 5>& classes);

// The distinct values of a column, ascending.
const std::vector<std::uint16_t>& distinctValues(Column c);

// The number of set bits of a digit mask (at most ten bits), by table: the processors the
// program is built for need not have an instruction for it.
inline constexpr std::array<std::uint8_t, 1024> kBitCounts = [] {
    std::array<std::uint8_t, 1024> t{};
    for (unsigned m = 1; m < t.size(); ++m)
        t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1u));
    return t;
}();
inline int bitCount(unsigned mask) {
    return kBitCounts[mask & 1023u];
}

// out[i] = f(digits of the block's i-th number): a test written number by number.
template <class F> void fillPerNumber(int block, PassBlock& out, F f) {
    const attr::Digits* digits = everyNumberDigits().data() + block * kBlockSize;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(f(digits[i]) ? 1 : 0);
}

// Per position and digit the amount the digit adds to an additive attribute.
using DigitTerms = std::array<std::array<int, 10>, 5>;

// ---- Sets of numbers, one bit each --------------------------------------------------------

// The hundred numbers sharing 万千百: bit 十*10+个, 0..63 in `lo`, 64..99 in `hi`.
struct Hundred {
    std::uint64_t lo = 0;
    std::uint64_t hi = 0;

    friend bool operator==(const Hundred&, const Hundred&) = default;
    Hundred operator&(const Hundred& o) const { return {lo & o.lo, hi & o.hi}; }
    Hundred operator|(const Hundred& o) const { return {lo | o.lo, hi | o.hi}; }
    Hundred operator^(const Hundred& o) const { return {lo ^ o.lo, hi ^ o.hi}; }
    Hundred operator~() const { return {~lo, ~hi & ((std::uint64_t{1} << 36) - 1)}; }
    Hundred without(const Hundred& o) const { return {lo & ~o.lo, hi & ~o.hi}; } // this & ~o
    Hundred& operator&=(const Hundred& o) { return *this = *this & o; }
    Hundred& operator|=(const Hundred& o) { return *this = *this | o; }
    bool any() const { return (lo | hi) != 0; }
    bool test(int ending) const {
        return ending < 64 ? (lo >> ending) & 1u : (hi >> (ending - 64)) & 1u;
    }
    void set(int ending) {
        if (ending < 64)
            lo |= std::uint64_t{1} << ending;
        else
            hi |= std::uint64_t{1} << (ending - 64);
    }
    void reset(int ending) {
        if (ending < 64)
            lo &= ~(std::uint64_t{1} << ending);
        else
            hi &= ~(std::uint64_t{1} << (ending - 64));
    }
    int count() const { return bitsSet(lo) + bitsSet(hi); }

    // The set bits of a word, counted in the word itself: the processors the program is
    // built for need not have an instruction for it, and the library's routine is a call.
    static int bitsSet(std::uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555u;
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
        return static_cast<int>((x * 0x0101010101010101u) >> 56);
    }
};

inline constexpr Hundred kAllEndings{~std::uint64_t{0}, (std::uint64_t{1} << 36) - 1};

inline constexpr int kHundreds = kNumbers / 100;
inline constexpr int kHundredsPerBlock = kBlockSize / 100;

// The bits of one block of 1,000 numbers.
using HundredBlock = std::array<Hundred, kHundredsPerBlock>;

inline bool anyOf(const HundredBlock& bits) {
    for (const Hundred& h : bits)
        if (h.any())
            return true;
    return false;
}

// Any set of the numbers 0..99999 (16 KB).
class NumberSet {
  public:
    NumberSet() = default;
    static NumberSet all();

    bool contains(int n) const {
        return hundreds_[static_cast<std::size_t>(n / 100)].test(n % 100);
    }
    void insert(int n) { hundreds_[static_cast<std::size_t>(n / 100)].set(n % 100); }
    void erase(int n) { hundreds_[static_cast<std::size_t>(n / 100)].reset(n % 100); }
    int count() const;
    bool empty() const;
    std::vector<int> numbers() const; // ascending

    Hundred& hundred(int h) { return hundreds_[static_cast<std::size_t>(h)]; }
    const Hundred& hundred(int h) const { return hundreds_[static_cast<std::size_t>(h)]; }
    // The ten hundreds of a block.
    const Hundred* block(int b) const { return hundreds_.data() + b * kHundredsPerBlock; }
    Hundred* block(int b) { return hundreds_.data() + b * kHundredsPerBlock; }

    NumberSet& operator&=(const NumberSet& o);
    NumberSet& operator|=(const NumberSet& o);
    NumberSet& subtract(const NumberSet& o); // this & ~o
    friend bool operator==(const NumberSet&, const NumberSet&) = default;

  private:
    explicit NumberSet(Hundred each) : hundreds_(kHundreds, each) {}

    std::vector<Hundred> hundreds_ =
        std::vector<Hundred>(kHundreds); // on the heap: moves are cheap
};

using SharedSet = std::shared_ptr<const NumberSet>;

// Calls f(number) for each number of the hundred's bits, ascending.
template <class F> void forEachNumber(int hundred, Hundred bits, F f) {
    for (std::uint64_t w = bits.lo; w != 0; w &= w - 1)
        f(hundred * 100 + std::countr_zero(w));
    for (std::uint64_t w = bits.hi; w != 0; w &= w - 1)
        f(hundred * 100 + 64 + std::countr_zero(w));
}

// The bits of the block's numbers in `bytes` (1 where a number passes), and back.
void packBlock(const PassBlock& bytes, Hundred* out);
void unpackBlock(const Hundred* bits, PassBlock& out);

// Folds the five digits of every number in place order, acc = step(acc, position, digit)
// for 万 .. 个, and keeps the numbers whose final acc `accept` takes. After 万千百 the state
// is told apart by key(acc), a value below keyCount: two states of the same key must accept
// the same endings. The endings of each key are worked out once.
template <class Acc, class Step, class Accept, class Key>
NumberSet foldedSet(Acc start, Step step, Accept accept, Key key, int keyCount) {
    NumberSet set;
    std::vector<int> known(static_cast<std::size_t>(keyCount), -1);
    std::vector<Hundred> endings;
    int h = 0;
    for (int a = 0; a < 10; ++a) {
        const Acc s1 = step(start, 0, a);
        for (int b = 0; b < 10; ++b) {
            const Acc s2 = step(s1, 1, b);
            for (int c = 0; c < 10; ++c, ++h) {
                const Acc s3 = step(s2, 2, c);
                int& index = known[static_cast<std::size_t>(key(s3))];
                if (index < 0) {
                    Hundred bits;
                    for (int d = 0; d < 10; ++d) {
                        const Acc s4 = step(s3, 3, d);
                        for (int e = 0; e < 10; ++e)
                            if (accept(step(s4, 4, e)))
                                bits.set(d * 10 + e);
                    }
                    index = static_cast<int>(endings.size());
                    endings.push_back(bits);
                }
                set.hundred(h) = endings[static_cast<std::size_t>(index)];
            }
        }
    }
    return set;
}

// The largest value an additive attribute may reach (32 codes of 9, or five base-4 places).
inline constexpr int kMaxAdditive = 1023;

// The numbers whose additive attribute (the sum of terms[position][digit]) `accept` takes.
// The endings are grouped by what 十个 add, so a sum needs a test per group, not per ending;
// and the ten hundreds after 万千 are the same wherever 万千 add the same.
template <class Accept> NumberSet additiveSet(const DigitTerms& terms, Accept accept) {
    const auto term = [&terms](int pos, int digit) {
        return terms[static_cast<std::size_t>(pos)][static_cast<std::size_t>(digit)];
    };
    struct Group {
        int add;
        Hundred endings;
    };
    std::vector<Group> groups;
    std::array<std::int16_t, kMaxAdditive + 1> groupOf;
    groupOf.fill(-1);
    for (int d = 0; d < 10; ++d)
        for (int e = 0; e < 10; ++e) {
            const int add = term(3, d) + term(4, e);
            std::int16_t& g = groupOf[static_cast<std::size_t>(add)];
            if (g < 0) {
                g = static_cast<std::int16_t>(groups.size());
                groups.push_back({add, {}});
            }
            groups[static_cast<std::size_t>(g)].endings.set(d * 10 + e);
        }
    // The endings of each sum of 万千百 and the ten hundreds of each sum of 万千, made when
    // the sum first comes.
    std::vector<Hundred> endings;
    std::array<std::int16_t, kMaxAdditive + 1> endingsOf;
    endingsOf.fill(-1);
    std::vector<HundredBlock> rows;
    std::array<std::int16_t, kMaxAdditive + 1> rowOf;
    rowOf.fill(-1);
    NumberSet set;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b) {
            const int front = term(0, a) + term(1, b);
            std::int16_t& r = rowOf[static_cast<std::size_t>(front)];
            if (r < 0) {
                HundredBlock row;
                for (int c = 0; c < 10; ++c) {
                    const int sum = front + term(2, c);
                    std::int16_t& e = endingsOf[static_cast<std::size_t>(sum)];
                    if (e < 0) {
                        Hundred kept;
                        for (const Group& g : groups)
                            if (accept(sum + g.add))
                                kept |= g.endings;
                        e = static_cast<std::int16_t>(endings.size());
                        endings.push_back(kept);
                    }
                    row[static_cast<std::size_t>(c)] = endings[static_cast<std::size_t>(e)];
                }
                r = static_cast<std::int16_t>(rows.size());
                rows.push_back(row);
            }
            std::copy_n(rows[static_cast<std::size_t>(r)].begin(), kHundredsPerBlock,
                        set.block(a * 10 + b));
        }
    return set;
}

// The numbers f takes, number by number: for attributes that cannot be folded.
template <class F> NumberSet perNumberSet(F f) {
    NumberSet set;
    const auto& digits = everyNumberDigits();
    for (int n = 0; n < kNumbers; ++n)
        if (f(digits[static_cast<std::size_t>(n)]))
            set.insert(n);
    return set;
}

// The numbers whose column value `accepted` marks (a byte per value, values beyond it count
// as unmarked).
NumberSet columnSet(Column c, std::span<const std::uint8_t> accepted);

// The numbers whose column value is in the set.
NumberSet columnSet(Column c, const ValueSet& allowed);

// The numbers whose column value is none of `values` (a value may come more than once).
NumberSet columnSetWithout(Column c, std::span<const std::uint16_t> values);

// The numbers of each column value: numbersWithValue(c, v) lists them ascending.
std::span<const std::int32_t> numbersWithValue(Column c, int value);

// Makes afresh, and drops, the tables the functions above keep for a column after its first
// use (its values, distinct values, hundred shapes and the numbers of each value); answers
// the bytes they take. The work a program does once for each column its conditions read,
// measured by a benchmark.
std::size_t makeColumnTables(Column c);

} // namespace pentad::filter
