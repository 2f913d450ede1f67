/*
 * Reads and changes FilterState values and works on them across the catalogue's rows and controls:
 * defaults, reset, counts of enabled conditions, radio pairs and pad text cleaning.
 */
#include "core/filter/filter_state.h"

#include "core/filter/catalogue.h"
#include "core/filter/position_pads.h"

namespace pentad::filter {

QString FilterState::text(const QString& name) const {
    // constFind keeps a lookup from adding the name, unlike the setters' operator[].
    const auto it = controls_.constFind(name);
    return it == controls_.cend() ? QString() : it->text;
}

bool FilterState::checked(const QString& name) const {
    const auto it = controls_.constFind(name);
    return it != controls_.cend() && it->checked;
}

int FilterState::index(const QString& name) const {
    const auto it = controls_.constFind(name);
    return it == controls_.cend() ? 0 : it->index;
}

FilterState defaultFilterState() {
    FilterState state;
    state.pads.fill(kAllDigits);
    for (const ConditionSpec* row : Catalogue::instance().rows())
        for (const ControlSpec& control : row->controls) {
            // Radio controls fall to the last branch and take defaultChecked like check boxes.
            if (control.kind() == ControlKind::Edit)
                state.setText(control.name, control.defaultText);
            else if (control.kind() == ControlKind::Combo)
                state.setIndex(control.name, control.defaultIndex);
            else
                state.setChecked(control.name, control.defaultChecked);
        }
    return state;
}

int enabledConditionCount(const FilterState& state, int page) {
    int count = 0;
    for (const GroupBoxSpec* box : Catalogue::instance().page(page))
        for (const ConditionSpec& row : box->conditions)
            count += !row.enableBox.isEmpty() && row.syntax != Syntax::Vote &&
                     row.syntax != Syntax::DistinctBankers && state.checked(row.enableBox);
    return count;
}

void resetFilter(FilterState& state) {
    state.pads.fill(kAllDigits);
    for (const GroupBoxSpec& g : Catalogue::instance().groupBoxes()) {
        // Groups that keep their ticks are skipped; fields, combos and radios stay untouched
        // everywhere.
        if (g.resetKeepsTicks)
            continue;
        for (const ConditionSpec& c : g.conditions)
            for (const ControlSpec& control : c.controls)
                if (control.kind() == ControlKind::CheckBox)
                    state.setChecked(control.name, false);
    }
}

void selectRadio(FilterState& state, const QString& name) {
    state.setChecked(name, true);
    // The partner swaps a last 1 and 2: rdoA1 clears rdoA2. A name ending otherwise is only
    // ticked.
    if (name.endsWith(u'1') || name.endsWith(u'2')) {
        QString partner = name;
        partner.back() = name.endsWith(u'1') ? u'2' : u'1';
        state.setChecked(partner, false);
    }
}

QString cleanPadText(const QString& text) {
    QString clean;
    // Only ASCII digits count, first occurrence kept: "3a31 5" gives "315".
    for (QChar c : text)
        if (c >= u'0' && c <= u'9' && !clean.contains(c))
            clean += c;
    return clean;
}

} // namespace pentad::filter
