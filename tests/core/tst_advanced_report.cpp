/*
 * Tests the advanced report builder on small stores whose draws run as consecutive periods from
 * 2013001. Each test builds a Fixture from a list of numbers and asks it for the table of one
 * report code over a period range. Cells and columns are read back by visible heading through
 * columnOf and cellAt. The checks cover counters of missed draws, the text, colours and boldness
 * of hit cells, column widths, the table file, the panel's switch order and the refusal of unknown
 * codes.
 */
#include "core/analysis/advanced_report.h"
#include "core/analysis/report_catalogue.h"
#include "core/analysis/table_file.h"
#include "core/store/draw_store.h"
#include "numbers_store.h"

#include <QTest>

using namespace pentad;
using namespace pentad::analysis;

namespace {

// build stops the whole run with the builder's message when a code is refused, so tests can use
// the table directly. The default range is 2013001 to 2013999, which holds up to 999 fixture
// draws; larger stores pass their own range.
struct Fixture : NumbersStore {
    using NumbersStore::NumbersStore;
    Table build(int code, store::PeriodRange range = {2013001, 2013999}) {
        QString message;
        auto table = buildAdvancedReport(store, range, code, &message);
        if (!table)
            qFatal("report refused: %s", qPrintable(message));
        return *table;
    }
};

// Returns the first visible column whose heading matches exactly, skipping hidden columns with the
// same heading. A miss aborts the run instead of returning an index.
int columnOf(const Table& table, const QString& heading) {
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.column(c).visible && table.column(c).heading == heading)
            return c;
    qFatal("no column %s", qPrintable(heading));
}

const Cell& cellAt(const Table& table, int row, const char* heading) {
    return table.cell(row, columnOf(table, QString::fromUtf8(heading)));
}

} // namespace

