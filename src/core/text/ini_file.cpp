/*
 * Reads and updates single keys in a GBK settings file, reading its lines again on every call.
 * findKey locates a key inside a named section and where that section's content ends. value
 * returns the text after the line's first '='. setValue replaces the line, inserts it after the
 * section's last non-blank line, or appends a new section, then writes every line back. Lines
 * other than the touched key keep their text, blanks and comments included.
 */
#include "core/text/ini_file.h"

#include "core/text/line_file.h"

#include <QFileInfo>

#include <optional>

namespace pentad::text {

namespace {

std::optional<QString> sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    // "[ general ]" gives "general"; a line such as "[a]b" is no section.
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return std::nullopt;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The key of a key=value line, or nothing for blank, comment and other lines.
std::optional<QString> keyOf(const QString& line) {
    // eq <= 0 drops lines without '=' and lines beginning with one; only the first '=' splits, so
    // a value may contain more.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A comment line is skipped even when it holds '='.
    if (eq <= 0 || line.trimmed().startsWith(QLatin1Char(';')))
        return std::nullopt;
    return line.left(eq).trimmed();
}

// Index of the line holding `key` in `section`, or -1; `sectionEnd` receives the index after
// the section's last line (or -1 when the section is absent).
qsizetype findKey(const QStringList& lines, const QString& section, const QString& key,
                  qsizetype* sectionEnd) {
    bool inSection = false;
    *sectionEnd = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            // The section ends at the next header; with the same section twice, only the first is
            // searched.
            if (inSection)
                return -1;
            inSection = sameName(*name, section);
            if (inSection)
                *sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines do not move the end: for "[a]", "x=1", "", "[b]" a new key goes in at index
        // 2, before the blank.
        if (!lines[i].trimmed().isEmpty())
            *sectionEnd = i + 1;
        if (const auto k = keyOf(lines[i]); k && sameName(*k, key))
            return i;
    }
    return -1;
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

std::optional<QStringList> IniFile::readLines(QString* error) const {
    if (!QFileInfo::exists(path_))
        return QStringList{};
    const auto read = readGbkLines(path_, error, kMaxSettingsFileBytes);
    if (!read)
        return std::nullopt;
    return read->lines;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    // An unreadable file reads as one without keys, so the fallback comes back.
    const QStringList lines = readLines().value_or(QStringList{});
    qsizetype sectionEnd = -1;
    const qsizetype at = findKey(lines, section, key, &sectionEnd);
    if (at < 0)
        return fallback;
    const QString& line = lines[at];
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

int IniFile::intValue(const QString& section, const QString& key, int fallback) const {
    bool ok = false;
    // An empty, non-numeric or overflowing value fails toInt and yields the fallback.
    const int number = value(section, key, QString()).toInt(&ok);
    return ok ? number : fallback;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value,
                       QString* error) {
    // A file that exists but cannot be read is kept rather than replaced by one key.
    auto read = readLines(error);
    if (!read)
        return false;
    QStringList& lines = *read;
    qsizetype sectionEnd = -1;
    const qsizetype at = findKey(lines, section, key, &sectionEnd);
    // A found line is replaced whole, so the key takes the spelling given here and loses any
    // blanks around it.
    const QString line = key + QLatin1Char('=') + value;
    if (at >= 0) {
        lines[at] = line;
    } else if (sectionEnd >= 0) {
        lines.insert(sectionEnd, line);
    } else {
        // A blank line separates the new section from the text before it unless the file already
        // ends with one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(line);
    }
    // The whole file is rewritten, an absent one created.
    return writeGbkLines(path_, lines, error);
}

bool IniFile::setIntValue(const QString& section, const QString& key, int value, QString* error) {
    return setValue(section, key, QString::number(value), error);
}

} // namespace pentad::text
