/*
 * Tests searchColdItems. It reads draws given newest first and a set of CoolConditions, and
 * returns a Table of every digit, sum, span and pattern item that passes the ticked conditions.
 * When a ticked condition's text is not a usable number, it returns nothing and sets a message.
 * The helpers build condition sets, run a search that must succeed, and read rows by their label
 * in column 0.
 */
#include "core/analysis/cold_search.h"
#include "draws_fixture.h"

#include <QTest>

using namespace pentad;
using namespace pentad::analysis;

namespace {

// Only the listed conditions ticked, each with its text.
CoolConditions only(std::initializer_list<std::pair<int, const char*>> ticked) {
    // Starts from the defaults and unticks all of them. The listed conditions, numbered from 1,
    // are then ticked with their text.
    CoolConditions conditions = defaultCoolConditions();
    for (CoolCondition& c : conditions)
        c.ticked = false;
    for (const auto& [n, text] : ticked)
        conditions[static_cast<std::size_t>(n - 1)] = {true, QString::fromUtf8(text)};
    return conditions;
}

// newestFirst from the fixture turns the numbers into draws. A refusal aborts the whole run
// through qFatal, since callers need a table to go on.
Table search(const std::vector<int>& numbersNewestFirst, const CoolConditions& conditions) {
    QString message;
    const auto table = searchColdItems(newestFirst(numbersNewestFirst), conditions, &message);
    if (!table)
        qFatal("search refused: %s", qPrintable(message));
    return *table;
}

QStringList labels(const Table& table) {
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.cell(row, 0).text;
    return texts;
}

// Returns the cells after the label column for the row with that label. qFatal stops the run if no
// row has it.
QStringList rowOf(const Table& table, const QString& label) {
    const int row = static_cast<int>(labels(table).indexOf(label));
    if (row < 0)
        qFatal("no row %s", qPrintable(label));
    QStringList texts;
    for (int c = 1; c < table.columnCount(); ++c)
        texts << table.cell(row, c).text;
    return texts;
}

} // namespace

