/*
 * Checks the rules for period numbers. periodRefusal gives a message for a number that is not
 * seven digits, has a sequence outside 001-366, or has a year outside 2000 up to the year passed
 * in, and gives none otherwise. gapsBefore compares the newest stored period with a freshly
 * fetched page and returns the missing runs as PeriodGap values. gapText turns those runs into a
 * message naming the newest fresh period. Both checks are data-driven: each _data slot fills rows
 * and the matching slot fetches and compares them.
 */
#include "core/store/period_rule.h"

#include <QTest>

using namespace pentad::store;

// These types appear as QTest columns, so they must be registered as metatypes for addColumn and
// QFETCH to hold them.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<PeriodGap>)

class TestPeriodRule : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void refusedPeriods_data() {
        QTest::addColumn<int>("period");
        // An empty refusal stands for an accepted period, because the slot maps "no refusal" to an
        // empty QString with value_or.
        QTest::addColumn<QString>("refusal"); // empty: taken
        QTest::newRow("first of the year") << 2026001 << "";
        // Sequence 366 is accepted even in a year with fewer draws: only the 001-366 range of the
        // last three digits is checked.
        QTest::newRow("day 366") << 2024366 << "";
        QTest::newRow("the first draw ever") << 2004001 << "";
        QTest::newRow("sequence 000")
            << 2026000 << "期号 2026000 的后三位是当年的第几期，应为 001-366";
        QTest::newRow("sequence 367")
            << 2026367 << "期号 2026367 的后三位是当年的第几期，应为 001-366";
        QTest::newRow("sequence 999")
            << 2026999 << "期号 2026999 的后三位是当年的第几期，应为 001-366";
        QTest::newRow("next year") << 2027001 << "期号 2027001 晚于今年，不可信";
        QTest::newRow("year 2099") << 2099001 << "期号 2099001 晚于今年，不可信";
        QTest::newRow("year 1999") << 1999001 << "期号 1999001 的年份早于 2000 年，不可信";
        // A digit count other than seven is reported ahead of any year check, which is also why a
        // negative number gets the seven-digit message.
        QTest::newRow("six digits") << 202601 << "期号 202601 应为七位数字：四位年份和三位期数";
        QTest::newRow("eight digits")
            << 20260011 << "期号 20260011 应为七位数字：四位年份和三位期数";
        QTest::newRow("negative") << -2026001 << "期号 -2026001 应为七位数字：四位年份和三位期数";
    }
    void refusedPeriods() {
        QFETCH(int, period);
        QFETCH(QString, refusal);
        // The current year is passed as 2026, so the rows do not depend on the clock.
        QCOMPARE(periodRefusal(period, 2026).value_or(QString()), refusal);
    }

    void gapsAfterTheNewestStored_data() {
        QTest::addColumn<std::optional<int>>("newest");
        QTest::addColumn<std::vector<int>>("fresh");
        // A PeriodGap is {first, last}; a last of nullopt means the run goes on to the end of that
        // year, whose last sequence is not known.
        QTest::addColumn<std::vector<PeriodGap>>("gaps");
        QTest::addColumn<QString>("text");
        using Gaps = std::vector<PeriodGap>;
        QTest::newRow("the next period")
            << std::optional(2026010) << std::vector{2026011} << Gaps{} << "";
        // The page may come in any order: 2026011 to 2026013 together follow 2026010 with no gap.
        QTest::newRow("a page of eight")
            << std::optional(2026010) << std::vector{2026013, 2026011, 2026012} << Gaps{} << "";
        QTest::newRow("one missing")
            << std::optional(2026010) << std::vector{2026012} << Gaps{{2026011, 2026011}}
            << "第 2026012 期之前还缺 2026011 期";
        QTest::newRow("a run missing")
            << std::optional(2026010) << std::vector{2026020} << Gaps{{2026011, 2026019}}
            << "第 2026020 期之前还缺 2026011 至 2026019 共 9 期";
        // A single far-ahead period is reported as a 100-period gap; the rule does not judge which
        // side was mistyped.
        QTest::newRow("a mistyped period")
            << std::optional(2026257) << std::vector{2026358} << Gaps{{2026258, 2026357}}
            << "第 2026358 期之前还缺 2026258 至 2026357 共 100 期";
        QTest::newRow("holes in the page")
            << std::optional(2026010) << std::vector{2026011, 2026013, 2026015}
            << Gaps{{2026012, 2026012}, {2026014, 2026014}}
            << "第 2026015 期之前还缺 2026012、2026014 期";
        // The holes are 2026011, 2026013, 2026015 and 2026017 to 2026018, which is 5 periods in
        // all. The text names the first three and then gives the total with "等 5 期".
        QTest::newRow("more holes than named")
            << std::optional(2026010) << std::vector{2026012, 2026014, 2026016, 2026019}
            << Gaps{{2026011, 2026011}, {2026013, 2026013}, {2026015, 2026015}, {2026017, 2026018}}
            << "第 2026019 期之前还缺 2026011、2026013、2026015 等 5 期";
        // A fresh period older than the newest stored one opens no gap.
        QTest::newRow("an older period fills a gap")
            << std::optional(2026010) << std::vector{2026005} << Gaps{} << "";
        // In this data 2025351 counts as a complete year, so 2026001 follows it directly, while
        // 2025300 leaves an open-ended gap to the end of 2025.
        QTest::newRow("a new year after a whole one")
            << std::optional(2025351) << std::vector{2026001} << Gaps{} << "";
        QTest::newRow("a new year after an early end")
            << std::optional(2025300) << std::vector{2026001} << Gaps{{2025301, std::nullopt}}
            << "第 2026001 期之前还缺 2025301 至 2025 年末的若干期";
        QTest::newRow("a new year's later draw")
            << std::optional(2025351) << std::vector{2026004} << Gaps{{2026001, 2026003}}
            << "第 2026004 期之前还缺 2026001 至 2026003 共 3 期";
        // Once any gap is open-ended, the total cannot be counted, so the text says "若干" instead
        // of a number.
        QTest::newRow("a year skipped")
            << std::optional(2024352) << std::vector{2026002}
            << Gaps{{2025001, std::nullopt}, {2026001, 2026001}}
            << "第 2026002 期之前还缺 2025001 至 2025 年末、2026001 等若干期";
        // With an empty store only the holes inside the page are gaps, and nothing is assumed
        // before its oldest period.
        QTest::newRow("an empty store: only the page's holes")
            << std::optional<int>() << std::vector{2026001, 2026003} << Gaps{{2026002, 2026002}}
            << "第 2026003 期之前还缺 2026002 期";
    }
    void gapsAfterTheNewestStored() {
        QFETCH(std::optional<int>, newest);
        QFETCH(std::vector<int>, fresh);
        QFETCH(std::vector<PeriodGap>, gaps);
        QFETCH(QString, text);
        // gapText is given the largest fresh period, which its message names as the period the
        // gaps come before. The text is only compared when there are gaps.
        const std::vector<PeriodGap> found = gapsBefore(newest, fresh);
        QCOMPARE(found, gaps);
        if (!gaps.empty())
            QCOMPARE(gapText(found, *std::max_element(fresh.begin(), fresh.end())), text);
    }
};

QTEST_GUILESS_MAIN(TestPeriodRule)
#include "tst_period_rule.moc"
