/*
 * Checks how opening a filter file reports the lines it could not use. applyFilterFileLines and
 * openFilterFile append each such line to an optional ignored list and still succeed, and
 * ignoredLinesText turns that list into a shortened message. Each test starts from the lines of
 * defaultFilterState, so only the line it adds or edits can be reported.
 */
#include "core/filter/filter_file.h"
#include "core/text/line_file.h"

#include "filter_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad;
using namespace pentad::filter;

class TestFilterFileReport : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Good lines of each control kind are not reported. Unknown or empty names, missing colons,
    // combo values out of range or not numeric, ticks other than True, names outside the group
    // boxes and over-long values are.
    void reportedLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("reported");
        QTest::newRow("field") << "txtSSum:54321|20;" << false;
        QTest::newRow("tick") << "chkSSum:True" << false;
        QTest::newRow("radio") << "rdoSHWZhi2:True" << false;
        QTest::newRow("combo") << "cmbSCLSWQ:2" << false;
        QTest::newRow("unknown name") << "abc:True" << true;
        QTest::newRow("no name") << ":7" << true;
        QTest::newRow("no colon") << "no colon here" << true;
        QTest::newRow("combo outside") << "cmbSHistory:99" << true;
        QTest::newRow("combo not a number") << "cmbSCLSZu:x" << true;
        QTest::newRow("tick not True") << "chkSSum:False" << true;
        QTest::newRow("not of the group boxes") << "chkSResult:True" << true;
        QTest::newRow("too long") << "txtSDM1:" + QString(kMaxFilterValueLength + 100, u'7')
                                  << true;
    }
    // The appended line is the only candidate for the ignored list, which must hold exactly that
    // line or nothing.
    void reportedLines() {
        QFETCH(QString, line);
        QFETCH(bool, reported);
        FilterState s = defaultFilterState();
        QStringList lines = filterFileLines(s);
        lines << line;
        QStringList ignored;
        QVERIFY(applyFilterFileLines(s, lines, &ignored));
        QCOMPARE(ignored, reported ? QStringList{line} : QStringList{});
    }

    // Pad lines are read by position, and the digits of a malformed pad text are kept, so abcxyz99
    // gives 9. Both that line and the colon-less one are still reported.
    void padTextsReadOtherwise() {
        QStringList lines = filterFileLines(defaultFilterState());
        lines[1] = "txtSW:abcxyz99";
        lines[2] = "txtSQ";
        QStringList ignored;
        FilterState s = defaultFilterState();
        QVERIFY(applyFilterFileLines(s, lines, &ignored));
        QCOMPARE(s.pads[0], QStringLiteral("9"));
        QCOMPARE(ignored, (QStringList{"txtSW:abcxyz99", "txtSQ"}));
    }

    // A hand-written file often ends without a line end; its last line counts like any
    // other, and only what is on a line decides whether it is reported.
    void theLastLineWithoutItsLineEnd_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("a whole tick") << "chkSKuaDu:True" << true << QStringList{};
        // A tick cut short still ticks the box, but the line is reported because its value isn't
        // True.
        QTest::newRow("a tick cut short") << "chkSKuaDu:Tr" << true << QStringList{"chkSKuaDu:Tr"};
        QTest::newRow("a name cut short") << "chkSKua" << false << QStringList{"chkSKua"};
    }
    void theLastLineWithoutItsLineEnd() {
        QFETCH(QString, line);
        QTemporaryDir dir;
        // chop(2) drops the final CR LF, so the added line ends the file without a line end.
        QByteArray bytes = text::joinCrLf(filterFileLines(defaultFilterState()) << line);
        bytes.chop(2);
        const QString path = dir.filePath("hand.sfl");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        FilterState s = defaultFilterState();
        QStringList ignored;
        QVERIFY(openFilterFile(path, s, nullptr, &ignored));
        QTEST(s.checked("chkSKuaDu"), "ticked");
        QTEST(ignored, "reported");
        // The same file with its line end reads the same.
        QVERIFY(f.open(QIODevice::Append) && f.write("\r\n") == 2);
        f.close();
        FilterState whole = defaultFilterState();
        QStringList wholeIgnored;
        QVERIFY(openFilterFile(path, whole, nullptr, &wholeIgnored));
        QCOMPARE(whole.checked("chkSKuaDu"), s.checked("chkSKuaDu"));
        QCOMPARE(wholeIgnored, ignored);
    }

    void longReportsAreShortened() {
        QStringList many;
        // With 23 lines and a 70-character first line, the text has a header and the first 20
        // lines, with the long one cut to 60 characters plus an ellipsis. A closing count of the 3
        // lines not shown follows, making 22 lines in all.
        for (int i = 0; i < 23; ++i)
            many << QString::number(i);
        many[0] = QString(70, u'x');
        const QStringList shown = ignoredLinesText(many).split(u'\n');
        QCOMPARE(shown.size(), 22);
        QCOMPARE(shown[0], QStringLiteral("已忽略 23 行："));
        QCOMPARE(shown[1], QString(60, u'x') + QStringLiteral("…"));
        QCOMPARE(shown.last(), QStringLiteral("……另有 3 行"));
    }
};

QTEST_GUILESS_MAIN(TestFilterFileReport)
#include "tst_filter_file_report.moc"
