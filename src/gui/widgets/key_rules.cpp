#include "gui/widgets/key_rules.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pentad::gui {

using pentad::filter::acceptsTyping;
using pentad::filter::KeyRule;

KeyRuleValidator::KeyRuleValidator(QLineEdit* field, KeyRule rule)
    : QValidator(field), field_(field), rule_(rule), last_(field->text()) {
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
}

QValidator::State KeyRuleValidator::validate(QString& input, int&) const {
    // What went in is the stretch between the parts the text had before; the rest of the
    // text, as it was, is what the typing is checked against.
    qsizetype head = 0;
    while (head < input.size() && head < last_.size() && input[head] == last_[head])
        ++head;
    qsizetype tail = 0;
    while (tail < input.size() - head && tail < last_.size() - head &&
           input[input.size() - 1 - tail] == last_[last_.size() - 1 - tail])
        ++tail;
    const QStringView inserted = QStringView(input).sliced(head, input.size() - head - tail);
    if (acceptsTyping(rule_, input.left(head) + input.right(tail), inserted))
        return Acceptable;
    // A text set by the program (a dialog, a file, the pad buttons) leaves the field
    // unmodified: what it writes stands, and later edits are still checked.
    if (!field_->isModified())
        return Intermediate;
    if (inserted.size() > 1) // a refused key says nothing
        Q_EMIT const_cast<KeyRuleValidator*>(this)->pasteRefused(
            pentad::filter::refusedPasteText(rule_));
    return Invalid;
}

KeyRuleFilter::KeyRuleFilter(QObject* memo, KeyRule rule) : QObject(memo), rule_(rule) {}

KeyRuleValidator* KeyRuleFilter::install(QLineEdit* field, KeyRule rule) {
    auto* validator = new KeyRuleValidator(field, rule);
    field->setValidator(validator);
    return validator;
}

void KeyRuleFilter::install(QPlainTextEdit* memo, KeyRule rule) {
    memo->installEventFilter(new KeyRuleFilter(memo, rule));
}

bool KeyRuleFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste))
        return !acceptsTyping(rule_, QString(), QApplication::clipboard()->text());
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.front().isPrint())
        return false; // Backspace, Delete, Enter, arrows and the like
    return !acceptsTyping(rule_, QString(), typed);
}

} // namespace pentad::gui
