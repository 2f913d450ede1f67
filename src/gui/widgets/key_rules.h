#pragma once

#include "core/filter/key_rule.h"

#include <QObject>
#include <QValidator>

class QLineEdit;
class QPlainTextEdit;

namespace pentad::gui {

// Where every refused paste or drop is told, whichever field or dialog it was in: the bet
// filter passes it on to the status bar.
class PasteRefusals : public QObject {
    Q_OBJECT
  public:
    static PasteRefusals& instance();

  Q_SIGNALS:
    // More than one character was to go in (a paste or a drop) and the rule refused it.
    void refused(const QString& why);
};

// A field's typing rule as a validator, so that every way text enters it (typing, Ctrl+V,
// the context menu, drag and drop) meets the same rule: what goes in is checked as typed
// after the rest of the text. Removing text is an editing key and always passes.
class KeyRuleValidator : public QValidator {
    Q_OBJECT
  public:
    KeyRuleValidator(QLineEdit* field, pentad::filter::KeyRule rule);
    State validate(QString& input, int& pos) const override;

  private:
    QLineEdit* field_;
    pentad::filter::KeyRule rule_;
    QString last_; // the text before the change being validated
};

// The typing rules of the filter fields and dialogs.
class KeyRuleFilter : public QObject {
    Q_OBJECT
  public:
    static KeyRuleValidator* install(QLineEdit* field, pentad::filter::KeyRule rule);
    // Rules that do not look at the text, on a memo of lines: keys outside the rule are
    // dropped, and so is a paste (Ctrl+V or the context menu) or a drop holding such
    // characters; line breaks pass.
    static void install(QPlainTextEdit* memo, pentad::filter::KeyRule rule);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KeyRuleFilter(QPlainTextEdit* memo, pentad::filter::KeyRule rule);
    // Whether the memo takes the text; a refusal is told.
    bool takes(QString text) const;
    // The memo's context menu, its Paste checked like Ctrl+V.
    void showContextMenu(const QPoint& globalPos);

    QPlainTextEdit* memo_;
    pentad::filter::KeyRule rule_;
};

} // namespace pentad::gui
