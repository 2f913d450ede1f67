/*
 * Makes the named buttons and the confirm and cancel row that the setting dialogs share.
 */
#include "gui/dialogs/dialog_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace pentad::gui {

namespace dialog_parts {

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // A button does not become the dialog's default just by taking focus, so Enter does not press
    // it.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* closeRow(QDialog* dialog, const QString& gap, const char* cancelName) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // The gap sits between the two characters: " " gives 确 定, an empty string gives 确定.
    QPushButton* ok = button("cmdOK", QStringLiteral("确") + gap + QStringLiteral("定"), dialog);
    QPushButton* cancel =
        button(cancelName, QStringLiteral("取") + gap + QStringLiteral("消"), dialog);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace dialog_parts

} // namespace pentad::gui
