/*
 * Builds the single filter catalogue from the three page builders and answers lookups on it. The
 * constructor takes every group box in builder order, remembers that order for laying out pages,
 * sorts the boxes by the number in their names, and only then records pointers to rows and
 * controls. Every pointer that rows(), control(), page() and classSets() hand out therefore points
 * into groups_ of the one static instance.
 */
#include "core/filter/catalogue.h"

#include <algorithm>

namespace pentad::filter {

QStringList ConditionSpec::dependents() const {
    QStringList names;
    for (const ControlSpec& c : controls)
        if (c.role != ControlRole::Enable)
            names << c.name;
    // Rows without an enable box, such as the always-enabled set fields, do not list their button.
    if (!button.isEmpty() && !enableBox.isEmpty())
        names << button;
    return names;
}

const ControlSpec* ConditionSpec::control(ControlRole role) const {
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [role](const ControlSpec& c) { return c.role == role; });
    return it == controls.end() ? nullptr : &*it;
}

ControlKind ControlSpec::kind() const {
    switch (role) {
    case ControlRole::Enable:
    case ControlRole::Tolerance:
    case ControlRole::Choice: return ControlKind::CheckBox;
    case ControlRole::Value:
    case ControlRole::Zone:
    case ControlRole::ClassSet: return ControlKind::Edit;
    case ControlRole::Window:
    case ControlRole::Operator:
    case ControlRole::VoteLow:
    case ControlRole::VoteHigh: return ControlKind::Combo;
    case ControlRole::Radio: return ControlKind::Radio;
    }
    // A value outside the listed roles falls through to a check box.
    return ControlKind::CheckBox;
}

Catalogue::Catalogue() {
    // Each builder's vector is copied into `pages`, so its groups can be moved out of it.
    for (auto pages : {pagesOneToThree(), pagesFourToSeven(), pagesEightToTen()})
        for (GroupBoxSpec& g : pages) {
            pageOrder_.push_back(g.name);
            groups_.push_back(std::move(g));
        }
    // "RzGroupBox22" gives 22, so box 2 sorts before box 10, which a plain string sort would not
    // do.
    const auto number = [](const GroupBoxSpec& g) {
        return g.name.mid(QStringLiteral("RzGroupBox").size()).toInt();
    };
    std::sort(groups_.begin(), groups_.end(),
              [&](const auto& a, const auto& b) { return number(a) < number(b); });
    // Pointers are taken only after all moves and the sort, since either would leave earlier
    // pointers dangling. A control name met twice keeps its last entry in index_.
    for (const GroupBoxSpec& g : groups_)
        for (const ConditionSpec& c : g.conditions) {
            rows_.push_back(&c);
            for (const ControlSpec& control : c.controls)
                index_.insert(control.name, &control);
        }
}

const Catalogue& Catalogue::instance() {
    static const Catalogue catalogue;
    return catalogue;
}

// The boxes follow pageOrder_, so a page lists them in the order its builder pushed them. A page
// number no box carries gives an empty vector.
std::vector<const GroupBoxSpec*> Catalogue::page(int page) const {
    std::vector<const GroupBoxSpec*> boxes;
    for (const QString& name : pageOrder_)
        for (const GroupBoxSpec& g : groups_)
            if (g.name == name && g.page == page)
                boxes.push_back(&g);
    return boxes;
}

const ControlSpec* Catalogue::control(const QString& name) const {
    return index_.value(name);
}

const ConditionSpec& Catalogue::classSets(ClassFamily family) const {
    // The family must have a ClassSets row; setFields on 过滤7 supplies one for each family.
    return **std::find_if(rows_.begin(), rows_.end(), [family](const ConditionSpec* row) {
        return row->syntax == Syntax::ClassSets && row->classFamily == family;
    });
}

QString pageCaption(int page) {
    return QStringLiteral("过滤") + QString::number(page);
}

} // namespace pentad::filter
