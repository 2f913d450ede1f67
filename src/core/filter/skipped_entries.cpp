#include "core/filter/skipped_entries.h"

#include "core/filter/positional_fills.h"
#include "core/filter/value_syntax.h"

namespace pentad::filter {

namespace {

// An entry list read as the compiler reads it: each distinct entry `parse` cannot read is
// skipped whole; of the others, the values after "|" that name nothing.
template <class Parse>
QStringList skippedOfEntryList(const QString& text, ValueForm form, bool valuesAreNumbers,
                               Parse parse) {
    QStringList skipped;
    for (QStringView entry : distinctEntries(text)) {
        if (!parse(entry))
            skipped << entry.toString();
        else if (valuesAreNumbers)
            skipped << unreadValues(entry.sliced(entry.indexOf(u'|') + 1), form);
    }
    skipped.removeDuplicates();
    return skipped;
}

} // namespace

QStringList skippedEntries(const ConditionSpec& row, const QString& text) {
    switch (row.syntax) {
    case Syntax::EntryList: {
        const ValueForm form = entryValueForm(row.positional);
        return skippedOfEntryList(
            text, form, true, [form](QStringView e) { return parseEntry(e, form).has_value(); });
    }
    case Syntax::DigitEntryList:
        return skippedOfEntryList(text, ValueForm::Decimal, true,
                                  [](QStringView e) { return parseDigitEntry(e).has_value(); });
    case Syntax::PatternList:
        return skippedOfEntryList(text, ValueForm::Decimal, false,
                                  [](QStringView e) { return parsePatternEntry(e).has_value(); });
    case Syntax::ValueList: return unreadValues(text);
    case Syntax::TwoCodeList:
    case Syntax::GroupTwoCode: return unreadValues(text, ValueForm::TwoDigitCode);
    default: return {};
    }
}

std::vector<SkippedCondition> skippedConditions(const FilterState& state) {
    std::vector<SkippedCondition> found;
    for (const ConditionSpec* row : Catalogue::instance().rows()) {
        if (row->enableBox.isEmpty() || row->valueField.isEmpty() || !state.checked(row->enableBox))
            continue;
        if (QStringList entries = skippedEntries(*row, state.text(row->valueField));
            !entries.isEmpty())
            found.push_back({row, std::move(entries)});
    }
    return found;
}

QString skippedEntriesHint(const QStringList& entries) {
    return QStringLiteral("无法识别的条目：") + entries.join(u';');
}

QString skippedEntriesQuestion(const SkippedCondition& condition) {
    return QStringLiteral("%1的条件中有无法识别的条目：%2，是否忽略这些条目继续投注？")
        .arg(condition.row->caption, condition.entries.join(u';'));
}

} // namespace pentad::filter
