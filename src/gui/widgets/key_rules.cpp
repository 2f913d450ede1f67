#include "gui/widgets/key_rules.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

#include <memory>

namespace pentad::gui {

using pentad::filter::acceptsTyping;
using pentad::filter::KeyRule;
using pentad::filter::refusedPasteText;

PasteRefusals& PasteRefusals::instance() {
    static PasteRefusals refusals;
    return refusals;
}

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
        Q_EMIT PasteRefusals::instance().refused(refusedPasteText(rule_));
    return Invalid;
}

KeyRuleFilter::KeyRuleFilter(QPlainTextEdit* memo, KeyRule rule)
    : QObject(memo), memo_(memo), rule_(rule) {}

KeyRuleValidator* KeyRuleFilter::install(QLineEdit* field, KeyRule rule) {
    auto* validator = new KeyRuleValidator(field, rule);
    field->setValidator(validator);
    return validator;
}

void KeyRuleFilter::install(QPlainTextEdit* memo, KeyRule rule) {
    auto* filter = new KeyRuleFilter(memo, rule);
    memo->installEventFilter(filter);
    memo->viewport()->installEventFilter(filter); // drops and the context menu arrive there
}

bool KeyRuleFilter::takes(QString text) const {
    text.remove(u'\n').remove(u'\r');
    if (acceptsTyping(rule_, QString(), text))
        return true;
    Q_EMIT PasteRefusals::instance().refused(refusedPasteText(rule_));
    return false;
}

void KeyRuleFilter::showContextMenu(const QPoint& globalPos) {
    const std::unique_ptr<QMenu> menu(memo_->createStandardContextMenu());
    // Qt names the item only by its text, "&Paste" in the language loaded.
    const QString pasteText = QCoreApplication::translate("QWidgetTextControl", "&Paste");
    for (QAction* item : menu->actions())
        if (item->text().startsWith(pasteText)) {
            disconnect(item, &QAction::triggered, nullptr, nullptr);
            connect(item, &QAction::triggered, memo_, [this] {
                if (takes(QApplication::clipboard()->text()))
                    memo_->paste();
            });
        }
    menu->exec(globalPos);
}

bool KeyRuleFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste))
            return !takes(QApplication::clipboard()->text());
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.front().isPrint())
            return false; // Backspace, Delete, Enter, arrows and the like
        return !acceptsTyping(rule_, QString(), typed);
    }
    case QEvent::Drop: return !takes(static_cast<QDropEvent*>(event)->mimeData()->text());
    case QEvent::ContextMenu:
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default: return QObject::eventFilter(watched, event);
    }
}

} // namespace pentad::gui
