/*
 * Concrete entry-dialog models, each giving EntryDialogModel a head, the values that head offers
 * and an entry format. The position head ticks codes 1..5, writes them highest first before "|"
 * and refuses fewer than two. The sum, type-pattern and two-position dialogs read the ticked
 * positions and derive their offered values from the tick count and their own kind. The digit-sum
 * dialog's head is a chosen digit set, and the remainder dialog's head is a divisor from
 * attr::kValueDivisors plus a tolerance mark. Each head change calls rebuildChecklist(), so the
 * offered values follow the head and all checks are dropped.
 */
#include "core/dialogs/value_list_models.h"

#include "core/attributes/count_tables.h"
#include "core/attributes/number_attributes.h"
#include "core/dialogs/entry_dialog_model.h"

namespace pentad::dialogs {

namespace {

// Decimal texts of the given integers, in their order.
QStringList numbers(const std::vector<int>& values) {
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts;
}

// Builds QStrings from UTF-8 literals, which the Chinese names need.
QStringList texts(std::initializer_list<const char*> utf8) {
    QStringList list;
    for (const char* t : utf8)
        list << QString::fromUtf8(t);
    return list;
}

constexpr const auto& kDivisors = attr::kValueDivisors;

} // namespace

// --- positions --------------------------------------------------------------------------

void PositionEntryModel::setTicked(int code, bool on) {
    // Codes outside 1..5 and unchanged ticks return early, so the checklist and its checks survive
    // a click that changes nothing.
    if (code < 1 || code > 5 || ticked(code) == on)
        return;
    ticked_[static_cast<std::size_t>(code - 1)] = on;
    rebuildChecklist();
}

int PositionEntryModel::tickedCount() const {
    return static_cast<int>(std::count(ticked_.begin(), ticked_.end(), true));
}

QString PositionEntryModel::positionString() const {
    // Codes go highest first: positions 1, 3 and 4 give "431".
    QString codes;
    for (int code = 5; code >= 1; --code)
        if (ticked(code))
            codes += QChar(u'0' + code);
    return codes;
}

QString PositionEntryModel::headRefusal() const {
    return tickedCount() < 2 ? QStringLiteral("请至少设置 2 个位置。") : QString();
}

QString PositionEntryModel::entryText(const QStringList& checkedValues) const {
    // With positions 1, 3 and 4 ticked and values 3 and 5 checked, this gives "431|3,5".
    return positionString() + u'|' + checkedValues.join(u',');
}

void PositionEntryModel::tickOnly(const QString& codes) {
    // Each code is ticked when its digit occurs in the text, so order does not matter and other
    // characters are ignored.
    for (int code = 1; code <= 5; ++code)
        ticked_[static_cast<std::size_t>(code - 1)] = codes.contains(QChar(u'0' + code));
    rebuildChecklist();
}

QString PositionEntryModel::takeHead(const QString& entry) {
    const qsizetype bar = entry.indexOf(u'|');
    // Without "|" the whole entry is read as codes and no values are handed back, so nothing gets
    // checked.
    tickOnly(bar < 0 ? entry : entry.left(bar));
    return bar < 0 ? QString() : entry.mid(bar + 1);
}

void PositionEntryModel::afterEntryMade() {
    // Ticking all five again rebuilds the list only when that changes the ticks.
    if (tickedCount() != 5)
        tickOnly(QStringLiteral("54321"));
}

// --- TfrmSum ----------------------------------------------------------------------------

QString SumDialogModel::caption(filter::SumKind kind) {
    using filter::SumKind;
    switch (kind) {
    case SumKind::Sum: return QStringLiteral("和值设定");
    case SumKind::Tail: return QStringLiteral("合值设定");
    case SumKind::Span: return QStringLiteral("跨度设定");
    case SumKind::Mean: return QStringLiteral("均值设定");
    case SumKind::BigSum: return QStringLiteral("大数和设定");
    case SumKind::SmallSum: return QStringLiteral("小数和设定");
    case SumKind::OddSum: return QStringLiteral("奇数和设定");
    case SumKind::EvenSum: return QStringLiteral("偶数和设定");
    case SumKind::RemainderSum3: return QStringLiteral("除3余数和设定");
    case SumKind::RemainderSum4: return QStringLiteral("除4余数和设定");
    case SumKind::RemainderSum5: return QStringLiteral("除5余数和设定");
    case SumKind::RemainderSum6: return QStringLiteral("除6余数和设定");
    case SumKind::RemainderSum7: return QStringLiteral("除7余数和设定");
    case SumKind::OddCount: return QStringLiteral("奇数个数设定");
    case SumKind::BigCount: return QStringLiteral("大数个数设定");
    case SumKind::PrimeCount: return QStringLiteral("质数个数设定");
    }
    return {};
}

QStringList SumDialogModel::offeredValues() const {
    const int k = tickedCount();
    // Fewer than two ticked positions offer no values.
    if (k < 2)
        return {};
    using attr::ClassSum;
    using filter::SumKind;
    const auto classSums = [k](ClassSum c) {
        return numbers(attr::offeredValues(attr::classSumCounts(c, k)));
    };
    // A remainder by r is at most r - 1 per position.
    const auto remainderSums = [k](int r) { return numberTexts(0, (r - 1) * k); };
    switch (kind_) {
    // Each position adds at most 9, so three positions offer 0..27.
    case SumKind::Sum: return numberTexts(0, 9 * k);
    case SumKind::Tail:
    case SumKind::Span:
    // These kinds offer a single digit, whatever the number of positions.
    case SumKind::Mean: return numberTexts(0, 9);
    case SumKind::BigSum: return classSums(ClassSum::Big);
    case SumKind::SmallSum: return classSums(ClassSum::Small);
    case SumKind::OddSum: return classSums(ClassSum::Odd);
    case SumKind::EvenSum: return classSums(ClassSum::Even);
    // With three positions, remainders by 3 offer 0..6.
    case SumKind::RemainderSum3: return remainderSums(3);
    case SumKind::RemainderSum4: return remainderSums(4);
    case SumKind::RemainderSum5: return remainderSums(5);
    case SumKind::RemainderSum6: return remainderSums(6);
    case SumKind::RemainderSum7: return remainderSums(7);
    case SumKind::OddCount:
    case SumKind::BigCount:
    // A count over k positions lies in 0..k.
    case SumKind::PrimeCount: return numberTexts(0, k);
    }
    return {};
}

// --- TfrmJO -----------------------------------------------------------------------------

QString PatternDialogModel::caption(filter::TypePatternKind kind) {
    using filter::TypePatternKind;
    switch (kind) {
    case TypePatternKind::Parity: return QStringLiteral("奇偶类型设定");
    case TypePatternKind::Size: return QStringLiteral("大小类型设定");
    case TypePatternKind::Prime: return QStringLiteral("质合类型设定");
    case TypePatternKind::Route: return QStringLiteral("单选012路类型设定");
    }
    return {};
}

QStringList PatternDialogModel::offeredValues() const {
    const int k = tickedCount();
    if (k < 2)
        return {};
    // The symbols of the classes 0, 1 and 2 (two-class families have no third), and the filler.
    using filter::TypePatternKind;
    struct Symbols {
        std::array<QChar, 3> ofClass;
        QChar filler;
    };
    const auto symbolsOf = [](TypePatternKind kind) -> Symbols {
        switch (kind) {
        // Two-class families fill only the first two symbols; base 2 below never reaches the
        // third.
        case TypePatternKind::Parity: return {{u'偶', u'奇'}, u'Ｘ'};
        case TypePatternKind::Size: return {{u'小', u'大'}, u'Ｘ'};
        case TypePatternKind::Prime: return {{u'合', u'质'}, u'Ｘ'};
        // Route uses an ASCII X as filler, while the other families use the full-width one.
        case TypePatternKind::Route: return {{u'0', u'1', u'2'}, u'X'};
        }
        return {};
    };
    const Symbols symbols = symbolsOf(kind_);
    // There are base^k patterns; for example, three positions give 8 for parity and 27 for Route.
    const int base = kind_ == TypePatternKind::Route ? 3 : 2;
    int count = 1;
    for (int i = 0; i < k; ++i)
        count *= base;
    QStringList patterns;
    for (int q = 0; q < count; ++q) {
        // Unticked positions keep the filler.
        QString pattern(5, symbols.filler);
        // The least significant digit goes on the lowest ticked position.
        int rest = q;
        for (int code = 1; code <= 5; ++code) {
            if (!ticked(code))
                continue;
            // Position code c lands at index 5 - c, so code 5 is leftmost. For parity with
            // positions 1 and 2 ticked, q = 1 puts 奇 at code 1 and 偶 at code 2, giving "ＸＸＸ偶奇".
            pattern[5 - code] = symbols.ofClass[static_cast<std::size_t>(rest % base)];
            rest /= base;
        }
        patterns << pattern;
    }
    return patterns;
}

// --- TfrmMWC ----------------------------------------------------------------------------

QString TwoPositionDialogModel::caption(filter::TwoPositionKind kind) {
    switch (kind) {
    case filter::TwoPositionKind::Difference: return QStringLiteral("更多位差设置");
    case filter::TwoPositionKind::TwoCode: return QStringLiteral("更多2码设置");
    }
    return {};
}

QStringList TwoPositionDialogModel::offeredValues() const {
    // Values are offered once two or more positions are ticked, but making an entry needs exactly
    // two.
    if (tickedCount() < 2)
        return {};
    switch (kind_) {
    case filter::TwoPositionKind::Difference: return numberTexts(0, 9);
    case filter::TwoPositionKind::TwoCode: {
        QStringList codes;
        for (int v = 0; v < 100; ++v)
            codes << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
        return codes;
    }
    }
    return {};
}

QString TwoPositionDialogModel::headRefusal() const {
    return tickedCount() != 2 ? QStringLiteral("请设置 2 个位置。") : QString();
}

// --- TfrmADSum --------------------------------------------------------------------------

void DigitSumDialogModel::toggle(int digit) {
    // Digits outside 0..9 are ignored; every toggle rebuilds the checklist, dropping its checks.
    if (digit < 0 || digit > 9)
        return;
    chosen_[static_cast<std::size_t>(digit)] = !chosen_[static_cast<std::size_t>(digit)];
    rebuildChecklist();
}

void DigitSumDialogModel::chooseAll() {
    chosen_.fill(true);
    rebuildChecklist();
}

QStringList DigitSumDialogModel::offeredValues() const {
    // Five digits, each adding itself when chosen and 0 otherwise.
    std::array<bool, 46> reachable{};
    reachable[0] = true;
    for (int position = 0; position < 5; ++position) {
        std::array<bool, 46> next{};
        for (int s = 0; s <= 45; ++s) {
            if (!reachable[static_cast<std::size_t>(s)])
                continue;
            for (int d = 0; d < 10; ++d)
                next[static_cast<std::size_t>(s + (chosen(d) ? d : 0))] = true;
        }
        reachable = next;
    }
    QStringList values;
    for (int s = 0; s <= 45; ++s)
        if (reachable[static_cast<std::size_t>(s)])
            values << QString::number(s);
    return values;
}

QString DigitSumDialogModel::headRefusal() const {
    // At least one digit must be chosen.
    return std::none_of(chosen_.begin(), chosen_.end(), [](bool c) { return c; })
               ? QStringLiteral("请至少设置 1 个数字。")
               : QString();
}

QString DigitSumDialogModel::entryText(const QStringList& checkedValues) const {
    QString digits;
    // Digits go highest first: chosen digits 2 and 7 with values 9 and 14 give "72|9,14".
    for (int d = 9; d >= 0; --d)
        if (chosen(d))
            digits += QChar(u'0' + d);
    return digits + u'|' + checkedValues.join(u',');
}

QString DigitSumDialogModel::takeHead(const QString& entry) {
    const qsizetype bar = entry.indexOf(u'|');
    const QString head = bar < 0 ? entry : entry.left(bar);
    // Like the position head, each digit counts as chosen when it occurs anywhere before "|".
    for (int d = 0; d < 10; ++d)
        chosen_[static_cast<std::size_t>(d)] = head.contains(QChar(u'0' + d));
    return bar < 0 ? QString() : entry.mid(bar + 1);
}

// --- TfrmTSH ----------------------------------------------------------------------------

const QStringList& RemainderDialogModel::divisorNames() {
    static const QStringList names =
        texts({"除7余数", "除9余数", "除11余数", "除13余数", "除17余数", "除19余数", "除23余数"});
    return names;
}

void RemainderDialogModel::chooseDivisor(int index) {
    // Indexes outside the divisor table are ignored.
    if (index < 0 || index >= static_cast<int>(kDivisors.size()))
        return;
    divisor_ = index;
    // A new divisor clears the tolerance mark and rebuilds the checklist without checks.
    tolerant_ = false;
    rebuildChecklist();
}

QStringList RemainderDialogModel::offeredValues() const {
    // A divisor n offers remainders 0..n-1; with no divisor nothing is offered.
    return divisor_ ? numberTexts(0, kDivisors[static_cast<std::size_t>(*divisor_)] - 1)
                    : QStringList();
}

QString RemainderDialogModel::entryText(const QStringList& checkedValues) const {
    const int n = divisor_ ? kDivisors[static_cast<std::size_t>(*divisor_)] : 0;
    // The divisor is written with two digits: a divisor of 7 with values 1 and 3 and tolerance
    // gives "C07:1,3-W". With no divisor the code reads "C00".
    return QStringLiteral("C%1:").arg(n, 2, 10, QLatin1Char('0')) + checkedValues.join(u',') +
           (tolerant_ ? QStringLiteral("-W") : QString());
}

QString RemainderDialogModel::takeHead(const QString& entry) {
    // Tolerance is read from "-W" anywhere in the entry.
    tolerant_ = entry.contains(QStringLiteral("-W"));
    const qsizetype colon = entry.indexOf(u':');
    const QString code = colon < 0 ? entry : entry.left(colon);
    divisor_.reset();
    // A code that matches no divisor leaves none chosen, so the rebuilt checklist is empty.
    for (std::size_t i = 0; i < kDivisors.size(); ++i)
        if (code == QStringLiteral("C%1").arg(kDivisors[i], 2, 10, QLatin1Char('0')))
            divisor_ = static_cast<int>(i);
    QString values = colon < 0 ? QString() : entry.mid(colon + 1);
    // Dropping "-W" lets the last value match: "1,3-W" becomes "1,3", so pick() finds ",3,".
    values.remove(QStringLiteral("-W"));
    return values;
}

void RemainderDialogModel::afterEntryMade() {
    // Only the checks and tolerance are reset; the divisor stays for the next entry.
    for (ChecklistItem& item : items())
        item.checked = false;
    tolerant_ = false;
}

} // namespace pentad::dialogs
