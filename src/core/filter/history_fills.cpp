#include "core/filter/history_fills.h"

#include <algorithm>

namespace pentad::filter {

namespace {

using attr::Digits;

std::optional<Column> keyColumn(Relation r) {
    switch (r) {
    case Relation::TwoCode0: return Column::TwoCode0;
    case Relation::TwoCode1: return Column::TwoCode1;
    case Relation::TwoCode2: return Column::TwoCode2;
    case Relation::TwoCode3: return Column::TwoCode3;
    case Relation::GroupEqual: return Column::SortedDigits;
    case Relation::RoutePattern: return Column::RoutePattern;
    case Relation::Size3Pattern: return Column::Size3Pattern;
    case Relation::WeightedSum: return Column::WeightedSum;
    case Relation::ReverseWeightedSum: return Column::ReverseWeightedSum;
    case Relation::RemainderSums56: return Column::RemainderSums56;
    case Relation::AdjacentDistances: return Column::AdjacentDistances;
    default: return std::nullopt;
    }
}

// How many positions a number may differ in from a draw and still match it.
int changesOf(Relation r) {
    return r == Relation::MatchFour ? 1 : r == Relation::MatchThree ? 2 : 0;
}

// The numbers that differ from the draw in at most `changes` positions (each once).
void listNear(std::vector<int>& near, const Digits& draw, int changes, int from = 0) {
    near.push_back(attr::numberOf(draw));
    if (changes == 0)
        return;
    for (int pos = from; pos < 5; ++pos) {
        Digits other = draw;
        for (std::uint8_t d = 0; d < 10; ++d) {
            if (d == draw[static_cast<std::size_t>(pos)])
                continue;
            other[static_cast<std::size_t>(pos)] = d;
            listNear(near, other, changes - 1, pos + 1);
        }
    }
}

// Calls f(digit, rest) for the digits a place may hold with `changes` left to spend against
// the drawn digit: any digit while changes are left (one spent unless it is the drawn one),
// else only the drawn one.
template <class F> void forDigitsWithin(int drawn, int changes, F f) {
    if (changes == 0)
        return f(drawn, 0);
    for (int x = 0; x < 10; ++x)
        f(x, changes - (x != drawn));
}

// Takes out of `passes` the numbers that differ from the draw in at most `changes` (0..2)
// positions, a hundred at a time: 万千百 differing in m positions leave the endings at most
// changes - m away from the draw's 十个.
void eraseNear(NumberSet& passes, const Digits& draw, int changes) {
    const int tens = draw[3];
    const int ones = draw[4];
    std::array<Hundred, 3> within{}; // the endings at most 0, 1, 2 away
    within[0].set(tens * 10 + ones);
    for (int x = 0; x < 10; ++x) {
        within[1].set(tens * 10 + x);
        within[1].set(x * 10 + ones);
    }
    within[2] = kAllEndings;
    forDigitsWithin(draw[0], changes, [&](int a, int restA) {
        forDigitsWithin(draw[1], restA, [&](int b, int restB) {
            forDigitsWithin(draw[2], restB, [&](int c, int rest) {
                passes.hundred(a * 100 + b * 10 + c) &= ~within[static_cast<std::size_t>(rest)];
            });
        });
    });
}

// The five four-digit multisets of a number (one digit left out), as sorted-digit values.
std::array<int, 5> fourDigitKeys(const Digits& d) {
    Digits sorted = d;
    std::sort(sorted.begin(), sorted.end());
    std::array<int, 5> keys{};
    for (std::size_t skip = 0; skip < 5; ++skip) {
        int key = 0;
        for (std::size_t i = 0; i < 5; ++i)
            if (i != skip)
                key = key * 10 + sorted[i];
        keys[skip] = key;
    }
    return keys;
}

// For every four-digit multiset, the numbers holding it (each once), built once.
struct FourDigitIndex {
    std::vector<std::int32_t> start; // per key, and one past the last
    std::vector<std::int32_t> numbers;

    FourDigitIndex() : start(10001, 0) {
        std::vector<std::array<int, 5>> keys(kNumbers);
        for (int n = 0; n < kNumbers; ++n) {
            auto& k = keys[static_cast<std::size_t>(n)];
            k = fourDigitKeys(attr::digitsOf(n));
            std::sort(k.begin(), k.end()); // equal keys side by side, counted once
            for (std::size_t i = 0; i < 5; ++i)
                if (i == 0 || k[i] != k[i - 1])
                    ++start[static_cast<std::size_t>(k[i]) + 1];
        }
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        numbers.resize(static_cast<std::size_t>(start.back()));
        std::vector<std::int32_t> next(start.begin(), start.end() - 1);
        for (int n = 0; n < kNumbers; ++n) {
            const auto& k = keys[static_cast<std::size_t>(n)];
            for (std::size_t i = 0; i < 5; ++i)
                if (i == 0 || k[i] != k[i - 1])
                    numbers[static_cast<std::size_t>(next[static_cast<std::size_t>(k[i])]++)] = n;
        }
    }

