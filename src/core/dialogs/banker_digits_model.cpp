/*
 * Keeps the list of banker-digit entries for the dialog. open splits the field text into entries
 * and fieldText joins them back. add, modify, pick and removeEntry edit the list through the
 * public inputs.
 */
#include "core/dialogs/banker_digits_model.h"

#include "core/dialogs/entry_dialog_model.h"

namespace pentad::dialogs {

void BankerDigitsModel::open(const QString& fieldText) {
    entries_ = splitDialogEntries(fieldText);
    clearInputs();
}

QString BankerDigitsModel::fieldText() const {
    return joinDialogEntries(entries_);
}

QString BankerDigitsModel::entryRefusal() const {
    if (digits.isEmpty())
        return QStringLiteral("请输入胆码。");
    if (std::none_of(counts.begin(), counts.end(), [](bool c) { return c; }))
        return QStringLiteral("请设置胆码出现的次数。");
    return {};
}

// Ticked counts are written as their digits in rising order: digits "1,3,5" with counts 1 and 2
// ticked and tolerant set give "1,3,5|12-W".
QString BankerDigitsModel::entry() const {
    QString countText;
    for (int n = 0; n < 6; ++n)
        if (counts[static_cast<std::size_t>(n)])
            countText += QChar(u'0' + n);
    return digits + u'|' + countText + (tolerant ? QStringLiteral("-W") : QString());
}

void BankerDigitsModel::clearInputs() {
    digits.clear();
    counts.fill(false);
    tolerant = false;
}

// The limit is checked before the inputs, so a 16th entry is refused even when it is valid.
QString BankerDigitsModel::add() {
    if (digits.isEmpty())
        return QStringLiteral("请输入胆码。");
    if (entries_.size() >= kMaxEntries)
        return QStringLiteral("目前胆码设置不能超过 15 条。");
    if (const QString refusal = entryRefusal(); !refusal.isEmpty())
        return refusal;
    entries_ << entry();
    clearInputs();
    return {};
}

QString BankerDigitsModel::modify(int index) {
    // The inputs are checked first; an index out of range then returns no refusal and leaves the
    // inputs unchanged.
    if (const QString refusal = entryRefusal(); !refusal.isEmpty())
        return refusal;
    if (index < 0 || index >= entries_.size())
        return {};
    entries_[index] = entry();
    clearInputs();
    return {};
}

void BankerDigitsModel::pick(int index) {
    if (index < 0 || index >= entries_.size())
        return;
    clearInputs();
    const QString& e = entries_[index];
    tolerant = e.contains(QStringLiteral("-W"));
    // Without a bar, the whole entry becomes the digits and no count is ticked.
    const qsizetype bar = e.indexOf(u'|');
    digits = bar < 0 ? e : e.left(bar);
    const QString countPart = bar < 0 ? QString() : e.mid(bar + 1);
    for (int n = 0; n < 6; ++n)
        counts[static_cast<std::size_t>(n)] = countPart.contains(QChar(u'0' + n));
}

void BankerDigitsModel::removeEntry(int index) {
    if (index >= 0 && index < entries_.size())
        entries_.removeAt(index);
}

} // namespace pentad::dialogs
