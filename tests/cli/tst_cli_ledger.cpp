/*
 * Tests the ledger command, which records bets on a period from a result file and settles them
 * against the draws, each test in its own data home under dir_. freshHome imports 2024001 as
 * 12345, writes a three-number result file and the scheme file, and returns an empty path when any
 * step fails, so each test first checks the path. Ledger output is read through listing and
 * fields, which split the output into lines and each line on tabs or commas, so the checks hold
 * for either separator. The cases cover adding, listing and removing, settlement through draws add
 * and set, a damaged ledger file and wrong uses.
 */
#include "cli_runner.h"
#include "file_fixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 万千百 0: the hundred numbers 00000-00099.
const QByteArray kScheme = "title\r\ntxtSW:0\r\ntxtSQ:0\r\ntxtSB:0\r\ntxtSS:0123456789\r\n"
                           "txtSG:0123456789\r\n";

// The fields of a line of the ledger's table.
QStringList fields(const QString& line) {
    // Either separator splits a field, so an empty field between two separators comes back as an
    // empty string.
    return line.split(QRegularExpression(QStringLiteral("[\t,]")));
}

// The lines of the listing: the heading, the records, the totals.
QStringList listing(const CliRun& run) {
    return run.out.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestCliLedger : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // A data home holding the draw 2024001 (12345), a result file and the scheme.
    QString freshHome(const QString& name) {
        const QString home = dir_.filePath(name);
        // The steps stop at the first failure, which makes the path empty.
        if (!QDir().mkpath(home) || !importDraws(home, "2024001,1,2,3,4,5\n") ||
            !writeBytes(home + "/bets.txt", "00042\r\n00043\r\n12345\r\n") ||
            !writeBytes(home + "/百码.sfl", kScheme))
            return {};
        return home;
    }

    CliRun cli(const QString& home, const QStringList& args) {
        return runCli(QStringList{"--home", home} + args);
    }

  private Q_SLOTS:
    void addListAndRemove() {
        const QString home = freshHome("add");
        QVERIFY(!home.isEmpty());
        // Three numbers at multiple 3 cost 18, so each bet counts 2: 3 × 3 × 2 = 18.
        const CliRun added =
            cli(home, {"ledger", "add", "--period", "2024002", "--results", home + "/bets.txt",
                       "--filter", home + "/百码.sfl", "--multiple", "3"});
        QCOMPARE(added.exitCode, 0);
        QCOMPARE(added.out.trimmed(), QStringLiteral("编号 1：已记入投注记录：第 2024002 期，方案"
                                                     "“百码”，3 注 × 3 倍，投注金额 18 元。"));
        // --late records a period already drawn; it is settled at once, one of its numbers
        // matching 12345.
        const CliRun late = cli(home, {"ledger", "add", "--period", "2024001", "--results",
                                       home + "/bets.txt", "--late"});
        QCOMPARE(late.exitCode, 0);
        QVERIFY2(late.out.contains(
                     QStringLiteral("（补录）；开奖号码 12345，中奖 1 注，奖金 100000 元。")),
                 qPrintable(late.out));

        // Four lines: heading, two records and totals. Records are ordered by period, so id 2
        // (2024001) comes before id 1 (2024002).
        const QStringList lines = listing(cli(home, {"ledger"}));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(fields(lines[0]).mid(0, 11),
                 (QStringList{"编号", "期号", "方案", "注数", "倍数", "投注金额", "开奖号码",
                              "中奖", "奖金", "盈亏", "补录"}));
        QCOMPARE(fields(lines[1]).mid(0, 11),
                 (QStringList{"2", "2024001", "未命名方案", "3", "1", "6", "12345", "1", "100000",
                              "99994", "补录"}));
        QCOMPARE(fields(lines[2]).mid(0, 11),
                 (QStringList{"1", "2024002", "百码", "3", "3", "18", "待开奖", "", "", "", ""}));
        // Bets 3 + 3 = 6 and amount 6 + 18 = 24, but the profit counts only the drawn record, so
        // it stays 99994 rather than 99976.
        QCOMPARE(fields(lines[3]).mid(0, 10),
                 (QStringList{"合计", "", "", "6", "", "24", "", "1", "100000", "99994"}));

        // --from 2024002 leaves the heading, one record and the totals.
        const QStringList second = listing(cli(home, {"ledger", "--from", "2024002"}));
        QCOMPARE(second.size(), 3);
        QCOMPARE(fields(second[1]).at(1), QStringLiteral("2024002"));
        // With --csv the table goes to the file and only the summary line is printed.
        const CliRun saved = cli(home, {"ledger", "--to", "2024001", "--csv", home + "/l.csv"});
        QCOMPARE(saved.exitCode, 0);
        QCOMPARE(saved.out.trimmed(), QStringLiteral("共 1 条记录（待开奖 0 条）：投注金额 6 元，"
                                                     "奖金 100000 元，已开奖盈亏 99994 元"));
        QVERIFY(fileBytes(home + "/l.csv").startsWith("\"\xb1\xe0\xba\xc5\"")); // "编号" in GBK

        const CliRun removed = cli(home, {"ledger", "remove", "1"});
        QCOMPARE(removed.exitCode, 0);
        QCOMPARE(removed.out.trimmed(),
                 QStringLiteral("已删除编号为 1 的投注记录（第 2024002 期，方案“百码”）。"));
        // A second removal of the same id finds nothing and fails with exit 1.
        const CliRun again = cli(home, {"ledger", "remove", "1"});
        QCOMPARE(again.exitCode, 1);
        QCOMPARE(again.err.trimmed(), QStringLiteral("投注记录中没有编号为 1 的记录。"));
        QCOMPARE(listing(cli(home, {"ledger"})).size(), 3);
    }

    // A record of a period already drawn passes only as 补录.
    void aDrawnPeriodIsRefusedWithoutLate() {
        const QString home = freshHome("drawn");
        QVERIFY(!home.isEmpty());
        // Without --late a drawn period is refused, leaving only the heading and totals.
        const CliRun refused =
            cli(home, {"ledger", "add", "--period", "2024001", "--results", home + "/bets.txt"});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(
            refused.err.trimmed(),
            QStringLiteral("第 2024001 期已经开奖（开奖号码 12345），开奖前的投注记录不能再记入；"
                           "如是开奖后补记，请选择“补录”。"));
        QCOMPARE(listing(cli(home, {"ledger"})).size(), 2); // the heading and the totals
    }

    void settledThroughDrawsAddAndSet() {
        const QString home = freshHome("settle");
        QVERIFY(!home.isEmpty());
        // Three numbers at multiple 2 cost 3 × 2 × 2 = 12.
        QCOMPARE(cli(home, {"ledger", "add", "--period", "2024002", "--results", home + "/bets.txt",
                            "--multiple", "2"})
                     .exitCode,
                 0);
        // Adding the draw settles the pending record and reports it on standard output.
        const CliRun drawn = cli(home, {"draws", "add", "2024002", "00043"});
        QCOMPARE(drawn.exitCode, 0);
        QVERIFY2(
            drawn.out.contains(QStringLiteral("投注记录：结算 1 条（已开奖 1 条，待开奖 0 条）。")),
            qPrintable(drawn.out));
        // Fields 6 to 9: 00043 matches one number, counted twice at multiple 2, so 2 wins, 200000
        // in prizes and 200000 - 12 = 199988 profit.
        QCOMPARE(fields(listing(cli(home, {"ledger"}))[1]).mid(6, 4),
                 (QStringList{"00043", "2", "200000", "199988"}));

        // Correcting the draw settles the record again: no match, so the profit falls to -12.
        QCOMPARE(cli(home, {"draws", "set", "2024002", "99999"}).exitCode, 0);
        QCOMPARE(fields(listing(cli(home, {"ledger"}))[1]).mid(6, 4),
                 (QStringList{"99999", "0", "0", "-12"}));
    }

    // Draws still come in when the ledger is damaged; the ledger is left as it was.
    void aDamagedLedgerStopsNothingElse() {
        const QString home = freshHome("damaged");
        QVERIFY(!home.isEmpty());
        const QString ledger = home + "/Data/ledger.db";
        QVERIFY(writeBytes(ledger, "not a ledger at all"));
        // The draw is saved and the command exits 0 even though the ledger cannot be settled; the
        // trouble is reported on standard error only.
        const CliRun drawn = cli(home, {"draws", "add", "2024002", "00043"});
        QCOMPARE(drawn.exitCode, 0);
        QVERIFY2(drawn.err.startsWith(QStringLiteral("投注记录文件 %1 已损坏：").arg(ledger)),
                 qPrintable(drawn.err));
        QVERIFY(drawn.err.contains(QStringLiteral("投注记录未结算，开奖数据已保存。")));
        const CliRun listed = cli(home, {"ledger"});
        // Listing a damaged ledger fails with exit 1 and names the file.
        QCOMPARE(listed.exitCode, 1);
        QVERIFY(listed.err.contains(ledger));
        // The damaged file keeps its bytes and no .bak copy is made of it.
        QCOMPARE(fileBytes(ledger), QByteArray("not a ledger at all"));
        QVERIFY(!QFile::exists(ledger + ".bak"));
    }

    void wrongUse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message"); // the first line on standard error
        QTest::newRow("a bad period")
            << QStringList{"ledger", "add", "--period", "24001", "--results", "bets.txt"}
            << "期号“24001”应为七位数字的有效期号。";
        QTest::newRow("a bad multiple")
            << QStringList{"ledger",    "add",      "--period",   "2024002",
                           "--results", "bets.txt", "--multiple", "x"}
            << "倍数“x”应为整数。";
        QTest::newRow("no results") << QStringList{"ledger", "add", "--period", "2024002"}
                                    << "用法：pentad-cli ledger [--from P] [--to P] [--csv FILE]";
        QTest::newRow("a bad id") << QStringList{"ledger", "remove", "one"}
                                  << "编号“one”应为整数。";
        QTest::newRow("a reversed range")
            << QStringList{"ledger", "--from", "2024005", "--to", "2024001"}
            << "起始期号 2024005 晚于终止期号 2024001。";
        QTest::newRow("an unknown action")
            << QStringList{"ledger", "show"}
            << "用法：pentad-cli ledger [--from P] [--to P] [--csv FILE]";
    }

    void wrongUse() {
        QFETCH(QStringList, args);
        // The "usage" home is never created, and a wrong use must stop before any ledger.db is
        // written there.
        const QString home = dir_.filePath("usage");
        const CliRun run = cli(home, args);
        QCOMPARE(run.exitCode, 2);
        // QTEST compares the first error line with the row's "message" column.
        QTEST(run.err.split(u'\n').first(), "message");
        // Every wrong use prints the full ledger usage, including its remove entry.
        QVERIFY(run.err.contains(QStringLiteral("pentad-cli ledger remove ID")));
        QVERIFY(!QFile::exists(home + "/Data/ledger.db"));
    }
};

QTEST_GUILESS_MAIN(TestCliLedger)
#include "tst_cli_ledger.moc"
