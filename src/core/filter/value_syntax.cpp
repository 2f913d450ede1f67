/*
 * Turns the value texts of filter conditions into lookup values. parseValueList reads
 * comma-separated tokens through tokenValue into a ValueSet, and splitEntries and distinctEntries
 * cut a text into its ";"-separated entries. The entry parsers split each entry at its first "|"
 * through headAndValues, reading the head as a position set or digit mask and the tail as a value
 * list or pattern text. A token or entry that cannot be read yields nothing instead of an error,
 * so callers simply leave it out. parseTolerantEntries groups equal entries by body and "-W" mark,
 * with a count for each.
 */
#include "core/filter/value_syntax.h"

#include "core/attributes/group_forms.h"

#include <QHash>
#include <QSet>

namespace pentad::filter {

namespace {

// The value a token names, when it is written as the dialogs write it.
std::optional<int> tokenValue(QStringView token, ValueForm form) {
    // Allowing at most three characters keeps every value within 0..999, so ValueSet::add never
    // writes past its bitset. An empty token, as from ",," or a trailing comma, names nothing.
    if (token.isEmpty() || token.size() > 3)
        return std::nullopt;
    int value = 0;
    for (QChar c : token) {
        // Any character that is not an ASCII digit, a sign or space included, rejects the whole
        // token.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    // Two-digit codes must be exactly two characters long: "07" gives 7, while "7" and "007" give
    // nothing.
    if (form == ValueForm::TwoDigitCode)
        return token.size() == 2 ? std::optional(value) : std::nullopt;
    // A decimal with a leading zero is not canonical: "0" reads as 0, but "07" and "007" give
    // nothing.
    const bool canonical = token.size() == 1 || token.front() != u'0';
    return canonical ? std::optional(value) : std::nullopt;
}

// Splits "head|values" at the first "|"; nothing when there is none.
std::optional<std::pair<QStringView, QStringView>> headAndValues(QStringView entry) {
    const qsizetype bar = entry.indexOf(u'|');
    if (bar < 0)
        return std::nullopt;
    return std::pair{entry.left(bar), entry.mid(bar + 1)};
}

} // namespace

ValueSet parseValueList(QStringView text, ValueForm form) {
    ValueSet set;
    // Token by token between the commas, without a list of them.
    qsizetype from = 0;
    // The loop runs up to i == text.size() so the token after the last comma is read too. Empty
    // text yields one empty token, and so an empty set.
    for (qsizetype i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == u',') {
            if (const auto value = tokenValue(text.sliced(from, i - from), form))
                set.add(*value);
            from = i + 1;
        }
    return set;
}

QStringList unreadValues(QStringView text, ValueForm form) {
    QStringList unread;
    // Empty tokens are skipped here, so ",," is not reported, although parseValueList drops it as
    // well.
    for (QStringView token : text.split(u',', Qt::SkipEmptyParts))
        if (!tokenValue(token, form))
            unread << token.toString();
    return unread;
}

QList<QStringView> splitEntries(QStringView text) {
    // The part after the last ";" is an entry only when it holds something; an empty entry
    // (";;") says nothing.
    return text.split(u';', Qt::SkipEmptyParts);
}

QList<QStringView> distinctEntries(QStringView text) {
    QList<QStringView> entries;
    // The set compares views by their content, so for "1|2;1|2" only the first entry is kept. The
    // returned views point into text, which must outlive them.
    QSet<QStringView> seen;
    for (QStringView entry : splitEntries(text))
        if (!seen.contains(entry)) {
            seen.insert(entry);
            entries << entry;
        }
    return entries;
}

namespace {

// The head of "positions|values" as a position set; nothing when it names no position.
std::optional<std::pair<attr::PositionSet, QStringView>> positionsAndValues(QStringView entry) {
    const auto parts = headAndValues(entry);
    if (!parts)
        return std::nullopt;
    // An empty position set means the head named no position, as in "|5", and the entry is
    // skipped.
    const attr::PositionSet positions(parts->first);
    if (positions.isEmpty())
        return std::nullopt;
    return std::pair{positions, parts->second};
}

} // namespace

std::optional<Entry> parseEntry(QStringView entry, ValueForm form) {
    const auto parts = positionsAndValues(entry);
    if (!parts)
        return std::nullopt;
    return Entry{parts->first, parseValueList(parts->second, form)};
}

std::vector<Entry> parseEntryList(QStringView text, ValueForm form) {
    std::vector<Entry> entries;
    for (QStringView entry : splitEntries(text))
        if (auto parsed = parseEntry(entry, form))
            entries.push_back(*parsed);
    return entries;
}

std::optional<DigitEntry> parseDigitEntry(QStringView entry) {
    const auto parts = headAndValues(entry);
    if (!parts)
        return std::nullopt;
    const attr::DigitMask digits = attr::digitMaskOf(parts->first);
    // A zero mask means the head named no digit.
    if (digits == 0)
        return std::nullopt;
    return DigitEntry{digits, parseValueList(parts->second)};
}

std::optional<PatternEntry> parsePatternEntry(QStringView entry) {
    const auto parts = positionsAndValues(entry);
    if (!parts)
        return std::nullopt;
    // The comma at each end encloses every listed value, the first and the last included, in
    // commas.
    return PatternEntry{parts->first, u',' + parts->second.toString() + u','};
}

std::optional<std::array<attr::DigitMask, 5>> parseFiveGroups(QStringView text) {
    const auto groups = text.split(u'/');
    // Empty groups are not skipped, so "1//2/3/4/5" counts six groups and gives nothing.
    if (groups.size() != 5)
        return std::nullopt;
    std::array<attr::DigitMask, 5> masks{};
    for (std::size_t i = 0; i < 5; ++i)
        masks[i] = groups[static_cast<qsizetype>(i)] == u"*"
                       ? attr::DigitMask(0x3FF)
                       : attr::digitMaskOf(groups[static_cast<qsizetype>(i)]);
    return masks;
}

std::vector<TolerantEntry> parseTolerantEntries(QStringView text) {
    std::vector<TolerantEntry> entries;
    QHash<std::pair<QString, bool>, std::size_t> index; // body and mark: place in `entries`
    for (QStringView entry : splitEntries(text)) {
        // The mark counts wherever it stands, and remove deletes every occurrence, so "5|1-W" and
        // "-W5|1" share the body "5|1".
        const bool tolerant = entry.contains(u"-W");
        const QString body = entry.toString().remove(QStringLiteral("-W"));
        const auto seen = index.constFind({body, tolerant});
        if (seen != index.constEnd()) {
            // A repeat raises the count of its first occurrence. The same body with and without
            // the mark remains two separate entries.
            ++entries[*seen].count;
            continue;
        }
        index.insert({body, tolerant}, entries.size());
        entries.push_back({body, tolerant, 1});
    }
    return entries;
}

} // namespace pentad::filter
