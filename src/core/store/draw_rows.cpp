/*
 * Turns a query row of six columns into a Draw, checking each column's type and range, and words
 * the finding for a row that fails, naming its values.
 */
#include "core/store/draw_rows.h"

#include <QStringList>
#include <QVariant>

namespace pentad::store {

namespace {

// Long texts are cut: a hostile row should not flood the message.
constexpr int kShownValueLength = 20;

// Only values held as integers count: text "2013201" or a real 3.0 is refused though toLongLong
// could convert them.
bool isInteger(const QVariant& value) {
    return !value.isNull() &&
           (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int);
}

// Both bounds are inclusive.
std::optional<qint64> integerIn(const QVariant& value, qint64 low, qint64 high) {
    if (!isInteger(value))
        return std::nullopt;
    const qint64 number = value.toLongLong();
    if (number < low || number > high)
        return std::nullopt;
    return number;
}

// A null shows as a word; a value over 20 characters is cut to 20 plus an ellipsis.
QString shown(const QVariant& value) {
    if (value.isNull())
        return QStringLiteral("空");
    const QString text = value.toString();
    return text.size() > kShownValueLength ? text.left(kShownValueLength) + QStringLiteral("…")
                                           : text;
}

QString rowText(const QSqlQuery& row) {
    QStringList digits;
    for (int i = 1; i <= 5; ++i)
        digits << shown(row.value(i));
    return QStringLiteral("期号 %1，号码 %2").arg(shown(row.value(0)), digits.join(u','));
}

} // namespace

std::optional<Draw> drawOfRow(const QSqlQuery& row, QString* finding) {
    Draw draw;
    // The range only demands seven digits; the year and sequence rule of isValidPeriod is not
    // applied.
    const auto period = integerIn(row.value(0), 1000000, 9999999);
    if (!period) {
        *finding = QStringLiteral("%1：期号应为七位整数").arg(rowText(row));
        return std::nullopt;
    }
    draw.period = static_cast<int>(*period);
    // Columns 1-5 fill the digits in order; the first bad column ends the row.
    for (int i = 0; i < 5; ++i) {
        const auto digit = integerIn(row.value(i + 1), 0, 9);
        if (!digit) {
            *finding = QStringLiteral("%1：号码的每一位应为 0 到 9 的整数").arg(rowText(row));
            return std::nullopt;
        }
        draw.digits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(*digit);
    }
    return draw;
}

QString repeatedPeriodFinding(int period) {
    return QStringLiteral("第 %1 期出现不止一次").arg(period);
}

} // namespace pentad::store
