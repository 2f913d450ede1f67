#pragma once

#include "core/filter/key_rule.h"

#include <QObject>

class QLineEdit;
class QPlainTextEdit;

namespace pentad::gui {

// The typing rules of the filter fields and dialogs: keys outside a field's rule are dropped,
// and so is a paste holding such characters. Editing keys (Backspace, Delete, arrows, Enter)
// always pass.
class KeyRuleFilter : public QObject {
    Q_OBJECT
  public:
    static void install(QLineEdit* field, pentad::filter::KeyRule rule);
    // Rules that do not look at the text.
    static void install(QPlainTextEdit* memo, pentad::filter::KeyRule rule);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KeyRuleFilter(QObject* field, pentad::filter::KeyRule rule);
    pentad::filter::KeyRule rule_;
};

} // namespace pentad::gui
