/*
 * Checks the views built over ledger records. compareWithBacktest reruns a record's saved scheme
 * against the draws stored before its period and sets the result beside what was really bet.
 * ledgerTable and totalsOf list records with their totals, selectRecords and schemeNames filter
 * them, and ledgerChart plots the running net. Records come either from a real LedgerStore,
 * written with recordBets against a growing draw history, or from settledRecord, built in memory
 * and settled at a prize of 100000.
 */
#include "core/ledger/backtest_comparison.h"
#include "core/ledger/ledger_chart.h"
#include "core/ledger/ledger_entry.h"
#include "core/ledger/ledger_table.h"
#include "ledger_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::ledger;

namespace {

// 万千百 0 (the numbers 00000-00099) without the numbers drawn in the last five draws.
filter::FilterState hundredWithoutRecentDraws() {
    return schemeOfLines({"title", "txtSW:0", "txtSQ:0", "txtSB:0", "txtSS:0123456789",
                          "txtSG:0123456789", "chkSHistory:True", "cmbSHistory:0"});
}

// 万千百 0 and 十 0-4: the fifty numbers 00000-00049.
filter::FilterState fiftyScheme() {
    return schemeOfLines(
        {"title", "txtSW:0", "txtSQ:0", "txtSB:0", "txtSS:01234", "txtSG:0123456789"});
}

// The numbers from..to without those given.
std::vector<int> numbers(int from, int to, const std::vector<int>& without = {}) {
    // Keeps the order from..to and drops each listed value; a listed value outside the range has
    // no effect.
    std::vector<int> all;
    for (int n = from; n <= to; ++n)
        if (std::find(without.begin(), without.end(), n) == without.end())
            all.push_back(n);
    return all;
}

// The first `stored` draws of the fixture, 2024001 on, newest first.
std::vector<store::Draw> storedDraws(int stored) {
    // Fixed draw values for 2024001..2024008; stored picks how many of them exist.
    const std::vector<int> numbers = {7, 12345, 42, 50, 11, 70, 30, 30};
    return drawsOf2024({numbers.begin(), numbers.begin() + stored});
}

LedgerRecord settledRecord(qint64 id, int period, std::vector<int> bets, int multiple,
                           std::optional<int> drawn) {
    LedgerRecord r;
    r.id = id;
    r.period = period;
    r.schemeName = QStringLiteral("方案甲");
    r.bets = std::move(bets);
    r.multiple = multiple;
    r.recordedAt = QDateTime(QDate(2024, 1, 2), QTime(8, 5));
    // Settles at a fixed prize of 100000; a nullopt draw leaves the record pending.
    r.settlement = settlementOf(r, drawn, 100000);
    return r;
}

} // namespace

