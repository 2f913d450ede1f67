#pragma once

#include "core/store/draw_import.h"

#include <QString>

#include <optional>

// The draw history shipped with the program, offered on a start with an empty store.
namespace pentad::store {

// data/pl5_history.csv beside the program (the build tree), else in share/pentad/data of the
// installation the program runs from; empty when neither exists.
QString findBundledHistory(const QString& programDir);

struct BundledHistory {
    ParsedDraws parsed;
    int oldest = 0;
    int newest = 0;
};

// The file's draws, or nothing when it cannot be read or holds no draw.
std::optional<BundledHistory> readBundledHistory(const QString& path);

// "数据库中还没有开奖数据。是否导入随程序附带的历史开奖数据（OLDEST 至 NEWEST 期）？"
QString bundledHistoryOffer(const BundledHistory& history);

} // namespace pentad::store