    std::span<const std::int32_t> of(int key) const {
        const auto from = static_cast<std::size_t>(start[static_cast<std::size_t>(key)]);
        const auto to = static_cast<std::size_t>(start[static_cast<std::size_t>(key) + 1]);
        return std::span<const std::int32_t>(numbers).subspan(from, to - from);
    }
};

const FourDigitIndex& fourDigitIndex() {
    static const FourDigitIndex index;
    return index;
}

const std::vector<std::array<std::uint16_t, 5>>& fourDigitKeysOfEveryNumber() {
    static const auto keys = [] {
        std::vector<std::array<std::uint16_t, 5>> all(kNumbers);
        const auto& digits = everyNumberDigits();
        for (std::size_t n = 0; n < all.size(); ++n) {
            const auto k = fourDigitKeys(digits[n]);
            for (std::size_t i = 0; i < 5; ++i)
                all[n][i] = static_cast<std::uint16_t>(k[i]);
        }
        return all;
    }();
    return keys;
}

// 万千百 of a number (a value 0..999) with its digits sorted: numbers whose 万千百 are the
// same digits in another order have the same four-digit multisets at every ending.
int sortedPrefix(int prefix) {
    std::array<int, 3> d = {prefix / 100, prefix / 10 % 10, prefix % 10};
    std::sort(d.begin(), d.end());
    return d[0] * 100 + d[1] * 10 + d[2];
}

} // namespace

HistoryMarks::HistoryMarks(Relation relation) : relation_(relation), column_(keyColumn(relation)) {
    if (column_)
        marks_.assign(static_cast<std::size_t>(distinctValues(*column_).back()) + 1, 0);
    else if (relation == Relation::CommonFour) {
        marks_.assign(10000, 0);
        hits_.assign(kNumbers, 0);
    } else
        marks_.assign(kNumbers, 0);
}

void HistoryMarks::keysOf(const Digits& draw) {
    keys_.clear();
    if (column_)
        keys_.push_back(column(*column_)[static_cast<std::size_t>(attr::numberOf(draw))]);
    else if (relation_ == Relation::CommonFour)
        for (int key : fourDigitKeys(draw))
            keys_.push_back(key);
    else
        listNear(keys_, draw, changesOf(relation_));
}

template <class F> void HistoryMarks::forNumbersOf(int key, F f) const {
    if (column_)
        for (std::int32_t n : numbersWithValue(*column_, key))
            f(n);
    else if (relation_ == Relation::CommonFour)
        for (std::int32_t n : fourDigitIndex().of(key))
            f(n);
    else
        f(key); // the key is the number itself
}

// A key marked by the first draw fails its numbers; one left by the last draw passes them
// again, unless (组选4码) another of their keys is still marked. A draw may list a key twice:
// it is taken off as often as it was put on.
void HistoryMarks::add(const Digits& draw) {
    keysOf(draw);
    for (int key : keys_) {
        if (marks_[static_cast<std::size_t>(key)]++ != 0)
            continue;
        if (hits_.empty())
            forNumbersOf(key, [this](int n) { passes_.erase(n); });
        else
            forNumbersOf(key, [this](int n) {
                if (hits_[static_cast<std::size_t>(n)]++ == 0)
                    passes_.erase(n);
            });
    }
}

void HistoryMarks::remove(const Digits& draw) {
    keysOf(draw);
    for (int key : keys_) {
        if (--marks_[static_cast<std::size_t>(key)] != 0)
            continue;
        if (hits_.empty())
            forNumbersOf(key, [this](int n) { passes_.insert(n); });
        else
            forNumbersOf(key, [this](int n) {
                if (--hits_[static_cast<std::size_t>(n)] == 0)
                    passes_.insert(n);
            });
    }
}

Fill historyFill(Relation relation, const std::vector<Digits>& window) {
    // A window is marked once here: the tables of the key columns and the four-digit keys
    // decide the numbers a hundred at a time; the numbers of the other relations are few.
    if (const auto c = keyColumn(relation)) {
        std::vector<std::uint16_t> keys;
        for (const Digits& d : window)
            keys.push_back(column(*c)[static_cast<std::size_t>(attr::numberOf(d))]);
        return columnSetWithout(*c, keys);
    }
    if (relation == Relation::CommonFour) {
        std::vector<std::uint8_t> marked(10000, 0);
        for (const Digits& d : window)
            for (int key : fourDigitKeys(d))
                marked[static_cast<std::size_t>(key)] = 1;
        const auto& keys = fourDigitKeysOfEveryNumber();
        return foldedSet(
            0, [](int number, int, int d) { return number * 10 + d; },
            [&](int number) {
                const auto& k = keys[static_cast<std::size_t>(number)];
                return !(marked[k[0]] | marked[k[1]] | marked[k[2]] | marked[k[3]] | marked[k[4]]);
            },
            sortedPrefix, 1000);
    }
    NumberSet passes = NumberSet::all();
    for (const Digits& d : window)
        eraseNear(passes, d, changesOf(relation));
    return passes;
}

} // namespace pentad::filter
