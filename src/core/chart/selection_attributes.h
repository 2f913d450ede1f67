#pragma once

#include "core/attributes/number_attributes.h"
#include "core/attributes/position_set.h"

// Attributes of the digits at the analysed positions that the trend charts need beyond those
// of core/attributes/position_set.h. Each position counts once, whatever the set's codes.
namespace pentad::chart {

using attr::Digits;
using attr::PositionSet;

int acValueAt(const Digits& d, const PositionSet& p); // distinct pair differences, 0 included
int maxDigitAt(const Digits& d, const PositionSet& p);
int minDigitAt(const Digits& d, const PositionSet& p);
int primeSumAt(const Digits& d, const PositionSet& p);
int compositeSumAt(const Digits& d, const PositionSet& p);
int routeCountAt(const Digits& d, const PositionSet& p, int route);
int size3CountAt(const Digits& d, const PositionSet& p, attr::Size3 size);
attr::Consecutive consecutiveAt(const Digits& d, const PositionSet& p);
attr::Same sameAt(const Digits& d, const PositionSet& p);

} // namespace pentad::chart
