/*
 * Builds per-column tables over every five-digit number and turns value tests on a column into
 * NumberSets. columnValue works out one number's value, and columnOf fills a whole column, using
 * the digit multisets for columns that ignore digit order. perColumn builds each column and the
 * tables derived from it (distinct values, shapes, value index) once, on first use, and shares
 * them. columnSet lays a set down a block of hundreds at a time through the shapes.
 * columnSetWithout instead erases numbers one by one through the value index when few are
 * involved. packBlock and unpackBlock convert between a byte and a bit per number.
 */
#include "core/filter/number_tables.h"

#include "core/attributes/group_forms.h"
#include "core/attributes/number_attributes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pentad::filter {

namespace {

using attr::Digits;

// Every ordering of the same five digits gives one value here.
int sortedDigits(const Digits& d) {
    Digits s = d;
    std::sort(s.begin(), s.end());
    return attr::numberOf(s);
}

// Each digit's class is packed by patternCode as a base-3 digit, so classOf must return 0..2 for
// codes to stay distinct.
int classPattern(const Digits& d, int (*classOf)(int)) {
    std::array<int, 5> classes{};
    for (std::size_t i = 0; i < 5; ++i)
        classes[i] = classOf(d[i]);
    return patternCode(classes);
}

} // namespace

int columnValue(Column c, const Digits& d) {
    using namespace attr;
    switch (c) {
    case Column::SumParity: return sumParity(d);
    case Column::TailBig: return tailIsBig(d);
    case Column::TailPrime: return tailIsPrime(d);
    case Column::SumRoute: return sumRoute(d);
    case Column::TailSize3: return tailSize3(d);
    case Column::CompositeSum: return compositeSum(d);
    case Column::PrimeSum: return primeSum(d);
    case Column::RouteSum0: return routeSum(d, 0);
    case Column::RouteSum1: return routeSum(d, 1);
    case Column::RouteSum2: return routeSum(d, 2);
    case Column::WeightedSum: return weightedSum(d);
    case Column::ReverseWeightedSum: return reverseWeightedSum(d);
    case Column::RouteCount0: return routeCount(d, 0);
    case Column::RouteCount1: return routeCount(d, 1);
    case Column::RouteCount2: return routeCount(d, 2);
    case Column::RouteGroup: return routeGroup(d);
    case Column::RoutePattern: return classPattern(d, [](int x) { return route(x); });
    case Column::Difference0: return adjacentDistance(d, 0);
    case Column::Difference1: return adjacentDistance(d, 1);
    case Column::Difference2: return adjacentDistance(d, 2);
    case Column::Difference3: return adjacentDistance(d, 3);
    case Column::SmallCount3: return size3Count(d, kSmall3);
    case Column::MiddleCount3: return size3Count(d, kMiddle3);
    case Column::BigCount3: return size3Count(d, kBig3);
    // size3 is lowered by one before packing, so that the pattern stays within base-3 digits.
    case Column::Size3Pattern: return classPattern(d, [](int x) { return int(size3(x)) - 1; });
    case Column::Size3Group: return size3Group(d);
    case Column::MaxDigit: return maxDigit(d);
    case Column::MinDigit: return minDigit(d);
    case Column::MaxPositions: return maxPositions(d);
    case Column::MinPositions: return minPositions(d);
    case Column::TwoCode0: return twoCode(d, 0);
    case Column::TwoCode1: return twoCode(d, 1);
    case Column::TwoCode2: return twoCode(d, 2);
    case Column::TwoCode3: return twoCode(d, 3);
    case Column::MaxAdjacent: return maxAdjacentDistance(d);
    case Column::MinAdjacent: return minAdjacentDistance(d);
    case Column::AdjacentKinds: return adjacentDistanceKinds(d);
    case Column::AdjacentDistances:
        // Packs the four distances as decimal digits, for example 3,1,0,4 → 3104. Each distance
        // below 10 keeps the packing distinct.
        return adjacentDistance(d, 0) * 1000 + adjacentDistance(d, 1) * 100 +
               adjacentDistance(d, 2) * 10 + adjacentDistance(d, 3);
    case Column::ConsecutiveCount: return consecutive(d).count;
    case Column::ConsecutiveGroups: return consecutive(d).groups;
    case Column::SameCount: return same(d).count;
    case Column::SameGroups: return same(d).groups;
    case Column::AcValue: return acValue(d);
    case Column::FrontThree: return frontThree(d);
    case Column::SortedDigits: return sortedDigits(d);
    // Two sums in one value: remainderSum(d,5)*64 + remainderSum(d,6). For example, 7 and 3 give
    // 451.
    case Column::RemainderSums56: return remainderSum(d, 5) * 64 + remainderSum(d, 6);
    // Count_ only counts the columns; it has no value and falls through to 0.
    case Column::Count_: break;
    }
    return 0;
}

