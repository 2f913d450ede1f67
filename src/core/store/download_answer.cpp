/*
 * Turns downloaded bytes into draws and a status for the user. `answerText` decodes the answer and
 * reduces a web page to its visible lines. Then `parseServiceAnswer` or `parseFeedAnswer` reads
 * the draws, `storeAnswer` imports them unless a line was refused, and `downloadStatus` or
 * `refusedAnswerMessage` describes the outcome. `versionNotice` compares the version offered after
 * the marker with the running program's version.
 */
#include "core/store/download_answer.h"

#include "core/store/draw_store.h"
#include "core/store/period_rule.h"
#include "core/text/excerpt.h"
#include "core/text/gbk.h"
#include "core/text/page_lines.h"

#include <QRegularExpression>
#include <QVersionNumber>

#include <algorithm>

namespace pentad::store {

namespace {

const QString kMarker = QStringLiteral("青禾巧选排列5导入数据");

const QRegularExpression& lineEnd() {
    static const QRegularExpression end(QStringLiteral("\\r\\n|\\n|\\r"));
    return end;
}

QString firstLine(const QString& text) {
    return text.section(lineEnd(), 0, 0);
}

bool allDigits(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A draw line of a service's answer, blanks removed: "1", the period, the five digits.
LineReading readServiceLine(int line, const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    // The first two lines never count as draw lines and give the empty reading.
    if (line <= 2) // the marker and the header
        return {};
    QString compact = text;
    compact.remove(blanks);
    // A line whose compacted text does not start with "1" is not a draw line and is passed over
    // without a refusal; only a line that starts with "1" and is malformed is refused.
    if (!compact.startsWith(QLatin1Char('1')))
        return {};
    if (compact.size() != 13 || !allDigits(compact))
        return QStringLiteral("“%1”应为“1”、七位期号和五个数字，共 13 位数字")
            .arg(text::excerpt(text.trimmed()));
    // For "1 2024001 12345", the compacted text "1202400112345" splits into the period "2024001"
    // at positions 1–7 and the digits "12345" from position 8 on; read as integers, digits such as
    // "01234" become 1234.
    const int period = compact.mid(1, 7).toInt();
    if (const auto refusal = periodRefusal(period))
        return *refusal;
    return makeDraw(period, compact.mid(8).toInt());
}

// A line holding what looks like a draw ("1", a seven-digit period, five digits) in an answer
// of which no line was read as one: a page whose lines ran together, a draw in the header
// line or after other words.
std::optional<RejectedLine> unreadDrawLine(const QString& text) {
    // The lookarounds stop a longer run of digits from matching part-way: "1", seven period
    // digits, then five digits, with blanks allowed between groups.
    static const QRegularExpression drawLike(
        QStringLiteral("(?<!\\d)1\\s*\\d{7}(?:\\s*\\d){5}(?!\\d)"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QStringList lines = text.split(lineEnd());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch found = drawLike.match(lines[i]);
        if (found.hasMatch())
            return RejectedLine{
                // The line number is one-based, and the excerpt starts where the match starts, so
                // any words before it are left out.
                static_cast<int>(i + 1),
                QStringLiteral("“%1”像是开奖数据，但不在单独的一行上，一期也没有读出")
                    .arg(text::excerpt(lines[i].mid(found.capturedStart()).trimmed()))};
    }
    return std::nullopt;
}

// A version is written as numbers joined by dots ("1.63", "1.7", "1.63.1"); "inf", "1e3" or
// "新版" name no version.
bool isVersionText(const QString& text) {
    static const QRegularExpression version(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,6}(\\.[0-9]{1,6}){0,3}")));
    return version.match(text).hasMatch();
}

bool isNewerVersion(const QString& offered, const QString& current) {
    if (!isVersionText(offered))
        return false;
    // Versions are written as decimals ("1.7" is 1.70); others compare part by part.
    bool offeredIsDecimal = false;
    bool currentIsDecimal = false;
    const double offeredValue = offered.toDouble(&offeredIsDecimal);
    const double currentValue = current.toDouble(&currentIsDecimal);
    // When both versions read as decimals they compare as numbers: "1.7" is newer than "1.63"
    // because 1.70 > 1.63.
    if (offeredIsDecimal && currentIsDecimal)
        return offeredValue > currentValue;
    qsizetype suffix = 0;
    const QVersionNumber offeredNumber = QVersionNumber::fromString(offered, &suffix);
    // Otherwise both are compared part by part, as when one is "1.63.1"; the offered text must
    // parse as a version to its very end.
    return !offeredNumber.isNull() && suffix == offered.size() &&
           offeredNumber > QVersionNumber::fromString(current);
}

} // namespace

QString answerText(const QByteArray& bytes, const QString& contentType) {
    const QString text = text::decodeText(bytes);
    // A text/plain answer is never reduced to body lines, even if it contains "<body".
    if (contentType.trimmed().startsWith(QStringLiteral("text/plain"), Qt::CaseInsensitive))
        return text;
    return text.contains(QStringLiteral("<body"), Qt::CaseInsensitive) ? text::bodyLines(text)
                                                                       : text;
}

bool hasAnswerMarker(const QString& text) {
    return firstLine(text).contains(kMarker);
}

DownloadAnswer parseServiceAnswer(const QString& text) {
    DownloadAnswer answer;
    const QString marker = firstLine(text);
    // Everything after the first "-" of the first line is taken as the offered version, trimmed; a
    // first line with no "-" leaves it unset.
    if (const qsizetype dash = marker.indexOf(QLatin1Char('-')); dash >= 0)
        answer.offeredVersion = marker.mid(dash + 1).trimmed();
    answer.parsed = parseDrawLines(text, readServiceLine);
    // The look for a draw-like line runs only when nothing was read and nothing was refused, so
    // such an answer is refused instead of being reported as holding no new draws.
    if (answer.parsed.draws.empty() && answer.parsed.rejected.empty())
        if (const auto unread = unreadDrawLine(text))
            answer.parsed.rejected.push_back(*unread);
    return answer;
}

DownloadAnswer parseFeedAnswer(const QString& text) {
    DownloadAnswer answer;
    answer.parsed = parseDraws(text);
    return answer;
}

std::optional<ImportReport> storeAnswer(DrawStore& store, const DownloadAnswer& answer,
                                        QString* error) {
    // A refused line stops the whole answer before the store is touched; the report then carries
    // only the refused lines, and a report is still returned, not nothing.
    if (!answer.parsed.rejected.empty()) {
        ImportReport refused;
        refused.rejected = answer.parsed.rejected;
        return refused;
    }
    return importParsedDraws(store, answer.parsed, error);
}

QString downloadStatus(const ImportReport& report) {
    // With nothing added, skipped periods are mentioned only when there are any; three added and
    // two skipped gives "数据下载添加已成功。新增 3 期，跳过 2 期。".
    if (report.added == 0)
        return report.skipped == 0
                   ? QStringLiteral("没有找到新的开奖数据。")
                   : QStringLiteral("没有找到新的开奖数据，跳过 %1 期。").arg(report.skipped);
    QString status = QStringLiteral("数据下载添加已成功。新增 %1 期").arg(report.added);
    if (report.skipped > 0)
        status += QStringLiteral("，跳过 %1 期").arg(report.skipped);
    return status + QStringLiteral("。");
}

QString refusedAnswerMessage(const ImportReport& report) {
    return QStringLiteral("下载的数据有误，没有保存任何数据。\n") + describeImport(report);
}

std::optional<QString> versionNotice(const std::optional<QString>& offered,
                                     const QString& current) {
    // No notice when no version was offered, when the offered text is not a version, or when it is
    // not newer than `current`.
    if (!offered || !isNewerVersion(*offered, current))
        return std::nullopt;
    return QStringLiteral("检测到新的程序版本：") + *offered + QStringLiteral(" 。请到主页下载。");
}

} // namespace pentad::store
