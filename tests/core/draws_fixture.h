#pragma once

#include "core/store/draw.h"

#include <vector>

// Draws of a range given newest first, numbered down from the period 2013100.
inline std::vector<pentad::store::Draw> newestFirst(const std::vector<int>& numbers) {
    std::vector<pentad::store::Draw> draws;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        draws.push_back(pentad::store::makeDraw(2013100 - static_cast<int>(i), numbers[i]));
    return draws;
}
