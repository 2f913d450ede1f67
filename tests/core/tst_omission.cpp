/*
 * Tests the omission reports. build turns a newest-first list of draw numbers into a Table for one
 * view code. The cases check each view's shape and labels, the view catalogue, the per-item
 * statistics in each row, sorting within blocks and the bytes written by tableFileBytes. The
 * helpers stop the run with qFatal when a view or row label is missing, so later indexing never
 * runs on an absent table.
 */
#include "core/analysis/omission_report.h"
#include "core/analysis/report_catalogue.h"
#include "core/analysis/table_file.h"
#include "draws_fixture.h"

#include <QTest>

using namespace pentad;
using namespace pentad::analysis;

namespace {

Table build(const std::vector<int>& numbersNewestFirst, int code,
            YLSortKind sort = YLSortKind::Default) {
    // The result is empty for a code with no view; qFatal then ends the run instead of returning a
    // default table.
    const auto table = buildOmissionReport(newestFirst(numbersNewestFirst), code, sort);
    if (!table)
        qFatal("no omission view %d", code);
    return *table;
}

// Columns 1 .. 9 of a row.
QStringList rowTexts(const Table& table, int row) {
    // Collects every column starting at 0, label included; callers drop the label with mid(1).
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c)
        texts << table.cell(row, c).text;
    return texts;
}

int rowOf(const Table& table, const QString& label) {
    // Returns the first row whose column 0 text equals label. qFatal does not return, so a missing
    // label ends the test.
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.cell(row, 0).text == label)
            return row;
    qFatal("no row %s", qPrintable(label));
}

} // namespace

