/*
 * Splits a usage text into a heading and entries, and returns the heading followed by the entries
 * whose first words match the asked command and kind. If nothing matches both, it falls back to
 * the command alone.
 */
#include "help_option.h"

#include <vector>

namespace {

// A line starts an entry when its third character is not a space. Lines indented deeper continue
// the entry above them, and lines indented less, such as the usage lines, join the heading while
// no entry has begun.
bool startsEntry(const QString& line) {
    return line.startsWith(QLatin1String("  ")) && line.size() > 2 && !line[2].isSpace();
}

struct Entry {
    QStringList words; // of its first line
    QString text;      // its lines
};

} // namespace

bool asksForHelp(const QStringList& args) {
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

QString commandUsage(const QString& usage, const QStringList& words) {
    QString heading;
    std::vector<Entry> entries;
    for (const QString& line : usage.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (startsEntry(line))
            entries.push_back({line.simplified().split(QLatin1Char(' ')), QString()});
        if (entries.empty())
            heading += line + QLatin1Char('\n');
        else
            entries.back().text += line + QLatin1Char('\n');
    }
    const auto matching = [&entries](const QStringList& wanted) {
        QString text;
        for (const Entry& entry : entries)
            if (entry.words.mid(0, wanted.size()) == wanted)
                text += entry.text;
        return text;
    };
    // Tries the command plus kind first, e.g. {"report", "trend"}. When no entry starts with both
    // words, it gives every entry starting with the command; words.mid(0, 2) of {"report"} is just
    // {"report"}.
    QString text = matching(words.mid(0, 2));
    if (text.isEmpty())
        text = matching(words.mid(0, 1));
    return text.isEmpty() ? QString() : heading + text;
}
