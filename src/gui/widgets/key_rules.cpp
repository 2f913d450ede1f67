#include "gui/widgets/key_rules.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pentad::gui {

using pentad::filter::acceptsTyping;
using pentad::filter::KeyRule;

KeyRuleFilter::KeyRuleFilter(QObject* field, KeyRule rule) : QObject(field), rule_(rule) {}

void KeyRuleFilter::install(QLineEdit* field, KeyRule rule) {
    field->installEventFilter(new KeyRuleFilter(field, rule));
}

void KeyRuleFilter::install(QPlainTextEdit* memo, KeyRule rule) {
    memo->installEventFilter(new KeyRuleFilter(memo, rule));
}

bool KeyRuleFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A pad field never holds a digit twice, whatever is selected when typing.
    QString kept;
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
        kept = field->text();
        if (field->hasSelectedText())
            kept.remove(field->selectionStart(), field->selectedText().size());
    }
    if (key->matches(QKeySequence::Paste))
        return !acceptsTyping(rule_, kept, QApplication::clipboard()->text());
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.front().isPrint())
        return false; // Backspace, Delete, Enter, arrows and the like
    return !acceptsTyping(rule_, kept, typed);
}

} // namespace pentad::gui
