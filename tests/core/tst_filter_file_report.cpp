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

    void aFileCutOffMidLine() {
        QTemporaryDir dir;
        FilterState saved = defaultFilterState();
        saved.setText("txtSSum", "54321|20,21;");
        QStringList lines = filterFileLines(saved);
        lines << "txtSSum:54321|2";
        QByteArray bytes = text::joinCrLf(lines);
        bytes.chop(2);
        const QString path = dir.filePath("cut.sfl");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        FilterState s = defaultFilterState();
        QStringList ignored;
        QVERIFY(openFilterFile(path, s, nullptr, &ignored));
        QCOMPARE(s.text("txtSSum"), QStringLiteral("54321|20,21;"));
        QCOMPARE(ignored, QStringList{"txtSSum:54321|2"});
        QCOMPARE(ignoredLinesText(ignored), QStringLiteral("已忽略 1 行：\ntxtSSum:54321|2"));
        // A whole file says nothing.
        QVERIFY(saveFilterFile(path, saved, nullptr));
        QVERIFY(openFilterFile(path, s, nullptr, &ignored));
        QVERIFY(ignored.isEmpty());
    }

    void longReportsAreShortened() {
        QStringList many;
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
