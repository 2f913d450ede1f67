#pragma once

#include <QString>

// A piece of someone else's text quoted in a message: a refused line of a draw list or of a
// download answer, an ignored line of a filter file. However long the text, the message stays
// short enough to read.
namespace pentad::text {

// How many characters of a quoted text a message shows.
inline constexpr qsizetype kExcerptChars = 60;

// The text itself when it is short enough, else its first kExcerptChars characters and "…"
// (never half of a character that takes two UTF-16 units).
QString excerpt(const QString& text);

} // namespace pentad::text
