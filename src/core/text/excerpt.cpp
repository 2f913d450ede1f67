/*
 * Shortens quoted text to kExcerptChars UTF-16 units plus "…", backing off one unit rather than
 * split a surrogate pair.
 */
#include "core/text/excerpt.h"

namespace pentad::text {

QString excerpt(const QString& text) {
    if (text.size() <= kExcerptChars)
        return text;
    qsizetype cut = kExcerptChars;
    if (text[cut - 1].isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("…");
}

} // namespace pentad::text
