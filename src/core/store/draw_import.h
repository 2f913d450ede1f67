#pragma once

#include "core/store/draw.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

// Reading draws from text and CSV files of the common layouts:
//   period,d1,d2,d3,d4,d5      period,date,12345      period 1 2 3 4 5      period 12345
// Fields may be separated by commas, semicolons, tabs or blanks and may be quoted; a
// five-digit period such as 13201 means 2013201; a first line of column names is skipped.
namespace pentad::store {

class DrawStore;

struct RejectedLine {
    int line = 0; // from 1
    QString reason;
};

struct ParsedDraws {
    std::vector<Draw> draws;            // in file order, each period once
    std::vector<RejectedLine> rejected; // malformed lines and conflicting repeats
    int repeats = 0;                    // lines repeating an earlier line of the file exactly
};

// Percentages as an import advances: reading the lines up to 90, the write, then 100.
using ImportProgress = std::function<void(int percent)>;

ParsedDraws parseDraws(const QString& text, const ImportProgress& progress = {});

// What one line of a draw list holds: nothing to take (a blank line, a header, a line of
// another kind), a draw, or the reason the line is refused.
using LineReading = std::variant<std::monostate, Draw, QString>;
using LineReader = std::function<LineReading(int line, const QString& text)>;

// Reads a text line by line (lines counted from 1) and keeps each period once: an exact
// repeat is counted, a repeat with other digits refused. parseDraws reads the layouts above.
ParsedDraws parseDrawLines(const QString& text, const LineReader& readLine,
                           const ImportProgress& progress = {});

struct ImportReport {
    int added = 0;
    int skipped = 0; // already stored, or repeated within the file
    std::vector<RejectedLine> rejected;
};

// The whole history since 2004 takes about 200 KB; a file over this limit is not a draw list.
inline constexpr qint64 kMaxDrawFileBytes = 16 << 20;

// Decodes the file (UTF-8 when valid, else GBK), parses it and adds the new draws in one
// transaction. Returns nothing and sets `error` when the file cannot be read, is not text
// (it holds NUL or other control bytes) or the store refuses the write; the store is then
// unchanged. A line whose period the period rule refuses (period_rule.h) is refused.
std::optional<ImportReport> importDrawFile(DrawStore& store, const QString& path, QString* error,
                                           const ImportProgress& progress = {});
std::optional<ImportReport> importDrawText(DrawStore& store, const QString& text, QString* error,
                                           const ImportProgress& progress = {});
// Adds the parsed draws that are not stored yet, in one transaction.
std::optional<ImportReport> importParsedDraws(DrawStore& store, const ParsedDraws& parsed,
                                              QString* error);

// "新增 N 期，跳过 M 期，拒绝 K 行" followed by the first rejected lines and how many more
// there are.
QString describeImport(const ImportReport& report, int maxListed = 20);

} // namespace pentad::store
