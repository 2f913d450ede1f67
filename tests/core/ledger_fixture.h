#pragma once

#include "core/filter/filter_file.h"
#include "core/filter/filter_state.h"
#include "core/store/draw.h"

#include <QStringList>

#include <vector>

// Schemes written as filter-file lines, and draws of 2024 for the ledger's tests.
inline pentad::filter::FilterState schemeOfLines(const QStringList& lines) {
    pentad::filter::FilterState scheme = pentad::filter::defaultFilterState();
    pentad::filter::applyFilterFileLines(scheme, lines);
    return scheme;
}

// The draws 2024001, 2024002 ... with the numbers given oldest first, newest first as the
// store holds them.
inline std::vector<pentad::store::Draw> drawsOf2024(const std::vector<int>& numbers) {
    std::vector<pentad::store::Draw> draws;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        draws.insert(draws.begin(),
                     pentad::store::makeDraw(2024001 + static_cast<int>(i), numbers[i]));
    return draws;
}
