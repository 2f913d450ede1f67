#pragma once

#include "core/analysis/table.h"
#include "core/chart/chart.h"
#include "core/store/draw.h"

#include <QString>

#include <optional>
#include <span>
#include <variant>

// The statistics views (view codes 34-46): how often each value of an attribute occurred in
// a range of draws beside how often it should have, and the digit-relation table.
namespace pentad::chart {

inline constexpr int kFirstStatisticsView = 34;
inline constexpr int kLastStatisticsView = 46;
inline constexpr int kRelationView = 46;

// The two positions of the digit-relation table: A in the columns, B in the rows; B is read
// in the draw after A's when `nextDraw` (万-下期万 ... 个-下期个).
struct RelationPair {
    int first = 0;  // position index, 0 = 万
    int second = 1; // position index
    bool nextDraw = false;
};

// The pair of a 码位类型 button by its letters: WQ, WB, ..., SG for two positions of the same
// draw (万 千 百 十 个 = W Q B S G, the first before the second), WW, QQ, ..., GG for a
// position and itself in the next draw; nothing for other letters.
std::optional<RelationPair> relationPairOf(QStringView letters);

struct StatisticsRange {
    std::span<const store::Draw> draws;   // the range, newest first
    std::span<const store::Draw> history; // every stored draw, newest first
    QString fromText;                     // the range as the period selectors show it
    QString toText;
};

// A chart, or the relation table for kRelationView.
using StatisticsView = std::variant<Chart, analysis::Table>;

StatisticsView buildStatisticsView(int code, const StatisticsRange& range,
                                   const RelationPair& pair = {});

// Whether a chart kind is drawn as bars beside an expected line (the second chart) rather
// than beside expected bars (the first chart).
bool statisticsUsesLineChart(int code);

} // namespace pentad::chart
