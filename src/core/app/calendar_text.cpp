/*
 * Appends the weekday, written as 星期 plus its Chinese day name, to a short date text.
 */
#include "core/app/calendar_text.h"

namespace pentad::app {

QString dateAndWeekdayText(const QDate& day, const QString& shortDate) {
    static const QString weekdays = QStringLiteral("日一二三四五六");
    // QDate counts Monday as 1 and Sunday as 7; % 7 moves Sunday to index 0, which is 日.
    return shortDate + QStringLiteral("   星期") + weekdays[day.dayOfWeek() % 7];
}

} // namespace pentad::app
