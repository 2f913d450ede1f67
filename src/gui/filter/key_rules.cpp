/*
 * Key filters for edit fields. `install` attaches a filter to a QLineEdit or QPlainTextEdit as its
 * child, and `eventFilter` swallows key presses and pastes whose characters break the field's
 * rule. `accepts` checks each character in order against the text the field would hold. That lets
 * PadDigits and BankerDigits judge a character by what comes before it.
 */
#include "gui/filter/key_rules.h"

#include "core/dialogs/banker_digits_model.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pentad::gui {

// The field is the QObject parent, so the filter is deleted together with the field it watches.
KeyRuleFilter::KeyRuleFilter(QObject* field, Rule rule) : QObject(field), rule_(rule) {}

void KeyRuleFilter::install(QLineEdit* field, Rule rule) {
    field->installEventFilter(new KeyRuleFilter(field, rule));
}

void KeyRuleFilter::install(QPlainTextEdit* memo, Rule rule) {
    memo->installEventFilter(new KeyRuleFilter(memo, rule));
}

KeyRuleFilter::Rule KeyRuleFilter::ruleOf(pentad::filter::KeyRule keys) {
    using pentad::filter::KeyRule;
    // Any catalogue value not listed here falls back to DigitsComma.
    switch (keys) {
    case KeyRule::DigitsCommaStar: return Rule::DigitsCommaStar;
    case KeyRule::DigitsColonComma: return Rule::DigitsColonComma;
    case KeyRule::AnyKey: return Rule::AnyKey;
    default: return Rule::DigitsComma;
    }
}

bool KeyRuleFilter::accepts(const QString& typed, const QString& current) const {
    // `seen` grows with each accepted character, so repeats inside one paste count too. Under
    // PadDigits, pasting "455" into an empty field is refused at the second 5, and typing "3" into
    // "123" is refused.
    QString seen = current;
    for (QChar c : typed) {
        const bool digit = c >= u'0' && c <= u'9';
        bool ok = false;
        switch (rule_) {
        case Rule::AnyKey: ok = true; break;
        case Rule::DigitsComma: ok = digit || c == u','; break;
        case Rule::DigitsCommaStar: ok = digit || c == u',' || c == u'*'; break;
        case Rule::DigitsColonComma: ok = digit || c == u',' || c == u':'; break;
        case Rule::PadDigits: ok = digit && !seen.contains(c); break;
        case Rule::BankerDigits:
            ok = pentad::dialogs::BankerDigitsModel::acceptsKey(seen, c);
            break;
        }
        if (!ok)
            return false;
        seen += c;
    }
    return true;
}

bool KeyRuleFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A pad field never holds a digit twice, whatever is selected when typing.
    QString kept;
    // `kept` is the text minus the selection, because typing replaces the selection: with "123"
    // and "2" selected, typing "2" passes. For a QPlainTextEdit `kept` stays empty, which is why
    // the memo overload suits only rules that ignore the text.
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
        kept = field->text();
        if (field->hasSelectedText())
            kept.remove(field->selectionStart(), field->selectedText().size());
    }
    // Returning true eats the event. A paste is judged on the whole clipboard text, and one bad
    // character refuses all of it.
    if (key->matches(QKeySequence::Paste))
        return !accepts(QApplication::clipboard()->text(), kept);
    const QString typed = key->text();
    // Returning false lets non-printing keys through to the field untouched.
    if (typed.isEmpty() || !typed.front().isPrint())
        return false; // Backspace, Delete, Enter, arrows and the like
    return !accepts(typed, kept);
}

} // namespace pentad::gui
