/*
 * Describes the group boxes of 过滤8 to 过滤10. 过滤8 holds history rows, each made of a window combo
 * and a relation with the latest draws. 过滤9 and 过滤10 add value and count rows, and no-tolerance
 * lists for remainders, forced numbers and matching. They also hold the vote row, whose two combos
 * bound the total of tolerated failures.
 */
#include "core/filter/catalogue_rows.h"

// 过滤8: features of the latest draws; 过滤9: adjacent distances and remainders of the whole
// number; 过滤10: forced lists, matching, 排列3, consecutive and same digits, span, AC and
// the failure vote.
namespace pentad::filter {

using namespace rows;

namespace {

// The combo reads 排除近 [N] 期; relation `r` decides what is compared with each of the latest N
// draws.
Row history(const char* caption, const char* stem, Relation r, const std::vector<int>& windows,
            int selected) {
    const QString s = QString::fromLatin1(stem);
    ControlSpec window =
        numberCombo(QStringLiteral("cmbS") + s, ControlRole::Window, windows, selected);
    window.caption = QStringLiteral("排除近");
    window.labelAfter = QStringLiteral("期");
    return Row(QString::fromUtf8(caption), s, Syntax::History).add(window).relation(r);
}

// The low combo's label after it puts the caption between the two combos, so the row reads [low] ≤
// 容错总数 ≤ [high]. The row itself has no tolerance box.
Row vote() {
    ControlSpec low =
        numberCombo(QStringLiteral("cmbSTotalWrongMin"), ControlRole::VoteLow, range(0, 9), 0);
    low.labelAfter = QStringLiteral(" ≤ 容错总数 ≤");
    return Row(QStringLiteral("容错总数"), QStringLiteral("TotalWrong"), Syntax::Vote)
        .tolerance({})
        .add(low)
        .add(numberCombo(QStringLiteral("cmbSTotalWrong"), ControlRole::VoteHigh, range(1, 10), 4));
}

Row valueList(const char* caption, const char* stem, Column c, ValueKind kind) {
    return Row(QString::fromUtf8(caption), QString::fromLatin1(stem), Syntax::ValueList)
        .field()
        .dialog(kind)
        .column(c);
}

Row countBoxes(const char* caption, const char* stem, Column c, const std::vector<int>& values) {
    const QString s = QString::fromLatin1(stem);
    return Row(QString::fromUtf8(caption), s, Syntax::ChoiceBoxes)
        .boxes(QStringLiteral("chkS") + s, values)
        .column(c);
}

// Rows of this shape have no tolerance box; only keys and dialog vary, from a digit field for 除N余数
// to read-only fields for the forced lists and matching.
Row noToleranceList(const char* caption, const char* stem, Syntax syntax, KeyRule keys,
                    DialogSpec dialog) {
    return Row(QString::fromUtf8(caption), QString::fromLatin1(stem), syntax)
        .tolerance({})
        .field(keys)
        .dialog(dialog);
}

} // namespace

// clang-format off
std::vector<GroupBoxSpec> pagesEightToTen() {
    // These window lists are built once because several history rows share them.
    const auto shortWindows = joined(range(1, 15), {20, 25, 30, 35, 40});
    const auto sumWindows = joined(range(1, 20), {25});
    const auto twoCodeWindows = std::vector<int>{5, 10, 20, 25, 30, 40, 50};
    std::vector<GroupBoxSpec> pages;
    // Each history row has its own stem, which gives combo names such as cmbSCLSWJH.
    pages.push_back(group(13, QStringLiteral(" 历史特征滤除 "), 8, {
        history("单选012路", "CLSD012", Relation::RoutePattern, shortWindows, 4),
        history("单选大中小", "CLSDDZX", Relation::Size3Pattern, shortWindows, 4),
        history("位积和", "CLSWJH", Relation::WeightedSum, sumWindows, 8),
        history("除5(6)余数和", "CLS56YSH", Relation::RemainderSums56, range(1, 25), 8),
        history("反位积和", "CLSFWJH", Relation::ReverseWeightedSum, sumWindows, 8),
        history("开奖号码", "History", Relation::Equal, joined(joined({5}, range(10, 200, 10)), range(225, 650, 25)), 100),
        history("万千二码", "CLSWQ", Relation::TwoCode0, twoCodeWindows, 5),
        history("千百二码", "CLSQB", Relation::TwoCode1, twoCodeWindows, 5),
        history("百十二码", "CLSBS", Relation::TwoCode2, twoCodeWindows, 5),
        history("十个二码", "CLSSG", Relation::TwoCode3, twoCodeWindows, 5),
        history("组选号码", "CLSZu", Relation::GroupEqual, range(5, 80, 5), 40),
        history("组选4码", "CLSZ4", Relation::CommonFour, {5, 10, 15, 20, 25, 30, 40, 50}, 20),
        history("直选4码", "CLSD4", Relation::MatchFour, joined(range(1, 10), range(20, 160, 10)), 30),
        history("同邻位间距", "CLSTLWJ", Relation::AdjacentDistances, joined(range(1, 20), {25, 30}), 12),
        history("直选3码", "CLSD3", Relation::MatchThree, range(1, 12), 4),
    }));
    pages.push_back(group(21, QStringLiteral(" 邻位间距 "), 9, {
        valueList("最大邻位距", "ZDLWJ", Column::MaxAdjacent, ValueKind::MaxAdjacent),
        valueList("最小邻位距", "ZXLWJ", Column::MinAdjacent, ValueKind::MinAdjacent),
        valueList("邻位距数目", "LJJS", Column::AdjacentKinds, ValueKind::AdjacentKinds),
    }));
    // Built apart so that resetKeepsTicks can be set before the box moves into `pages`; 重置过滤 then
    // leaves its ticks as they are.
    GroupBoxSpec remainders = group(22, QStringLiteral(" 除N余数 "), 9, {
        noToleranceList("除N余数", "CNY", Syntax::Remainders, KeyRule::DigitsComma, DialogSpec(SettingDialog::Remainder)),
    });
    remainders.resetKeepsTicks = true;
    pages.push_back(std::move(remainders));
    pages.push_back(group(17, QStringLiteral(" 交集处理 "), 10, {
        noToleranceList("必出号", "JJB", Syntax::ForcedKeep, KeyRule::ReadOnly, KeepKillKind::Keep),
        noToleranceList("必杀号", "JJC", Syntax::ForcedKill, KeyRule::ReadOnly, KeepKillKind::Kill),
        noToleranceList("号码匹配", "PiPei", Syntax::Matching, KeyRule::ReadOnly, DialogSpec(SettingDialog::Matching)),
    }));
    // The count rows list their allowed values explicitly: 连号个数 and 同号个数 offer 0 and 2..5, and the
    // two group counts offer range(0, 2).
    pages.push_back(group(11, QStringLiteral(" 其他 "), 10, {
        Row(QStringLiteral("排列3排除"), QStringLiteral("CP3"), Syntax::FrontThree)
            .field(KeyRule::ReadOnly).dialog(DialogSpec(SettingDialog::FrontThree)),
        countBoxes("连号个数", "Lian", Column::ConsecutiveCount, {0, 2, 3, 4, 5}),
        countBoxes("同号个数", "Tong", Column::SameCount, {0, 2, 3, 4, 5}),
        countBoxes("连号组数", "LianZu", Column::ConsecutiveGroups, range(0, 2)),
        countBoxes("同号组数", "TongZu", Column::SameGroups, range(0, 2)),
    }));
    // 跨度 is an entry list over Positional::Span, and AC值 is a plain value list.
    pages.push_back(group(7, QStringLiteral(" 跨度 "), 10, {
        Row(QStringLiteral("跨度"), QStringLiteral("KuaDu"), Syntax::EntryList)
            .field().dialog(SumKind::Span).positional(Positional::Span),
        valueList("AC值", "AC", Column::AcValue, ValueKind::Ac),
    }));
    // The vote gets a box of its own on 过滤10, holding that single row.
    pages.push_back(group(14, QStringLiteral(" 数量表决 "), 10, {vote()}));
    return pages;
}
// clang-format on

} // namespace pentad::filter