namespace {

// A table per column, made on first use (from any thread) and then shared read-only: a run
// pays only for the columns its conditions read.
template <class T, T (*make)(Column)> const T& perColumn(Column c) {
    // Each (T, make) pair gets its own statics, so column, shape and index tables are cached
    // separately.
    constexpr std::size_t kCount = static_cast<std::size_t>(Column::Count_);
    static std::array<std::once_flag, kCount> once;
    static std::array<std::unique_ptr<const T>, kCount> tables;
    const auto i = static_cast<std::size_t>(c);
    // Each column has its own once_flag, so different columns can be built at once. A second
    // caller for the same column waits until the first finishes. The tables live until the program
    // ends.
    std::call_once(once[i], [&] { tables[i] = std::make_unique<const T>(make(c)); });
    return *tables[i];
}

// Whether a column's value depends only on which digits a number holds, not on their order.
bool orderFree(Column c) {
    // A column left out here is still right, only computed per number. Listing a column that
    // depends on order would give every ordering the value of the multiset's sorted digits.
    switch (c) {
    case Column::SumParity:
    case Column::TailBig:
    case Column::TailPrime:
    case Column::SumRoute:
    case Column::TailSize3:
    case Column::CompositeSum:
    case Column::PrimeSum:
    case Column::RouteSum0:
    case Column::RouteSum1:
    case Column::RouteSum2:
    case Column::RouteCount0:
    case Column::RouteCount1:
    case Column::RouteCount2:
    case Column::RouteGroup:
    case Column::SmallCount3:
    case Column::MiddleCount3:
    case Column::BigCount3:
    case Column::Size3Group:
    case Column::MaxDigit:
    case Column::MinDigit:
    case Column::ConsecutiveCount:
    case Column::ConsecutiveGroups:
    case Column::SameCount:
    case Column::SameGroups:
    case Column::AcValue:
    case Column::RemainderSums56: return true;
    default: return false;
    }
}

// The 2,002 multisets of five digits, ascending as their sorted-digit numbers, and the
// multiset of every number (its rank in that order, which is the SortedDigits column). Each
// multiset hands its rank to its orderings, so nothing is sorted.
struct Multisets {
    std::vector<Digits> digits; // per multiset, ascending
    std::vector<std::uint16_t> ofNumber = std::vector<std::uint16_t>(kNumbers);

