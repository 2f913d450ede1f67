/*
 * Reads the draw history that ships with the program and words the offer to import it, naming its
 * oldest and newest periods.
 */
#include "core/store/bundled_history.h"

#include "core/text/gbk.h"

#include <QFile>

#include <algorithm>

namespace pentad::store {

std::optional<BundledHistory> readBundledHistory(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    BundledHistory history;
    // The bytes are decoded before parsing, and the parse result is kept whole, rejected lines
    // included; only a file with no draws at all is refused.
    history.parsed = parseDraws(text::decodeText(file.readAll()));
    const std::vector<Draw>& draws = history.parsed.draws;
    if (draws.empty())
        return std::nullopt;
    // The oldest and newest periods are taken by period value, so they are right whatever order
    // the file lists its draws in.
    const auto [oldest, newest] =
        std::minmax_element(draws.begin(), draws.end(),
                            [](const Draw& a, const Draw& b) { return a.period < b.period; });
    history.oldest = oldest->period;
    history.newest = newest->period;
    return history;
}

QString bundledHistoryOffer(const BundledHistory& history) {
    return QStringLiteral(
               "数据库中还没有开奖数据。是否导入随程序附带的历史开奖数据（%1 至 %2 期）？")
        .arg(history.oldest)
        .arg(history.newest);
}

} // namespace pentad::store
