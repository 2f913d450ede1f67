/*
 * Lays out an analysis panel's view radios from the report catalogue as one scrolled tab per page,
 * keeping each radio paired with its catalogue view in radios_. Radios on different pages have
 * different parent widgets, and auto-exclusivity acts only among siblings, so two pages can each
 * hold a checked radio. check therefore clears the other pages by hand. checked searches in the
 * panel switch order, so the first checked radio in that order wins.
 */
#include "gui/analysis/view_radio_pages.h"

#include "core/analysis/report_catalogue.h"

#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pentad::gui {

ViewRadioPages::ViewRadioPages(app::PanelCode panel, const QString& pagePrefix, QTabWidget* tabs,
                               std::function<void(int)> build)
    : QObject(tabs), panel_(panel) {
    const std::vector<const analysis::ReportView*> views = analysis::reportViewsOf(panel);
    // The page count is the highest page number among the views; with no views no tab is made, and
    // a page number with no view still gets an empty tab.
    int pages = 0;
    for (const analysis::ReportView* view : views)
        pages = std::max(pages, view->page);
    for (int page = 1; page <= pages; ++page) {
        auto* content = new QWidget;
        content->setObjectName(pagePrefix + QString::number(page));
        auto* layout = new QVBoxLayout(content);
        layout->setSpacing(2);
        for (const analysis::ReportView* view : views) {
            if (view->page != page)
                continue;
            auto* radio = new QRadioButton(view->caption, content);
            radio->setObjectName(view->radio);
            // The callback and the code are copied into the lambda, so a click still works after
            // the constructor returns.
            connect(radio, &QRadioButton::clicked, this,
                    [build, code = view->code] { build(code); });
            radios_.push_back({radio, view});
            layout->addWidget(radio);
        }
        layout->addStretch(1);
        // A small window cannot show a whole page: the pages scroll.
        auto* area = new QScrollArea;
        area->setWidget(content);
        // The content stretches to the area's width, and with the horizontal bar off, a page
        // scrolls only vertically.
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tabs->addTab(area, QString::number(page));
    }
}

std::vector<int> ViewRadioPages::codes() const {
    std::vector<int> codes;
    for (const Radio& r : radios_)
        codes.push_back(r.view->code);
    return codes;
}

std::optional<int> ViewRadioPages::checked() const {
    for (const analysis::ReportView* view : analysis::panelSwitchOrder(panel_))
        for (const Radio& r : radios_)
            if (r.view == view && r.button->isChecked())
                return view->code;
    return std::nullopt;
}

void ViewRadioPages::check(int code) {
    const auto shown = std::find_if(radios_.begin(), radios_.end(),
                                    [code](const Radio& r) { return r.view->code == code; });
    // A code with no radio changes nothing.
    if (shown == radios_.end())
        return;
    for (const Radio& r : radios_) {
        // Radios on the target's own page are skipped, because checking the target unchecks them
        // through auto-exclusivity.
        if (r.view->page == shown->view->page || !r.button->isChecked())
            continue;
        // An exclusive radio cannot be unticked directly.
        r.button->setAutoExclusive(false);
        r.button->setChecked(false);
        // Exclusivity is restored at once, so the radio again unchecks its page-mates when
        // clicked.
        r.button->setAutoExclusive(true);
    }
    shown->button->setChecked(true);
}

} // namespace pentad::gui
