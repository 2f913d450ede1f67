/*
 * Reads bets out of any text file and writes them back in one of two layouts. betsInText scans the
 * raw bytes for runs of exactly five digits, and betPeriodInText pulls the seven-digit period out
 * of a report header. On saving, usesPlainLayout lets the name pick the layout, savePeriodRefusal
 * checks that a report can get its header, and resultFileLines builds the lines that
 * saveResultFile writes as GBK. randomBets and randomFromResults supply bets from Qt's global
 * generator.
 */
#include "core/filter/result_file.h"

#include "core/app/product.h"
#include "core/attributes/digit_classes.h"
#include "core/store/period_range.h"
#include "core/text/file_read.h"
#include "core/text/gbk.h"
#include "core/text/line_file.h"

#include <QDir>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace pentad::filter {

std::vector<int> betsInText(QByteArrayView bytes) {
    // One flag per possible bet 0..99999, so duplicates collapse and the result comes out
    // ascending without a sort.
    std::vector<bool> seen(100000, false);
    int run = 0;
    int value = 0;
    const auto endRun = [&] {
        // Only a run of exactly five digits counts: "123456" has run 6 and is dropped, while
        // "01234" records 1234.
        if (run == 5)
            seen[static_cast<std::size_t>(value)] = true;
        run = 0;
        value = 0;
    };
    // ASCII digits are single bytes in GBK and UTF-8 alike, so the bytes need no decoding.
    for (char c : bytes) {
        if (c >= '0' && c <= '9') {
            ++run;
            // value stops growing after the fifth digit, so a long run cannot overflow; endRun
            // discards such a run anyway.
            value = run <= 5 ? value * 10 + (c - '0') : value;
        } else {
            endRun();
        }
    }
    // Closes the last run when the text ends on a digit.
    endRun();
    std::vector<int> bets;
    for (int n = 0; n < 100000; ++n)
        if (seen[static_cast<std::size_t>(n)])
            bets.push_back(n);
    return bets;
}

QString betPeriodInText(QByteArrayView bytes) {
    // The header is the first five lines; only whole lines are decoded.
    QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 512));
    // When the text is longer than 512 bytes, the view is cut after its last newline so that no
    // character is split. With no newline, lastIndexOf gives -1 and the view becomes empty.
    if (head.size() < bytes.size())
        head = head.first(head.lastIndexOf('\n') + 1);
    // MultilineOption lets ^ match at the start of any header line, not only the first.
    static const QRegularExpression header(QStringLiteral("^第 ([0-9]{7}) 期 "),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = header.match(text::decodeText(head.toByteArray()));
    return match.hasMatch() ? match.captured(1) : QString();
}

bool isOpenableResultName(const QString& path) {
    // The test is case-sensitive and looks anywhere in the path, so "a.tXt" is refused while
    // "x.txt.bak" is accepted.
    return path.contains(QStringLiteral(".txt")) || path.contains(QStringLiteral(".TXT")) ||
           path.contains(QStringLiteral(".Txt"));
}

std::optional<std::vector<int>> readResultFile(const QString& path, QString* error) {
    const auto bytes = text::readFileBytes(path, kMaxResultFileBytes, error);
    if (!bytes)
        return std::nullopt;
    return betsInText(*bytes);
}

bool usesPlainLayout(const QString& path) {
    // Because the name is upper-cased, "a.tXt" also gets the plain layout; a name without ".TXT"
    // gets the report.
    return path.toUpper().contains(QStringLiteral(".TXT"));
}

std::vector<int> randomBets(int count) {
    std::vector<int> bets;
    for (int i = 0; i < count; ++i)
        bets.push_back(static_cast<int>(QRandomGenerator::global()->bounded(100000)));
    return bets;
}

std::vector<int> randomFromResults(const std::vector<int>& results, int count) {
    std::vector<int> picked;
    // std::sample keeps the chosen rows in their order in results. A negative count is clamped to
    // 0, and a count above the size yields every row.
    std::sample(results.begin(), results.end(), std::back_inserter(picked), std::max(count, 0),
                *QRandomGenerator::global());
    return picked;
}

QString betText(int bet) {
    return attr::numberText(bet);
}

QStringList resultFileLines(const std::vector<int>& bets, bool plain, const QString& period,
                            const QDateTime& savedAt) {
    QStringList lines;
    if (plain) {
        for (int bet : bets)
            lines << betText(bet);
        return lines;
    }
    lines << product::kTitle << product::kHomePage << QString()
          << QStringLiteral("第 %1 期 排列5 投注总计：%2 注").arg(period).arg(bets.size())
          << QString();
    // Report body with five bets per line. A full group is joined with " , " and ends with an
    // arrow and the running count, e.g. 10 after the second line. A short last group puts " , "
    // after each bet and has no count.
    for (std::size_t start = 0; start < bets.size(); start += 5) {
        const std::size_t end = std::min(bets.size(), start + 5);
        QString line = QStringLiteral(" ");
        if (end - start == 5) {
            QStringList group;
            for (std::size_t i = start; i < end; ++i)
                group << betText(bets[i]);
            line += group.join(QStringLiteral(" , ")) + QStringLiteral("          ----> ") +
                    QString::number(end);
        } else {
            for (std::size_t i = start; i < end; ++i)
                line += betText(bets[i]) + QStringLiteral(" , ");
        }
        lines << line;
    }
    // The report closes with savedAt in the Chinese short date-time format.
    lines << QString()
          << QLocale(QLocale::Chinese, QLocale::China).toString(savedAt, QLocale::ShortFormat);
    return lines;
}

QString savePeriodRefusal(const QString& path, const QString& period) {
    // The plain layout needs no period; a report needs a period that store::periodOfText accepts.
    // The refusal quotes the given period only when it is non-empty.
    if (usesPlainLayout(path) || store::periodOfText(period))
        return {};
    return QStringLiteral("保存为报告格式的文件 %1 需要七位数字的投注期号%2。")
        .arg(QDir::toNativeSeparators(path),
             period.isEmpty() ? QString() : QStringLiteral("（不是“%1”）").arg(period));
}

bool saveResultFile(const QString& path, const std::vector<int>& bets, const QString& period,
                    const QDateTime& savedAt, QString* error) {
    return text::writeGbkLines(path, resultFileLines(bets, usesPlainLayout(path), period, savedAt),
                               error);
}

} // namespace pentad::filter
