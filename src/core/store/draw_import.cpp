/*
 * Reads draw lists from text and adds the draws not yet stored to a DrawStore. importDrawFile
 * reads the bytes within a size limit, refuses content with stray control bytes, decodes it and
 * passes the text to importDrawText. That runs parseDraws, a parseDrawLines pass whose line reader
 * is built from splitFields, parsePeriod and parseDigits, then importParsedDraws, which drops
 * stored periods and inserts the rest in one store call. The progress callback gets values up to
 * 89 while lines are read, then 90 before the write and 100 after it. describeImport turns the
 * resulting report into a summary for the user.
 */
#include "core/store/draw_import.h"

#include "core/store/draw_store.h"
#include "core/store/period_rule.h"
#include "core/text/excerpt.h"
#include "core/text/file_read.h"
#include "core/text/gbk.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <unordered_map>

namespace pentad::store {

namespace {

// An empty field is never all digits, so it can never be a period.
bool allDigits(const QString& s) {
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Matches year, month and day joined by -, / or . (the separators may differ), or any eight
// digits.
bool looksLikeDate(const QString& s) {
    static const QRegularExpression date(
        QStringLiteral(R"(^\d{4}[-/.]\d{1,2}[-/.]\d{1,2}$|^\d{8}$)"));
    return date.match(s).hasMatch();
}

// The period of a field: seven digits, or five digits standing for 20yy + sequence.
std::optional<int> parsePeriod(const QString& field, QString* reason) {
    // Only seven digits or five digits pass; a letter or a sign fails allDigits.
    if (!allDigits(field) || (field.size() != 7 && field.size() != 5)) {
        *reason =
            QStringLiteral("期号“%1”应为七位数字（或五位，如 13201）").arg(text::excerpt(field));
        return std::nullopt;
    }
    int period = field.toInt();
    // A five-digit field is shorthand: "13201" gives 13201 + 2000000 = 2013201.
    if (field.size() == 5)
        period += 2000000;
    if (const auto refusal = periodRefusal(period)) {
        *reason = *refusal;
        return std::nullopt;
    }
    return period;
}

// The five digits from the fields after the period (and an optional date).
std::optional<std::array<std::uint8_t, 5>> parseDigits(QStringList fields, QString* reason) {
    // A leading date is dropped only when more fields follow it, so a lone date still fails as
    // digits.
    if (fields.size() > 1 && looksLikeDate(fields.front()))
        fields.removeFirst();
    QString digits;
    // Two shapes are accepted: one five-character field ("12345") or five one-character fields ("1
    // 2 3 4 5"). Others, such as "1 2 345", leave digits empty and fail.
    if (fields.size() == 1 && fields.front().size() == 5)
        digits = fields.front();
    else if (fields.size() == 5 && std::all_of(fields.cbegin(), fields.cend(),
                                               [](const QString& f) { return f.size() == 1; }))
        digits = fields.join(QString());
    if (digits.size() != 5 || !allDigits(digits)) {
        *reason = QStringLiteral("应为五个 0-9 的数字");
        return std::nullopt;
    }
    std::array<std::uint8_t, 5> result{};
    for (int i = 0; i < 5; ++i)
        result[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(digits[i].digitValue());
    return result;
}

// Text files hold no NUL and few control characters; anything else is some other file.
bool looksLikeText(QByteArrayView bytes) {
    // Bytes of 0x20 and above pass, including the high bytes of UTF-8 and GBK text; among the
    // lower ones only tab, LF, CR, FF and 0x1a pass.
    for (char c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r' &&
            c != '\f' && c != 0x1a)
            return false;
    return true;
}

QStringList splitFields(const QString& line) {
    // Runs of whitespace, commas, semicolons or full-width commas split the fields, and empty
    // parts are dropped, so an empty column vanishes instead of shifting a field.
    static const QRegularExpression separators(QStringLiteral("[\\s,;，]+"));
    QString cleaned = line;
    // Quotes are removed everywhere, not only at field ends: "\"2013201\",\"12345\"" gives two
    // fields.
    cleaned.remove(QLatin1Char('"'));
    return cleaned.split(separators, Qt::SkipEmptyParts);
}

} // namespace

ParsedDraws parseDrawLines(const QString& text, const LineReader& readLine,
                           const ImportProgress& progress) {
    ParsedDraws parsed;
    std::unordered_map<int, std::size_t> seen; // period -> index in parsed.draws
    // CRLF, LF and CR all end a line; a trailing newline leaves an empty last line, which splits
    // into no fields and is skipped.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    constexpr qsizetype kLinesPerStep = 1000;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (progress && i % kLinesPerStep == 0)
            progress(static_cast<int>(90 * i / lines.size()));
        const int lineNo = static_cast<int>(i + 1);
        const LineReading reading = readLine(lineNo, lines[i]);
        // A refused line never enters `seen`, so a later valid line with that period is kept.
        if (const auto* reason = std::get_if<QString>(&reading)) {
            parsed.rejected.push_back({lineNo, *reason});
            continue;
        }
        const auto* draw = std::get_if<Draw>(&reading);
        if (!draw)
            continue;
        // The first occurrence wins; later lines are compared with it on period and all five
        // digits.
        if (const auto it = seen.find(draw->period); it != seen.end()) {
            if (parsed.draws[it->second] == *draw) {
                ++parsed.repeats;
            } else {
                parsed.rejected.push_back(
                    {lineNo, QStringLiteral("第 %1 期出现两次且号码不同").arg(draw->period)});
            }
            continue;
        }
        // The stored index lets later repeats find the kept draw.
        seen.emplace(draw->period, parsed.draws.size());
        parsed.draws.push_back(*draw);
    }
    return parsed;
}

ParsedDraws parseDraws(const QString& text, const ImportProgress& progress) {
    // Captured by reference; parseDrawLines calls the reader only before it returns, so the flag
    // outlives every call.
    bool firstContentLine = true;
    return parseDrawLines(
        text,
        [&firstContentLine](int, const QString& line) -> LineReading {
            const QStringList fields = splitFields(line);
            if (fields.isEmpty())
                return {};
            // Only the first non-blank line can be a header, and only when it starts with a
            // letter; a later letter line is refused as a bad period.
            const bool isFirst = std::exchange(firstContentLine, false);
            if (isFirst && !fields.front().isEmpty() && fields.front()[0].isLetter())
                return {}; // column names
            QString reason;
            const auto period = parsePeriod(fields.front(), &reason);
            // parseDigits runs only after a valid period, so `reason` holds the first failure.
            const auto digits = period ? parseDigits(fields.mid(1), &reason) : std::nullopt;
            if (!digits)
                return reason;
            return Draw{*period, *digits};
        },
        progress);
}

std::optional<ImportReport> importParsedDraws(DrawStore& store, const ParsedDraws& parsed,
                                              QString* error) {
    ImportReport report;
    report.rejected = parsed.rejected;
    report.skipped = parsed.repeats;
    std::vector<Draw> fresh;
    for (const Draw& draw : parsed.draws) {
        // `skipped` counts both file repeats and periods already stored.
        if (store.contains(draw.period))
            ++report.skipped;
        else
            fresh.push_back(draw);
    }
    // With nothing new the store is not touched and the report still returns, added 0; a failed
    // insert returns nothing, with the store's error.
    if (!fresh.empty() && !store.insert(fresh, error))
        return std::nullopt;
    report.added = static_cast<int>(fresh.size());
    return report;
}

std::optional<ImportReport> importDrawText(DrawStore& store, const QString& text, QString* error,
                                           const ImportProgress& progress) {
    const ParsedDraws parsed = parseDraws(text, progress);
    // 90 is sent even when the last step reported less.
    if (progress)
        progress(90);
    auto report = importParsedDraws(store, parsed, error);
    if (progress)
        progress(100);
    return report;
}

std::optional<ImportReport> importDrawFile(DrawStore& store, const QString& path, QString* error,
                                           const ImportProgress& progress) {
    // On failure the reader's error is passed on and nothing is imported.
    const auto bytes = text::readFileBytes(path, kMaxDrawFileBytes, error);
    if (!bytes)
        return std::nullopt;
    if (!looksLikeText(*bytes)) {
        if (error)
            *error = QStringLiteral("文件 %1 不是文本文件，没有导入任何数据。").arg(path);
        return std::nullopt;
    }
    // The text goes to importDrawText, which reports 90 and 100 itself.
    return importDrawText(store, text::decodeText(*bytes), error, progress);
}

QString describeImport(const ImportReport& report, int maxListed) {
    QString text = QStringLiteral("新增 %1 期，跳过 %2 期，拒绝 %3 行")
                       .arg(report.added)
                       .arg(report.skipped)
                       .arg(report.rejected.size());
    // With 25 rejected lines and maxListed 20, 20 lines are listed and a last line says 5 more.
    const int listed = std::min<int>(maxListed, static_cast<int>(report.rejected.size()));
    for (int i = 0; i < listed; ++i) {
        const RejectedLine& r = report.rejected[static_cast<std::size_t>(i)];
        text += QStringLiteral("\n第 %1 行：%2").arg(r.line).arg(r.reason);
    }
    if (static_cast<int>(report.rejected.size()) > listed)
        text +=
            QStringLiteral("\n……另有 %1 行").arg(static_cast<int>(report.rejected.size()) - listed);
    return text;
}

} // namespace pentad::store