    Multisets() {
        // Each loop starts at the one before it, so every multiset comes out once, in ascending
        // order of its sorted digits. Its index is therefore its rank.
        for (std::uint8_t a = 0; a < 10; ++a)
            for (std::uint8_t b = a; b < 10; ++b)
                for (std::uint8_t c = b; c < 10; ++c)
                    for (std::uint8_t d = c; d < 10; ++d)
                        for (std::uint8_t e = d; e < 10; ++e)
                            digits.push_back({a, b, c, d, e});
        // Starting from the sorted order, next_permutation visits each distinct ordering once. For
        // example, 0,0,1,1,2 tags 30 numbers with the same rank.
        for (std::size_t rank = 0; rank < digits.size(); ++rank) {
            Digits order = digits[rank];
            do
                ofNumber[static_cast<std::size_t>(attr::numberOf(order))] =
                    static_cast<std::uint16_t>(rank);
            while (std::next_permutation(order.begin(), order.end()));
        }
    }
};

const Multisets& multisets() {
    // Built once, on the first call, by a function-local static.
    static const Multisets all;
    return all;
}

// An order-free column is worked out once per multiset and looked up by each number's.
std::vector<std::uint16_t> columnOf(Column c) {
    // SortedDigits is served here as the multiset rank straight from ofNumber.
    if (c == Column::SortedDigits)
        return multisets().ofNumber;
    std::vector<std::uint16_t> values(kNumbers);
    // columnValue runs once per multiset rather than once per number, and each number reads its
    // multiset's value.
    if (orderFree(c)) {
        const Multisets& m = multisets();
        std::vector<std::uint16_t> ofMultiset(m.digits.size());
        for (std::size_t i = 0; i < ofMultiset.size(); ++i)
            ofMultiset[i] = static_cast<std::uint16_t>(columnValue(c, m.digits[i]));
        for (std::size_t n = 0; n < values.size(); ++n)
            values[n] = ofMultiset[m.ofNumber[n]];
        return values;
    }
    // Columns that depend on order need a call for every number.
    const auto& digits = everyNumberDigits();
    for (std::size_t n = 0; n < values.size(); ++n)
        values[n] = static_cast<std::uint16_t>(columnValue(c, digits[n]));
    return values;
}

// The values that occur, ascending: marked in a table up to the largest, then read off in
// order (no sort).
std::vector<std::uint16_t> distinctIn(std::span<const std::uint16_t> values) {
    // Sized by the largest value, so values must not be empty. For example, {3,1,3} gives a table
    // of 4 and the result 1,3.
    std::vector<std::uint8_t> occurs(
        std::size_t{*std::max_element(values.begin(), values.end())} + 1, 0);
    for (std::uint16_t v : values)
        occurs[v] = 1;
    std::vector<std::uint16_t> distinct;
    for (std::size_t v = 0; v < occurs.size(); ++v)
        if (occurs[v] != 0)
            distinct.push_back(static_cast<std::uint16_t>(v));
    return distinct;
}

std::vector<std::uint16_t> distinctOf(Column c) {
    return distinctIn(column(c));
}

} // namespace

const std::vector<attr::Digits>& everyNumberDigits() {
    static const std::vector<attr::Digits> digits = [] {
        std::vector<attr::Digits> all;
        all.reserve(kNumbers);
        // The last digit varies fastest, so index n holds n's digits from the most significant
        // down. For example, index 12345 holds 1,2,3,4,5.
        for (std::uint8_t a = 0; a < 10; ++a)
            for (std::uint8_t b = 0; b < 10; ++b)
                for (std::uint8_t c = 0; c < 10; ++c)
                    for (std::uint8_t d = 0; d < 10; ++d)
                        for (std::uint8_t e = 0; e < 10; ++e)
                            all.push_back({a, b, c, d, e});
        return all;
    }();
    return digits;
}

const std::vector<std::uint16_t>& column(Column c) {
    return perColumn<std::vector<std::uint16_t>, columnOf>(c);
}

// Reads the classes as a base-3 number. For example, 1,0,2,0,1 gives 1, 3, 11, 33, then 100.
int patternCode(const std::array<int, 5>& classes) {
    int code = 0;
    for (int k : classes)
        code = code * 3 + k;
    return code;
}

const std::vector<std::uint16_t>& distinctValues(Column c) {
    return perColumn<std::vector<std::uint16_t>, distinctOf>(c);
}

NumberSet NumberSet::all() {
    NumberSet set(kAllEndings);
    return set;
}

// Adds the bit counts of all hundreds.
int NumberSet::count() const {
    int n = 0;
    for (const Hundred& h : hundreds_)
        n += h.count();
    return n;
}

