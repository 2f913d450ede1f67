/*
 * Turns pad texts into digit masks, rewrites them after a click or quick choice, and counts the
 * candidate space as the product of each position's selected-digit count.
 */
#include "core/filter/position_pads.h"

#include <bit>

namespace pentad::filter {

attr::DigitMask padMask(const QString& text) {
    attr::DigitMask mask = 0;
    // Characters other than 0..9 are ignored, and a repeated digit sets the same bit once.
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            mask = static_cast<attr::DigitMask>(mask | (1u << (c.unicode() - u'0')));
    return mask;
}

QString toggleDigit(const QString& text, int digit) {
    const QChar c(u'0' + digit);
    QString result = text;
    if (result.contains(c))
        result.remove(c);
    else
        result += c;
    return result;
}

QString applyQuickChoice(const QString& text, QuickChoice choice) {
    switch (choice) {
    case QuickChoice::None: return text;
    case QuickChoice::All: return kAllDigits;
    case QuickChoice::Clear: return QString();
    case QuickChoice::Invert: {
        // Going through the mask drops stray characters and repeats, so the inverted text is
        // ascending.
        const attr::DigitMask selected = padMask(text);
        QString inverted;
        for (int d = 0; d < 10; ++d)
            if (!attr::inMask(selected, d))
                inverted += QChar(u'0' + d);
        return inverted;
    }
    case QuickChoice::Odd: return QStringLiteral("13579");
    case QuickChoice::Even: return QStringLiteral("02468");
    case QuickChoice::Big: return QStringLiteral("56789");
    case QuickChoice::Small: return QStringLiteral("01234");
    }
    // Reached only by a value outside the listed choices.
    return text;
}

std::size_t candidateCount(const std::array<QString, 5>& pads) {
    std::size_t count = 1;
    for (const QString& pad : pads)
        count *= static_cast<std::size_t>(std::popcount(padMask(pad)));
    return count;
}

} // namespace pentad::filter
