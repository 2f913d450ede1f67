#pragma once

#include "core/chart/chart.h"

#include <QString>
#include <QStringList>

// A chart's points as comma-separated text, for scripts and the command line: a heading
// line, then one line per point in series order: series index, series title, x, y, label
// and the colour drawn (the point's own, else its series') as #RRGGBB. A field holding a
// comma or a quote is quoted, its quotes doubled.
namespace pentad::chart {

QStringList chartCsvLines(const Chart& chart);

// Writes the lines as a file of the program's format (GBK, CR LF), atomically; false with
// the reason in `error` when it fails.
bool saveChartCsv(const Chart& chart, const QString& path, QString* error);

} // namespace pentad::chart