// Empty when no hundred has any bit set.
bool NumberSet::empty() const {
    return std::none_of(hundreds_.begin(), hundreds_.end(),
                        [](const Hundred& h) { return h.any(); });
}

// Collected hundred by hundred, in hundred order.
std::vector<int> NumberSet::numbers() const {
    std::vector<int> all;
    for (int h = 0; h < kHundreds; ++h)
        forEachNumber(h, hundred(h), [&all](int n) { all.push_back(n); });
    return all;
}

NumberSet& NumberSet::operator&=(const NumberSet& o) {
    for (std::size_t i = 0; i < hundreds_.size(); ++i)
        hundreds_[i] &= o.hundreds_[i];
    return *this;
}

NumberSet& NumberSet::operator|=(const NumberSet& o) {
    for (std::size_t i = 0; i < hundreds_.size(); ++i)
        hundreds_[i] |= o.hundreds_[i];
    return *this;
}

// ANDs with the complement, so the numbers in o are removed and the rest stay.
NumberSet& NumberSet::subtract(const NumberSet& o) {
    for (std::size_t i = 0; i < hundreds_.size(); ++i)
        hundreds_[i] &= ~o.hundreds_[i];
    return *this;
}

// Each hundred reads 100 bytes, where nonzero means pass. Endings 0..63 go to bits 0..63 of lo and
// endings 64..99 to bits 0..35 of hi; for example, ending 70 becomes hi bit 6.
void packBlock(const PassBlock& bytes, Hundred* out) {
    for (int h = 0; h < kHundredsPerBlock; ++h) {
        const std::uint8_t* p = bytes.data() + h * 100;
        std::uint64_t lo = 0;
        std::uint64_t hi = 0;
        for (int i = 0; i < 64; ++i)
            lo |= static_cast<std::uint64_t>(p[i] != 0) << i;
        for (int i = 64; i < 100; ++i)
            hi |= static_cast<std::uint64_t>(p[i] != 0) << (i - 64);
        out[h] = {lo, hi};
    }
}

// Writes exactly 1 or 0 per number, whatever nonzero byte was packed.
void unpackBlock(const Hundred* bits, PassBlock& out) {
    for (int h = 0; h < kHundredsPerBlock; ++h)
        for (int i = 0; i < 100; ++i)
            out[static_cast<std::size_t>(h * 100 + i)] = bits[h].test(i) ? 1 : 0;
}

