/*
 * Builds the tabbed filter pages from the catalogue and keeps a name-to-widget map through which
 * filter state is read and written. Each page is a scroll area of group boxes with one grid per
 * box: a row's enable box goes in column 0, its value area in column 1, its button in column 2 and
 * its 容错 box in column 3. Every control reports edits through conditionsChanged, which also
 * refreshes the enabled counts in the tab captions. Each enable box switches its row's dependents
 * on and off, but dependent 设置 buttons stay disabled until setDialogOpener supplies an opener.
 */
#include "gui/filter/filter_pages.h"

#include "core/filter/filter_file.h"
#include "core/filter/skipped_entries.h"
#include "gui/widgets/key_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace pentad::gui {

using namespace pentad::filter;

// The enable rules are applied only after every page is built, because the dependents are looked
// up in controls_, which buildPage fills.
FilterPages::FilterPages(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("RzPageControl1"));
    for (int page = 1; page <= kPageCount; ++page)
        addTab(buildPage(page), pageCaption(page));
    applyEnableRules();
    connect(this, &FilterPages::conditionsChanged, this, &FilterPages::showEnabledCounts);
}

// Appends each page's enabled-condition count to its caption: a page with 3 enabled conditions
// shows its caption followed by (3), and a count of zero shows the bare caption.
void FilterPages::showEnabledCounts() {
    FilterState s;
    readInto(s);
    for (int page = 1; page <= kPageCount; ++page) {
        const int enabled = enabledConditionCount(s, page);
        setTabText(page - 1, enabled == 0
                                 ? pageCaption(page)
                                 : QStringLiteral("%1 (%2)").arg(pageCaption(page)).arg(enabled));
    }
}

QWidget* FilterPages::buildPage(int page) {
    // Pages scroll when the window is too small to show them whole.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    // The grids of every box on the page are collected so their columns can be aligned across
    // boxes.
    std::vector<QGridLayout*> grids;
    for (const GroupBoxSpec* g : Catalogue::instance().page(page)) {
        auto* box = new QGroupBox(g->caption, content);
        box->setObjectName(g->name);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setColumnStretch(1, 1);
        grid->setVerticalSpacing(2);
        int row = 0;
        for (const ConditionSpec& c : g->conditions)
            addRow(grid, row++, c, box);
        column->addWidget(box);
        grids.push_back(grid);
    }
    column->addStretch(1);
    alignColumns(grids);
    scroll->setWidget(content);
    return scroll;
}

// Buttons report toggled, fields textChanged and combos currentIndexChanged; any other widget
// reports nothing.
void FilterPages::reportChanges(QWidget* control) {
    if (auto* box = qobject_cast<QAbstractButton*>(control))
        connect(box, &QAbstractButton::toggled, this, &FilterPages::conditionsChanged);
    else if (auto* field = qobject_cast<QLineEdit*>(control))
        connect(field, &QLineEdit::textChanged, this, &FilterPages::conditionsChanged);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentIndexChanged, this, &FilterPages::conditionsChanged);
}

QWidget* FilterPages::makeControl(const ControlSpec& spec, QWidget* parent) {
    QWidget* w = nullptr;
    switch (spec.kind()) {
    case ControlKind::CheckBox:
        w = new QCheckBox(spec.caption, parent);
        static_cast<QCheckBox*>(w)->setChecked(spec.defaultChecked);
        break;
    case ControlKind::Radio:
        w = new QRadioButton(spec.caption, parent);
        static_cast<QRadioButton*>(w)->setChecked(spec.defaultChecked);
        break;
    case ControlKind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->addItems(spec.items);
        combo->setCurrentIndex(spec.defaultIndex);
        w = combo;
        break;
    }
    case ControlKind::Edit: {
        auto* field = new QLineEdit(spec.defaultText, parent);
        // A positive maxLength also fixes the field at the width of "000" plus 12 pixels; without
        // one, the field may hold up to kMaxFilterValueLength characters.
        field->setMaxLength(spec.maxLength > 0 ? spec.maxLength : kMaxFilterValueLength);
        if (spec.maxLength > 0)
            field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000")) +
                                 12);
        // Read-only fields get no key filter; every other field filters typed keys by its KeyRule.
        if (spec.keys == KeyRule::ReadOnly)
            field->setReadOnly(true);
        else
            KeyRuleFilter::install(field, spec.keys);
        w = field;
        break;
    }
    }
    w->setObjectName(spec.name);
    // A second control with the same name replaces the first in the map.
    controls_[spec.name] = w;
    reportChanges(w);
    return w;
}

