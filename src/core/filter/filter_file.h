#pragma once

#include "core/filter/filter_state.h"

#include <QString>
#include <QStringList>

// Filter files (.sfl and the automatic Data/TFilter.aus): GBK, CR LF. The title line, the
// five pad texts, the three radio pairs, then per group box in numeric order its ticked
// boxes, every field's text and every combo's index.
namespace pentad::filter {

QStringList filterFileLines(const FilterState& state);

// Applies the lines of a filter file. Lines 2-6 are the pads; later lines are name:value,
// with txt/chk/rdo/cmb in the name saying what to set. Unknown names, lines without ":",
// combo indexes outside the list and values longer than any field holds are ignored.
// Fewer than six lines: nothing changes and the result is false. `ignored` receives the
// lines that were ignored or read otherwise than written (a pad text losing characters, a
// chk line whose value is not "True").
bool applyFilterFileLines(FilterState& state, const QStringList& lines,
                          QStringList* ignored = nullptr);

// The longest value a line may carry (a forced list of all 100,000 numbers fits).
inline constexpr int kMaxFilterValueLength = 1 << 20;

// Larger files are not filter files; refusing them keeps a stray pick from filling memory.
inline constexpr qint64 kMaxFilterFileBytes = 64 << 20;

// Writes the file atomically.
bool saveFilterFile(const QString& path, const FilterState& state, QString* error);

// Reads and applies a file. A file that cannot be read, is not GBK text or is not a filter
// file leaves the state as it was, and `error` says why. The last line is read to the end of
// the file, with or without its line end.
bool openFilterFile(const QString& path, FilterState& state, QString* error,
                    QStringList* ignored = nullptr);

// "已忽略 3 行：" and the lines, at most twenty of them.
QString ignoredLinesText(const QStringList& ignored);

} // namespace pentad::filter
