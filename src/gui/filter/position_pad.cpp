/*
 * A row widget for one digit position. The line edit holds the only state, the ten DigitPanels
 * repaint from its text, and panel clicks and quick choices edit that text. Every path ends in
 * `changed`: field edits reach it through textChanged, panel clicks by setting the text, and
 * `setText` and `quickChoice` by calling it directly. `changed` resets the combo to its first
 * item, so the list acts as a menu, not a kept selection.
 */
#include "gui/filter/position_pad.h"

#include "core/filter/position_pads.h"
#include "gui/widgets/digit_panel.h"
#include "gui/widgets/key_rules.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace pentad::gui {

using namespace pentad::filter;

PositionPad::PositionPad(const QString& letter, const QString& caption, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(new QLabel(caption, this));
    // The field starts with kAllDigits, so every digit is allowed at first. A length of 10 fits
    // each digit once, which the PadDigits rule keeps.
    field_ = new QLineEdit(kAllDigits, this);
    field_->setObjectName(QStringLiteral("txtS") + letter);
    field_->setMaxLength(10);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(240,240,240); }"));
    // This minimum width leaves room for all ten digits plus a margin.
    field_->setMinimumWidth(field_->fontMetrics().horizontalAdvance(kAllDigits) + 12);
    KeyRuleFilter::install(field_, pentad::filter::KeyRule::PadDigits);
    row->addWidget(field_);
    for (int d = 0; d < 10; ++d) {
        auto* panel = new DigitPanel(
            d, [this](int digit) { panelClicked(digit); }, this);
        panel->setObjectName(QStringLiteral("pnS%1%2").arg(letter).arg(d));
        panels_[static_cast<std::size_t>(d)] = panel;
        row->addWidget(panel);
    }
    choices_ = new QComboBox(this);
    choices_->setObjectName(QStringLiteral("cmbS") + letter);
    choices_->addItems({QStringLiteral("选号"), QStringLiteral("全选"), QStringLiteral("清除"),
                        QStringLiteral("反选"), QStringLiteral("奇数"), QStringLiteral("偶数"),
                        QStringLiteral("大数"), QStringLiteral("小数")});
    row->addWidget(choices_);
    row->addStretch(1);
    connect(field_, &QLineEdit::textChanged, this, &PositionPad::changed);
    connect(choices_, &QComboBox::activated, this, &PositionPad::quickChoice);
    // This paints the panels for the starting text, which was set before textChanged was
    // connected.
    changed();
}

QString PositionPad::text() const {
    return field_->text();
}

void PositionPad::setText(const QString& text) {
    field_->setText(text);
    changed(); // repaint even when the text did not change
}

void PositionPad::changed() {
    choices_->setCurrentIndex(0);
    const auto mask = padMask(field_->text());
    for (int d = 0; d < 10; ++d)
        panels_[static_cast<std::size_t>(d)]->setChosen(pentad::attr::inMask(mask, d));
}

void PositionPad::panelClicked(int digit) {
    choices_->setCurrentIndex(0);
    // The toggled text goes through setText, and textChanged then repaints the panels through
    // `changed`.
    field_->setText(toggleDigit(field_->text(), digit));
}

void PositionPad::quickChoice(int index) {
    field_->setText(applyQuickChoice(field_->text(), static_cast<QuickChoice>(index)));
    // `changed` also runs directly here, so the list returns to 选号 even when the choice left the
    // text as it was.
    changed();
}

} // namespace pentad::gui
