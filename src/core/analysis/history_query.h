#pragma once

#include "core/analysis/table.h"
#include "core/store/draw.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pentad::store {
class DrawStore;
struct PeriodRange;
} // namespace pentad::store

// The history query ("查  询"): which draws of a range satisfy conditions on sums and counts
// over chosen positions, and how often such numbers came out.
namespace pentad::analysis {

// The quantity a condition measures over the positions of each of its entries.
enum class QueryQuantity { Sum, Tail, OddCount, BigCount }; // 和值, 合值, 奇数个数, 大数个数

// A ticked condition and its field text, entries such as "531|3,4;": position digits (5 万 ..
// 1 个), "|", the allowed values joined by ",", and ";". Every entry must hold; an empty text
// holds for every number; text after the last ";" is an entry that never holds.
struct QueryCondition {
    QueryQuantity quantity = QueryQuantity::Sum;
    QString text;
};

enum class QueryRelation { All, Any }; // 交集, 并集

struct HistoryQuery {
    std::vector<QueryCondition> conditions; // the ticked ones; none matches nothing
    QueryRelation relation = QueryRelation::All;
};

// Per number 00000..99999: 1 when it satisfies the query.
std::vector<std::uint8_t> matchingNumbers(const HistoryQuery& query);

// The columns of tsCX: 期号, 奖号, 遗漏, 上期奖号, 下期奖号, 下期特征.
std::vector<Column> queryColumns();

struct QueryResult {
    Table table;         // tsCX: one row per matching draw
    QStringList summary; // the lines of labCX1
};

// The rows and the summary for the range's draws (oldest first); `before` is the draw stored
// just before the range's first one.
QueryResult tabulateQuery(const std::vector<std::uint8_t>& matches,
                          std::span<const store::Draw> rangeOldestFirst,
                          std::optional<store::Draw> before);

// The query over a range of the store.
QueryResult queryHistory(const store::DrawStore& store, const store::PeriodRange& range,
                         const HistoryQuery& query);

} // namespace pentad::analysis
