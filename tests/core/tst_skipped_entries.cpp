/*
 * Checks which entries of a filter field's text are skipped as unreadable, using data rows that
 * give a field name, its text and the expected list of skipped entries. It then checks that
 * skipping changes no filter result, and how the findings are worded to the user. skippedEntries
 * takes the field's row from the fixture. skippedConditions takes a whole condition state, and its
 * findings feed the hint and question texts.
 */
#include "core/filter/engine.h"
#include "core/filter/skipped_entries.h"

#include "filter_fixture.h"

#include <QTest>

using namespace pentad;
using namespace pentad::filter;

class TestSkippedEntries : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void skipped_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("skipped");
        const auto row = [](const char* tag, const char* field, const char* text,
                            QStringList skipped) {
            QTest::newRow(tag) << QString::fromLatin1(field) << QString::fromUtf8(text) << skipped;
        };
        // The rows trace the rules. The list keeps first-seen order with no repeats, so
        // "20;20;1|x;1|x" gives "20" then "x". Values inside an entry are reported one by one, as
        // "abc" and "007" are from "54321|20,abc,007;".
        row("entries read whole", "txtSSum", "54321|20,21;543|10;", {});
        row("plain value list", "txtSSum", "20,21", {"20,21"});
        row("no position", "txtSSum", "|5;54321|20;", {"|5"});
        row("text after the last entry", "txtSSum", "54321|20;abc", {"abc"});
        row("value naming nothing", "txtSSum", "54321|20,abc,007;", {"abc", "007"});
        row("each once", "txtSSum", "20;20;1|x;1|x", {"20", "x"});
        // Empty entries and a trailing comma report nothing, just as an empty field does.
        row("empty entries say nothing", "txtSSum", ";;54321|20,;", {});
        row("digit entries", "txtSADSum", "13|5;x|5;5", {"x|5", "5"});
        row("pattern entries", "txtSJOLei", "54|奇偶ＸＸＸ;奇偶", {"奇偶"});
        // Only "7" is reported here, while "07" and "12" are read.
        row("value list", "txtSWQ2M", "07,7,12", {"7"});
        row("empty field", "txtSSum", "", {});
        // A suffix such as "-W" is left out of the reported entry, so "1/2|3-W" is reported as
        // "1/2|3", and "C11:x-W" below as "C11:x".
        row("matching without five groups", "txtSPiPei", "1/2/3/4/5|12;1/2|3-W;7", {"1/2|3", "7"});
        row("remainders", "txtSCNY", "C07:0,3;C08:1;C09;C11:x-W", {"C08:1", "C09", "C11:x"});
        row("more digits without digits", "txtSMoreSZ", "1,3|12;|2;13", {"|2", "13"});
    }
    void skipped() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, skipped);
        QCOMPARE(skippedEntries(fixture::rowOf(field), text), skipped);
    }

    // The run with the skipped entries is the run without them.
    void skippedEntriesChangeNothing() {
        // The text mixes readable entries with an unreadable value, a plain list and an entry with
        // no position, so all three kinds of skip appear together.
        const QString full = QStringLiteral("54321|20,21,abc;20,21;543|10,12;|3");
        QCOMPARE(skippedEntries(fixture::rowOf("txtSSum"), full),
                 (QStringList{"abc", "20,21", "|3"}));
        const auto count = [](const QString& text) {
            return runFilter(compileFilter(fixture::stateOf({"chkSSum", "txtSSum=" + text})))
                .results.size();
        };
        // Equal result counts mean the filter ran as if the skipped parts were absent.
        QCOMPARE(count(full), count(QStringLiteral("54321|20,21;543|10,12;")));
    }

    void onlyEnabledConditionsAsk() {
        // The second condition is switched off yet holds an unreadable value, so the single
        // finding must be the sum condition.
        const auto found = skippedConditions(
            fixture::stateOf({"chkSSum", "txtSSum=20,21", "-chkSHeWei", "txtSHeWei=abc"}));
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(skippedEntriesHint(found[0].entries), QStringLiteral("无法识别的条目：20,21"));
    }

    // A plain value list in an entry list is offered as the entry over all five positions,
    // as long as nothing else is skipped.
    void plainListsAreOfferedOverAllPositions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("question");
        // With a plain list as the only skip, the question offers the rewritten text with the list
        // prefixed by 54321|. Any other skip turns it into an offer to ignore the entries.
        QTest::newRow("plain") << QStringLiteral("20,21;543|10;")
                               << QStringLiteral("和值的条件中有无法识别的条目：20,21，是否改为"
                                                 "全部位置的条目 54321|20,21;543|10; 继续投注？");
        QTest::newRow("with another skip")
            << QStringLiteral("20,21;|5")
            << QStringLiteral("和值的条件中有无法识别的条目：20,21;|5，是否忽略这些条目继续投注？");
    }
    void plainListsAreOfferedOverAllPositions() {
        QFETCH(QString, text);
        QFETCH(QString, question);
        const auto found = skippedConditions(fixture::stateOf({"chkSSum", "txtSSum=" + text}));
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(skippedEntriesQuestion(found[0]), question);
    }
};

QTEST_GUILESS_MAIN(TestSkippedEntries)
#include "tst_skipped_entries.moc"
