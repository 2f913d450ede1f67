/*
 * Builds a dialog's foot row. A stretch pushes both buttons to the right; the act button runs the
 * given callback and the close button rejects the dialog.
 */
#include "gui/widgets/button_row.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace pentad::gui {

namespace {

QPushButton* addButton(QHBoxLayout* row, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    // Off, so a focused button never becomes the dialog's default and Enter typed in a field never
    // presses it.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

QHBoxLayout* buttonRow(QDialog* dialog, const ButtonRow& row, const std::function<void()>& act) {
    auto* layout = new QHBoxLayout;
    layout->addStretch(1);
    QObject::connect(addButton(layout, row.actName, row.actCaption), &QPushButton::clicked, dialog,
                     act);
    QObject::connect(addButton(layout, row.closeName, row.closeCaption), &QPushButton::clicked,
                     dialog, &QDialog::reject);
    return layout;
}

} // namespace pentad::gui
