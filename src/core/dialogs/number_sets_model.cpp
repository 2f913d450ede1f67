/*
 * Two dialog models whose entries are built from five rows of digits. KeepKillModel keeps, for
 * each row, ten digit pads plus an any pad at index kAnyPad. In combination mode it writes the
 * rows as "/"-joined groups; in custom mode it writes the memo with its line breaks turned into
 * commas. MatchingModel writes five digit groups, a set of allowed match counts 0..5 and an
 * optional "-W" mark. Both handle entries_ and picked_ alike: pick() loads an entry into the
 * inputs and enables change, add() and change() build through makeEntry() and clear the inputs on
 * success, and every list edit drops the pick.
 */
#include "core/dialogs/number_sets_model.h"

#include "core/attributes/digit_classes.h"
#include "core/attributes/group_forms.h"
#include "core/attributes/history_classes.h"
#include "core/dialogs/entry_dialog_model.h"
#include "core/filter/filter_state.h"
#include "core/filter/list_fills.h"

namespace pentad::dialogs {

namespace {

const QString kIncomplete = QStringLiteral("请正确的设置组合方式。");

// The counts 0..5 ticked, as digits.
QString countText(const std::array<bool, 6>& counts) {
    QString text;
    for (int n = 0; n < 6; ++n)
        if (counts[static_cast<std::size_t>(n)])
            text += QChar(u'0' + n);
    return text;
}

std::array<bool, 6> countsIn(const QString& text) {
    // Each of 0..5 is true when its digit occurs anywhere in the text, so "34-W" yields 3 and 4
    // and the other characters are ignored.
    std::array<bool, 6> counts{};
    for (int n = 0; n < 6; ++n)
        counts[static_cast<std::size_t>(n)] = text.contains(QChar(u'0' + n));
    return counts;
}

} // namespace

// --- TfrmLvChu --------------------------------------------------------------------------

QString KeepKillModel::title() const {
    return kills() ? QStringLiteral("必杀号设置") : QStringLiteral("必出号设置");
}

QString KeepKillModel::combinationCaption() const {
    return kills() ? QStringLiteral("滤除号 组合设置") : QStringLiteral("保留号 组合设置");
}

QString KeepKillModel::customCaption() const {
    return kills() ? QStringLiteral("滤除号 自定义设置") : QStringLiteral("保留号 自定义设置");
}

void KeepKillModel::open(const QString& fieldText) {
    entries_ = splitDialogEntries(fieldText);
    combinationMode = true;
    picked_.reset();
}

QString KeepKillModel::fieldText() const {
    return joinDialogEntries(entries_);
}

void KeepKillModel::clickPad(int row, int pad) {
    // Rows or pads out of range are ignored.
    if (row < 0 || row > 4 || pad < 0 || pad > kAnyPad)
        return;
    auto& pads = pads_[static_cast<std::size_t>(row)];
    bool& p = pads[static_cast<std::size_t>(pad)];
    // A second click on a lit pad only turns it off.
    if (p) {
        p = false;
        return;
    }
    p = true;
    // Lighting "*" clears the row's digits and lighting a digit clears "*", so a row never holds
    // both.
    if (pad == kAnyPad)
        std::fill(pads.begin(), pads.begin() + kAnyPad, false);
    else
        pads[kAnyPad] = false;
}

void KeepKillModel::clearPads() {
    for (auto& row : pads_)
        row.fill(false);
}

std::optional<QString> KeepKillModel::makeEntry(QString* refusal) const {
    if (!combinationMode) {
        // An empty memo yields no entry and leaves the refusal empty, so add() and change() write
        // nothing and report no message.
        if (memo.isEmpty())
            return std::nullopt;
        QString entry = memo;
        // CRLF is replaced first so that one Windows line break becomes one comma, not two.
        entry.replace(QStringLiteral("\r\n"), QStringLiteral(",")).replace(u'\n', u',');
        return entry;
    }
    QStringList groups;
    for (const auto& row : pads_) {
        QString group;
        // A row gives either "*" or its lit digits in ascending order, since clickPad() never
        // leaves both lit.
        if (row[kAnyPad])
            group = QStringLiteral("*");
        for (int d = 0; d < 10; ++d)
            if (row[static_cast<std::size_t>(d)])
                group += QChar(u'0' + d);
        // One empty row refuses the whole entry.
        if (group.isEmpty()) {
            *refusal = kIncomplete;
            return std::nullopt;
        }
        groups << group;
    }
    return groups.join(u'/');
}

QString KeepKillModel::add() {
    // The pick is dropped before building, so even a refused add disables 修改.
    picked_.reset();
    QString refusal;
    if (const auto entry = makeEntry(&refusal)) {
        entries_ << *entry;
        // Only the pads are cleared; the memo keeps its text.
        if (combinationMode)
            clearPads();
    }
    return refusal;
}

QString KeepKillModel::change() {
    // The pick is taken and cleared up front, so a refused change needs a new click. Without a
    // valid index nothing is written, but the refusal is still returned.
    const auto index = std::exchange(picked_, std::nullopt);
    QString refusal;
    if (const auto entry = makeEntry(&refusal); entry && index && *index < entries_.size()) {
        entries_[*index] = *entry;
        if (combinationMode)
            clearPads();
    }
    return refusal;
}

void KeepKillModel::pick(int index) {
    if (index < 0 || index >= entries_.size())
        return;
    picked_ = index;
    const QString& entry = entries_[index];
    // An entry without "/" is a custom list and goes to the memo as it stands, commas included.
    if (!entry.contains(u'/')) {
        combinationMode = false;
        memo = entry;
        return;
    }
    combinationMode = true;
    clearPads();
    const QStringList groups = entry.split(u'/');
    // Groups beyond the fifth are ignored, and rows with no group stay empty.
    for (int row = 0; row < 5 && row < groups.size(); ++row) {
        auto& pads = pads_[static_cast<std::size_t>(row)];
        if (groups[row] == QStringLiteral("*"))
            pads[kAnyPad] = true;
        else
            for (int d = 0; d < 10; ++d)
                pads[static_cast<std::size_t>(d)] = groups[row].contains(QChar(u'0' + d));
    }
}

void KeepKillModel::removeEntry(int index) {
    if (index >= 0 && index < entries_.size())
        entries_.removeAt(index);
    picked_.reset();
}

void KeepKillModel::clearEntries() {
    entries_.clear();
    picked_.reset();
}

QString KeepKillModel::memoFromFile(const QStringList& lines) {
    // One pass over the text marks every window of five digits: the same set as testing each
    // of the 100,000 texts against the whole text.
    const QString text = lines.join(u',') + u',';
    const auto windows = filter::digitWindows(text, 5);
    QStringList numbers;
    // Walking the flags by index gives each number once and in ascending order.
    for (int n = 0; n < static_cast<int>(windows.size()); ++n)
        if (windows[static_cast<std::size_t>(n)])
            numbers << attr::numberText(n);
    return numbers.join(u',');
}

// --- TfrmPiPei --------------------------------------------------------------------------

void MatchingModel::open(const QString& fieldText) {
    entries_ = splitDialogEntries(fieldText);
    picked_.reset();
}

QString MatchingModel::fieldText() const {
    return joinDialogEntries(entries_);
}

void MatchingModel::clearInputs() {
    rows.fill(QString());
    counts.fill(false);
    tolerant = false;
}

std::optional<QString> MatchingModel::makeEntry(QString* refusal) const {
    QStringList groups;
    for (const QString& row : rows) {
        // The row text is reduced to a digit mask and written back from it; a row giving no digits
        // refuses the entry.
        const QString ascending = attr::setText(attr::digitMaskOf(row));
        if (ascending.isEmpty()) {
            *refusal = kIncomplete;
            return std::nullopt;
        }
        groups << ascending;
    }
    const QString c = countText(counts);
    // At least one match count must be ticked.
    if (c.isEmpty()) {
        *refusal = QStringLiteral("请设置匹配正确的位置的个数。");
        return std::nullopt;
    }
    // Groups 123, 45, 6, 7 and 89 with counts 3 and 4 and tolerance give "123/45/6/7/89|34-W".
    return groups.join(u'/') + u'|' + c + (tolerant ? QStringLiteral("-W") : QString());
}

QString MatchingModel::add() {
    picked_.reset();
    QString refusal;
    if (const auto entry = makeEntry(&refusal)) {
        entries_ << *entry;
        // Rows, counts and tolerance are all cleared after a successful add.
        clearInputs();
    }
    return refusal;
}

QString MatchingModel::change() {
    // As in KeepKillModel::change(), the pick is cleared first whatever the outcome.
    const auto index = std::exchange(picked_, std::nullopt);
    QString refusal;
    if (const auto entry = makeEntry(&refusal); entry && index && *index < entries_.size()) {
        entries_[*index] = *entry;
        clearInputs();
    }
    return refusal;
}

void MatchingModel::pick(int index) {
    if (index < 0 || index >= entries_.size())
        return;
    picked_ = index;
    // Inputs are cleared first so that rows the entry lacks come out empty.
    clearInputs();
    const QString& entry = entries_[index];
    tolerant = entry.contains(QStringLiteral("-W"));
    const qsizetype bar = entry.indexOf(u'|');
    // Counts are read after "|"; "-W" holds no digits, so it does not disturb them. Without "|" no
    // count is ticked and the whole entry is read as groups.
    counts = countsIn(bar < 0 ? QString() : entry.mid(bar + 1));
    const QStringList groups = (bar < 0 ? entry : entry.left(bar)).split(u'/');
    for (std::size_t row = 0; row < 5 && row < static_cast<std::size_t>(groups.size()); ++row)
        rows[row] = filter::cleanPadText(groups[static_cast<qsizetype>(row)]);
}

void MatchingModel::removeEntry(int index) {
    if (index >= 0 && index < entries_.size())
        entries_.removeAt(index);
    picked_.reset();
}

void MatchingModel::clearEntries() {
    entries_.clear();
    picked_.reset();
}

} // namespace pentad::dialogs
