/*
 * Restricts line edits to digits by giving each field a length cap and a validator for the same
 * count. The cell delegate applies this to each line-edit editor it makes for a grid.
 */
#include "gui/widgets/digit_fields.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace pentad::gui {

void limitToDigits(QLineEdit* field, int maxLength) {
    field->setMaxLength(maxLength);
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxLength)), field));
}

DigitCellDelegate::DigitCellDelegate(int maxLength, QObject* parent)
    : QStyledItemDelegate(parent), maxLength_(maxLength) {}

QWidget* DigitCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Editors that are not line edits come back as the base delegate made them.
    if (auto* field = qobject_cast<QLineEdit*>(editor)) {
        limitToDigits(field, maxLength_);
        field->setAlignment(Qt::AlignCenter);
    }
    return editor;
}

} // namespace pentad::gui