// Widens columns 0, 2 and 3 in every box of a page to the widest single-column widget in that
// column, so rows line up from box to box.
void FilterPages::alignColumns(const std::vector<QGridLayout*>& grids) {
    // The enable boxes, the 设置 buttons and the 容错 boxes; the value areas take the rest.
    for (const int column : {0, 2, 3}) {
        int widest = 0;
        for (QGridLayout* grid : grids)
            for (int row = 0; row < grid->rowCount(); ++row)
                if (QLayoutItem* item = grid->itemAtPosition(row, column); item && item->widget()) {
                    int r = 0, c = 0, rowSpan = 0, columnSpan = 0;
                    grid->getItemPosition(grid->indexOf(item->widget()), &r, &c, &rowSpan,
                                          &columnSpan);
                    // Widgets that span several columns, such as the four-column captions, are
                    // left out so they do not widen a single column.
                    if (columnSpan == 1)
                        widest = std::max(widest, item->widget()->sizeHint().width());
                }
        for (QGridLayout* grid : grids) {
            grid->setColumnMinimumWidth(column, widest);
            // An empty column would lose its spacing and shift the columns before it; a
            // widget of no size keeps it.
            auto* keeper = new QWidget(grid->parentWidget());
            keeper->setFixedSize(0, 0);
            // Each keeper goes into a new row below the grid's existing rows.
            grid->addWidget(keeper, grid->rowCount(), column);
        }
    }
}

void FilterPages::fillValueArea(QVBoxLayout* area, const ConditionSpec& spec, QWidget* parent) {
    // Several fields and a row of choice boxes make two lines, so that no page is wider than the
    // smallest window.
    const auto isBox = [](const ControlSpec& c) {
        return c.kind() == ControlKind::CheckBox && c.role != ControlRole::Enable &&
               c.role != ControlRole::Tolerance;
    };
    const auto isField = [](const ControlSpec& c) { return c.kind() == ControlKind::Edit; };
    // Two lines are used only with more than one field and more than three free check boxes, e.g.
    // two fields and four boxes; enable and 容错 boxes do not count.
    const bool twoLines = std::count_if(spec.controls.begin(), spec.controls.end(), isField) > 1 &&
                          std::count_if(spec.controls.begin(), spec.controls.end(), isBox) > 3;
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    area->addLayout(line);
    QWidget* radioPanel = nullptr;
    bool boxesBegun = false;
    for (const ControlSpec& c : spec.controls) {
        if (c.role == ControlRole::Enable || c.role == ControlRole::Tolerance)
            continue;
        // std::exchange sets boxesBegun and returns its old value, so the line breaks exactly
        // once, just before the first box.
        if (twoLines && isBox(c) && !std::exchange(boxesBegun, true)) {
            line->addStretch(1);
            line = new QHBoxLayout;
            line->setSpacing(4);
            area->addLayout(line);
        }
        if (c.kind() == ControlKind::Radio) {
            // The pair sits on a small panel of its own, so it is exclusive by itself.
            if (!radioPanel) {
                radioPanel = new QWidget(parent);
                auto* panelRow = new QHBoxLayout(radioPanel);
                panelRow->setContentsMargins(0, 0, 0, 0);
                line->addWidget(radioPanel);
            }
            radioPanel->layout()->addWidget(makeControl(c, radioPanel));
            continue;
        }
        // Boxes show their caption themselves; fields and combos have labels around them.
        const bool labelled = c.kind() == ControlKind::Edit || c.kind() == ControlKind::Combo;
        if (labelled && !c.caption.isEmpty())
            line->addWidget(new QLabel(c.caption, parent));
        // The value control stretches to take the line's spare width; the others keep their
        // natural size.
        line->addWidget(makeControl(c, parent), c.role == ControlRole::Value ? 1 : 0);
        if (labelled && !c.labelAfter.isEmpty())
            line->addWidget(new QLabel(c.labelAfter, parent));
    }
    // A trailing stretch packs controls to the left when the row has no value field or its boxes
    // moved to a second line; otherwise the value control keeps the spare width.
    line->addStretch(spec.valueField.isEmpty() || boxesBegun ? 1 : 0);
}

