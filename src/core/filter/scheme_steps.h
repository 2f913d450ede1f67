#pragma once

#include "core/analysis/table.h"
#include "core/filter/engine.h"

#include <QString>

#include <optional>
#include <vector>

// 条件统计: what each vote unit of a scheme does to the candidates, in evaluation order. A
// unit is a condition, or one entry of a tolerant entry list; the pads, 根据结果, 必出号,
// 必杀号 and the vote are rows of their own.
namespace pentad::filter {

// A unit's name: its caption, and for an entry of a tolerant entry list the entry; an entry
// written k times adds "×k". The page names where it is set ("过滤3"), empty for a row of
// its own.
QString unitName(const Check& check);
QString unitPage(const Check& check);

struct SchemeStep {
    QString page;
    QString name;
    bool tolerant = false;
    std::optional<int> alone;  // 单独排除: the candidates it alone rejects (or fails, tolerant)
    std::optional<int> inTurn; // 依次排除: what it removes after the rows before it
    int left = 0;              // 剩余: the candidates left after it
    QString note;
};

struct SchemeSteps {
    std::vector<SchemeStep> steps;
    int results = 0; // the results of the run: the last row's 剩余
};

SchemeSteps schemeSteps(const FilterPlan& plan);

struct Backtest;

// The steps as a table: 序号, 页, 条件, 容错, 单独排除, 依次排除, 剩余, 说明. With a backtest
// of the same scheme, a column "近N期通过率" after 剩余 gives each unit's pass rate over its N
// draws, so that a condition is judged before it is trusted.
analysis::Table schemeStepsTable(const SchemeSteps& steps, const Backtest* recent = nullptr);

} // namespace pentad::filter
