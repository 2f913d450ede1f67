#pragma once

#include <QStyledItemDelegate>

class QLineEdit;

namespace pentad::gui {

// A field that takes the digits 0-9 only, up to `maxLength` of them; a typed key or a pasted
// text with anything else is dropped whole.
void limitToDigits(QLineEdit* field, int maxLength);

// Grid cells edited as such fields.
class DigitCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    DigitCellDelegate(int maxLength, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

  private:
    int maxLength_;
};

} // namespace pentad::gui
