#pragma once

#include <QString>

#include <functional>

class QDialog;
class QHBoxLayout;

namespace pentad::gui {

// A dialog's foot: a button that acts and one that closes the dialog, at the right. Neither
// takes Enter by itself, so Enter in a field never acts or closes by surprise.
struct ButtonRow {
    const char* actName;
    QString actCaption;
    const char* closeName;
    QString closeCaption;
};
QHBoxLayout* buttonRow(QDialog* dialog, const ButtonRow& row, const std::function<void()>& act);

} // namespace pentad::gui
