#pragma once

#include "core/analysis/table.h"
#include "core/store/draw_store.h"
#include "core/store/period_range.h"

#include <optional>

// The fourteen views of the advanced analysis: every draw of the range, oldest first, with an
// omission chart of one attribute beside it. Their columns and hit styles are rows of the
// report catalogue.
namespace pentad::analysis {

// The fixed columns before a view's own.
inline constexpr int kAdvancedFixedColumns = 2;
inline constexpr int kAdvancedColumns = 52;

// Builds the view over the range of the store. Returns nothing with `message` set when the code
// has no advanced view.
std::optional<Table> buildAdvancedReport(const store::DrawStore& store,
                                         const store::PeriodRange& range, int code,
                                         QString* message);

} // namespace pentad::analysis