namespace {

// The hundreds of a column grouped by their hundred values: hundreds of one shape have the
// same value at every ending, so they pass or fail a value test alike. A shape is kept as its
// few distinct values, each with the endings that have it, so a test costs a look-up per
// distinct value rather than per ending. The blocks are grouped likewise by the shapes of
// their ten hundreds, so a set is laid down a block at a time.
struct Shapes {
    // One distinct value of a shape, with the endings 0..99 that hold it.
    struct ValueEndings {
        std::uint16_t value;
        Hundred endings;
    };
    using Row = std::array<std::uint16_t, kHundredsPerBlock>; // the shapes of a block's hundreds
    std::vector<std::uint32_t> start; // per shape, and one past the last: its values
    std::vector<ValueEndings> values;
    std::vector<std::uint16_t> rowOf; // per block
    // Distinct rows only; blocks with equal rows share one.
    std::vector<Row> rows;
};

// The shapes of a column's values, the largest of which is `largest`.
Shapes shapesIn(std::span<const std::uint16_t> column, std::uint16_t largest) {
    Shapes s;
    std::vector<std::uint16_t> shapeOf(kHundreds);
    s.start.push_back(0);
    const std::uint16_t* values = column.data();
    // Keys each hundred by the raw bytes of its 100 values. Two hundreds share a shape only if all
    // 100 values match, and shape ids follow the order in which shapes first appear.
    std::unordered_map<std::string, std::uint16_t> index;
    // Per value, where it stands among the values of the shape at hand (an older place, before
    // the shape's first, is stale).
    std::vector<std::uint32_t> placeOf(std::size_t{largest} + 1, 0);
    for (int h = 0; h < kHundreds; ++h) {
        const std::uint16_t* v = values + h * 100;
        std::string key(reinterpret_cast<const char*>(v), 100 * sizeof(std::uint16_t));
        const auto [it, added] =
            index.try_emplace(std::move(key), static_cast<std::uint16_t>(index.size()));
        if (added) {
            const auto first = static_cast<std::uint32_t>(s.values.size());
            for (int i = 0; i < 100; ++i) {
                std::uint32_t& place = placeOf[v[i]];
                // A place counts only if it lies within the current shape's entries and holds this
                // value; otherwise a new entry opens. For example, with values 5,7,5 the first 5
                // opens place first, 7 opens first+1, and the second 5 finds first and adds its
                // ending.
                if (place < first || place >= s.values.size() || s.values[place].value != v[i]) {
                    place = static_cast<std::uint32_t>(s.values.size());
                    s.values.push_back({v[i], {}});
                }
                s.values[place].endings.set(i);
            }
            // Closes the shape: its entries run from start[id] to start[id+1].
            s.start.push_back(static_cast<std::uint32_t>(s.values.size()));
        }
        shapeOf[static_cast<std::size_t>(h)] = it->second;
    }
    // Blocks with the same ten shapes share a row, so columnSet expands each distinct block only
    // once.
    std::map<Shapes::Row, std::uint16_t> rowIndex;
    for (int b = 0; b < kBlocks; ++b) {
        Shapes::Row row;
        std::copy_n(shapeOf.begin() + b * kHundredsPerBlock, kHundredsPerBlock, row.begin());
        const auto [it, added] =
            rowIndex.try_emplace(row, static_cast<std::uint16_t>(s.rows.size()));
        if (added)
            s.rows.push_back(row);
        s.rowOf.push_back(it->second);
    }
    return s;
}

Shapes shapesOf(Column c) {
    return shapesIn(column(c), distinctValues(c).back());
}

// The numbers sorted by their column value, with where each value's numbers start.
struct ValueIndex {
    std::vector<std::int32_t> start; // per value, and one past the last
    std::vector<std::int32_t> numbers;
};

ValueIndex valueIndexIn(std::span<const std::uint16_t> values, std::uint16_t largest) {
    ValueIndex index;
    // Gets largest+2 entries. Each value is first counted at start[v+1], and prefix sums then make
    // start[v] its first slot. For example, values 2,0,2 give counts 0,1,0,2 and sums 0,1,1,3:
    // value 0 fills slot 0, value 1 has no slots, value 2 fills slots 1..2.
    index.start.assign(std::size_t{largest} + 2, 0);
    for (std::uint16_t v : values)
        ++index.start[static_cast<std::size_t>(v) + 1];
    for (std::size_t v = 1; v < index.start.size(); ++v)
        index.start[v] += index.start[v - 1];
    index.numbers.resize(values.size());
    // Each value's write cursor. n rises, so the numbers of a value stay ascending.
    std::vector<std::int32_t> next(index.start.begin(), index.start.end() - 1);
    for (std::size_t n = 0; n < values.size(); ++n)
        index.numbers[static_cast<std::size_t>(next[values[n]]++)] = static_cast<std::int32_t>(n);
    return index;
}

ValueIndex valueIndexOf(Column c) {
    return valueIndexIn(column(c), distinctValues(c).back());
}

} // namespace

