/*
 * Turns the state of a pair of period selectors into plain decisions a caller carries out: the
 * default indexes of a pair over its stored periods, which selector to reset when the pair falls
 * out of order, what to refresh after a change, and the checked integer range the two texts stand
 * for. Nothing here touches a widget. Each function takes values and returns an enum, an index
 * pair, a range or a text.
 */
#include "core/store/period_range.h"

#include <algorithm>

namespace pentad::store {

RangeSelection defaultSelection(RangePair pair, const QStringList& periods) {
    RangeSelection selection;
    // On an empty list both indexes keep -1, so nothing is selected.
    if (periods.isEmpty())
        return selection;
    selection.end = static_cast<int>(periods.size() - 1);
    switch (pair) {
    case RangePair::Basic:
        // indexOf gives -1 when that period is not stored, so the start then selects nothing while
        // the end still points at the newest.
        selection.start = static_cast<int>(periods.indexOf(QStringLiteral("2013201")));
        break;
    case RangePair::Advanced:
        selection.start = static_cast<int>(periods.indexOf(QStringLiteral("2013001")));
        break;
    // Statistics, Omission, Cool and Query start at the oldest period.
    default: selection.start = 0; break;
    }
    return selection;
}

RangeCorrection correctionAfterStartChange(const QString& start, const QString& end) {
    // QString compares by code units, which for two seven-digit texts is numeric order, e.g.
    // "2013201" > "2013009"; an empty start never compares greater, so it yields None.
    return start > end ? RangeCorrection::EndToLast : RangeCorrection::None;
}

RangeCorrection correctionAfterEndChange(const QString& start, const QString& end) {
    return start > end ? RangeCorrection::StartToFirst : RangeCorrection::None;
}

RangeFollowUp followUp(RangePair pair) {
    switch (pair) {
    case RangePair::Basic: return RangeFollowUp::RebuildBasicPanel;
    case RangePair::Statistics:
    case RangePair::Omission: return RangeFollowUp::RefreshCurrentView;
    case RangePair::Advanced: return RangeFollowUp::RebuildAdvancedPanel;
    // Cool and Query fall out of the switch to Nothing.
    case RangePair::Cool:
    case RangePair::Query: break;
    }
    return RangeFollowUp::Nothing;
}

std::optional<int> periodOfText(const QString& text) {
    // Exactly seven ASCII digits: toInt() alone also takes blanks, a sign, or a text cut
    // short by a NUL character.
    if (text.size() != 7 || !std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    // Seven digits are at most 9999999, so toInt cannot overflow here.
    return text.toInt();
}

std::optional<PeriodRange> rangeFromTexts(const QString& from, const QString& to, QString* hint) {
    const auto fromPeriod = periodOfText(from);
    const auto toPeriod = periodOfText(to);
    if (!fromPeriod || !toPeriod) {
        // The hint is optional; when both bounds are bad the start's hint wins.
        if (hint)
            *hint = !fromPeriod ? QStringLiteral("请先选择起始期号。")
                                : QStringLiteral("请先选择终止期号。");
        return std::nullopt;
    }
    return PeriodRange{*fromPeriod, *toPeriod};
}

QString rangeStatusText(const PeriodRange& range, qsizetype drawCount) {
    return QStringLiteral("%1~%2 共 %3 期").arg(range.from).arg(range.to).arg(drawCount);
}

QStringList betPeriods(std::optional<int> newestPeriod, int currentYear) {
    // With nothing stored, 2026 gives base 2026000 and periods 2026001..2026050; a newest of
    // 2026010 gives 2026011..2026060.
    const int base = newestPeriod ? *newestPeriod : currentYear * 1000;
    QStringList periods;
    for (int i = 1; i <= 50; ++i)
        periods << QString::number(base + i);
    return periods;
}

} // namespace pentad::store
