#pragma once

#include "core/filter/catalogue.h"
#include "core/filter/filter_state.h"

#include <QStringList>

#include <optional>
#include <vector>

// What the condition compiler skips of a value text, so that a run never leaves out part of
// a condition without a word: the entries it cannot read ("20,21" without "|", "|5" naming
// no position, a 号码匹配 entry without five digit groups, a 除N余数 entry with an unknown
// divisor or no remainders) and, inside the entries it reads, the values that name nothing
// ("abc").
namespace pentad::filter {

// The skipped parts of the row's value text, each once, in the order written. Rows whose
// value is not a list skip nothing.
QStringList skippedEntries(const ConditionSpec& row, const QString& text);

struct SkippedCondition {
    const ConditionSpec* row = nullptr;
    QStringList entries;
    // When every skipped entry of an entry list is a plain value list ("20,21"): the text
    // with each of them read over all five positions ("54321|20,21;").
    std::optional<QString> allPositionsText;
};
// The enabled conditions whose field holds skipped entries, in the catalogue's order.
std::vector<SkippedCondition> skippedConditions(const FilterState& state);

// The tooltip of a field with skipped entries.
QString skippedEntriesHint(const QStringList& entries);
// The question before a run with them: go on without them, or, with an all-positions
// reading, go on with that reading.
QString skippedEntriesQuestion(const SkippedCondition& condition);

} // namespace pentad::filter