class TestOmission : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives a view code, its row count, the heading of column 0 and the first and last
    // row labels. An empty string means that cell is blank, as for the headings of codes 73 and
    // 74.
    void everyViewHasItsRows_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        // clang-format off
        const struct { int code; int rows; const char* heading; const char* first; const char* last; } views[] = {
            {68, 55, "单选单码", "万 位", "9"}, {69, 404, "单选二码", "万 - 千", "99"},
            {70, 10, "组选单码", "0", "9"}, {71, 55, "组选二码", "00", "99"},
            {72, 220, "组选三码", "000", "999"}, {73, 51, "", "和值", "和值奇数"},
            {74, 20, "", "合值", ""}, {75, 32, "单选奇偶", "偶偶偶偶偶", "奇奇奇奇奇"},
            {76, 6, "组选奇偶", "5偶0奇", "0偶5奇"}, {77, 32, "单选大小", "小小小小小", "大大大大大"},
            {78, 6, "组选大小", "5小0大", "0小5大"}, {79, 21, "组选012路", "0:0:5", "5:0:0"},
            {80, 243, "单选012路", "0:0:0:0:0", "2:2:2:2:2"}, {81, 21, "组选大中小", "0小0中5大", "5小0中0大"},
            {82, 243, "单选大中小", "小小小小小", "大大大大大"}, {83, 32, "单选质合", "◆◆◆◆◆", "合合合合合"},
            {84, 6, "组选质合", "5质0合", "0质5合"}, {85, 9, "AC值", "AC:1", "AC:9"},
            {86, 42, "奇数和", "0", "45"}, {87, 21, "偶数和", "0", "40"},
            {88, 42, "大数和", "0", "45"}, {89, 21, "小数和", "0", "20"},
            {90, 34, "质数和", "0", "35"}, {91, 40, "合数和", "0", "45"},
            {92, 11, "除3余数和", "0", "10"}, {93, 16, "除4余数和", "0", "15"},
            {94, 21, "除5余数和", "0", "20"}, {95, 26, "除6余数和", "0", "25"},
            {96, 210, "6码组合", "012345", "456789"}, {97, 120, "7码组合", "0123456", "3456789"},
            {98, 45, "8码组合", "01234567", "23456789"}, {99, 10, "9码组合", "012345678", "123456789"},
            {100, 10, "跨度", "0", "9"}, {101, 136, "位积和", "0", "135"},
            {102, 136, "反位积和", "0", "135"}, {103, 5, "连号数", "0", "5"},
            {104, 80, "位和", "万+千", "18"}, {105, 44, "位差", "万-千", "9"},
            {106, 10, "均值", "0", "9"}, {107, 10, "最大值", "0", "9"},
            {108, 10, "最小值", "0", "9"}, {109, 5, "最大位", "万", "个"}, {110, 5, "最小位", "万", "个"},
        };
        // clang-format on
        for (const auto& v : views)
            QTest::addRow("%d", v.code) << v.code << v.rows << QString::fromUtf8(v.heading)
                                        << QString::fromUtf8(v.first) << QString::fromUtf8(v.last);
    }
    void everyViewHasItsRows() {
        QFETCH(int, code);
        QFETCH(int, rows);
        // Two draws are enough here, since only the table shape and labels are checked.
        const Table table = build({12345, 67890}, code);
        QCOMPARE(table.rowCount(), rows);
        QCOMPARE(table.columnCount(), 9);
        QTEST(table.column(0).heading, "heading");
        QTEST(table.cell(0, 0).text, "firstLabel");
        QTEST(table.cell(rows - 1, 0).text, "lastLabel");
    }

    void theOmissionViewsAreCatalogued() {
        // The 43 views match codes 68 to 110. views is in catalogue order, whose last entry is the
        // three-way sizes rather than the highest code. panelSwitchOrder follows code order, so
        // index 13 is 68 + 13 = 81.
        const auto views = reportViewsOf(app::PanelCode::Miss);
        QCOMPARE(views.size(), std::size_t{43});
        QCOMPARE(views.front()->radio, QStringLiteral("rdoYLD1"));
        // Page 3 opens with 跨度 and ends with the three-way sizes.
        QCOMPARE(views.back()->radio, QStringLiteral("rdoYLDDZX"));
        QCOMPARE(views[32]->radio, QStringLiteral("rdoYLKuaDu"));
        // The panel switch tests them in code order.
        QCOMPARE(panelSwitchOrder(app::PanelCode::Miss)[13]->code, 81);
        QCOMPARE(reportView(102)->caption, QStringLiteral("反位积和"));
    }

    void oneDrawRange() {
        // Row 0 is the 万 title, and rows 1 and 2 are digits 0 and 1. With the single draw 12345, 1
        // appears once: 100.00% against a theoretical 10.00%, a deviation of 90.00%. 0 never
        // appears and gets -10.00%, drawn red, while the row with a positive deviation has no
        // foreground.
        const Table table = build({12345}, 68);
        QCOMPARE(rowTexts(table, 2),
                 (QStringList{"1", "1", "100.00%", "10.00%", "90.00%", "0.0", "0", "0", "0"}));
        QCOMPARE(rowTexts(table, 1),
                 (QStringList{"0", "0", "0.00%", "10.00%", "-10.00%", "-", "1", "-", "1"}));
        QCOMPARE(table.cell(1, 4).foreground, std::optional<Rgb>(0xFF0000));
        QCOMPARE(table.cell(2, 4).foreground, std::nullopt);
        QCOMPARE(table.cell(0, 1).text, QString());
    }

    void itemOnlyInTheOldestDraw() {
        // 万 1 only in the oldest of four draws: the current run is not a completed omission.
        const Table table = build({22222, 33333, 44444, 12345}, 68);
        QCOMPARE(rowTexts(table, 2).mid(6), (QStringList{"0", "0", "3"}));
    }

    void counting_data() {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("cells");
        // Percentages divide appearances by items per draw. 11111 holds digit 1 five times among
        // five digits, which is 100.00%. Four draws of ten pairs each make 40, so two appearances
        // of 12 are 5.00%.
        QTest::newRow("组选单码 of 11111")
            << QList<int>{11111} << 70 << "1"
            << QStringList{"5", "100.00%", "10.00%", "90.00%", "0.00", "0", "0", "0"};
        // 11234 holds 12 twice but is one draw; two older draws follow it.
        QTest::newRow("组选二码 of 11234")
            << QList<int>{55555, 11234, 66666, 77777} << 71 << "12"
            << QStringList{"2", "5.00%", "2.00%", "3.00%", "2.0", "2", "2", "1"};
        // Newest first, 1 is in draws 0 and 4 of six: 2/6 = 33.33%. Three draws lie between them,
        // the longest run, and the current omission is 0 because the newest draw holds it.
        QTest::newRow("longest run between two draws")
            << QList<int>{10000, 20000, 30000, 40000, 10000, 50000} << 68 << "1"
            << QStringList{"2", "33.33%", "10.00%", "23.33%", "2.0", "3", "3", "0"};
        // A digit never drawn shows '-' in columns 5 and 7, and its last column equals the draw
        // count.
        QTest::newRow("a digit never seen")
            << QList<int>{10000, 20000, 30000} << 70 << "9"
            << QStringList{"0", "0.00%", "10.00%", "-10.00%", "-", "3", "-", "3"};
        QTest::newRow("和值 from the count table")
            << QList<int>{49000} << 73 << "和值13"
            << QStringList{"1", "100.00%", "2.21%", "97.795%", "0.0", "0", "0", "0"};
        // This view prints percentages to three decimals. 12300 yields C(5,3) = 10 three-digit
        // groups, one of them 123, so 10.000%.
        QTest::newRow("组选三码 with three decimals")
            << QList<int>{12300} << 72 << "123"
            << QStringList{"1", "10.000%", "0.600%", "9.400%", "0.0", "0", "0", "0"};
        QTest::newRow("6码组合 holding the draw")
            << QList<int>{12345} << 96 << "012345"
            << QStringList{"1", "100.00%", "7.776%", "92.224%", "0.0", "0", "0", "0"};
        // Every tied position counts: 9 is largest at 万, 百 and 个, so 百 is credited with this draw.
        QTest::newRow("最大位 with ties")
            << QList<int>{90909} << 109 << "百"
            << QStringList{"1", "100.00%", "25.333%", "74.667%", "0.0", "0", "0", "0"};
    }
    void counting() {
        QFETCH(QList<int>, draws);
        QFETCH(int, code);
        // build takes a std::vector, so the fetched QList is copied into one.
        const Table table = build(std::vector<int>(draws.begin(), draws.end()), code);
        QFETCH(QString, label);
        const int row = rowOf(table, label);
        QTEST(rowTexts(table, row).mid(1), "cells");
    }

    void sortingInsideBlocks() {
        // Sorting reorders rows only inside each 11-row block of title plus ten digits, so the
        // titles stay at 0, 11, 22, 33 and 44. Ties keep digit order.
        const Table table = build({12345, 12345, 67890, 12399}, 68, YLSortKind::Appearances);
        for (int title : {0, 11, 22, 33, 44})
            QVERIFY(table.cell(title, 1).text.isEmpty());
        QCOMPARE(table.cell(0, 0).text, QStringLiteral("万 位"));
        QCOMPARE(table.cell(44, 0).text, QStringLiteral("个 位"));
        // 万: 1 three times, 6 once, then the others in digit order.
        QCOMPARE(table.cell(1, 0).text, QStringLiteral("1"));
        QCOMPARE(table.cell(2, 0).text, QStringLiteral("6"));
        QCOMPARE(table.cell(3, 0).text, QStringLiteral("0"));
        // 个: 5 twice, 0 and 9 once each in their order.
        QCOMPARE(table.cell(45, 0).text, QStringLiteral("5"));
        QCOMPARE(table.cell(46, 0).text, QStringLiteral("0"));
        QCOMPARE(table.cell(47, 0).text, QStringLiteral("9"));
        // Colours keep their rows; negative deviations stay red.
        QCOMPARE(table.cell(44, 0).background, std::optional<Rgb>(0xF2F2F2));
        QCOMPARE(table.cell(1, 0).background, std::optional<Rgb>(0xFFF2F2));
        QCOMPARE(table.cell(3, 4).foreground, std::optional<Rgb>(0xFF0000));
        QCOMPARE(table.cell(1, 4).foreground, std::nullopt);
    }

    void sortKeys_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("keyColumn");
        QTest::addColumn<QString>("first");
        QTest::newRow("appearances") << int(YLSortKind::Appearances) << 70 << 1 << "1";
        QTest::newRow("theoretical") << int(YLSortKind::Theoretical) << 71 << 3 << "01";
        QTest::newRow("deviation") << int(YLSortKind::Deviation) << 70 << 4 << "1";
        QTest::newRow("current omission") << int(YLSortKind::CurrentOmission) << 70 << 8 << "0";
        QTest::newRow("longest omission") << int(YLSortKind::LongestOmission) << 70 << 6 << "0";
    }
    // Each kind must leave its key column non-increasing, compared as numbers after removing '%'.
    // Ties keep digit order, so 0 leads the omission sorts, since it is undrawn like 6 to 9.
    void sortKeys() {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(int, keyColumn);
        const Table table = build({11111, 22222, 12345}, code, static_cast<YLSortKind>(kind));
        QTEST(table.cell(0, 0).text, "first");
        for (int row = 1; row < table.rowCount(); ++row)
            QVERIFY(QString(table.cell(row - 1, keyColumn).text).remove(u'%').toDouble() >=
                    QString(table.cell(row, keyColumn).text).remove(u'%').toDouble());
    }

    void savedSingleDigitsTable() {
        const QByteArray bytes = tableFileBytes(build({12345}, 68));
        // Lines end in CRLF, and there is one line more than the 55 rows, so lines[1] holds the
        // table's first row. Splitting on '\n' leaves each '\r' in place. Every cell is quoted and
        // followed by a comma, including the last.
        QCOMPARE(bytes.count("\r\n"), 56);
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines[1],
                 QByteArray("\"\xcd\xf2 \xce\xbb\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\r"));
    }
};

QTEST_GUILESS_MAIN(TestOmission)
#include "tst_omission.moc"
