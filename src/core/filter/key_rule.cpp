/*
 * Decides character by character whether typed text fits a field's KeyRule, and builds the message
 * shown when a paste into such a field is refused.
 */
#include "core/filter/key_rule.h"

namespace pentad::filter {

namespace {

bool acceptsKey(KeyRule rule, const QString& text, QChar key) {
    const bool digit = key >= u'0' && key <= u'9';
    switch (rule) {
    case KeyRule::DigitsComma: return digit || key == u',';
    case KeyRule::DigitsCommaStar: return digit || key == u',' || key == u'*';
    case KeyRule::DigitsColonComma: return digit || key == u',' || key == u':';
    case KeyRule::AnyKey: return true;
    case KeyRule::ReadOnly: return false;
    // A digit already in the field is refused, including one typed earlier in the same input,
    // because acceptsTyping appends each accepted character before checking the next.
    case KeyRule::PadDigits: return digit && !text.contains(key);
    case KeyRule::BankerDigits:
        if (!digit && key != u',')
            return false;
        // Only the last character counts.
        return text.isEmpty() || (text.back() == u',' ? digit : !digit);
    }
    // Reached only for a value outside the enumerators.
    return false;
}

} // namespace

bool acceptsTyping(KeyRule rule, const QString& kept, QStringView typed) {
    // Works on a copy so each character is checked against the text as it would stand after the
    // ones before it. One refused character refuses the whole input.
    QString text = kept;
    for (QChar c : typed) {
        if (!acceptsKey(rule, text, c))
            return false;
        text += c;
    }
    return true;
}

QString refusedPasteText(KeyRule rule) {
    const QString accepted = [rule] {
        switch (rule) {
        case KeyRule::DigitsComma: return QStringLiteral("数字和“,”");
        case KeyRule::DigitsCommaStar: return QStringLiteral("数字、“,”和“*”");
        case KeyRule::DigitsColonComma: return QStringLiteral("数字、“:”和“,”");
        case KeyRule::PadDigits: return QStringLiteral("不重复的数字");
        case KeyRule::BankerDigits: return QStringLiteral("数字与“,”相间");
        case KeyRule::AnyKey:
        case KeyRule::ReadOnly: break;
        }
        return QString();
    }();
    // AnyKey and ReadOnly both leave the list empty and so get the message that the field cannot
    // be typed into.
    return accepted.isEmpty() ? QStringLiteral("粘贴的内容未被接受：该输入框不能输入")
                              : QStringLiteral("粘贴的内容未被接受：该输入框只能输入") + accepted;
}

} // namespace pentad::filter