void FilterPages::addRow(QGridLayout* grid, int row, const ConditionSpec& spec, QWidget* box) {
    // Each condition uses grid rows 2·row and 2·row+1: the third condition (row 2) fills rows 4
    // and 5, where enable-box rows use only the first.
    auto* area = new QVBoxLayout;
    area->setSpacing(2);
    if (spec.enableBox.isEmpty()) {
        // The set fields: the hint on its own line, then the fields and the generate button.
        grid->addWidget(new QLabel(spec.caption, box), row * 2, 0, 1, 4);
        fillValueArea(area, spec, box);
        grid->addLayout(area, row * 2 + 1, 0, 1, 2);
    } else {
        auto* enableBox =
            static_cast<QCheckBox*>(makeControl(*spec.control(ControlRole::Enable), box));
        fillValueArea(area, spec, box);
        // DistinctBankers rows give the enable box all four columns and place no value area, so
        // the layout built for it is deleted.
        const int span = spec.syntax == Syntax::DistinctBankers ? 4 : 1;
        grid->addWidget(enableBox, row * 2, 0, 1, span);
        if (span == 1)
            grid->addLayout(area, row * 2, 1);
        else
            delete area;
        // spec is captured by reference, so the catalogue's ConditionSpec has to outlive the
        // pages.
        connect(enableBox, &QCheckBox::toggled, this, [this, &spec] { applyEnableRule(spec); });
    }
    if (!spec.button.isEmpty()) {
        auto* button = new QPushButton(spec.buttonCaption, box);
        button->setObjectName(spec.button);
        button->setMaximumHeight(button->fontMetrics().height() + 8); // as high as a field
        buttons_[spec.button] = button;
        // Generate buttons sit beside the fields on the line below the hint, and 设置 buttons sit
        // beside the enable box.
        grid->addWidget(button, spec.enableBox.isEmpty() ? row * 2 + 1 : row * 2, 2);
        // Rows without an enable box emit generateRequested with their class family; the others
        // call the dialog opener, if one is set.
        if (spec.enableBox.isEmpty())
            connect(button, &QPushButton::clicked, this,
                    [this, family = spec.classFamily] { Q_EMIT generateRequested(family); });
        else
            connect(button, &QPushButton::clicked, this, [this, &spec] {
                if (openDialog_)
                    openDialog_(spec);
            });
    }
    if (const ControlSpec* tolerance = spec.control(ControlRole::Tolerance))
        grid->addWidget(makeControl(*tolerance, box), row * 2, 3);
    if (!spec.valueField.isEmpty())
        markSkippedEntries(spec);
}

// Whenever the value field's text changes, a red border and a tooltip built by skippedEntriesHint
// appear if skippedEntries finds anything in that text, and both are cleared otherwise.
void FilterPages::markSkippedEntries(const ConditionSpec& spec) {
    auto* field = qobject_cast<QLineEdit*>(controls_.at(spec.valueField));
    // A value field that is not a line edit gets no marking.
    if (!field)
        return;
    connect(field, &QLineEdit::textChanged, field, [field, &spec](const QString& text) {
        const QStringList skipped = skippedEntries(spec, text);
        field->setStyleSheet(
            skipped.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 1px solid red; }"));
        field->setToolTip(skipped.isEmpty() ? QString() : skippedEntriesHint(skipped));
    });
}

void FilterPages::showControl(const QString& name) {
    // The name must belong to a known control; the method switches to the page containing it and
    // gives it focus.
    QWidget* w = control(name);
    for (int page = 0; page < count(); ++page)
        if (widget(page)->isAncestorOf(w))
            setCurrentIndex(page);
    w->setFocus();
}

void FilterPages::applyEnableRule(const ConditionSpec& spec) {
    if (spec.enableBox.isEmpty())
        return;
    // Dependents that are buttons need both the box checked and an opener set; other dependents
    // follow the box alone.
    const bool on = static_cast<QCheckBox*>(controls_.at(spec.enableBox))->isChecked();
    for (const QString& name : spec.dependents()) {
        if (const auto b = buttons_.find(name); b != buttons_.end())
            b->second->setEnabled(on && openDialog_);
        else
            controls_.at(name)->setEnabled(on);
    }
}

void FilterPages::applyEnableRules() {
    for (const ConditionSpec* row : Catalogue::instance().rows())
        applyEnableRule(*row);
}

void FilterPages::setDialogOpener(DialogOpener opener) {
    openDialog_ = std::move(opener);
    applyEnableRules();
}

QWidget* FilterPages::control(const QString& name) const {
    // Controls are searched before buttons, and an unknown name gives nullptr.
    if (const auto it = controls_.find(name); it != controls_.end())
        return it->second;
    const auto b = buttons_.find(name);
    return b == buttons_.end() ? nullptr : b->second;
}

void FilterPages::readInto(FilterState& state) const {
    for (const auto& [name, w] : controls_) {
        // Radios and check boxes both store a checked flag; anything that is not a button, field
        // or combo is skipped.
        if (auto* box = qobject_cast<QAbstractButton*>(w))
            state.setChecked(name, box->isChecked());
        else if (auto* field = qobject_cast<QLineEdit*>(w))
            state.setText(name, field->text());
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            state.setIndex(name, combo->currentIndex());
    }
}

void FilterPages::applyState(const FilterState& state) {
    {
        const QSignalBlocker oneChange(this); // reported once below, not per control
        applyControls(state);
    }
    // Emitted after the blocker's scope has ended, so listeners see exactly one change for the
    // whole state.
    Q_EMIT conditionsChanged();
}

void FilterPages::applyControls(const FilterState& state) {
    for (const auto& [name, w] : controls_) {
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            // Radios are only ever switched on, and their exclusive panel clears the partner; a
            // state with neither radio checked leaves the current choice in place.
            if (state.checked(name))
                radio->setChecked(true);
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            box->setChecked(state.checked(name));
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            field->setText(state.text(name));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setCurrentIndex(state.index(name));
        }
    }
    // A full pass makes every row's dependents match its enable box, including boxes whose state
    // did not change and so fired no toggled.
    applyEnableRules();
}

} // namespace pentad::gui
