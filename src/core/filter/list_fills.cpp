#include "core/filter/list_fills.h"

#include "core/attributes/group_forms.h"
#include "core/attributes/number_attributes.h"
#include "core/filter/value_syntax.h"

#include <algorithm>
#include <set>

namespace pentad::filter {

namespace {

int powerOfTen(int width) {
    int p = 1;
    for (int i = 0; i < width; ++i)
        p *= 10;
    return p;
}

// Which counts 0..9 the text allows: those whose digit occurs anywhere in it.
std::array<bool, 10> allowedCounts(const QString& counts) {
    std::array<bool, 10> allowed{};
    for (int k = 0; k < 10; ++k)
        allowed[static_cast<std::size_t>(k)] = counts.contains(QChar(u'0' + k));
    return allowed;
}

// Adds the numbers whose every digit is in its group: the hundreds of the first three groups
// take the endings of the last two.
void addGroupMatches(NumberSet& set, const std::array<attr::DigitMask, 5>& groups) {
    Hundred endings;
    for (int d = 0; d < 10; ++d)
        for (int e = 0; e < 10; ++e)
            if (attr::inMask(groups[3], d) && attr::inMask(groups[4], e))
                endings.set(d * 10 + e);
    for (int h = 0; h < kHundreds; ++h)
        if (attr::inMask(groups[0], h / 100) && attr::inMask(groups[1], h / 10 % 10) &&
            attr::inMask(groups[2], h % 10))
            set.hundred(h) |= endings;
}

// Calls f(value) for every run of `width` consecutive digit characters of the text.
template <class F> void forEachDigitWindow(QStringView text, int width, F f) {
    const int limit = powerOfTen(width);
    int value = 0;
    int run = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') {
            run = 0;
            value = 0;
            continue;
        }
        value = (value * 10 + (c.unicode() - u'0')) % limit;
        if (++run >= width)
            f(value);
    }
}

// An entry as the list writes it, the tolerance mark included.
QString entryText(const TolerantEntry& e) {
    return e.tolerant ? e.body + QStringLiteral("-W") : e.body;
}

// The numbers whose digit is in its group at an allowed number of positions.
NumberSet matchCountSet(const std::array<attr::DigitMask, 5>& groups,
                        const std::array<bool, 10>& allowed) {
    return foldedSet(
        0,
        [&groups](int acc, int pos, int d) {
            return acc + attr::inMask(groups[static_cast<std::size_t>(pos)], d);
        },
        [&allowed](int hits) { return allowed[static_cast<std::size_t>(hits)]; },
        [](int acc) { return acc; }, 6);
}

} // namespace

std::vector<std::uint8_t> digitWindows(QStringView text, int width) {
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(powerOfTen(width)), 0);
    markDigitWindows(text, width, marks);
    return marks;
}

void markDigitWindows(QStringView text, int width, std::vector<std::uint8_t>& marks) {
    forEachDigitWindow(text, width,
                       [&marks](int value) { marks[static_cast<std::size_t>(value)] = 1; });
}

Fill forcedListFill(const QString& text) {
    // Every entry adds its numbers to one set: a long list costs no more than a short one
    // when it runs.
    NumberSet listed;
    std::set<std::array<attr::DigitMask, 5>> added;
    for (QStringView entry : distinctEntries(text)) {
        if (!entry.contains(u'/'))
            forEachDigitWindow(entry, 5, [&listed](int n) { listed.insert(n); });
        else if (const auto g = parseFiveGroups(entry); g && added.insert(*g).second)
            addGroupMatches(listed, *g);
    }
    return listed;
}

std::vector<Check> matchingChecks(const QString& text) {
    std::vector<Check> checks;
    for (const TolerantEntry& e : parseTolerantEntries(text)) {
        const qsizetype bar = e.body.indexOf(u'|');
        if (bar < 0)
            continue;
        const auto groups = parseFiveGroups(QStringView(e.body).left(bar));
        if (!groups)
            continue;
        const auto allowed = allowedCounts(e.body.mid(bar + 1));
        checks.push_back(
            {matchCountSet(*groups, allowed), e.tolerant, e.count, nullptr, entryText(e)});
    }
    return checks;
}

int remainderDivisor(QStringView code) {
    static const std::array<QStringView, 7> kCodes = {u"C07", u"C09", u"C11", u"C13",
                                                      u"C17", u"C19", u"C23"};
    const auto known = std::find(kCodes.begin(), kCodes.end(), code);
    return known == kCodes.end()
               ? 0
               : attr::kValueDivisors[static_cast<std::size_t>(known - kCodes.begin())];
}

std::vector<Check> remainderChecks(const QString& text) {
    std::vector<Check> checks;
    for (const TolerantEntry& e : parseTolerantEntries(text)) {
        const qsizetype colon = e.body.indexOf(u':');
        const ValueSet values =
            colon < 0 ? ValueSet() : parseValueList(QStringView(e.body).mid(colon + 1));
        const int divisor =
            remainderDivisor(QStringView(e.body).left(colon < 0 ? e.body.size() : colon));
        // The remainders allowed, as bits: a long list keeps a word per entry.
        std::uint32_t allowed = 0;
        for (int r = 0; r < std::max(divisor, 1); ++r)
            allowed |= values.contains(r) ? 1u << r : 0u;
        // The remainder of the number, folded digit by digit; a hundred starts where its
        // 万千百 leave it.
        const Fill fill =
            divisor == 0 ? Fill((allowed & 1u) ? NumberSet::all() : NumberSet())
                         : Fill(foldedSet(
                               0, [divisor](int r, int, int d) { return (r * 10 + d) % divisor; },
                               [allowed](int r) { return ((allowed >> r) & 1u) != 0; },
                               [](int r) { return r; }, divisor));
        checks.push_back({fill, e.tolerant, e.count, nullptr, entryText(e)});
    }
    return checks;
}

std::vector<Check> moreDigitsChecks(const QString& text, bool distinct) {
    std::vector<Check> checks;
    for (const TolerantEntry& e : parseTolerantEntries(text)) {
        const qsizetype bar = e.body.indexOf(u'|');
        if (bar < 0)
            continue;
        const attr::DigitMask set = attr::digitMaskOf(QStringView(e.body).left(bar));
        const auto allowed = allowedCounts(e.body.mid(bar + 1));
        checks.push_back({bankerHitsSet(set, distinct,
                                        [&allowed](int hits) {
                                            return allowed[static_cast<std::size_t>(hits)];
                                        }),
                          e.tolerant, e.count, nullptr, entryText(e)});
    }
    return checks;
}

Fill frontThreeFill(const QString& text) {
    // Whole hundreds pass or fail: the prefix 万千百 is all that counts.
    const std::vector<std::uint8_t> excluded = digitWindows(text, 3);
    NumberSet set;
    for (int h = 0; h < kHundreds; ++h)
        if (!excluded[static_cast<std::size_t>(h)])
            set.hundred(h) = kAllEndings;
    return set;
}

} // namespace pentad::filter
