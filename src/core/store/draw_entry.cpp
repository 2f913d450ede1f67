#include "core/store/draw_entry.h"

#include "core/store/draw_store.h"
#include "core/store/period_rule.h"

#include <algorithm>

namespace pentad::store {

namespace {

bool isDigits(const QString& text, qsizetype minLength, qsizetype maxLength) {
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString periodList(const QList<int>& periods) {
    QStringList texts;
    for (int period : periods)
        texts << QString::number(period);
    return texts.join(QStringLiteral("、"));
}

const QString kAdded = QStringLiteral("数据添加成功。您可以继续添加或按取消退出。");

} // namespace

QStringList insertCandidates() {
    QStringList candidates;
    for (const auto& [year, last] : {std::pair{2014, 365}, std::pair{2015, 360}})
        for (int seq = 1; seq <= last; ++seq)
            candidates << QString::number(year * 1000 + seq);
    return candidates;
}

int insertStartIndex(const QStringList& candidates, std::optional<int> newestPeriod) {
    if (!newestPeriod)
        return 0;
    const qsizetype at = candidates.indexOf(QString::number(*newestPeriod));
    return at < 0 || at + 1 >= candidates.size() ? 0 : static_cast<int>(at + 1);
}

QList<int> insertRowPeriods(const QStringList& candidates, int index) {
    QList<int> periods;
    for (int i = 0; i < kInsertRows; ++i) {
        const qsizetype at = index + i;
        periods << (at < candidates.size() ? candidates[at].toInt() : periods.last() + 1);
    }
    return periods;
}

QList<int> insertRowPeriods(int firstPeriod) {
    QList<int> periods;
    for (int i = 0; i < kInsertRows; ++i)
        periods << firstPeriod + i;
    return periods;
}

std::optional<int> periodFromText(const QString& text) {
    if (!isDigits(text, 7, 7) || !isValidPeriod(text.toInt()))
        return std::nullopt;
    return text.toInt();
}

EntryResult insertRows(DrawStore& store, const std::vector<EntryRow>& rows) {
    std::vector<Draw> fresh;
    QList<int> stored;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EntryRow& row = rows[i];
        if (row.digits.isEmpty())
            continue;
        const QString refused = QStringLiteral("没有添加任何数据：第 %1 行").arg(i + 1);
        if (const auto refusal = periodRefusal(row.period))
            return {false, refused + QStringLiteral("：%1。").arg(*refusal)};
        if (!isDigits(row.digits, 1, 5))
            return {false,
                    refused + QStringLiteral("的号码“%1”应为一到五位数字。").arg(row.digits)};
        if (store.contains(row.period))
            stored << row.period;
        else
            fresh.push_back(makeDraw(row.period, row.digits.toInt()));
    }
    if (fresh.empty() && stored.isEmpty())
        return {false, QStringLiteral("没有添加任何数据：请在“号码”一栏输入开奖号码。")};
    const QString storedNote =
        QStringLiteral("第 %1 期已经保存过，没有改动。").arg(periodList(stored));
    if (fresh.empty())
        return {false, QStringLiteral("没有添加任何数据：") + storedNote};
    QString error;
    if (!store.insert(fresh, &error))
        return {false, error};
    return {true, stored.isEmpty() ? kAdded : kAdded + QLatin1Char('\n') + storedNote};
}

EntryResult correctDraw(DrawStore& store, int period, const QString& digits) {
    if (!isValidPeriod(period))
        return {false, QStringLiteral("请选择要修改的期号。")};
    if (!isDigits(digits, 5, 5))
        return {false, QStringLiteral("请正确的输入您要修改的号码。")};
    QString error;
    if (!store.update(makeDraw(period, digits.toInt()), &error))
        return {false, error};
    return {true, QStringLiteral("数据修改成功。")};
}

} // namespace pentad::store
