#pragma once

#include "core/attributes/number_attributes.h"
#include "core/attributes/position_set.h"

// Attributes of the digits at the analysed positions that the trend charts need beyond those
// of core/attributes/position_set.h: the ones that look at the digits as a whole run. Each
// position counts once, whatever the set's codes.
namespace pentad::chart {

using attr::Digits;
using attr::PositionSet;

int acValueAt(const Digits& d, const PositionSet& p); // distinct pair differences, 0 included
attr::Consecutive consecutiveAt(const Digits& d, const PositionSet& p);
attr::Same sameAt(const Digits& d, const PositionSet& p);

} // namespace pentad::chart
