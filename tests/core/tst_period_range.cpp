/*
 * Checks the period-range helpers that work on lists of seven-digit period strings in ascending
 * order. defaultSelection picks start and end indexes for each range pair, and the correction
 * functions say which end to move when the other passes it. followUp maps each pair to the refresh
 * it needs. rangeFromTexts turns two texts into a numeric range or a hint, and betPeriods lists
 * the periods to bet on. Each slot stands alone; sampleYears builds the list that defaults()
 * shares.
 */
#include "core/store/period_range.h"

#include <QTest>

using namespace pentad::store;

namespace {

// The periods of 2012 and 2013 (358 draws each here) and of 2014 up to 2014100.
QStringList sampleYears() {
    // Each period is year * 1000 + seq, so year 2014 with seq 7 gives "2014007". The list is
    // ascending and holds 358 + 358 + 100 = 816 entries, with 2014100 last.
    QStringList periods;
    for (int year : {2012, 2013, 2014})
        for (int seq = 1; seq <= (year == 2014 ? 100 : 358); ++seq)
            periods << QString::number(year * 1000 + seq);
    return periods;
}

} // namespace

class TestPeriodRange : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void defaults() {
        const QStringList periods = sampleYears();
        // defaultSelection returns indexes into periods, with -1 for no period. Mapping -1 to an
        // empty text makes a failed compare print the period rather than a bare index.
        const auto text = [&](int index) { return index < 0 ? QString() : periods[index]; };
        // Every pair ends at the newest period. The start is 2013201 for Basic, 2013001 for
        // Advanced and 2012001 for any other pair.
        for (RangePair pair : kRangePairs) {
            const RangeSelection s = defaultSelection(pair, periods);
            QCOMPARE(text(s.end), QStringLiteral("2014100"));
            // For Basic, 2013201 to 2014100 spans 158 periods left in 2013 plus 100 in 2014, which
            // gives the 258 used in rangeTexts.
            const QString start = pair == RangePair::Basic      ? "2013201"
                                  : pair == RangePair::Advanced ? "2013001"
                                                                : "2012001";
            QCOMPARE(text(s.start), start);
        }
    }

    void fixedStartsMissing() {
        // Only 2013001 to 2013200 exist here, so Basic's start 2013201 is absent and comes back as
        // -1. Advanced's 2013001 sits at index 0.
        QStringList periods;
        for (int seq = 1; seq <= 200; ++seq)
            periods << QString::number(2013000 + seq);
        QCOMPARE(defaultSelection(RangePair::Basic, periods).start, -1);
        QCOMPARE(defaultSelection(RangePair::Advanced, periods).start, 0);
        // An empty list leaves both ends at -1 rather than indexing into nothing.
        const RangeSelection empty = defaultSelection(RangePair::Statistics, {});
        QCOMPARE(empty.start, -1);
        QCOMPARE(empty.end, -1);
    }

    void rules() {
        // Both functions take (start, end) texts. A start later than the end asks to move the end
        // to the last period, and an end earlier than the start asks to move the start to the
        // first. Equal periods need nothing.
        QCOMPARE(correctionAfterStartChange("2013005", "2013004"), RangeCorrection::EndToLast);
        QCOMPARE(correctionAfterStartChange("2013004", "2013004"), RangeCorrection::None);
        QCOMPARE(correctionAfterEndChange("2013005", "2013004"), RangeCorrection::StartToFirst);
        QCOMPARE(correctionAfterEndChange("2013001", "2013004"), RangeCorrection::None);
        // An empty start (no selection) never moves the end.
        QCOMPARE(correctionAfterStartChange("", "2013004"), RangeCorrection::None);
    }

    void followUps() {
        // Basic and Advanced rebuild their own panels, Statistics and Omission refresh the current
        // view, and Cool and Query need nothing.
        QCOMPARE(followUp(RangePair::Basic), RangeFollowUp::RebuildBasicPanel);
        QCOMPARE(followUp(RangePair::Statistics), RangeFollowUp::RefreshCurrentView);
        QCOMPARE(followUp(RangePair::Advanced), RangeFollowUp::RebuildAdvancedPanel);
        QCOMPARE(followUp(RangePair::Omission), RangeFollowUp::RefreshCurrentView);
        QCOMPARE(followUp(RangePair::Cool), RangeFollowUp::Nothing);
        QCOMPARE(followUp(RangePair::Query), RangeFollowUp::Nothing);
    }

    void rangeTexts() {
        QString hint;
        // On success the range holds the two periods as integers. The count 258 passed to
        // rangeStatusText comes from the caller and is not worked out from the range.
        const auto range = rangeFromTexts("2013201", "2014100", &hint);
        QVERIFY(range);
        QCOMPARE(range->from, 2013201);
        QCOMPARE(range->to, 2014100);
        QCOMPARE(rangeStatusText(*range, 258), QStringLiteral("2013201~2014100 共 258 期"));
        // A failed parse writes a hint naming which end is missing: the start hint is checked
        // first, then the end hint.
        QVERIFY(!rangeFromTexts("", "2014100", &hint));
        QCOMPARE(hint, QStringLiteral("请先选择起始期号。"));
        QVERIFY(!rangeFromTexts("2013201", "", &hint));
        QCOMPARE(hint, QStringLiteral("请先选择终止期号。"));
        // Text after the seven digits makes the whole start invalid; there is no partial parse.
        QVERIFY(!rangeFromTexts("2013201 or 1=1", "2014100", &hint));
    }

    void onlySevenAsciiDigitsArePeriods_data() {
        QTest::addColumn<QString>("text");
        // The literal is split so that \0 is not read together with the following digits as one
        // octal escape. The length 7 keeps the first seven bytes, so the text holds an embedded
        // NUL.
        QTest::newRow("NUL inside") << QString::fromUtf8("2\0"
                                                         "014100",
                                                         7); // found by fuzzing
        QTest::newRow("leading blank") << " 201320";
        QTest::newRow("trailing blank") << "201320 ";
        QTest::newRow("sign") << "+201320";
        // Full-width digits are seven characters but not ASCII, so they are refused like the other
        // rows.
        QTest::newRow("full-width digits") << "２０１３２０１";
        QTest::newRow("six digits") << "201320";
    }
    void onlySevenAsciiDigitsArePeriods() {
        QFETCH(QString, text);
        // Each bad text is refused by periodOfText and by rangeFromTexts in either position. The
        // hint is overwritten on each call, so each compare checks the latest message.
        QVERIFY(!periodOfText(text));
        QString hint;
        QVERIFY(!rangeFromTexts(text, "2014100", &hint));
        QCOMPARE(hint, QStringLiteral("请先选择起始期号。"));
        QVERIFY(!rangeFromTexts("2013201", text, &hint));
        QCOMPARE(hint, QStringLiteral("请先选择终止期号。"));
        // Only the form is checked here: seven zero-padded ASCII digits parse to their integer
        // value, 1, whatever the year.
        QCOMPARE(periodOfText("0000001"), 1);
    }

    void betPeriodList() {
        // betPeriods returns 50 consecutive periods after the given one, so 2013201 gives 2013202
        // to 2013251.
        const QStringList after = betPeriods(2013201, 2026);
        QCOMPARE(after.size(), 50);
        QCOMPARE(after.front(), QStringLiteral("2013202"));
        QCOMPARE(after.back(), QStringLiteral("2013251"));
        // After a year's last draw the next period is simply the next integer.
        QCOMPARE(betPeriods(2013358, 2026).front(), QStringLiteral("2013359"));
        // With no last period the list starts at the given year's first period, 2026001.
        QCOMPARE(betPeriods(std::nullopt, 2026).front(), QStringLiteral("2026001"));
    }
};

QTEST_GUILESS_MAIN(TestPeriodRange)
#include "tst_period_range.moc"
