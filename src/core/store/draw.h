#pragma once

#include <array>
#include <cstdint>

namespace pentad::store {

// One draw: a period (year * 1000 + sequence, seven digits) and its five digits in
// position order 万 千 百 十 个.
struct Draw {
    int period = 0;
    std::array<std::uint8_t, 5> digits{};

    // The drawn number 0..99999.
    int number() const {
        return digits[0] * 10000 + digits[1] * 1000 + digits[2] * 100 + digits[3] * 10 + digits[4];
    }

    friend bool operator==(const Draw&, const Draw&) = default;
};

// A period of the game: year 2000-2099 times 1000 plus a sequence of 1-999.
inline bool isValidPeriod(int period) {
    const int year = period / 1000;
    return year >= 2000 && year <= 2099 && period % 1000 != 0;
}

inline Draw makeDraw(int period, int number) {
    Draw d;
    d.period = period;
    for (int i = 4; i >= 0; --i, number /= 10)
        d.digits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(number % 10);
    return d;
}

} // namespace pentad::store
