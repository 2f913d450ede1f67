#pragma once

#include "core/filter/filter_request.h"
#include "core/store/draw.h"

#include <QString>

#include <functional>
#include <vector>

namespace pentad::gui {

// What the scheme windows read of the bet filter, asked for when they need it: the run
// "投注" would start now (the scheme, 根据结果 with the listed bets, the latest draws), and
// the bets listed in the result grid, and the stored draws, newest first, and the name a
// record of the scheme gets in the bet ledger. `putResults` lists bets in the result grid,
// asking first when it holds bets (false: the user kept them); `applyScheme` sets the filter
// to a scheme (its pads and every control).
struct SchemeSource {
    std::function<pentad::filter::FilterRequest()> request;
    std::function<std::vector<int>()> listed;
    std::function<std::vector<pentad::store::Draw>()> stored;
    std::function<QString()> schemeName;
    std::function<bool(std::vector<pentad::filter::FilterResult>)> putResults;
    std::function<void(const pentad::filter::FilterState&)> applyScheme;
};

} // namespace pentad::gui
