/*
 * Checks the periods of incoming draws and finds the periods a batch of new draws would leave
 * missing. A period splits into a year (period / 1000) and a sequence within it (period % 1000).
 * periodRefusal tests both parts against fixed bounds and the current year. gapsBefore walks the
 * sorted, de-duplicated new periods from the newest stored one and lets addGaps record the holes
 * between each consecutive pair; gapText turns the gaps into one message.
 */
#include "core/store/period_rule.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace pentad::store {

namespace {

constexpr int kFirstYear = 2000;
// A year of draws has reached at least its 350th since 2005, but for the months the draws
// were halted in 2020; a new year after fewer leaves the old one's end missing.
constexpr int kFewestDrawsOfAYear = 350;
// gapText names at most this many gaps and only counts or hints at the rest.
constexpr int kGapsNamed = 3;

// E.g. 2026011 is year 2026, sequence 11.
int yearOf(int period) {
    return period / 1000;
}

int sequenceOf(int period) {
    return period % 1000;
}

void addGaps(std::vector<PeriodGap>& gaps, int after, int before) {
    const int fromYear = yearOf(after);
    const int toYear = yearOf(before);
    if (fromYear == toYear) {
        // Within a year: after 2026010 and before 2026020 give 2026011..2026019; adjacent periods
        // give nothing.
        if (before > after + 1)
            gaps.push_back({after + 1, before - 1});
        return;
    }
    // Across years the old year's length is unknown, so its end is open-ended unless it already
    // reached 350; after 2025340 and before 2026003 this adds {2025341, none} and then {2026001,
    // 2026002}.
    if (sequenceOf(after) < kFewestDrawsOfAYear)
        gaps.push_back({after + 1, std::nullopt});
    // Each year wholly skipped is missing from its first period to its unknown end.
    for (int year = fromYear + 1; year < toYear; ++year)
        gaps.push_back({year * 1000 + 1, std::nullopt});
    // A sequence of 1 means the new year has nothing missing before it.
    if (sequenceOf(before) > 1)
        gaps.push_back({toYear * 1000 + 1, before - 1});
}

QString gapName(const PeriodGap& gap) {
    // An open-ended gap is named up to the end of its own year; a one-period gap is just the
    // number.
    if (!gap.last)
        return QStringLiteral("%1 至 %2 年末").arg(gap.first).arg(yearOf(gap.first));
    if (*gap.last == gap.first)
        return QString::number(gap.first);
    return QStringLiteral("%1 至 %2").arg(gap.first).arg(*gap.last);
}

} // namespace

int currentYear() {
    return QDate::currentDate().year();
}

std::optional<QString> periodRefusal(int period, int thisYear) {
    // The numeric bounds enforce exactly seven digits.
    if (period < 1000000 || period > 9999999)
        return QStringLiteral("期号 %1 应为七位数字：四位年份和三位期数").arg(period);
    if (yearOf(period) < kFirstYear)
        return QStringLiteral("期号 %1 的年份早于 %2 年，不可信").arg(period).arg(kFirstYear);
    // No draw can come from a year that has not begun.
    if (yearOf(period) > thisYear)
        return QStringLiteral("期号 %1 晚于今年，不可信").arg(period);
    // Sequence 000 never occurs, and anything over kLastSequence is refused.
    if (sequenceOf(period) == 0 || sequenceOf(period) > kLastSequence)
        return QStringLiteral("期号 %1 的后三位是当年的第几期，应为 001-%2")
            .arg(period)
            .arg(kLastSequence);
    return std::nullopt;
}

std::vector<PeriodGap> gapsBefore(std::optional<int> newestStored, std::vector<int> newPeriods) {
    // Sorting and de-duplicating let each period compare only with the newest seen so far.
    std::sort(newPeriods.begin(), newPeriods.end());
    newPeriods.erase(std::unique(newPeriods.begin(), newPeriods.end()), newPeriods.end());
    std::vector<PeriodGap> gaps;
    std::optional<int> present = newestStored;
    for (int period : newPeriods) {
        // A period at or below the present one neither opens a gap nor moves the present; with
        // nothing stored, the first new period just becomes the present.
        if (present && period <= *present)
            continue;
        if (present)
            addGaps(gaps, *present, period);
        present = period;
    }
    return gaps;
}

QString gapText(const std::vector<PeriodGap>& gaps, int period) {
    const std::size_t named = std::min<std::size_t>(gaps.size(), kGapsNamed);
    QStringList names;
    for (std::size_t i = 0; i < named; ++i)
        names << gapName(gaps[i]);
    const bool more = gaps.size() > named;
    // One open-ended gap makes the total unknowable, so no count is given then.
    const bool allKnown =
        std::all_of(gaps.begin(), gaps.end(), [](const PeriodGap& gap) { return gap.last; });
    const bool rangeNamed = std::any_of(gaps.begin(), gaps.begin() + named,
                                        [](const PeriodGap& gap) { return gap.last != gap.first; });
    QString tail = QStringLiteral(" 期");
    if (!allKnown) {
        // The wording differs for one gap and for several.
        tail = gaps.size() > 1 ? QStringLiteral(" 等若干期") : QStringLiteral("的若干期");
    } else if (more || rangeNamed) {
        // The count covers every gap, not only the named ones: {2026011, 2026019} adds 9.
        int count = 0;
        for (const PeriodGap& gap : gaps)
            count += *gap.last - gap.first + 1;
        // "等" when some gaps went unnamed, "共" when all three or fewer were named.
        tail = (more ? QStringLiteral(" 等 %1 期") : QStringLiteral(" 共 %1 期")).arg(count);
    }
    return QStringLiteral("第 %1 期之前还缺 ").arg(period) + names.join(QStringLiteral("、")) +
           tail;
}

} // namespace pentad::store
