#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Line-oriented text files in the program's file format: GBK, CR LF line ends.
namespace pentad::text {

struct ReadLinesResult {
    QStringList lines; // without line ends; a final empty line is not reported
    bool valid = true; // false when the bytes were neither GBK nor UTF-8 (they read as U+FFFD)
};

// The lines of GBK (or UTF-8) bytes, split at CR LF, LF or a lone CR.
ReadLinesResult linesOfBytes(const QByteArray& bytes);

// The limit of files read as lines when the caller names none: far beyond any list the
// program writes, small enough to hold in memory without a thought.
inline constexpr qint64 kMaxLineFileBytes = 16 << 20;

// Reads a regular GBK (or UTF-8) file of at most `maxBytes`. Returns nothing and sets
// `error` (naming the file and the reason) when it cannot be read or is too long.
std::optional<ReadLinesResult> readGbkLines(const QString& path, QString* error = nullptr,
                                            qint64 maxBytes = kMaxLineFileBytes);

// Joins lines with CR LF (each line ends with CR LF).
QByteArray joinCrLf(const QStringList& lines);

// Writes bytes atomically: a temporary file is renamed into place, so a failure never
// leaves a half-written file instead of the old one. Creates the folder when missing.
// `error` names the file and says what failed.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes lines as GBK with CR LF, atomically.
bool writeGbkLines(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace pentad::text
