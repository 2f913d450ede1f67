/*
 * Holds the fixed catalogues behind the statistics panel's radios: each kind radio's view code,
 * object name and caption, and each pair radio's name, caption and positions. List order is the
 * order the radios are laid out and, for pairs, their button ids.
 */
#include "gui/analysis/statistics_panel_views.h"

namespace pentad::gui {

namespace {

// The codes are not consecutive; list order, not code, fixes where each radio stands.
constexpr ViewRadio kRadios[] = {
    {34, "rdoTJSum", "和值分布图"},        {35, "rdoTJHeWei", "合值分布图"},
    {36, "rdoTJJiOu", "奇偶类型分析"},     {42, "rdoTJDaXiao", "大小类型分析"},
    {44, "rdoTJZHLei", "质合类型分布"},    {37, "rdoTJKuaDu", "跨度数值分布"},
    {38, "rdoTJD012", "单012路分布图"},    {39, "rdoTJZ012", "组012路分布图"},
    {43, "rdoTJDZXLei", "大中小类型分布"}, {40, "rdoTJNumber", "单选单码分布"},
    {41, "rdoTJZNumber", "组选单码分布"},  {45, "rdoTjAC", "AC值分布"},
    {46, "rdoTJXSXK", "码号相生相克关系"},
};

// Positions run from 0 for 万 to 4 for 个. The first ten entries set two positions against each
// other; the last five carry the flag and pair a position with the same position.
constexpr RelationRadio kPairs[] = {
    {"rdoXSXKWQ", "万-千 相关图", {0, 1, false}}, {"rdoXSXKWB", "万-百 相关图", {0, 2, false}},
    {"rdoXSXKWS", "万-十 相关图", {0, 3, false}}, {"rdoXSXKWG", "万-个 相关图", {0, 4, false}},
    {"rdoXSXKQB", "千-百 相关图", {1, 2, false}}, {"rdoXSXKQS", "千-十 相关图", {1, 3, false}},
    {"rdoXSXKQG", "千-个 相关图", {1, 4, false}}, {"rdoXSXKBS", "百-十 相关图", {2, 3, false}},
    {"rdoXSXKBG", "百-个 相关图", {2, 4, false}}, {"rdoXSXKSG", "十-个 相关图", {3, 4, false}},
    {"rdoXSXKWW", "万-下期万", {0, 0, true}},     {"rdoXSXKQQ", "千-下期千", {1, 1, true}},
    {"rdoXSXKBB", "百-下期百", {2, 2, true}},     {"rdoXSXKSS", "十-下期十", {3, 3, true}},
    {"rdoXSXKGG", "个-下期个", {4, 4, true}},
};

} // namespace

std::span<const ViewRadio> statisticsRadios() {
    return kRadios;
}

std::span<const RelationRadio> relationRadios() {
    return kPairs;
}

} // namespace pentad::gui
