#pragma once

#include "core/filter/catalogue.h"
#include "core/filter/engine.h"
#include "core/filter/value_syntax.h"

// The checks of entry lists: a measure or class pattern over each entry's positions, or a
// sum over a digit set, for every entry (AND). An empty list passes every number. An entry
// written again is checked once, and a long list costs one pass table of the whole space,
// however many entries it has.
namespace pentad::filter {

// How the values of a measure's entries are written: two-digit codes for the digit strings.
ValueForm entryValueForm(Positional measure);

Fill entryListFill(Positional measure, int divisor, const QString& text);
Fill patternListFill(attr::PatternFamily family, const QString& text);
Fill digitEntryListFill(const QString& text);

} // namespace pentad::filter
