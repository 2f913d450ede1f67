#pragma once

#include "core/filter/catalogue.h"
#include "core/filter/filter_state.h"

#include <QStringList>

#include <vector>

// What the condition compiler skips of a value text, so that a run never leaves out part of
// a condition without a word: the entries it cannot read ("20,21" without "|", "|5" naming
// no position) and, inside the entries it reads, the values that name nothing ("abc").
namespace pentad::filter {

// The skipped parts of the row's value text, each once, in the order written. Rows whose
// value is not a list skip nothing.
QStringList skippedEntries(const ConditionSpec& row, const QString& text);

struct SkippedCondition {
    const ConditionSpec* row = nullptr;
    QStringList entries;
};
// The enabled conditions whose field holds skipped entries, in the catalogue's order.
std::vector<SkippedCondition> skippedConditions(const FilterState& state);

// The tooltip of a field with skipped entries.
QString skippedEntriesHint(const QStringList& entries);
// The question before a run with them.
QString skippedEntriesQuestion(const SkippedCondition& condition);

} // namespace pentad::filter
