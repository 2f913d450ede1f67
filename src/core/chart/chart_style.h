#pragma once

#include "core/chart/chart.h"

#include <QString>

#include <array>
#include <vector>

// What the charts share: the game's name in their titles, the position names and the
// colours the kinds mention more than once.
namespace pentad::chart {

inline const QString kGameName = QStringLiteral("排列5");
inline const std::array<QString, 5> kPositionNames = {QStringLiteral("万"), QStringLiteral("千"),
                                                      QStringLiteral("百"), QStringLiteral("十"),
                                                      QStringLiteral("个")};

inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kGreen = 0x008000;
inline constexpr Rgb kBlue = 0x0000FF;
inline constexpr Rgb kYellow = 0xFFFF00;
inline constexpr Rgb kPurple = 0x800080;
inline constexpr Rgb kMagenta = 0xFF00FF;

// The six series every trend chart holds, empty, in their fixed places: 0-3 the value
// lines with their marks, 4 a fifth line without marks, 5 the dotted ceiling.
inline constexpr int kCeilingSeries = 5;
std::vector<Series> trendSeries();

} // namespace pentad::chart
