#pragma once

#include "core/store/draw_import.h"

#include <QString>

#include <optional>

// The draw history shipped with the program, offered on a start with an empty store.
namespace pentad::store {

// The file as the program ships it, found with app::findProgramFile.
inline const QString kBundledHistoryFile = QStringLiteral("data/pl5_history.csv");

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
