#include "gui/scheme/scheme_inputs.h"

#include "core/filter/backtest.h"
#include "gui/store/period_combo.h"
#include "gui/widgets/prompt.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

namespace pentad::gui {

QSpinBox* prizeField(const QString& name, QWidget* parent) {
    auto* field = new QSpinBox(parent);
    field->setObjectName(name);
    field->setRange(1, 9999999);
    field->setValue(filter::kDefaultPrize);
    field->setSuffix(QStringLiteral(" 元"));
    return field;
}

std::optional<int> checkedPrize(QSpinBox* field) {
    const int prize = field->value();
    if (const QString error = filter::prizeError(prize); !error.isEmpty()) {
        Prompt::info(field->window(), error);
        field->setFocus();
        return std::nullopt;
    }
    return prize;
}

PeriodPair::PeriodPair(const QString& name, QWidget* parent)
    : from(new PeriodCombo(parent)), to(new PeriodCombo(parent)) {
    from->setObjectName(name + QStringLiteral("From"));
    to->setObjectName(name + QStringLiteral("To"));
}

void PeriodPair::addTo(QBoxLayout* row) const {
    row->addWidget(new QLabel(QStringLiteral("起始期号："), from->parentWidget()));
    row->addWidget(from);
    row->addWidget(new QLabel(QStringLiteral("终止期号："), to->parentWidget()));
    row->addWidget(to);
}

void PeriodPair::fill(const QStringList& oldestFirst, int fromIndexFromEnd) {
    for (QComboBox* box : {from, to}) {
        box->clear();
        box->addItems(oldestFirst);
    }
    const auto last = static_cast<int>(oldestFirst.size()) - 1;
    from->setCurrentIndex(std::max(0, last - fromIndexFromEnd));
    to->setCurrentIndex(last);
}

std::optional<store::PeriodRange> PeriodPair::checkedRange() const {
    QString message;
    auto range = store::rangeFromTexts(from->currentText(), to->currentText(), &message);
    if (!range)
        Prompt::info(from->window(), message);
    return range;
}

} // namespace pentad::gui
