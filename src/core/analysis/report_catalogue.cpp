/*
 * Gathers every report view into one code-sorted list and answers lookups and per-panel orderings
 * from it. reportViews builds the list once, on its first call, from the four family functions;
 * reportView binary-searches it by code. The panel queries hand out pointers into that list, which
 * stay valid because it is never changed afterwards. Panels named in the two order tables get
 * their views in the table's code order; the others are taken from the sorted list.
 */
#include "core/analysis/report_catalogue.h"

#include <algorithm>
#include <map>

namespace pentad::analysis {

namespace {

// clang-format off
// The panels whose switch tests their radios in an order of its own; the others go by code.
const std::map<app::PanelCode, std::vector<int>> kSwitchOrders = {
    {app::PanelCode::GridData, {47, 48, 49, 50, 65, 51, 54, 56, 52, 53, 61, 62, 63, 64, 60, 57, 66, 67}},
    {app::PanelCode::Ad, {111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 124, 123}},
};
// The panels whose radios are laid out in an order of their own; the others by page and code.
const std::map<app::PanelCode, std::vector<int>> kLayoutOrders = {
    {app::PanelCode::Miss, {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 83, 84, 85,
                            86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 101, 102,
                            100, 103, 104, 105, 106, 107, 108, 109, 110, 81, 82}},
};
// clang-format on

std::vector<const ReportView*> viewsInOrder(const std::vector<int>& codes) {
    // Keeps the table's order exactly; a code with no view leaves a null pointer in its slot, so
    // callers must check each entry.
    std::vector<const ReportView*> views;
    for (int code : codes)
        views.push_back(reportView(code));
    return views;
}

std::vector<const ReportView*> viewsOf(app::PanelCode panel) {
    std::vector<const ReportView*> views;
    for (const ReportView& view : reportViews())
        if (view.panel == panel)
            views.push_back(&view);
    return views;
}

} // namespace

const std::vector<ReportView>& reportViews() {
    static const std::vector<ReportView> views = [] {
        std::vector<ReportView> all = basicViews();
        for (auto family : {omissionViewsPage1, omissionViewsPages23, advancedViews})
            for (ReportView& view : family())
                all.push_back(std::move(view));
        // Sorting by code is what lets reportView use lower_bound and makes viewsOf yield views in
        // code order.
        std::sort(all.begin(), all.end(),
                  [](const ReportView& a, const ReportView& b) { return a.code < b.code; });
        return all;
    }();
    return views;
}

const ReportView* reportView(int code) {
    const std::vector<ReportView>& views = reportViews();
    const auto it = std::lower_bound(views.begin(), views.end(), code,
                                     [](const ReportView& view, int c) { return view.code < c; });
    return it != views.end() && it->code == code ? &*it : nullptr;
}

std::vector<const ReportView*> reportViewsOf(app::PanelCode panel) {
    const auto order = kLayoutOrders.find(panel);
    if (order != kLayoutOrders.end())
        return viewsInOrder(order->second);
    std::vector<const ReportView*> views = viewsOf(panel);
    // Stable, so views on the same page keep code order: codes 10, 11, 12 on pages 2, 1, 1 come
    // out as 11, 12, 10.
    std::stable_sort(views.begin(), views.end(),
                     [](const ReportView* a, const ReportView* b) { return a->page < b->page; });
    return views;
}

std::vector<const ReportView*> panelSwitchOrder(app::PanelCode panel) {
    const auto order = kSwitchOrders.find(panel);
    // A panel without a table entry has its views tested in plain code order, with pages ignored.
    return order == kSwitchOrders.end() ? viewsOf(panel) : viewsInOrder(order->second);
}

} // namespace pentad::analysis
