#pragma once

#include <QString>
#include <QStringView>

// What typing a text field accepts. Editing keys (Backspace, Delete, arrows, Enter) always
// pass; they are not text.
namespace pentad::filter {

enum class KeyRule {
    DigitsComma,      // digits and ","
    DigitsCommaStar,  // digits, "," and "*"
    DigitsColonComma, // digits, ":" and ","
    AnyKey,
    ReadOnly,     // no typing; only dialogs, files and generate buttons write it
    PadDigits,    // digits not yet in the field
    BankerDigits, // digits and "," alternating, starting with a digit
};

// Whether the field, holding `kept` (its text without the selection the typing replaces),
// takes `typed`: every character in turn, each seeing the ones before it.
bool acceptsTyping(KeyRule rule, const QString& kept, QStringView typed);

// Why a paste into a field of the rule was refused.
QString refusedPasteText(KeyRule rule);

} // namespace pentad::filter
