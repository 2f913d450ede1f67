/*
 * Finds the entries of enabled filter conditions that the compiler would skip, and words the
 * message shown about them. skippedEntries dispatches on the row's syntax. Entry lists run each
 * distinct entry through a parser and also collect unread values after "|"; tolerant lists test
 * each entry body with a reader; value lists report their unread values. skippedConditions walks
 * the enabled catalogue rows and, for an entry list whose skipped entries are all plain value
 * lists, offers a reading over all five positions.
 */
#include "core/filter/skipped_entries.h"

#include "core/filter/list_fills.h"
#include "core/filter/positional_fills.h"
#include "core/filter/value_syntax.h"

#include <algorithm>

namespace pentad::filter {

namespace {

// An entry list read as the compiler reads it: each distinct entry `parse` cannot read is
// skipped whole; of the others, the values after "|" that name nothing.
template <class Parse>
QStringList skippedOfEntryList(const QString& text, ValueForm form, bool valuesAreNumbers,
                               Parse parse) {
    QStringList skipped;
    for (QStringView entry : distinctEntries(text)) {
        // An unreadable entry is listed whole; a readable one adds only its unread values. With no
        // "|", indexOf gives -1, so the whole entry is checked as values.
        if (!parse(entry))
            skipped << entry.toString();
        else if (valuesAreNumbers)
            skipped << unreadValues(entry.sliced(entry.indexOf(u'|') + 1), form);
    }
    // The same text skipped from several entries is reported once.
    skipped.removeDuplicates();
    return skipped;
}

// A tolerant entry list: the entries (without their tolerance mark) `reads` refuses.
template <class Reads> QStringList skippedOfTolerantList(const QString& text, Reads reads) {
    QStringList skipped;
    for (const TolerantEntry& e : parseTolerantEntries(text))
        if (!reads(QStringView(e.body)))
            skipped << e.body;
    skipped.removeDuplicates();
    return skipped;
}

// "G|C": five digit groups, then the counts.
bool readsAsMatching(QStringView entry) {
    const qsizetype bar = entry.indexOf(u'|');
    // Only the five groups before the bar are checked; the counts after it are not examined.
    return bar >= 0 && parseFiveGroups(entry.left(bar)).has_value();
}

// "C07:0,3,6": a known divisor and at least one readable remainder.
bool readsAsRemainders(QStringView entry) {
    const qsizetype colon = entry.indexOf(u':');
    // Needs a colon, a positive divisor from the text before it, and a non-empty remainder list
    // whose values all read.
    return colon >= 0 && remainderDivisor(entry.left(colon)) > 0 &&
           !entry.sliced(colon + 1).isEmpty() && unreadValues(entry.sliced(colon + 1)).isEmpty();
}

// "1,3|12": digits, then the counts.
bool readsAsMoreDigits(QStringView entry) {
    // Requires > 0 rather than >= 0, so an entry starting with the bar is refused; nothing after
    // the bar is checked.
    return entry.indexOf(u'|') > 0;
}

bool isPlainValueList(QStringView entry, ValueForm form) {
    return !entry.contains(u'|') && unreadValues(entry, form).isEmpty();
}

// The entry list with each plain value list read over all five positions; nothing unless
// every skipped entry is one.
std::optional<QString> allPositionsReading(const ConditionSpec& row, const QString& text,
                                           const QStringList& skipped) {
    // Only EntryList rows have an all-positions reading.
    if (row.syntax != Syntax::EntryList)
        return std::nullopt;
    const ValueForm form = entryValueForm(row.positional);
    if (!std::all_of(skipped.begin(), skipped.end(),
                     [form](const QString& e) { return isPlainValueList(e, form); }))
        return std::nullopt;
    QString reading;
    // Uses splitEntries rather than distinctEntries, so every entry as written is carried over,
    // each followed by ';'. Plain value lists get the "54321|" prefix, e.g. "12,13" becomes
    // "54321|12,13;".
    for (QStringView entry : splitEntries(text))
        reading += (isPlainValueList(entry, form) ? QStringLiteral("54321|") : QString()) +
                   entry.toString() + u';';
    return reading;
}

} // namespace

QStringList skippedEntries(const ConditionSpec& row, const QString& text) {
    switch (row.syntax) {
    case Syntax::EntryList: {
        const ValueForm form = entryValueForm(row.positional);
        // Entries are parsed in the value form of the row's measure.
        return skippedOfEntryList(
            text, form, true, [form](QStringView e) { return parseEntry(e, form).has_value(); });
    }
    case Syntax::DigitEntryList:
        return skippedOfEntryList(text, ValueForm::Decimal, true,
                                  [](QStringView e) { return parseDigitEntry(e).has_value(); });
    case Syntax::PatternList:
        // Pattern values are not numbers, so a readable pattern entry contributes no unread
        // values.
        return skippedOfEntryList(text, ValueForm::Decimal, false,
                                  [](QStringView e) { return parsePatternEntry(e).has_value(); });
    case Syntax::Matching: return skippedOfTolerantList(text, readsAsMatching);
    case Syntax::Remainders: return skippedOfTolerantList(text, readsAsRemainders);
    case Syntax::MoreDigits: return skippedOfTolerantList(text, readsAsMoreDigits);
    // A plain value list is checked in the default value form.
    case Syntax::ValueList: return unreadValues(text);
    case Syntax::TwoCodeList:
    case Syntax::GroupTwoCode: return unreadValues(text, ValueForm::TwoDigitCode);
    // The remaining syntaxes have nothing to skip.
    default: return {};
    }
}

std::vector<SkippedCondition> skippedConditions(const FilterState& state) {
    std::vector<SkippedCondition> found;
    for (const ConditionSpec* row : Catalogue::instance().rows()) {
        // Rows without an enable box or value field are skipped, as are rows whose box is
        // unchecked.
        if (row->enableBox.isEmpty() || row->valueField.isEmpty() || !state.checked(row->enableBox))
            continue;
        const QString text = state.text(row->valueField);
        if (QStringList entries = skippedEntries(*row, text); !entries.isEmpty()) {
            // The all-positions reading is worked out only for rows that have skipped entries.
            auto reading = allPositionsReading(*row, text, entries);
            found.push_back({row, std::move(entries), std::move(reading)});
        }
    }
    return found;
}

QString skippedEntriesHint(const QStringList& entries) {
    return QStringLiteral("无法识别的条目：") + entries.join(u';');
}

QString skippedEntriesQuestion(const SkippedCondition& condition) {
    // With an all-positions reading, the message offers to switch to it; otherwise it offers to
    // ignore the entries.
    if (condition.allPositionsText)
        return QStringLiteral("%1的条件中有无法识别的条目：%2，是否改为全部位置的条目 %3 "
                              "继续投注？")
            .arg(condition.row->caption, condition.entries.join(u';'), *condition.allPositionsText);
    return QStringLiteral("%1的条件中有无法识别的条目：%2，是否忽略这些条目继续投注？")
        .arg(condition.row->caption, condition.entries.join(u';'));
}

} // namespace pentad::filter
