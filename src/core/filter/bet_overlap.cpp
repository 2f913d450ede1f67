/*
 * Combines bet lists read from result files into the numbers they share under an OverlapRule.
 * readBetLists reads each path, all or nothing, into a BetList holding its five-digit bets and
 * period. betsOfLists hands their bets, in the same order, to combineBetLists, which counts for
 * each number the lists holding it and keeps those the rule accepts. periodOfLists picks one
 * period for the combined lists.
 */
#include "core/filter/bet_overlap.h"

#include "core/filter/result_file.h"
#include "core/text/file_read.h"

#include <QDir>

#include <cstdint>

namespace pentad::filter {

namespace {

// One slot per five-digit number, 00000 to 99999; bets outside this range are skipped.
constexpr int kNumbers = 100000;

// lists is how many lists hold the number. Any keeps every number found in one or more lists;
// FirstOnly keeps those found only in the first list.
bool keeps(const OverlapRule& rule, int lists, bool inFirst, std::size_t listCount) {
    switch (rule.mode) {
    case OverlapMode::All: return static_cast<std::size_t>(lists) == listCount;
    case OverlapMode::Any: return true;
    case OverlapMode::FirstOnly: return inFirst && lists == 1;
    case OverlapMode::AtLeast: return lists >= rule.atLeast;
    }
    return false;
}

} // namespace

std::vector<OverlapNumber> combineBetLists(const std::vector<std::vector<int>>& lists,
                                           OverlapRule rule) {
    // counts[n]: the lists holding n; lastList[n]: the last list that counted it, so a list
    // holding n twice counts once.
    std::vector<std::int32_t> counts(kNumbers, 0);
    // For example, lists {1, 1, 2} and {2} give number 1 a count of 1 and number 2 a count of 2,
    // so All keeps 2 and FirstOnly keeps 1.
    std::vector<std::int32_t> lastList(kNumbers, -1);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto list = static_cast<std::int32_t>(i);
        for (int bet : lists[i]) {
            if (bet < 0 || bet >= kNumbers)
                continue;
            const auto n = static_cast<std::size_t>(bet);
            if (lastList[n] != list) {
                lastList[n] = list;
                ++counts[n];
            }
        }
    }
    std::vector<bool> inFirst(kNumbers, false);
    if (!lists.empty())
        for (int bet : lists.front())
            if (bet >= 0 && bet < kNumbers)
                inFirst[static_cast<std::size_t>(bet)] = true;

    std::vector<OverlapNumber> kept;
    // Scanning the whole range returns the kept numbers in ascending order, each with its count.
    for (int n = 0; n < kNumbers; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (counts[i] > 0 && keeps(rule, counts[i], inFirst[i], lists.size()))
            kept.push_back({n, counts[i]});
    }
    return kept;
}

std::vector<int> numbersOf(const std::vector<OverlapNumber>& combined) {
    std::vector<int> numbers;
    numbers.reserve(combined.size());
    for (const OverlapNumber& c : combined)
        numbers.push_back(c.number);
    return numbers;
}

BetList betListOfText(const QString& name, QByteArrayView bytes) {
    return {name, betsInText(bytes), betPeriodInText(bytes)};
}

std::optional<BetList> readBetList(const QString& path, QString* error) {
    const auto bytes = text::readFileBytes(path, kMaxResultFileBytes, error);
    if (!bytes)
        return std::nullopt;
    // The name shown in messages uses the platform's separators.
    BetList list = betListOfText(QDir::toNativeSeparators(path), *bytes);
    if (list.bets.empty()) {
        if (error)
            *error = QStringLiteral("文件 %1 中没有投注号码（五位数字）。").arg(list.name);
        return std::nullopt;
    }
    return list;
}

std::optional<std::vector<BetList>> readBetLists(const QStringList& paths, QString* error) {
    std::vector<BetList> lists;
    for (const QString& path : paths) {
        auto list = readBetList(path, error);
        // Stops at the first unreadable or empty file, leaving that file's error.
        if (!list)
            return std::nullopt;
        lists.push_back(std::move(*list));
    }
    return lists;
}

QString periodOfLists(const std::vector<BetList>& lists) {
    // The first list with a period wins, in the order given.
    for (const BetList& list : lists)
        if (!list.period.isEmpty())
            return list.period;
    return {};
}

std::vector<std::vector<int>> betsOfLists(const std::vector<BetList>& lists) {
    std::vector<std::vector<int>> bets;
    bets.reserve(lists.size());
    for (const BetList& list : lists)
        bets.push_back(list.bets);
    return bets;
}

} // namespace pentad::filter
