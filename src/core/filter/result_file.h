#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Result files: the bets of the result grid saved as a plain list or a report, and bets read
// back from any text file.
namespace pentad::filter {

// Every maximal run of exactly five digits, as a set listed ascending.
std::vector<int> betsInText(QByteArrayView bytes);

// The bet period the report layout's header names ("第 2026258 期 排列5 ..."); empty when the
// text has no such header.
QString betPeriodInText(QByteArrayView bytes);

// Opening accepts only names containing ".txt", ".TXT" or ".Txt".
bool isOpenableResultName(const QString& path);

// Any text file may be read for bets; all 100,000 bets in the report layout take about 1.5 MB,
// so a file over this limit is refused as not one of ours.
inline constexpr qint64 kMaxResultFileBytes = 32 << 20;

// Reads the bets of a file; nothing, with `error` set, when it cannot be read.
std::optional<std::vector<int>> readResultFile(const QString& path, QString* error);

// The plain layout is written when the upper-cased name contains ".TXT", else the report.
bool usesPlainLayout(const QString& path);

// The lines of either layout; `period` and `savedAt` head and close the report.
QStringList resultFileLines(const std::vector<int>& bets, bool plain, const QString& period,
                            const QDateTime& savedAt);

// Why the bets cannot be saved under this name: the report layout's header needs a bet period
// of seven digits. Empty when they can.
QString savePeriodRefusal(const QString& path, const QString& period);

// Writes the file (GBK, CR LF) atomically in the layout its name chooses.
bool saveResultFile(const QString& path, const std::vector<int>& bets, const QString& period,
                    const QDateTime& savedAt, QString* error);

// 随机生成: `count` numbers drawn independently and uniformly from 0..99999 (they may repeat).
std::vector<int> randomBets(int count);

// 随机生成 with 从过滤结果中选: `count` different rows of the results drawn at random, in the
// order they stand there (all of them when there are no more).
std::vector<int> randomFromResults(const std::vector<int>& results, int count);

// A bet as its five characters.
QString betText(int bet);

} // namespace pentad::filter
