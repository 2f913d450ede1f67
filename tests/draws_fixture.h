#pragma once

#include "core/store/draw_store.h"

#include <QString>

#include <vector>

// Draws of a range given newest first, numbered down from the period 2013100.
inline std::vector<pentad::store::Draw> newestFirst(const std::vector<int>& numbers) {
    std::vector<pentad::store::Draw> draws;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        draws.push_back(pentad::store::makeDraw(2013100 - static_cast<int>(i), numbers[i]));
    return draws;
}

// A store file holding the periods 2013001 .. 2013000 + count, each with a number of its own.
inline bool storeOfDraws(const QString& file, int count) {
    pentad::store::DrawStore store;
    std::vector<pentad::store::Draw> draws;
    for (int seq = 1; seq <= count; ++seq)
        draws.push_back(pentad::store::makeDraw(2013000 + seq, seq * 7919 % 100000));
    return store.open(file, nullptr) && store.insert(draws, nullptr);
}
