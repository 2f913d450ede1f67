#pragma once

#include "core/chart/chart.h"
#include "core/ledger/ledger_record.h"

#include <vector>

// The ledger as a chart: the cumulative net after each drawn period recorded, oldest at the
// left, the periods with a win marked in a colour of their own.
namespace pentad::ledger {

inline constexpr chart::Rgb kLedgerNetColour = 0x0000FF;
inline constexpr chart::Rgb kLedgerWinColour = 0xFF0000;

// One line labelled by period; the records of one period make one point. Records still
// waiting for their draw are left out.
chart::Chart ledgerChart(const std::vector<LedgerRecord>& records);

} // namespace pentad::ledger
