#pragma once

#include "core/store/draw.h"
#include "core/store/period_rule.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Draws entered and corrected by hand: the insert page with its candidate periods and eight
// rows, the numbers a row or a correction accepts, and the writes with what to tell the user.
namespace pentad::store {

class DrawStore;

inline constexpr int kInsertRows = 8;
inline constexpr int kInsertCandidates = 725;

// The periods the insert page offers: the 725 that follow the newest stored period, the
// year turning after its 365th (2014365 is followed by 2015001); with nothing stored, from
// the first period of `thisYear`.
QList<int> insertCandidates(std::optional<int> newestPeriod, int thisYear = currentYear());

// The periods of the eight rows: the first candidates, or plain steps of one from a period
// the user chose.
QList<int> insertRowPeriods(const QList<int>& candidates);
QList<int> insertRowPeriods(int firstPeriod);

// A seven-digit period as typed that may be stored (the store's rows), or nothing.
std::optional<int> periodFromText(const QString& text);

struct EntryRow {
    int period = 0;
    QString digits; // empty rows are skipped
};

struct EntryResult {
    bool changed = false; // the store was written
    QString message;      // what to tell the user
};

// Asked when the new periods leave periods missing after the newest stored one, with the
// text "第 P 期之前还缺 … 期" (period_rule.h); true goes on.
using GapQuestion = std::function<bool(const QString& missing)>;

// Adds the rows whose period is not stored, in one transaction. A row's number is one to five
// digits, fewer meaning leading zeros ("7" is 00007). A row whose period the period rule
// refuses, or with a bad number, refuses the whole page. A gap is asked about first; declined,
// nothing is added and the message is empty.
EntryResult insertRows(DrawStore& store, const std::vector<EntryRow>& rows,
                       const GapQuestion& goOnDespiteGap);

// Replaces a stored period's digits with exactly five typed digits.
EntryResult correctDraw(DrawStore& store, int period, const QString& digits);

// Removes a stored period's draw (a period typed wrongly can be taken back).
EntryResult removeDraw(DrawStore& store, int period);

} // namespace pentad::store