class TestAdvancedReport : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Two rows, 12345 then 12346. A digit not drawn at a position counts its misses, including the
    // current row, in grey. A hit shows the digit itself, on green and in bold. 个5 hit on row 0,
    // so it reads 1 on row 1; 个0 was never hit, so it reads 2.
    void singleCodesCountFromTheFirstDraw() {
        Fixture f({12345, 12346});
        const Table t = f.build(111);
        QCOMPARE(t.rowCount(), 2);
        QCOMPARE(t.cell(1, 0).text, QStringLiteral("2013002"));
        QCOMPARE(t.cell(1, 1).text, QStringLiteral("12346"));
        QCOMPARE(cellAt(t, 0, "万0").text, QStringLiteral("1"));
        QCOMPARE(*cellAt(t, 0, "万0").foreground, Rgb(0x808080));
        for (const char* hit : {"万1", "千2", "百3", "十4", "个6"})
            QCOMPARE(cellAt(t, 1, hit).text, QString(QChar(QString::fromUtf8(hit).back())));
        QCOMPARE(cellAt(t, 1, "个5").text, QStringLiteral("1"));
        QCOMPARE(cellAt(t, 1, "个0").text, QStringLiteral("2"));
        QCOMPARE(*cellAt(t, 1, "千2").background, Rgb(0x008000));
        QVERIFY(cellAt(t, 1, "千2").bold);
        QCOMPARE(*t.column(columnOf(t, QStringLiteral("个0"))).background, Rgb(0xFFF000));
        QCOMPARE(t.column(columnOf(t, QStringLiteral("个9"))).width, 26);
        QVERIFY(t.column(51).visible);
    }

    // Each row stores one number, so every check is on row 0. 11123 holds 1 three times (green)
    // and 3 once (blue), and 99999 sums to 45. 3690 is read as 03690, whose digits all leave
    // remainder 0 by 3, giving 5:0:0. 12345 leaves remainders 1,2,0,1,2, giving 1:2:2. 99400 sums
    // to 22, a fifth of which is 4.4, shown as 4.
    void hits_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rgb>("background");
        QTest::addColumn<bool>("bold");
        QTest::newRow("组选 three times") << 112 << 11123 << "  1 "
                                          << "1" << Rgb(0x008000) << true;
        QTest::newRow("组选 once") << 112 << 11123 << "  3 "
                                   << "3" << Rgb(0x0000FF) << true;
        QTest::newRow("奇偶") << 113 << 12345 << "JOJOJ"
                              << "JOJOJ" << Rgb(0xFFD0D0) << false;
        QTest::newRow("质合") << 115 << 40123 << "HHZZZ"
                              << "HHZZZ" << Rgb(0xFFD0D0) << false;
        QTest::newRow("和值") << 116 << 99999 << "和45"
                              << "45" << Rgb(0xFF0000) << true;
        QTest::newRow("单012路 千") << 118 << 12345 << "千 2"
                                    << "2" << Rgb(0x0000FF) << false;
        QTest::newRow("组012路") << 119 << 3690 << "5:0:0"
                                 << "5:0:0" << Rgb(0xFF0000) << false;
        QTest::newRow("组012路 mixed") << 119 << 12345 << "1:2:2"
                                       << "1:2:2" << Rgb(0xFF0000) << false;
        QTest::newRow("大中小 千") << 120 << 18000 << "千大"
                                   << "大" << Rgb(0xFF0000) << true;
        QTest::newRow("AC") << 121 << 0 << "AC1"
                            << "1" << Rgb(0x0000FF) << true;
        QTest::newRow("均值 of 22") << 122 << 99400 << "均4"
                                    << "4" << Rgb(0x0000FF) << true;
        QTest::newRow("跨度") << 123 << 90000 << "跨度9"
                              << "9" << Rgb(0x7070F0) << true;
    }
    void hits() {
        QFETCH(int, code);
        QFETCH(int, number);
        QFETCH(QString, heading);
        Fixture f({number});
        const Table t = f.build(code);
        const Cell& hit = t.cell(0, columnOf(t, heading));
        QTEST(hit.text, "text");
        QTEST(*hit.background, "background");
        QTEST(hit.bold, "bold");
    }

    // Each build covers one period of the two-draw store. The mean 4 of 99400 appears as the marks
    // in the 奇偶, 大小 and 质合 columns. 90000 has largest digit 9 and smallest 0.
    void meanMarksAndSpanDigits() {
        Fixture f({99400, 90000});
        const Table mean = f.build(122, {2013001, 2013001});
        QCOMPARE(cellAt(mean, 0, "奇偶").text, QStringLiteral("  ●"));
        QCOMPARE(cellAt(mean, 0, "大小").text, QStringLiteral("  小"));
        QCOMPARE(cellAt(mean, 0, "质合").text, QStringLiteral("  合"));
        QCOMPARE(*cellAt(mean, 0, "质合").foreground, Rgb(0x000000));
        const Table span = f.build(123, {2013002, 2013002});
        QCOMPARE(cellAt(span, 0, "最大号").text, QStringLiteral("9"));
        QCOMPARE(cellAt(span, 0, "最小号").text, QStringLiteral("0"));
        QCOMPARE(cellAt(span, 0, "跨度0").text, QStringLiteral("1"));
    }

    // A thousand draws of 11111 take periods 2013001 to 2014000, so the range is given. Every sum
    // is 5, so 和0 misses all 1000 draws. Its four-character counter widens that column from 26 to
    // 33, while 和5 keeps 26.
    void longCountersWidenTheirColumn() {
        Fixture f(std::vector<int>(1000, 11111));
        const Table t = f.build(116, {2013001, 2014000});
        QCOMPARE(t.rowCount(), 1000);
        QCOMPARE(cellAt(t, 999, "和0").text, QStringLiteral("1000"));
        QCOMPARE(t.column(columnOf(t, QStringLiteral("和0"))).width, 33);
        QCOMPARE(t.column(columnOf(t, QStringLiteral("和5"))).width, 26);
    }

    // The first row has no previous draw, so its comparison cells are empty. On row 1, 135 against
    // 12345 shares three digits, so ' 3 ' shows 3 and ' 0 ' counts one miss.
    void frontThreeCountsFromTheSecondRow() {
        Fixture f({12345, 13579, 24680});
        const Table t = f.build(124);
        QCOMPARE(cellAt(t, 0, "本期排3").text, QStringLiteral("123"));
        QCOMPARE(cellAt(t, 0, "上期排5").text, QString());
        QCOMPARE(cellAt(t, 0, " 0 ").text, QString());
        QCOMPARE(cellAt(t, 1, "本期排3").text, QStringLiteral("135"));
        QCOMPARE(cellAt(t, 1, "上期排5").text, QStringLiteral("12345"));
        QCOMPARE(cellAt(t, 1, " 3 ").text, QStringLiteral("3"));
        QCOMPARE(cellAt(t, 1, " 0 ").text, QStringLiteral("1"));
        QCOMPARE(cellAt(t, 2, " 0 ").text, QStringLiteral("0")); // 246 against 13579
        QCOMPARE(cellAt(t, 2, " 3 ").text, QStringLiteral("1"));
    }

    void groupCodesFileHasTwelveColumns() {
        Fixture f({11123});
        const QStringList lines = QString::fromLatin1(tableFileBytes(f.build(112)))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].count(QLatin1Char(',')), 12);
        QVERIFY(lines[1].startsWith(QStringLiteral("\"2013001\",\"11123\",\"1\",\"1\",")));
    }

    void switchTestsTheInheritanceViewBeforeTheSpan() {
        QStringList order;
        for (const ReportView* view : panelSwitchOrder(app::PanelCode::Ad))
            order << view->radio;
        QCOMPARE(order.size(), 14);
        QCOMPARE(order.front(), QStringLiteral("rdoADDan"));
        QCOMPARE(order.mid(12), (QStringList{"rdoADP3YC", "rdoADKuaDu"}));
    }

    // Code 68 is refused: the builder returns nothing and names the code in its message.
    void otherCodesAreRefused() {
        Fixture f({12345});
        QString message;
        QVERIFY(!buildAdvancedReport(f.store, {2013001, 2013001}, 68, &message));
        QCOMPARE(message, QStringLiteral("未知的报表代码：68"));
    }
};

QTEST_GUILESS_MAIN(TestAdvancedReport)
#include "tst_advanced_report.moc"
