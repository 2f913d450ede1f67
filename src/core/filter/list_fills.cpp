#include "core/filter/list_fills.h"

#include "core/attributes/group_forms.h"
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

// Marks the numbers whose every digit is in its group.
void markGroupMatches(std::vector<std::uint8_t>& marks,
                      const std::array<attr::DigitMask, 5>& groups, std::size_t position = 0,
                      int prefix = 0) {
    if (position == groups.size()) {
        marks[static_cast<std::size_t>(prefix)] = 1;
        return;
    }
    for (int d = 0; d < 10; ++d)
        if (attr::inMask(groups[position], d))
            markGroupMatches(marks, groups, position + 1, prefix * 10 + d);
}

// The numbers whose digit is in its group at `count` positions, for all counts at once.
void fillMatchCount(int block, PassBlock& out, const std::array<attr::DigitMask, 5>& groups,
                    const std::array<bool, 10>& allowed) {
    fillFolded(
        block, out, 0,
        [&groups](int acc, int pos, int d) {
            return acc + attr::inMask(groups[static_cast<std::size_t>(pos)], d);
        },
        [&allowed](int hits) { return allowed[static_cast<std::size_t>(hits)]; });
}

} // namespace

std::vector<std::uint8_t> digitWindows(QStringView text, int width) {
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(powerOfTen(width)), 0);
    markDigitWindows(text, width, marks);
    return marks;
}

void markDigitWindows(QStringView text, int width, std::vector<std::uint8_t>& marks) {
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
            marks[static_cast<std::size_t>(value)] = 1;
    }
}

Fill forcedListFill(const QString& text) {
    // Every entry marks its numbers in one table: a long list costs no more than a short one
    // when it runs.
    std::vector<std::uint8_t> listed(kNumbers, 0);
    std::set<std::array<attr::DigitMask, 5>> marked;
    for (QStringView entry : distinctEntries(text)) {
        if (!entry.contains(u'/'))
            markDigitWindows(entry, 5, listed);
        else if (const auto g = parseFiveGroups(entry); g && marked.insert(*g).second)
            markGroupMatches(listed, *g);
    }
    return [listed = std::move(listed)](int block, PassBlock& out) {
        std::copy_n(listed.begin() + block * kBlockSize, kBlockSize, out.begin());
    };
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
        checks.push_back({[g = *groups, allowed](int block, PassBlock& out) {
                              fillMatchCount(block, out, g, allowed);
                          },
                          e.tolerant, e.count});
    }
    return checks;
}

int remainderDivisor(QStringView code) {
    static const std::array<QStringView, 7> kCodes = {u"C07", u"C09", u"C11", u"C13",
                                                      u"C17", u"C19", u"C23"};
    static const std::array<int, 7> kDivisors = {7, 9, 11, 13, 17, 19, 23};
    const auto known = std::find(kCodes.begin(), kCodes.end(), code);
    return known == kCodes.end() ? 0 : kDivisors[static_cast<std::size_t>(known - kCodes.begin())];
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
        checks.push_back({[divisor, allowed](int block, PassBlock& out) {
                              if (divisor == 0) {
                                  out.fill(allowed & 1u);
                                  return;
                              }
                              for (int i = 0, r = block * kBlockSize % divisor; i < kBlockSize;
                                   ++i, r = r + 1 == divisor ? 0 : r + 1)
                                  out[static_cast<std::size_t>(i)] = (allowed >> r) & 1u;
                          },
                          e.tolerant, e.count});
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
        checks.push_back({[set, allowed, distinct](int block, PassBlock& out) {
                              fillBankerHits(block, out, set, distinct, [&allowed](int hits) {
                                  return allowed[static_cast<std::size_t>(hits)];
                              });
                          },
                          e.tolerant, e.count});
    }
    return checks;
}

Fill frontThreeFill(const QString& text) {
    return [excluded = digitWindows(text, 3)](int block, PassBlock& out) {
        for (int i = 0; i < kBlockSize; ++i)
            out[static_cast<std::size_t>(i)] =
                !excluded[static_cast<std::size_t>((block * kBlockSize + i) / 100)];
    };
}

} // namespace pentad::filter