class TestColdSearch : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyItemWithoutConditions() {
        // With no condition ticked, every one of the 198 items is listed, each in a row of 10
        // columns.
        const Table table = search({12345}, only({}));
        QCOMPARE(table.rowCount(), 198);
        QCOMPARE(table.columnCount(), 10);
        QCOMPARE(table.column(0).heading, QStringLiteral("类   型"));
        QCOMPARE(table.column(9).heading, QStringLiteral("本次遗漏"));
        const QStringList all = labels(table);
        QCOMPARE(all.first(), QStringLiteral("万位：0"));
        QVERIFY(all.contains(QStringLiteral("和值7")));
        QVERIFY(all.contains(QStringLiteral("跨度：9")));
        // The checked indexes fix where the odd/even patterns and the big/small patterns fall in
        // the row order.
        QCOMPARE(all[134], QStringLiteral("单选奇偶：偶偶偶偶偶"));
        QCOMPARE(all[166], QStringLiteral("单选大小：小小小小小"));
        QCOMPARE(all[197], QStringLiteral("单选大小：大大大大大"));
        QVERIFY(all.contains(QStringLiteral("单选奇偶：偶奇奇偶偶")));
    }

    void defaultSearchAndTheSumsAtTheEdge() {
        // Sum 0 every time: the sums 13 and 32 are cold and likely enough, 12 and 33 too rare.
        const Table table = search({0, 0, 0, 0}, defaultCoolConditions());
        const QStringList all = labels(table);
        QVERIFY(all.contains(QStringLiteral("和值13")));
        QVERIFY(all.contains(QStringLiteral("和值32")));
        QVERIFY(!all.contains(QStringLiteral("和值12")));
        QVERIFY(!all.contains(QStringLiteral("和值33")));
        // 2.205 in single precision lies just below 2.205.
        QCOMPARE(rowOf(table, QStringLiteral("和值13")),
                 (QStringList{"0", "0.00%", "2.20%", "-2.20%", "44.4", "-", "4", "-", "4"}));
        // Span 5 shows a theoretical share of 12.75 %.
        QCOMPARE(rowOf(table, QStringLiteral("跨度：5")),
                 (QStringList{"0", "0.00%", "12.75%", "-12.75%", "6.8", "-", "4", "-", "4"}));
    }

    void aDigitNeverDrawn() {
        // 万 9 appears in none of the three draws, so its current omission equals the draw count,
        // 3.
        const Table table = search({10000, 20000, 30000}, defaultCoolConditions());
        QCOMPARE(rowOf(table, QStringLiteral("万位：9")),
                 (QStringList{"0", "0.00%", "10.00%", "-10.00%", "9.0", "-", "3", "-", "3"}));
        // That row's cell in column 4 is painted red.
        QCOMPARE(table.cell(static_cast<int>(labels(table).indexOf("万位：9")), 4).foreground,
                 std::optional<Rgb>(0xFF0000));
    }

    void thresholds_data() {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("condition");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("listed");
        // 万 7 in draws 5 and 11 of 11: current omission 4, longest 5, so 4/5.
        const QList<int> fourFifths = {0, 0, 0, 0, 70000, 0, 0, 0, 0, 0, 70000};
        // The "listed" column shows that condition 3 keeps an item when the ratio reaches the
        // threshold. 4/5 = 0.8 passes against 0.8 and 0.80 but not against 0.81.
        QTest::newRow("4/5 against 0.8") << fourFifths << 3 << "0.8"
                                         << "万位：7" << true;
        QTest::newRow("4/5 against 0.80") << fourFifths << 3 << "0.80"
                                          << "万位：7" << true;
        QTest::newRow("4/5 against 0.81") << fourFifths << 3 << "0.81"
                                          << "万位：7" << false;
        // 万 1 in both draws: no completed omission, ratio3 9999.99.
        QTest::newRow("ratio3 of a zero longest omission")
            << QList<int>{10000, 10000} << 3 << "9999"
            << "万位：1" << true;
        QTest::newRow("ratio3 caps at 9999.99") << QList<int>{10000, 10000} << 3 << "10000"
                                                << "万位：1" << false;
        // A value in every draw has no gap: 0/0 is taken as 0, not cold.
        QTest::newRow("ratio4 of 0/0 passes 0") << QList<int>{10000, 10000} << 4 << "0"
                                                << "万位：1" << true;
        QTest::newRow("ratio4 of 0/0 fails above 0") << QList<int>{10000, 10000} << 4 << "0.01"
                                                     << "万位：1" << false;
        // 90% against 10%: 80 points above.
        QTest::newRow("deviation above the threshold")
            << QList<int>{10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 20000} << 2
            << "79.9"
            << "万位：1" << false;
        QTest::newRow("negative deviation") << QList<int>{10000} << 2 << "0.80"
                                            << "万位：2" << true;
        // Condition 1 keeps an item whose theoretical share reaches the threshold, here the 12.75
        // % of span 5 exactly.
        QTest::newRow("theoretical at the threshold") << QList<int>{0} << 1 << "12.75"
                                                      << "跨度：5" << true;
    }
    void thresholds() {
        QFETCH(QList<int>, draws);
        QFETCH(int, condition);
        QFETCH(QString, threshold);
        // only takes const char*, so the UTF-8 bytes are held here to outlive the call.
        const QByteArray text = threshold.toUtf8();
        const Table table = search(std::vector<int>(draws.begin(), draws.end()),
                                   only({{condition, text.constData()}}));
        QFETCH(QString, label);
        QTEST(labels(table).contains(label), "listed");
    }

    // An empty or blank text refuses with a message naming the condition. Text that is not a
    // number is quoted in the message.
    void refusals_data() {
        QTest::addColumn<int>("condition");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty first") << 1 << ""
                                     << "请正确的输入过滤条件一。";
        QTest::newRow("empty fourth") << 4 << " "
                                      << "请正确的输入过滤条件四。";
        QTest::newRow("not a number") << 3 << "0.8x"
                                      << "“0.8x”不是有效的数值。";
    }
    void refusals() {
        QFETCH(int, condition);
        QFETCH(QString, text);
        CoolConditions conditions = defaultCoolConditions();
        // Only the condition under test gets the bad text, so the message can only come from it.
        conditions[static_cast<std::size_t>(condition - 1)] = {true, text};
        QString message;
        QVERIFY(!searchColdItems(newestFirst({12345}), conditions, &message));
        QTEST(message, "message");
    }

    // The text of an unticked condition is not parsed, so "abc" does not refuse the search.
    void anUntickedConditionIsNotRead() {
        CoolConditions conditions = only({});
        conditions[0].text = QStringLiteral("abc");
        QCOMPARE(search({12345}, conditions).rowCount(), 198);
    }

    void anEmptyRange() {
        // An empty draw list still lists all 198 items, with zero counts and omissions.
        const Table table = search({}, only({}));
        QCOMPARE(table.rowCount(), 198);
        QCOMPARE(rowOf(table, QStringLiteral("万位：0")),
                 (QStringList{"0", "0.00%", "10.00%", "-10.00%", "9.0", "-", "0", "-", "0"}));
    }
};

QTEST_GUILESS_MAIN(TestColdSearch)
#include "tst_cold_search.moc"
