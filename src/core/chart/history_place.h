#pragma once

#include "core/store/draw.h"

#include <span>

// Where a draw stands in the whole history, to read the draws before it.
namespace pentad::chart {

// The draw of `period` and the draws before it, newest first (empty when the history does
// not hold the period). `history` is newest first.
std::span<const store::Draw> fromPeriodBack(std::span<const store::Draw> history, int period);

} // namespace pentad::chart
