/*
 * Searches thirteen attributes of the draws for values that have stayed away long although their
 * theoretical share is not small. Each entry of kPhases maps a draw's digits to one item.
 * searchColdItems runs the draws, newest first, through an OmissionCounter per phase and derives a
 * CoolFigures from each item's stats and from theoryOf. It keeps only the items that pass the
 * ticked thresholds, which readThresholds reads first. Each kept item becomes a row from addRow,
 * in phase order, then item order.
 */
#include "core/analysis/cold_search.h"

#include "core/analysis/omission_report.h"
#include "core/analysis/omission_rows.h"
#include "core/attributes/count_tables.h"
#include "core/attributes/number_attributes.h"

#include <QStringList>

#include <cmath>

namespace pentad::analysis {

namespace {

using attr::Digits;

// Paints column 5 when the actual share is below the theoretical one.
constexpr Rgb kRed = 0xFF0000;

// How a phase's theoretical probability is known: a constant share, or a count table.
enum class Share { Tenth, OneIn32, Counted };

// One attribute searched: a row label prefix, how many items it has, how a draw maps to one item,
// and where its theoretical share comes from.
struct Phase {
    const char* label;
    int items;
    // Returns the item in 0..items-1; it is the OmissionCounter index and the number shown in the
    // label.
    int (*item)(const Digits& d);
    Share share;
    attr::Counted counted = attr::Counted::Sum;
    // Non-zero only for the two pattern phases, where itemLabel spells the item as five signs
    // instead of a number.
    char16_t zero = 0, one = 0; // the signs of a pattern phase
};

template <int P> int digitAt(const Digits& d) {
    return d[P];
}
template <bool (*InClass)(int)> int pattern(const Digits& d) {
    return omission::patternIndex(d, InClass);
}
template <attr::Counted A> int counted(const Digits& d) {
    return attr::countedValue(A, d);
}

// clang-format off
const Phase kPhases[] = {
    {"万位：", 10, digitAt<0>, Share::Tenth},
    {"千位：", 10, digitAt<1>, Share::Tenth},
    {"百位：", 10, digitAt<2>, Share::Tenth},
    {"十位：", 10, digitAt<3>, Share::Tenth},
    {"个位：", 10, digitAt<4>, Share::Tenth},
    {"和值", 46, counted<attr::Counted::Sum>, Share::Counted, attr::Counted::Sum},
    {"合值：", 10, counted<attr::Counted::SumTail>, Share::Tenth},
    {"跨度：", 10, counted<attr::Counted::Span>, Share::Counted, attr::Counted::Span},
    {"奇数数：", 6, counted<attr::Counted::OddCount>, Share::Counted, attr::Counted::OddCount},
    {"大数数：", 6, counted<attr::Counted::BigCount>, Share::Counted, attr::Counted::BigCount},
    {"质数数：", 6, counted<attr::Counted::PrimeCount>, Share::Counted, attr::Counted::PrimeCount},
    {"单选奇偶：", 32, pattern<attr::isOdd>, Share::OneIn32, attr::Counted::Sum, u'偶', u'奇'},
    {"单选大小：", 32, pattern<attr::isBig>, Share::OneIn32, attr::Counted::Sum, u'小', u'大'},
};
// clang-format on

QString itemLabel(const Phase& phase, int item) {
    QString label = QString::fromUtf8(phase.label);
    if (!phase.zero)
        return label + QString::number(item);
    // Bit 4 gives the leftmost sign; item 5 (binary 00101) reads zero, zero, one, zero, one.
    for (int bit = 4; bit >= 0; --bit)
        label += QChar((item >> bit) & 1 ? phase.one : phase.zero);
    return label;
}

// The theoretical probability with the texts of columns 4 and 6.
struct PhaseTheory {
    float percent;
    QString text;
    QString omission;
};
// Fixed shares carry literal texts: 10% gives an omission of (100 − 10) / 10 = 9.0, and 1 in 32
// gives 31.0.
PhaseTheory theoryOf(const Phase& phase, int item) {
    switch (phase.share) {
    case Share::Tenth: return {10.0f, QStringLiteral("10.00%"), QStringLiteral("9.0")};
    case Share::OneIn32: return {3.125f, QStringLiteral("3.125%"), QStringLiteral("31.0")};
    case Share::Counted: break;
    }
    // The count is out of 100000 numbers, so c = 1000 gives "1.00%" and an omission of 99000 /
    // 1000 = 99.0.
    const int c = attr::countTable(phase.counted)[static_cast<std::size_t>(item)];
    const float percent = static_cast<float>(c) / 1000.0f;
    return {percent, printfText("%.2f%%", percent),
            printfText("%.1f", static_cast<double>(100000 - c) / c)};
}

} // namespace

std::vector<Column> coldSearchColumns() {
    // The ten columns, in the order addRow fills them.
    std::vector<Column> columns{Column(QStringLiteral("类   型"), 168)};
    for (const char* name : {"出现次数", "出现概率", "理论概率", "概率偏差", "理论遗漏", "平均遗漏",
                             "最大遗漏", "上次遗漏", "本次遗漏"})
        columns.emplace_back(QString::fromUtf8(name), 54);
    return columns;
}

namespace {

// The thresholds of the ticked conditions; nothing, with the message, when one cannot be read.
std::optional<std::array<std::optional<float>, 4>> readThresholds(const CoolConditions& conditions,
                                                                  QString* message) {
    // Names the failing condition in the message.
    static const char* const kOrdinals[] = {"一", "二", "三", "四"};
    std::array<std::optional<float>, 4> thresholds;
    for (std::size_t i = 0; i < 4; ++i) {
        // An unticked condition stays an empty optional, which passes treats as met.
        if (!conditions[i].ticked)
            continue;
        const QString text = conditions[i].text.trimmed();
        if (text.isEmpty()) {
            if (message)
                *message =
                    QStringLiteral("请正确的输入过滤条件%1。").arg(QString::fromUtf8(kOrdinals[i]));
            // Reading stops at the first bad ticked field, so later fields are not checked.
            return std::nullopt;
        }
        bool ok = false;
        const float value = text.toFloat(&ok);
        // toFloat can accept infinity or NaN texts; isfinite rejects them.
        if (!ok || !std::isfinite(value)) {
            if (message)
                *message = QStringLiteral("“%1”不是有效的数值。").arg(conditions[i].text);
            return std::nullopt;
        }
        thresholds[i] = value;
    }
    return thresholds;
}

void addRow(Table& table, const QString& label, const ItemStats& s, int n,
            const PhaseTheory& theory, const CoolFigures& figures, float actual) {
    const int row = table.addRow();
    // Column 7 is the mean gap from the newest appearance back: n = 100, count 10, curOmission 5
    // gives (100 − 10 − 5) / 10 = 8.5. An unseen item shows "-".
    const QStringList texts = {
        label,
        QString::number(s.count),
        printfText("%.2f%%", actual),
        theory.text,
        printfText("%.2f%%", figures.deviation),
        theory.omission,
        s.count == 0
            ? QStringLiteral("-")
            : printfText("%.1f", static_cast<double>(n - s.count - s.curOmission) / s.count),
        QString::number(s.maxOmission),
        s.count == 0 ? QStringLiteral("-") : QString::number(s.prevOmission),
        QString::number(s.curOmission),
    };
    for (int c = 0; c < texts.size(); ++c)
        table.setText(row, c, texts[c]);
    if (figures.deviation < 0)
        table.cell(row, 4).foreground = kRed;
}

} // namespace

CoolConditions defaultCoolConditions() {
    return {{{true, QStringLiteral("2.00")},
             {false, QStringLiteral("0.80")},
             {true, QStringLiteral("0.8")},
             {true, QStringLiteral("1.0")}}};
}

// An absent threshold always passes. Conditions 1, 3 and 4 are lower bounds and condition 2 is an
// upper bound.
bool passes(const CoolFigures& f, const std::array<std::optional<float>, 4>& t) {
    return (!t[0] || f.theoretical >= *t[0]) && (!t[1] || f.deviation <= *t[1]) &&
           (!t[2] || f.ratio3 >= *t[2]) && (!t[3] || f.ratio4 >= *t[3]);
}

std::optional<Table> searchColdItems(std::span<const store::Draw> newestFirst,
                                     const CoolConditions& conditions, QString* message) {
    // Thresholds are read before any counting, so a bad field yields no table at all.
    const auto thresholds = readThresholds(conditions, message);
    if (!thresholds)
        return std::nullopt;
    const int n = static_cast<int>(newestFirst.size());
    Table table(coldSearchColumns());
    for (const Phase& phase : kPhases) {
        OmissionCounter counter(phase.items);
        // Draws are numbered from 1 with the newest as 1, so the current omission is the count of
        // draws newer than the item's latest appearance.
        for (int at = 0; at < n; ++at)
            counter.count(phase.item(newestFirst[static_cast<std::size_t>(at)].digits), at + 1);
        counter.finish(n);
        for (int item = 0; item < phase.items; ++item) {
            const ItemStats& s = counter[item];
            const PhaseTheory theory = theoryOf(phase, item);
            // An empty range leaves every value unseen rather than dividing by zero.
            const float actual =
                n == 0 ? 0.0f : static_cast<float>(s.count) / static_cast<float>(n) * 100.0f;
            // An unseen item's mean gap is the whole range. For n = 100, count 10 and curOmission
            // 20, meanGap is 9 and ratio4 is about 2.22.
            const float meanGap =
                s.count == 0 ? static_cast<float>(n) : static_cast<float>(n - s.count) / s.count;
            // A value in every draw has no gap: 0 / 0 counts as not cold at all.
            const CoolFigures figures{
                theory.percent, actual - theory.percent,
                s.maxOmission == 0 ? 9999.99f : static_cast<float>(s.curOmission) / s.maxOmission,
                meanGap == 0 ? 0.0f : static_cast<float>(s.curOmission) / meanGap};
            // A longest omission of 0 makes ratio3 9999.99, so such an item passes every
            // condition-3 threshold up to that value.
            if (passes(figures, *thresholds))
                addRow(table, itemLabel(phase, item), s, n, theory, figures, actual);
        }
    }
    return table;
}

} // namespace pentad::analysis
