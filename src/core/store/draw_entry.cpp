/*
 * Builds the periods the hand-entry page offers and checks, writes and reports draws typed in,
 * corrected or removed, each outcome returned as an EntryResult with the text for the user.
 * insertCandidates chains nextCandidate from the newest stored period, and insertRowPeriods takes
 * the eight row periods from those candidates or from a chosen start. insertRows checks every
 * non-empty row before writing anything, splits the rows into already stored and new, puts any gap
 * to the GapQuestion callback, then adds the new draws with one store insert. correctDraw and
 * removeDraw check their input and pass the store's own error through.
 */
#include "core/store/draw_entry.h"

#include "core/store/draw_store.h"

#include <QStringList>

#include <algorithm>

namespace pentad::store {

namespace {

// Both length bounds are inclusive, and only ASCII 0-9 count, so full-width digits fail.
bool isDigits(const QString& text, qsizetype minLength, qsizetype maxLength) {
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Joins with the ideographic comma, e.g. {2014001, 2014003} gives "2014001、2014003".
QString periodList(const QList<int>& periods) {
    QStringList texts;
    for (int period : periods)
        texts << QString::number(period);
    return texts.join(QStringLiteral("、"));
}

const QString kAdded = QStringLiteral("数据添加成功。您可以继续添加或按取消退出。");

// The candidate after `period`: the next in its year, or after the 365th the next year's first.
constexpr int kCandidatesOfAYear = 365;
// Any sequence of 365 or more rolls over: 2014365 gives 2015001, and so does 2014400; 2014100
// gives 2014101.
int nextCandidate(int period) {
    return period % 1000 >= kCandidatesOfAYear ? (period / 1000 + 1) * 1000 + 1 : period + 1;
}

} // namespace

QList<int> insertCandidates(std::optional<int> newestPeriod, int thisYear) {
    QList<int> candidates;
    // The newest stored period itself is never offered; its successor comes first. With nothing
    // stored, the list starts at sequence 001 of thisYear.
    int period = newestPeriod ? nextCandidate(*newestPeriod) : thisYear * 1000 + 1;
    for (int i = 0; i < kInsertCandidates; ++i, period = nextCandidate(period))
        candidates << period;
    return candidates;
}

QList<int> insertRowPeriods(const QList<int>& candidates) {
    // Needs at least kInsertRows candidates; insertCandidates always yields kInsertCandidates of
    // them.
    return candidates.first(kInsertRows);
}

QList<int> insertRowPeriods(int firstPeriod) {
    // Plain steps of one with no year rollover, unlike nextCandidate: 2014364 gives 2014364 to
    // 2014371.
    QList<int> periods;
    for (int i = 0; i < kInsertRows; ++i)
        periods << firstPeriod + i;
    return periods;
}

std::optional<int> periodFromText(const QString& text) {
    // Exactly seven ASCII digits; the five-digit shorthand that file import accepts is refused
    // here.
    if (!isDigits(text, 7, 7) || !isValidPeriod(text.toInt()))
        return std::nullopt;
    return text.toInt();
}

EntryResult insertRows(DrawStore& store, const std::vector<EntryRow>& rows,
                       const GapQuestion& goOnDespiteGap) {
    std::vector<Draw> fresh;
    QList<int> stored;
    // All rows are checked before any write, so one bad row returns with nothing written.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EntryRow& row = rows[i];
        if (row.digits.isEmpty())
            continue;
        // Row numbers count from 1 and include skipped empty rows, so they match the rows on the
        // page.
        const QString refused = QStringLiteral("没有添加任何数据：第 %1 行").arg(i + 1);
        if (const auto refusal = periodRefusal(row.period))
            return {false, refused + QStringLiteral("：%1。").arg(*refusal)};
        if (!isDigits(row.digits, 1, 5))
            return {false,
                    refused + QStringLiteral("的号码“%1”应为一到五位数字。").arg(row.digits)};
        // Stored periods are only noted; "7" becomes 7, and makeDraw turns that into digits
        // 0,0,0,0,7.
        if (store.contains(row.period))
            stored << row.period;
        else
            fresh.push_back(makeDraw(row.period, row.digits.toInt()));
    }
    // Every row was empty.
    if (fresh.empty() && stored.isEmpty())
        return {false, QStringLiteral("没有添加任何数据：请在“号码”一栏输入开奖号码。")};
    const QString storedNote =
        QStringLiteral("第 %1 期已经保存过，没有改动。").arg(periodList(stored));
    // Only already stored periods were entered: nothing is written and changed stays false.
    if (fresh.empty())
        return {false, QStringLiteral("没有添加任何数据：") + storedNote};
    std::vector<int> freshPeriods;
    for (const Draw& draw : fresh)
        freshPeriods.push_back(draw.period);
    if (const auto gaps = gapsBefore(store.newestPeriod(), freshPeriods); !gaps.empty()) {
        // The gap text names the newest of the new periods. A declined gap returns an empty
        // message.
        const int newest = *std::max_element(freshPeriods.begin(), freshPeriods.end());
        if (!goOnDespiteGap(gapText(gaps, newest)))
            return {false, QString()};
    }
    QString error;
    if (!store.insert(fresh, &error))
        return {false, error};
    // The stored-period note follows the success text on its own line.
    return {true, stored.isEmpty() ? kAdded : kAdded + QLatin1Char('\n') + storedNote};
}

EntryResult correctDraw(DrawStore& store, int period, const QString& digits) {
    if (!isValidPeriod(period))
        return {false, QStringLiteral("请选择要修改的期号。")};
    // A correction takes exactly five digits, unlike insertRows' one to five.
    if (!isDigits(digits, 5, 5))
        return {false, QStringLiteral("请正确的输入您要修改的号码。")};
    QString error;
    // The store refuses a period it does not hold, and that error is returned as the message.
    if (!store.update(makeDraw(period, digits.toInt()), &error))
        return {false, error};
    return {true, QStringLiteral("数据修改成功。")};
}

EntryResult removeDraw(DrawStore& store, int period) {
    if (!isValidPeriod(period))
        return {false, QStringLiteral("请选择要删除的期号。")};
    QString error;
    if (!store.remove(period, &error))
        return {false, error};
    return {true, QStringLiteral("第 %1 期的开奖数据已删除。").arg(period)};
}

} // namespace pentad::store
