/*
 * Exercises the import and draws subcommands of pentad-cli, each test in its own temporary home,
 * checking both what is printed and what the store lists afterwards. drawsIn reads any store file
 * by copying it into a throwaway home as Data/draws.db, which lets a test compare the live store
 * with its .bak copy without touching either. The data-driven case seeds 2026258 as 11111, runs
 * one refused entry and requires the listing to stay as seeded. Exit code 2 marks a wrong use of
 * the command line and 1 an entry or file the program refuses.
 */
#include "cli_runner.h"
#include "file_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The draws a store file holds, as pentad-cli lists them.
QString drawsIn(const QString& file) {
    // The temporary home is removed when this returns, so only the printed listing survives.
    QTemporaryDir home;
    QDir().mkpath(home.filePath("Data"));
    QFile::copy(file, home.filePath("Data/draws.db"));
    return runCli({"--home", home.path(), "draws"}).out;
}

} // namespace

class TestCliDraws : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void importThenList() {
        QTemporaryDir home;
        const QString file = home.filePath("in.txt");
        QFile in(file);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("13002 5 4 3 2 1\r\n2013001,2013-01-01,00007\r\nnonsense\r\n");
        in.close();
        const CliRun imported = runCli({"--home", home.path(), "import", file});
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.out.contains(QStringLiteral("新增 2 期，跳过 0 期，拒绝 1 行")),
                 qPrintable(imported.out));
        QVERIFY(imported.out.contains(QStringLiteral("第 3 行")));

        // --home is accepted after the subcommand as well as before it.
        const CliRun listed = runCli({"draws", "--home", home.path()});
        QCOMPARE(listed.exitCode, 0);
        // The listing is sorted by period: 2013002 came first in the file but is listed second,
        // and "00007" is stored as digits 0,0,0,0,7.
        QCOMPARE(listed.out,
                 QStringLiteral("period,d1,d2,d3,d4,d5\n2013001,0,0,0,0,7\n2013002,5,4,3,2,1\n"));

        // The listing reads back as an import of nothing new.
        const QString again = home.filePath("again.csv");
        QFile out(again);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(listed.out.toUtf8());
        out.close();
        // Importing the listing's own CSV adds nothing and skips both stored periods.
        QVERIFY(runCli({"--home", home.path(), "import", again})
                    .out.contains(QStringLiteral("新增 0 期，跳过 2 期")));

        // Nothing added and lines refused: a failure.
        const QString refused = home.filePath("refused.txt");
        QFile bad(refused);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("2013001,1234\r\n");
        bad.close();
        // A file that adds nothing and has a refused line fails with exit 1.
        QCOMPARE(runCli({"--home", home.path(), "import", refused}).exitCode, 1);
    }

    void enterAndCorrectSingleDraws() {
        QTemporaryDir home;
        // A single digit "7" is accepted as the period's number.
        const CliRun added = runCli({"--home", home.path(), "draws", "add", "2026258", "7"});
        QCOMPARE(added.exitCode, 0);
        QCOMPARE(added.out.trimmed(), QStringLiteral("数据添加成功。您可以继续添加或按取消退出。"));
        // A second add of the same period is refused with exit 1 even when the digits differ; set
        // is the way to change a stored draw.
        const CliRun again = runCli({"--home", home.path(), "draws", "add", "2026258", "12345"});
        QCOMPARE(again.exitCode, 1);
        QCOMPARE(again.err.trimmed(),
                 QStringLiteral("没有添加任何数据：第 2026258 期已经保存过，没有改动。"));
        // set replaces the digits of a stored period: 40719 is listed as 4,0,7,1,9.
        const CliRun set = runCli({"--home", home.path(), "draws", "set", "2026258", "40719"});
        QCOMPARE(set.exitCode, 0);
        QCOMPARE(set.out.trimmed(), QStringLiteral("数据修改成功。"));
        QCOMPARE(runCli({"--home", home.path(), "draws"}).out,
                 QStringLiteral("period,d1,d2,d3,d4,d5\n2026258,4,0,7,1,9\n"));
    }

    // Every row runs against a store holding only 2026258 as 11111; exit 1 marks an entry the
    // store refuses and 2 a malformed period or wrong use.
    void entriesThatChangeNothing_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("correction of a missing period")
            << QStringList{"set", "2026259", "12345"} << 1 << "第 2026259 期没有保存，无法修改。";
        QTest::newRow("correction with four digits")
            << QStringList{"set", "2026258", "1234"} << 1 << "请正确的输入您要修改的号码。";
        QTest::newRow("six digits") << QStringList{"add", "2026259", "123456"} << 1
                                    << "没有添加任何数据：第 1 行的号码“123456”应为一到五位数字。";
        QTest::newRow("bad period")
            << QStringList{"add", "2026000", "1"} << 2 << "期号“2026000”应为七位数字的有效期号。";
        QTest::newRow("sequence 999") << QStringList{"add", "2026999", "1"} << 2
                                      << "期号 2026999 的后三位是当年的第几期，应为 001-366。";
        QTest::newRow("a year not begun")
            << QStringList{"add", "2099001", "1"} << 2 << "期号 2099001 晚于今年，不可信。";
        // Adding 2026261 after 2026258 reports 261 - 258 - 1 = 2 missing periods, 2026259 to
        // 2026260, and stores nothing without --force.
        QTest::newRow("a gap") << QStringList{"add", "2026261", "1"} << 1
                               << "第 2026261 期之前还缺 2026259 至 2026260 共 2 期。"
                                  "没有添加任何数据；确实要添加请加 --force。";
        // "--forc" is not taken as a short form of --force; it is an unknown option and exits 2.
        QTest::newRow("an unknown option")
            << QStringList{"add", "2026261", "1", "--forc"} << 2 << "用法";
        QTest::newRow("removal of a missing period")
            << QStringList{"remove", "2026259"} << 1 << "第 2026259 期没有保存，无法删除。";
        QTest::newRow("removal of a bad period")
            << QStringList{"remove", "2026"} << 2 << "期号“2026”应为七位数字的有效期号。";
        QTest::newRow("missing digits") << QStringList{"add", "2026259"} << 2 << "用法";
    }
    void entriesThatChangeNothing() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir home;
        // Seeds the single stored draw that every row must leave unchanged.
        QCOMPARE(runCli({"--home", home.path(), "draws", "add", "2026258", "11111"}).exitCode, 0);
        const CliRun run = runCli(QStringList{"--home", home.path(), "draws"} + args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // The listing is compared after every refusal to prove the store did not change.
        QCOMPARE(runCli({"--home", home.path(), "draws"}).out,
                 QStringLiteral("period,d1,d2,d3,d4,d5\n2026258,1,1,1,1,1\n"));
    }

    void aGapIsStoredOnlyWhenForced() {
        QTemporaryDir home;
        QCOMPARE(runCli({"--home", home.path(), "draws", "add", "2026258", "11111"}).exitCode, 0);
        // With --force the gap is stored without a warning on standard error.
        const CliRun forced =
            runCli({"--home", home.path(), "draws", "add", "2026261", "22222", "--force"});
        QCOMPARE(forced.exitCode, 0);
        QCOMPARE(forced.out.trimmed(),
                 QStringLiteral("数据添加成功。您可以继续添加或按取消退出。"));
        QVERIFY(forced.err.isEmpty());
        // The missing periods may come later, without a question.
        QCOMPARE(runCli({"--home", home.path(), "draws", "add", "2026259", "33333"}).exitCode, 0);
        // 2026259 is slotted in order; 2026260 is still absent and nothing asked for it.
        QCOMPARE(runCli({"--home", home.path(), "draws"}).out,
                 QStringLiteral("period,d1,d2,d3,d4,d5\n2026258,1,1,1,1,1\n2026259,3,3,3,3,3\n"
                                "2026261,2,2,2,2,2\n"));
    }

    // A period stored before the period rule held (2026999) blocked every later download; it
    // can be taken back, and the backup keeps the store as it was.
    void aMistypedDrawIsRemoved() {
        QTemporaryDir home;
        QCOMPARE(runCli({"--home", home.path(), "draws", "add", "2026258", "11111"}).exitCode, 0);
        const QString file = home.filePath("Data/draws.db");
        // The row is inserted straight into the Lottery5 table, since draws add refuses a sequence
        // of 999.
        QVERIFY(runSql(file, {"INSERT INTO Lottery5 (ItemNo, WNo, QNo, BNo, SNo, GNo) "
                              "VALUES (2026999, 1, 2, 3, 4, 5)"}));
        const QString before =
            QStringLiteral("period,d1,d2,d3,d4,d5\n2026258,1,1,1,1,1\n2026999,1,2,3,4,5\n");
        QCOMPARE(drawsIn(file), before);
        const CliRun removed = runCli({"--home", home.path(), "draws", "remove", "2026999"});
        QCOMPARE(removed.exitCode, 0);
        QCOMPARE(removed.out.trimmed(), QStringLiteral("第 2026999 期的开奖数据已删除。"));
        QCOMPARE(drawsIn(file), QStringLiteral("period,d1,d2,d3,d4,d5\n2026258,1,1,1,1,1\n"));
        // The .bak copy holds the store as it was before the removal, with 2026999 still present.
        QCOMPARE(drawsIn(file + ".bak"), before);
    }

    void failuresExitNonZero() {
        QTemporaryDir home;
        // No arguments, an unknown command and import without a file are all wrong uses and exit
        // 2.
        QCOMPARE(runCli({}).exitCode, 2);
        QCOMPARE(runCli({"--home", home.path(), "unknown"}).exitCode, 2);
        QCOMPARE(runCli({"--home", home.path(), "import"}).exitCode, 2);
        // An empty folder is a wrong use, not the program's own folder.
        const CliRun emptyHome = runCli({"--home", "", "draws"});
        QCOMPARE(emptyHome.exitCode, 2);
        // The message quotes the empty value and is followed by the usage.
        QVERIFY2(emptyHome.err.contains(QStringLiteral("--home 需要一个文件夹，“”")),
                 qPrintable(emptyHome.err));
        QVERIFY(emptyHome.err.contains(QStringLiteral("用法：pentad-cli")));
        // A missing import file is a failure, exit 1, and the error names the file.
        const CliRun missing =
            runCli({"--home", home.path(), "import", home.filePath("missing.csv")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY(missing.err.contains("missing.csv"));

        QDir().mkpath(home.filePath("Data"));
        // A Data/draws.db that is not a database makes even a listing fail with exit 1, naming the
        // file.
        QFile notDb(home.filePath("Data/draws.db"));
        QVERIFY(notDb.open(QIODevice::WriteOnly));
        notDb.write("plain text");
        notDb.close();
        const CliRun refused = runCli({"--home", home.path(), "draws"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.err.contains("draws.db"));
    }
};

QTEST_GUILESS_MAIN(TestCliDraws)
#include "tst_cli_draws.moc"
