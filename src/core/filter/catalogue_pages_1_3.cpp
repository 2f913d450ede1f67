/*
 * Describes the group boxes of 过滤1 to 过滤3 for the catalogue. Each row is built from the chained
 * calls of Row, and group(number, caption, page, rows) collects the rows into a box.
 * pagesOneToThree pushes the boxes in the order the pages show them; the catalogue keeps that as
 * page order while it re-sorts the boxes by number. The helpers fix the syntax and controls that
 * several rows share, so a row differs only in caption, stem, measure and dialog kind.
 */
#include "core/filter/catalogue_rows.h"

// 过滤1: sums and the odd, big and prime classes; 过滤2: special sums; 过滤3: routes and
// the comparisons of neighbouring positions.
namespace pentad::filter {

using namespace rows;

namespace {

// Captions are read as UTF-8 because they hold Chinese text; stems are Latin-1 and go into control
// names. The row gets a value field filled through a setting dialog of `kind` and is evaluated as
// positional measure `p`. `param` carries the divisor of the remainder sums.
Row entryList(const char* caption, const char* stem, Positional p, SumKind kind, int param = 0) {
    return Row(QString::fromUtf8(caption), QString::fromLatin1(stem), Syntax::EntryList)
        .field()
        .dialog(kind)
        .positional(p, param);
}

// Used for the odd, even and remainder sums of 过滤2. The other entry lists keep entryList's field
// as it is.
Row readOnlyEntryList(const char* caption, const char* stem, Positional p, SumKind kind,
                      int param = 0) {
    return entryList(caption, stem, p, kind, param).field(KeyRule::ReadOnly);
}

// Pattern rows default to a read-only field; 单选012路 passes KeyRule::DigitsColonComma instead.
Row patternList(const char* caption, const char* stem, attr::PatternFamily k, TypePatternKind kind,
                KeyRule keys = KeyRule::ReadOnly) {
    return Row(QString::fromUtf8(caption), QString::fromLatin1(stem), Syntax::PatternList)
        .field(keys)
        .dialog(kind)
        .pattern(k);
}

Row valueList(const char* caption, const char* stem, Column c, ValueKind kind) {
    return Row(QString::fromUtf8(caption), QString::fromLatin1(stem), Syntax::ValueList)
        .field()
        .dialog(kind)
        .column(c);
}

// The digit at position index `left` (0 = 万) compared with the one at `right`.
Row comparison(const char* caption, const char* stem, int left, int right,
               const char* combo = nullptr) {
    // Indexed by position, 0 = 万 .. 4 = 个, so `left` and `right` must lie in 0..4.
    static const std::array<QString, 5> kPositionNames = {
        QStringLiteral("万位"), QStringLiteral("千位"), QStringLiteral("百位"),
        QStringLiteral("十位"), QStringLiteral("个位")};
    const QString s = QString::fromLatin1(stem);
    // Without `combo`, the operator combo is named "cmbS" plus the stem, e.g. "cmbSWQCmp". 百十比较
    // passes "cmbSBSCmp" because its stem "BScmp" would give "cmbSBScmp".
    ControlSpec op = control(combo ? QString::fromLatin1(combo) : QStringLiteral("cmbS") + s,
                             ControlRole::Operator, kPositionNames[static_cast<std::size_t>(left)]);
    // The combo stands between the two position names, so 千百比较 reads 千位 [>] 百位.
    op.labelAfter = kPositionNames[static_cast<std::size_t>(right)];
    op.items = {QStringLiteral(">"),  QStringLiteral("="),  QStringLiteral("<"),
                QStringLiteral(">="), QStringLiteral("<="), QStringLiteral("<>")};
    // param packs both positions as left * 10 + right: 万千 (0, 1) gives 1, and 个万 (4, 0) gives 40.
    return Row(QString::fromUtf8(caption), s, Syntax::Comparison).add(op).param(left * 10 + right);
}

} // namespace

// clang-format off
std::vector<GroupBoxSpec> pagesOneToThree() {
    std::vector<GroupBoxSpec> pages;
    // Each choice box of namedBoxes carries the value it allows next to its caption. 和值012路 allows
    // 0..2 for the three routes. 合值大中小 allows 1 for 小, 2 for 中 and 3 for 大, so a tail class of 0
    // can never match a box there.
    pages.push_back(group(1, QStringLiteral(" 和值 "), 1, {
        entryList("和值", "Sum", Positional::Sum, SumKind::Sum),
        entryList("合值", "HeWei", Positional::Tail, SumKind::Tail),
        entryList("均值", "Jun", Positional::Mean, SumKind::Mean),
        Row(QStringLiteral("和值奇偶"), QStringLiteral("SumJO"), Syntax::RadioPair)
            .radios(QStringLiteral("奇数"), QStringLiteral("偶数"), 1).column(Column::SumParity),
        Row(QStringLiteral("合值大小"), QStringLiteral("SumDX"), Syntax::RadioPair)
            .radios(QStringLiteral("小数"), QStringLiteral("大数"), 0).column(Column::TailBig),
        Row(QStringLiteral("和值012路"), QStringLiteral("Sum012"), Syntax::ChoiceBoxes)
            .namedBoxes(QStringLiteral("chkSSum012"), {{0, QStringLiteral("0路")}, {1, QStringLiteral("1路")},
                                                       {2, QStringLiteral("2路")}})
            .column(Column::SumRoute),
        Row(QStringLiteral("合值质合"), QStringLiteral("HWZhi"), Syntax::RadioPair)
            .radios(QStringLiteral("质数"), QStringLiteral("合数"), 1).column(Column::TailPrime),
        Row(QStringLiteral("合值大中小"), QStringLiteral("HWDZX"), Syntax::ChoiceBoxes)
            .namedBoxes(QStringLiteral("chkSHWDZX"), {{1, QStringLiteral("小")}, {2, QStringLiteral("中")},
                                                      {3, QStringLiteral("大")}})
            .column(Column::TailSize3),
    }));
    pages.push_back(group(4, QStringLiteral(" 奇偶 "), 1, {
        entryList("奇数个数", "JOShu", Positional::OddCount, SumKind::OddCount),
        patternList("奇偶类型", "JOLei", attr::PatternFamily::Parity, TypePatternKind::Parity),
    }));
    pages.push_back(group(5, QStringLiteral(" 大小 "), 1, {
        entryList("大数个数", "DXShu", Positional::BigCount, SumKind::BigCount),
        patternList("大小类型", "DXLei", attr::PatternFamily::Size, TypePatternKind::Size),
    }));
    pages.push_back(group(10, QStringLiteral(" 质合 "), 1, {
        entryList("质数个数", "ZhiShu", Positional::PrimeCount, SumKind::PrimeCount),
        patternList("质合类型", "ZHLei", attr::PatternFamily::Prime, TypePatternKind::Prime),
    }));
    // 过滤2 mixes entry lists, evaluated as a measure over each entry's positions, with value lists
    // compared against a column. The five remainder sums share Positional::RemainderSum and differ
    // only in the divisor, 3..7, passed as param. 自定义数和 alone uses DigitEntryList, with a field
    // under KeyRule::DigitsCommaStar.
    pages.push_back(group(18, QStringLiteral(" 特殊和值 "), 2, {
        readOnlyEntryList("奇数和", "TMJS", Positional::OddSum, SumKind::OddSum),
        readOnlyEntryList("偶数和", "TMOS", Positional::EvenSum, SumKind::EvenSum),
        entryList("小数和", "TMXS", Positional::SmallSum, SumKind::SmallSum),
        entryList("大数和", "TMDS", Positional::BigSum, SumKind::BigSum),
        valueList("合数和", "TMHS", Column::CompositeSum, ValueKind::CompositeSum),
        valueList("质数和", "TMZS", Column::PrimeSum, ValueKind::PrimeSum),
        readOnlyEntryList("除3余数和", "C3H", Positional::RemainderSum, SumKind::RemainderSum3, 3),
        readOnlyEntryList("除4余数和", "C4H", Positional::RemainderSum, SumKind::RemainderSum4, 4),
        readOnlyEntryList("除5余数和", "C5H", Positional::RemainderSum, SumKind::RemainderSum5, 5),
        readOnlyEntryList("除6余数和", "C6H", Positional::RemainderSum, SumKind::RemainderSum6, 6),
        readOnlyEntryList("除7余数和", "C7H", Positional::RemainderSum, SumKind::RemainderSum7, 7),
        valueList("位积和", "WJH", Column::WeightedSum, ValueKind::WeightedSum),
        valueList("反位积和", "FWJH", Column::ReverseWeightedSum, ValueKind::ReverseWeightedSum),
        valueList("0路数和", "0Sum", Column::RouteSum0, ValueKind::RouteSum0),
        valueList("1路数和", "1Sum", Column::RouteSum1, ValueKind::RouteSum1),
        valueList("2路数和", "2Sum", Column::RouteSum2, ValueKind::RouteSum2),
        Row(QStringLiteral("自定义数和"), QStringLiteral("ADSum"), Syntax::DigitEntryList)
            .field(KeyRule::DigitsCommaStar).dialog(DialogSpec(SettingDialog::DigitSum)),
    }));
    // The three route counts are tick boxes over counts. 单选012路 is a pattern list whose field
    // takes digits, colons and commas. 组选012路 is an item-text row whose field accepts any key.
    pages.push_back(group(9, QStringLiteral(" 012路 "), 3, {
        Row(QStringLiteral("0 路个数"), QStringLiteral("0120"), Syntax::ChoiceBoxes)
            .boxes(QStringLiteral("chkS0120"), range(0, 5)).column(Column::RouteCount0),
        Row(QStringLiteral("1 路个数"), QStringLiteral("0121"), Syntax::ChoiceBoxes)
            .boxes(QStringLiteral("chkS0121"), range(0, 5)).column(Column::RouteCount1),
        Row(QStringLiteral("2 路个数"), QStringLiteral("0122"), Syntax::ChoiceBoxes)
            .boxes(QStringLiteral("chkS0122"), range(0, 5)).column(Column::RouteCount2),
        patternList("单选012路", "Dan012", attr::PatternFamily::Route, TypePatternKind::Route, KeyRule::DigitsColonComma),
        Row(QStringLiteral("组选012路"), QStringLiteral("Zu012"), Syntax::ItemText)
            .field(KeyRule::AnyKey).dialog(GroupFormKind::Route).column(Column::RouteGroup),
    }));
    // Each comparison takes one neighbouring pair. 个万比较 closes the ring from 个 back to 万, and it
    // alone gets a tolerance box, chkSGBCMPWrong.
    pages.push_back(group(6, QStringLiteral(" 大小关系 "), 3, {
        comparison("万千比较", "WQCmp", 0, 1),
        comparison("千百比较", "QBCmp", 1, 2),
        comparison("百十比较", "BScmp", 2, 3, "cmbSBSCmp"),
        comparison("十个比较", "SGCmp", 3, 4),
        comparison("个万比较", "GBCmp", 4, 0).tolerance(QStringLiteral("chkSGBCMPWrong")),
    }));
    return pages;
}
// clang-format on

} // namespace pentad::filter