class TestLedgerViews : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private Q_SLOTS:
    // The scheme 百码 without the last five draws, recorded over eight draws, worked by hand:
    //   2024004 recorded over 00007 12345 00042: 98 bets, as the backtest; 00050 drawn, both hit.
    //   2024005: three bets of another grid (00011 twice, 00060); the backtest lists 97
    //            (without 00007 00042 00050), both hit on 00011.
    //   2024006: the fifty numbers of a scheme changed since; 00070 drawn: the record misses,
    //            the backtest (96 numbers) hits.
    //   2024008: recorded while 2024007 was not stored: 96 numbers holding 00030; 00030 is
    //            drawn in 2024007 and 2024008, so the backtest (95 numbers) misses it.
    //   2024009: not drawn.
    void theBacktestComparisonOfASmallLedger() {
        const QString path = dir_.filePath("compare/ledger.db");
        LedgerStore ledger;
        QVERIFY(ledger.open(path).ok());
        const QDateTime now(QDate(2024, 1, 1), QTime(9, 0));
        const auto record = [&](int period, const filter::FilterState& scheme,
                                std::vector<int> bets, int storedThen) {
            RecordRequest r;
            r.period = period;
            r.schemeName = QStringLiteral("百码");
            r.scheme = scheme;
            r.bets = std::move(bets);
            const RecordOutcome outcome =
                recordBets(ledger, r, storedDraws(storedThen), 100000, now);
            QVERIFY2(outcome.id, qPrintable(outcome.message));
        };
        const filter::FilterState scheme = hundredWithoutRecentDraws();
        // 98 bets: 0..99 without 7 and 42, the in-range draws among the three stored.
        record(2024004, scheme, numbers(0, 99, {7, 42}), 3);
        record(2024005, scheme, {11, 11, 60}, 4);
        record(2024006, fiftyScheme(), numbers(0, 49), 5);
        // 96 bets: 0..99 without 42, 50, 11 and 70, so 00030 stays in.
        record(2024008, scheme, numbers(0, 99, {42, 50, 11, 70}), 6);
        // No ninth draw exists, so 2024009 counts as pending and is not compared.
        record(2024009, scheme, {1, 2, 3}, 8);

        const BacktestComparison c =
            compareWithBacktest(ledger.records(), QStringLiteral("百码"), storedDraws(8));
        QVERIFY2(c.refusal.isEmpty(), qPrintable(c.refusal));
        // Four records are compared, 2024004..2024008 without 2024007, and one is pending.
        QCOMPARE(c.records.size(), std::size_t(4));
        QCOMPARE(c.pending, 1);
        const struct {
            int period, drawn, liveBets, liveWins, backtestBets;
            bool backtestHit;
            QString difference;
        } expected[] = {
            {2024004, 50, 98, 1, 98, true, QString()},
            {2024005, 11, 3, 2, 97, true, kOtherGrid},
            {2024006, 70, 50, 0, 96, true, kSchemeChanged},
            {2024008, 30, 96, 1, 95, false,
             QStringLiteral("开奖历史已变动：记入时最新一期为 2024006")},
        };
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            const ComparedRecord& got = c.records[i];
            QCOMPARE(got.period, expected[i].period);
            QCOMPARE(got.drawn, expected[i].drawn);
            QCOMPARE(got.liveBets, expected[i].liveBets);
            QCOMPARE(got.liveWins, expected[i].liveWins);
            QCOMPARE(got.backtestBets, expected[i].backtestBets);
            QCOMPARE(got.backtestHit, expected[i].backtestHit);
            QCOMPARE(got.difference, expected[i].difference);
        }
        // Live hits are 2024004, 2024005 and 2024008; backtest hits are the first three. Bets
        // total 98 + 3 + 50 + 96 = 247 live and 98 + 97 + 96 + 95 = 386 backtest, and three rows
        // carry a difference.
        QCOMPARE(c.liveHits(), 3);
        QCOMPARE(c.backtestHits(), 3);
        QCOMPARE(c.liveBets(), 247LL);
        QCOMPARE(c.backtestBets(), 386LL);
        QCOMPARE(c.differing(), 3);

        const analysis::Table table = comparisonTable(c);
        // Four record rows plus a totals row. Column 4 is the live result and column 5 the
        // backtest result.
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(table.cell(1, 4).text, QStringLiteral("中"));
        QCOMPARE(table.cell(2, 4).text, QStringLiteral("未中"));
        const QStringList totals = {"合计", "", "247", "386", "3", "3", "3 条不一致"};
        for (int column = 0; column < table.columnCount(); ++column)
            QCOMPARE(table.cell(4, column).text, totals[column]);
        QVERIFY(comparisonNote(c).startsWith(
            QStringLiteral("方案“百码”：对照 4 条记录，3 条不一致，另有 1 条记录待开奖。")));
    }

    void whatCannotBeCompared_data() {
        QTest::addColumn<bool>("withScheme");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no record of the name") << true << 8 << "乙"
                                               << "没有方案“乙”的投注记录。";
        QTest::newRow("bets of a file") << false << 8 << "甲"
                                        << "方案“甲”的最近一条记录没有保存过滤条件（记入的是结果"
                                           "文件），无法回测。";
        QTest::newRow("nothing drawn yet") << true << 3 << "甲"
                                           << "方案“甲”的记录都还没有开奖。";
    }

    void whatCannotBeCompared() {
        QFETCH(bool, withScheme);
        QFETCH(int, stored);
        QFETCH(QString, scheme);
        // One pending record of scheme 甲 for 2024004. With only three stored draws, its period is
        // not drawn yet.
        LedgerRecord r = settledRecord(1, 2024004, {1}, 1, std::nullopt);
        r.schemeName = QStringLiteral("甲");
        // Without schemeText the record holds only bets, so no backtest can be run.
        if (withScheme)
            r.schemeText = schemeTextOf(fiftyScheme());
        QTEST(compareWithBacktest({r}, scheme, storedDraws(stored)).refusal, "refusal");
    }

    void theLedgerTableWithItsTotals() {
        // Record 1 bets 7, 7 and 8 at multiple 3 over 00007: stake 18, two wins × 3 = 6 winning
        // bets, 600000, net 599982. Record 2 misses with stake 4, and record 3 is pending with
        // stake 4.
        const std::vector<LedgerRecord> records = {
            settledRecord(1, 2024001, {7, 7, 8}, 3, 7),
            settledRecord(2, 2024002, {1, 2}, 1, 3),
            settledRecord(3, 2024003, {5}, 2, std::nullopt),
        };
        const analysis::Table table = ledgerTable(records);
        QCOMPARE(table.columnCount(), 12);
        QCOMPARE(table.column(10).heading, QStringLiteral("补录"));
        QCOMPARE(table.rowCount(), 4);
        const QStringList first = {"1",     "2024001", "方案甲", "3",      "3", "18",
                                   "00007", "6",       "600000", "599982", "",  "2024-01-02 08:05"};
        for (int c = 0; c < table.columnCount(); ++c)
            QCOMPARE(table.cell(0, c).text, first[c]);
        // A row with winning bets shows that count in red.
        QCOMPARE(table.cell(0, 7).foreground, std::optional<analysis::Rgb>(0xFF0000));
        QCOMPARE(table.cell(1, 9).text, QStringLiteral("-4"));
        QCOMPARE(table.cell(2, 6).text, QStringLiteral("待开奖"));
        QCOMPARE(table.cell(2, 9).text, QString());
        // Totals: bets 3 + 2 + 1 = 6 and stake 18 + 4 + 4 = 26. The net, 599982 − 4 = 599978,
        // leaves out the pending record.
        const QStringList totals = {"合计", "",  "",       "6",      "", "26",
                                    "",     "6", "600000", "599978", "", ""};
        for (int c = 0; c < table.columnCount(); ++c)
            QCOMPARE(table.cell(3, c).text, totals[c]);
        QCOMPARE(totalsText(totalsOf(records)),
                 QStringLiteral("共 3 条记录（待开奖 1 条）：投注金额 26 元，奖金 600000 元，"
                                "已开奖盈亏 599978 元"));

        // A selection is a period range plus a scheme name. An empty name does not restrict the
        // rows.
        const LedgerSelection second{2024002, 2024003, QString()};
        QCOMPARE(selectRecords(records, second).size(), std::size_t(2));
        QVERIFY(selectRecords(records, {std::nullopt, std::nullopt, QStringLiteral("乙")}).empty());
        // Each scheme name is listed once, however many records use it.
        QCOMPARE(schemeNames(records), QStringList{"方案甲"});
    }

    // The cumulative net per drawn period, one point for the records of a period, the wins
    // marked; the pending record is left out.
    void theCumulativeNetChart() {
        const std::vector<LedgerRecord> records = {
            settledRecord(1, 2024001, {1, 2}, 1, 9),
            settledRecord(2, 2024002, {9}, 1, 9),
            settledRecord(3, 2024002, {8}, 1, 9),
            settledRecord(4, 2024003, {5}, 1, std::nullopt),
        };
        const chart::Chart chart = ledgerChart(records);
        QCOMPARE(chart.series.size(), std::size_t(1));
        const auto& points = chart.series.front().points;
        QCOMPARE(points.size(), std::size_t(2));
        QCOMPARE(points[0].y, -4.0);
        QCOMPARE(points[0].label, QStringLiteral("2024001"));
        QVERIFY(!points[0].colour);
        QCOMPARE(points[1].y, -4.0 + 100000 - 4);
        // Only a period with a win carries kLedgerWinColour.
        QCOMPARE(points[1].colour, std::optional<chart::Rgb>(kLedgerWinColour));
        // The axis extends strictly beyond both extremes of the data.
        QVERIFY(chart.left.min < -4 && chart.left.max > 99992);
        QCOMPARE(chart.title, QStringLiteral("投注记录 累计盈亏"));
    }
};

QTEST_GUILESS_MAIN(TestLedgerViews)
#include "tst_ledger_views.moc"
