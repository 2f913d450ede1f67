/*
 * Checks the history query. matchingNumbers turns the ticked conditions, each over one quantity,
 * into a 0/1 flag for every number from 0 to 99999. tabulateQuery then lays those flags over a
 * draw list, oldest first, and lists each matching draw with its omission, its neighbours and a
 * summary. Each data row gives the expected match count, one number that must match and one that
 * must not; -1 skips either check.
 */
#include "core/analysis/history_query.h"
#include "draws_fixture.h"

#include <QTest>

#include <algorithm>

using namespace pentad;
using analysis::HistoryQuery;
using analysis::QueryQuantity;
using analysis::QueryRelation;

Q_DECLARE_METATYPE(HistoryQuery)

namespace {

int matchCount(const std::vector<std::uint8_t>& matches) {
    return static_cast<int>(std::count(matches.begin(), matches.end(), std::uint8_t{1}));
}

// Draws oldest first from 2013001 on.
std::vector<store::Draw> oldestFirst(const std::vector<int>& numbers) {
    std::vector<store::Draw> draws;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        draws.push_back(store::makeDraw(2013001 + static_cast<int>(i), numbers[i]));
    return draws;
}

} // namespace

class TestHistoryQuery : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void matchesNumbers_data() {
        QTest::addColumn<HistoryQuery>("query");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("aMatch");
        QTest::addColumn<int>("aMiss");
        const auto sum45 = analysis::QueryCondition{QueryQuantity::Sum, "54321|45;"};
        // Five digits can never hold six odd ones, so this condition matches no number.
        const auto never = analysis::QueryCondition{QueryQuantity::OddCount, "54321|6;"};
        const auto fiveOdd = analysis::QueryCondition{QueryQuantity::OddCount, "54321|5;"};
        QTest::newRow("sum 45 over all positions") << HistoryQuery{{sum45}} << 1 << 99999 << 99998;
        QTest::newRow("and with a condition never met")
            << HistoryQuery{{sum45, never}, QueryRelation::All} << 0 << -1 << 99999;
        QTest::newRow("or with a condition never met")
            << HistoryQuery{{sum45, never}, QueryRelation::Any} << 1 << 99999 << 12345;
        // 5^5 = 3125 numbers have five odd digits. 99999, the only number with sum 45, is among
        // them, so the union stays at 3125.
        QTest::newRow("or of two conditions")
            << HistoryQuery{{sum45, fiveOdd}, QueryRelation::Any} << 3125 << 13579 << 24680;
        // Three digits summing to 3 or 4 can be chosen 10 + 15 = 25 ways, times 100 for the free 千
        // and 十. 10102 sums 1+1+2 = 4, while 10202 sums to 5.
        QTest::newRow("sum of 万百个 3 or 4")
            << HistoryQuery{{{QueryQuantity::Sum, "531|3,4;"}}} << 25 * 100 << 10102 << 10202;
        QTest::newRow("tail of two positions, two entries")
            << HistoryQuery{{{QueryQuantity::Tail, "21|9;54|0;"}}} << 10 * 10 * 10 << 55045
            << 55046;
        QTest::newRow("big count of 千")
            << HistoryQuery{{{QueryQuantity::BigCount, "4|1;"}}} << 50000 << 5000 << 4000;
        QTest::newRow("empty field holds everywhere")
            << HistoryQuery{{{QueryQuantity::Sum, ""}}} << 100000 << 0 << -1;
        QTest::newRow("typed by hand without positions")
            << HistoryQuery{{{QueryQuantity::Sum, "10,11"}}} << 0 << -1 << 10;
        QTest::newRow("text after the last entry")
            << HistoryQuery{{{QueryQuantity::Sum, "54321|45;45"}}} << 0 << -1 << 99999;
        QTest::newRow("no condition ticked") << HistoryQuery{} << 0 << -1 << 0;
    }
    void matchesNumbers() {
        QFETCH(HistoryQuery, query);
        QFETCH(int, count);
        QFETCH(int, aMatch);
        QFETCH(int, aMiss);
        const auto matches = analysis::matchingNumbers(query);
        QCOMPARE(matchCount(matches), count);
        // -1 marks a row that has no number to check.
        if (aMatch >= 0)
            QVERIFY(matches[static_cast<std::size_t>(aMatch)]);
        if (aMiss >= 0)
            QVERIFY(!matches[static_cast<std::size_t>(aMiss)]);
    }

    // Ten draws whose 3rd and 7th are 99999.
    void listsMatchingDrawsWithOmissions() {
        const auto matches = analysis::matchingNumbers({{{QueryQuantity::Sum, "54321|45;"}}});
        const auto draws =
            oldestFirst({11111, 22222, 99999, 12345, 10000, 20000, 99999, 30000, 40000, 50000});
        const auto before = store::makeDraw(2012999, 54321);
        const auto result = analysis::tabulateQuery(matches, draws, before);
        const analysis::Table& table = result.table;
        // 99999 matches only at 2013003 and 2013007. The columns are period, number, draws since
        // the previous match or the start, previous draw, next draw, and the next draw's sum:
        // 12345 sums to 15 and 30000 to 3, padded to two digits.
        QCOMPARE(table.rowCount(), 2);
        const QStringList first = {"2013003", "99999", "2", "22222", "12345", "和:15   "};
        const QStringList second = {"2013007", "99999", "3", "20000", "30000", "和:03   "};
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(table.cell(0, c).text, first[c]);
            QCOMPARE(table.cell(1, c).text, second[c]);
        }
        // One matching number out of 100000 rounds to 0.0%, and 2 of 10 draws is 20.00%. The
        // longest gap and the current gap are both 3 (2013004-006 and 2013008-010).
        QCOMPARE(result.summary.join('|'),
                 QStringLiteral("满足条件的奖号：|1个|理论概率：0.0%||开奖10期|该类出现2期|"
                                "出现概率：20.00%|偏差：20.00%||最大遗漏：3|目前遗漏：3"));
    }

    void lastDrawMatchingHasNoNextDraw() {
        const auto matches = analysis::matchingNumbers({{{QueryQuantity::Sum, "54321|45;"}}});
        // With no later draw, the neighbour columns stay empty and the current omission is 0.
        const auto result = analysis::tabulateQuery(matches, oldestFirst({99999}), std::nullopt);
        QCOMPARE(result.table.rowCount(), 1);
        QCOMPARE(result.table.cell(0, 2).text, QStringLiteral("0"));
        for (int c : {3, 4, 5})
            QVERIFY(result.table.cell(0, c).text.isEmpty());
        QCOMPARE(result.summary.last(), QStringLiteral("目前遗漏：0"));
    }

    void nothingMatchedReportsTheWholeRangeAsOmission() {
        const auto result = analysis::tabulateQuery(analysis::matchingNumbers({}),
                                                    oldestFirst({1, 2, 3}), std::nullopt);
        QCOMPARE(result.table.rowCount(), 0);
        QCOMPARE(result.table.column(5).heading, QStringLiteral("下期特征"));
        QCOMPARE(result.summary.join('|'),
                 QStringLiteral("满足条件的奖号：|0个|理论概率：0.0%||开奖3期|该类出现0期|"
                                "出现概率：0.00%|偏差：0.00%||目前遗漏：3"));
    }
};

QTEST_APPLESS_MAIN(TestHistoryQuery)
#include "tst_history_query.moc"
