/*
 * Checks the tables built for printing bets. groupedBets lays bets out five to a row behind a
 * group label and ends with a blank row and a totals row. betList numbers each bet and shows it as
 * five digits. rowsOf copies a range of rows while keeping each column's width and visibility.
 * rowTexts reads one row's cell texts for whole-row compares.
 */
#include "core/analysis/print_tables.h"

#include <QTest>

using namespace pentad;

class TestPrintTables : public QObject {
    Q_OBJECT

    static QStringList rowTexts(const analysis::Table& table, int row) {
        QStringList texts;
        for (int c = 0; c < table.columnCount(); ++c)
            texts << table.cell(row, c).text;
        return texts;
    }

  private Q_SLOTS:
    // The bets are 11, 22, ..., 132, so 12 bets form groups of 5, 5 and 2. With the blank row and
    // the totals row that makes 5 rows.
    void groupsBetsFiveToARow() {
        std::vector<int> bets;
        for (int k = 1; k <= 12; ++k)
            bets.push_back(k * 11);
        // The two texts are the count and amount shown in the totals row. They come out as given
        // with the units appended, "12注" and "24元", and are not worked out from the bets.
        const analysis::Table table = analysis::groupedBets(bets, "12", "24");
        QCOMPARE(table.columnCount(), 6);
        QCOMPARE(table.column(1).heading, QStringLiteral("号码"));
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(rowTexts(table, 0),
                 QStringList({"第  1 组", "00011", "00022", "00033", "00044", "00055"}));
        // A short last group leaves its unused cells empty rather than padding with zeros.
        QCOMPARE(rowTexts(table, 2), QStringList({"第  3 组", "00121", "00132", "", "", ""}));
        QCOMPARE(rowTexts(table, 3), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(rowTexts(table, 4), QStringList({"", "", "", "共计：", "12注", "24元"}));
    }

    void listsTheBetsAsTheGridShowsThem() {
        const analysis::Table table = analysis::betList({7, 12345});
        QCOMPARE(table.column(0).heading, QStringLiteral("序号"));
        QCOMPARE(table.column(1).heading, QStringLiteral("号码"));
        QCOMPARE(rowTexts(table, 0), QStringList({"1", "00007"}));
        QCOMPARE(rowTexts(table, 1), QStringList({"2", "12345"}));
    }

    void groupLabelsStayAligned_data() {
        QTest::addColumn<int>("bets");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastLabel");
        // The row count is ceil(bets / 5) + 2, so 10 bets give 4 rows and 500 give 102. The last
        // group label sits three rows from the end and keeps its number right-aligned in three
        // characters.
        QTest::newRow("full groups") << 10 << 4 << "第  2 组";
        QTest::newRow("ten groups") << 50 << 12 << "第 10 组";
        QTest::newRow("a hundred groups") << 500 << 102 << "第100 组";
    }
    void groupLabelsStayAligned() {
        QFETCH(int, bets);
        QFETCH(int, rows);
        QFETCH(QString, lastLabel);
        const analysis::Table table =
            analysis::groupedBets(std::vector<int>(static_cast<std::size_t>(bets), 7), "", "");
        QCOMPARE(table.rowCount(), rows);
        QCOMPARE(table.cell(rows - 3, 0).text, lastLabel);
    }

    void takesRowsWithTheirColumns() {
        // Column b is built with width 20 and its visible flag false; rowsOf must carry both over.
        analysis::Table table({{"a", 10}, {"b", 20, std::nullopt, false}});
        for (int row = 0; row < 5; ++row)
            table.setText(table.addRow(), 0, QString::number(row));
        // Both row bounds are inclusive, so rows 3 and 4 give a two-row slice starting at the text
        // "3".
        const analysis::Table slice = analysis::rowsOf(table, 3, 4);
        QCOMPARE(slice.rowCount(), 2);
        QCOMPARE(slice.cell(0, 0).text, QStringLiteral("3"));
        QVERIFY(!slice.column(1).visible);
        QCOMPARE(slice.column(1).width, 20);
    }
};

QTEST_APPLESS_MAIN(TestPrintTables)
#include "tst_print_tables.moc"
