#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Combining the bet lists of several result files (or pasted texts): the numbers in every
// list, in any, in the first alone, or in at least K of them, each with the number of lists
// that hold it.
namespace pentad::filter {

enum class OverlapMode {
    All,       // 交集: in every list
    Any,       // 并集: in any list
    FirstOnly, // 差集: in the first list and in none of the others
    AtLeast,   // 至少出现 K 次: in at least K of the lists
};

struct OverlapRule {
    OverlapMode mode = OverlapMode::All;
    int atLeast = 1; // K of OverlapMode::AtLeast
};

struct OverlapNumber {
    int number = 0;
    int lists = 0; // how many of the lists hold it ("出现次数")

    bool operator==(const OverlapNumber&) const = default;
};

// The numbers the rule keeps, ascending. A list holding a number more than once counts once
// for it; a list named twice counts twice. Only numbers of some list are ever kept, whatever K.
std::vector<OverlapNumber> combineBetLists(const std::vector<std::vector<int>>& lists,
                                           OverlapRule rule);

// The numbers alone, ascending.
std::vector<int> numbersOf(const std::vector<OverlapNumber>& combined);

// One list to combine: its bets ascending, and the bet period its report header names
// (empty when it has none).
struct BetList {
    QString name;
    std::vector<int> bets;
    QString period;
};

// The bets of any text, read as a result file is.
BetList betListOfText(const QString& name, QByteArrayView bytes);

// Reads a result file; nothing, with `error` naming the file, when it cannot be read or holds
// no bet.
std::optional<BetList> readBetList(const QString& path, QString* error);

// Reads every file, or nothing with the refusal of the first that fails.
std::optional<std::vector<BetList>> readBetLists(const QStringList& paths, QString* error);

// The bet period of the first list whose header names one; empty when none does.
QString periodOfLists(const std::vector<BetList>& lists);

// The bets of each list, in list order.
std::vector<std::vector<int>> betsOfLists(const std::vector<BetList>& lists);

} // namespace pentad::filter