// First ORs into each shape the endings of its accepted values, where a value past the end of
// accepted fails. Then it builds one block per distinct row and copies a row's block into every
// block that uses it.
NumberSet columnSet(Column c, std::span<const std::uint8_t> accepted) {
    const Shapes& shapes = perColumn<Shapes, shapesOf>(c);
    std::vector<Hundred> bits(shapes.start.size() - 1);
    for (std::size_t shape = 0; shape < bits.size(); ++shape)
        for (std::uint32_t i = shapes.start[shape]; i < shapes.start[shape + 1]; ++i) {
            const Shapes::ValueEndings& e = shapes.values[i];
            if (e.value < accepted.size() && accepted[e.value])
                bits[shape] |= e.endings;
        }
    std::vector<HundredBlock> rowBits;
    rowBits.reserve(shapes.rows.size());
    for (const Shapes::Row& row : shapes.rows) {
        HundredBlock block;
        for (std::size_t i = 0; i < kHundredsPerBlock; ++i)
            block[i] = bits[row[i]];
        rowBits.push_back(block);
    }
    NumberSet set;
    for (int b = 0; b < kBlocks; ++b)
        std::copy_n(rowBits[shapes.rowOf[static_cast<std::size_t>(b)]].begin(), kHundredsPerBlock,
                    set.block(b));
    return set;
}

NumberSet columnSet(Column c, const ValueSet& allowed) {
    // Sized to the column's largest value. Only values that occur in the column are looked up in
    // allowed.
    std::vector<std::uint8_t> accepted(static_cast<std::size_t>(distinctValues(c).back()) + 1, 0);
    for (std::uint16_t v : distinctValues(c))
        accepted[v] = allowed.contains(v) ? 1 : 0;
    return columnSet(c, accepted);
}

NumberSet columnSetWithout(Column c, std::span<const std::uint16_t> values) {
    // The numbers of a few values are taken out one by one; many go through the shapes.
    std::size_t numbers = 0;
    for (std::uint16_t v : values)
        numbers += numbersWithValue(c, v).size();
    // Erasing one number at a time is chosen when it touches fewer numbers than the shapes path
    // costs: its value entries plus one per hundred.
    if (numbers < perColumn<Shapes, shapesOf>(c).values.size() + kHundreds) {
        NumberSet set = NumberSet::all();
        for (std::uint16_t v : values)
            for (std::int32_t n : numbersWithValue(c, v))
                set.erase(n);
        return set;
    }
    // Starts at 1, so every value passes except the listed ones.
    std::vector<std::uint8_t> unmarked(static_cast<std::size_t>(distinctValues(c).back()) + 1, 1);
    for (std::uint16_t v : values)
        unmarked[v] = 0;
    return columnSet(c, unmarked);
}

// Builds the column's tables locally, outside the perColumn cache, and returns their total size in
// bytes.
std::size_t makeColumnTables(Column c) {
    const std::vector<std::uint16_t> values = columnOf(c);
    const std::vector<std::uint16_t> distinct = distinctIn(values);
    const Shapes shapes = shapesIn(values, distinct.back());
    const ValueIndex index = valueIndexIn(values, distinct.back());
    // Each row holds kHundredsPerBlock shape ids of two bytes.
    return sizeof(std::uint16_t) * (values.size() + distinct.size() + shapes.rowOf.size() +
                                    shapes.rows.size() * kHundredsPerBlock) +
           sizeof(std::uint32_t) * shapes.start.size() +
           sizeof(Shapes::ValueEndings) * shapes.values.size() +
           sizeof(std::int32_t) * (index.start.size() + index.numbers.size());
}

std::span<const std::int32_t> numbersWithValue(Column c, int value) {
    const ValueIndex& index = perColumn<ValueIndex, valueIndexOf>(c);
    // A negative value or one above the largest gives an empty span. A value in range that no
    // number has is empty as well, because its start equals the next one.
    if (value < 0 || static_cast<std::size_t>(value) + 1 >= index.start.size())
        return {};
    const auto from = static_cast<std::size_t>(index.start[static_cast<std::size_t>(value)]);
    const auto to = static_cast<std::size_t>(index.start[static_cast<std::size_t>(value) + 1]);
    return std::span<const std::int32_t>(index.numbers).subspan(from, to - from);
}

} // namespace pentad::filter
