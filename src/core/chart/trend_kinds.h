#pragma once

#include <QString>

#include <array>
#include <optional>

// What a trend chart kind fixes besides its values: title, value axis, legend, ceiling and
// how many analysed positions it needs.
namespace pentad::chart {

inline constexpr int kAcTrendView = 17;
inline constexpr int kMovingAverageView = 18;
inline constexpr int kDivisorView = 33;

// The largest value a kind can take over n analysed positions: perPosition × n + constant.
struct Ceiling {
    int perPosition = 0;
    int constant = 0;
    int over(int positions) const { return perPosition * positions + constant; }
};

struct TrendKind {
    QString title;
    double axisMin = 0;
    double axisMax = 0;
    std::array<QString, 4> legend; // the four legend slots; an empty text hides its slot
    std::optional<Ceiling> ceiling;
    int minimumPositions = 0; // 0: the kind reads all five positions, not the analysed ones
};

// The kind of a view code 0-33, nothing for another code. The divisor names the remainder
// chart (除N余数).
std::optional<TrendKind> trendKind(int code, int divisor);

} // namespace pentad::chart
