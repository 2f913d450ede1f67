#pragma once

#include "core/analysis/table.h"

#include <QString>

namespace pentad::print {

// The table's printout as a PDF file on A4, written atomically; false with the reason in
// `error` when it fails.
bool saveTablePdf(const analysis::Table& table, const QString& title, const QString& path,
                  QString* error);

} // namespace pentad::print
