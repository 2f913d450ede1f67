#pragma once

#include "core/store/draw.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Draws entered and corrected by hand: the insert page with its candidate periods and eight
// rows, the numbers a row or a correction accepts, and the writes with what to tell the user.
namespace pentad::store {

class DrawStore;

inline constexpr int kInsertRows = 8;

// The periods the insert page offers: 2014001-2014365, then 2015001-2015360.
QStringList insertCandidates();

// The entry that follows the newest stored period in `candidates`; the first entry when that
// period is not listed or nothing is stored.
int insertStartIndex(const QStringList& candidates, std::optional<int> newestPeriod);

// The periods of the eight rows: the candidates from `index` on (going on in steps of one
// where the list ends), or plain steps of one from a period the user chose.
QList<int> insertRowPeriods(const QStringList& candidates, int index);
QList<int> insertRowPeriods(int firstPeriod);

// A seven-digit period as typed, or nothing.
std::optional<int> periodFromText(const QString& text);

struct EntryRow {
    int period = 0;
    QString digits; // empty rows are skipped
};

struct EntryResult {
    bool changed = false; // the store was written
    QString message;      // what to tell the user
};

// Adds the rows whose period is not stored, in one transaction. A row's number is one to five
// digits, fewer meaning leading zeros ("7" is 00007). A row with a bad period or number
// refuses the whole page.
EntryResult insertRows(DrawStore& store, const std::vector<EntryRow>& rows);

// Replaces a stored period's digits with exactly five typed digits.
EntryResult correctDraw(DrawStore& store, int period, const QString& digits);

} // namespace pentad::store
