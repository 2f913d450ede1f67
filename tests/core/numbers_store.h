#pragma once

#include "core/store/draw_store.h"

#include <QTemporaryDir>

#include <vector>

// A store of the given numbers as the periods 2013001, 2013002, ... (oldest first).
struct NumbersStore {
    QTemporaryDir dir;
    pentad::store::DrawStore store;
    explicit NumbersStore(const std::vector<int>& numbers) {
        store.open(dir.filePath("draws.db"), nullptr);
        std::vector<pentad::store::Draw> draws;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            draws.push_back(pentad::store::makeDraw(2013001 + static_cast<int>(i), numbers[i]));
        store.insert(draws, nullptr);
    }
};
