/*
 * Holds the trend panel's fixed catalogues: 34 view radios, each with code, object name, caption
 * and tab page, and the option box groups of four views, each box with name, caption and initial
 * checked state. List order sets both the layout order and the index order in which options()
 * reads the boxes.
 */
#include "gui/analysis/trend_panel_views.h"

namespace pentad::gui {

namespace {

// Codes 0 to 33 each appear once, but not in list order. Page 1 holds eleven radios, page 2
// fifteen and page 3 eight.
constexpr ViewRadio kRadios[] = {
    {0, "rdoZSSum", "和值走势", 1},
    {1, "rdoZSHeWei", "合值走势", 1},
    {2, "rdoZSJiOu", "奇数个数走势", 1},
    {3, "rdoZSDaXiao", "大数个数走势", 1},
    {16, "rdoZSZhiShu", "质数个数走势", 1},
    {4, "rdoZSKuaDu", "跨度走势", 1},
    {5, "rdoZSLHShu", "连号走势", 1},
    {7, "rdoZS36", "同号走势", 1},
    {6, "rdoZSNumber", "号码走势", 1},
    {17, "rdoZSJianJu", "AC值走势", 1},
    {18, "rdoZSDay", "和值日均线走势", 1},
    {8, "rdoZSD012", "单012路走势", 2},
    {11, "rdoZSC3H", "除3余数和走势", 2},
    {12, "rdoZSC4H", "除4余数和走势", 2},
    {13, "rdoZSC5H", "除5余数和走势", 2},
    {19, "rdoZSMax", "最大号码走势", 2},
    {20, "rdoZSMin", "最小号码走势", 2},
    {14, "rdoZSC6H", "除6余数和走势", 2},
    {15, "rdoZSC7H", "除7余数和走势", 2},
    {21, "rdoZSZDLWJ", "最大邻位间距走势", 2},
    {22, "rdoZSZXLWJ", "最小邻位间距走势", 2},
    {24, "rdoZSJSH", "奇数和走势", 2},
    {25, "rdoZSOSH", "偶数和走势", 2},
    {26, "rdoZSDSH", "大数和走势", 2},
    {27, "rdoZSXSH", "小数和走势", 2},
    {23, "rdoZSLJJS", "邻位间距个数走势", 2},
    {28, "rdoZSZSH", "质数和走势", 3},
    {29, "rdoZSHSH", "合数和走势", 3},
    {30, "rdoZSAvr", "均值走势", 3},
    {9, "rdoZSZ012", "012路个数走势", 3},
    {10, "rdoZSZDZX", "大中小个数走势", 3},
    {31, "rdoZSWJH", "位积和走势", 3},
    {32, "rdoZSFWJH", "反位积和走势", 3},
    {33, "rdoZSCNY", "奖号除N余数走势", 3},
};

// The number and route boxes cover the five positions 万 to 个 and all start checked. The two count
// groups start with only their first box checked.
constexpr TrendOptionBox kNumberBoxes[] = {
    {"chkZSWNo", "万 位", true}, {"chkZSQNo", "千 位", true}, {"chkZSBNo", "百 位", true},
    {"chkZSSNo", "十 位", true}, {"chkZSGNo", "个 位", true},
};
constexpr TrendOptionBox kRouteBoxes[] = {
    {"chkZSD012W", "万", true}, {"chkZSD012Q", "千", true}, {"chkZSD012B", "百", true},
    {"chkZSD012S", "十", true}, {"chkZSD012G", "个", true},
};
constexpr TrendOptionBox kRouteCountBoxes[] = {
    {"chkZS0120", "0路", true}, {"chkZS0121", "1路", false}, {"chkZS0122", "2路", false}};
constexpr TrendOptionBox kSizeCountBoxes[] = {
    {"chkZSZDZXD", "大", true}, {"chkZSZDZXZ", "中", false}, {"chkZSZDZXX", "小", false}};

// Each group's code must be one of the four view codes that options() reads with at().
constexpr TrendOptionGroup kGroups[] = {
    {kTrendNumberView, kNumberBoxes},
    {kTrendRouteView, kRouteBoxes},
    {kTrendRouteCountView, kRouteCountBoxes},
    {kTrendSizeCountView, kSizeCountBoxes},
};

} // namespace

std::span<const ViewRadio> trendRadios() {
    return kRadios;
}

std::span<const TrendOptionGroup> trendOptionGroups() {
    return kGroups;
}

} // namespace pentad::gui
