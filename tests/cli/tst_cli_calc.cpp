/*
 * Table-driven test of the calc command. Each row gives the arguments, the expected exit code, the
 * number of plan rows, a text that exactly one output line must contain, and a text the error
 * output must contain. In these rows, exit code 0 is a computed plan, 1 is a plan that cannot be
 * computed or that stops at the calculation limit, and 2 is a refused command line, which is
 * checked only by its message.
 */
#include "cli_runner.h"

#include <QTest>

class TestCliCalc : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void plans_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("err");
        QTest::newRow("defaults") << QStringList{"--periods", "20", "--bets",  "20",
                                                 "--start",   "1",  "--prize", "100000",
                                                 "--yield",   "100"}
                                  << 0 << 20 << "20, 1倍,40,800, 100000, 99200, 12400.00%"
                                  << "";
        QTest::newRow("halves of five periods")
            << QStringList{"--periods", "5",     "--bets",   "10000",
                           "--prize",   "80000", "--halves", "100,200"}
            << 0 << 5 << "4, 12倍,240000,320000, 960000, 640000, 200.00%"
            << "";
        // No plan rows are printed, so only the header line appears; it is the line checked.
        QTest::newRow("infeasible")
            << QStringList{"--bets", "10000", "--prize", "80000", "--yield", "500"} << 1 << 0
            << "期数,投入倍数"
            << "无法计算该方案，请重新输入计算条件。";
        // Thirty periods are asked for, but the limit stops the plan early, so the row count is
        // checked loosely below.
        QTest::newRow("over the limit") << QStringList{"--periods", "30",    "--bets",  "10000",
                                                       "--prize",   "80000", "--yield", "200"}
                                        << 1 << -1 << "1, 1倍"
                                        << "您已经超过了系统计算上限,该方案不太适合倍投。";
        QTest::newRow("prize out of range")
            << QStringList{"--prize", "200000", "--yield", "100"} << 2 << 0 << ""
            << "单注奖金应为 80000 到 120000。";
        // --yield and --halves cannot be combined; the refusal shows the usage text.
        QTest::newRow("both yields")
            << QStringList{"--yield", "100", "--halves", "100,50"} << 2 << 0 << ""
            << "用法：pentad-cli calc";
        // A plan needs either --yield or --halves.
        QTest::newRow("no yield") << QStringList{"--periods", "5"} << 2 << 0 << ""
                                  << "用法：pentad-cli calc";
        QTest::newRow("letters") << QStringList{"--bets", "x", "--yield", "100"} << 2 << 0 << ""
                                 << "--bets “x”：不是整数。";
        // The yield lists offer 1000 and 2000.
        QTest::newRow("2000 percent")
            << QStringList{"--periods", "10", "--bets", "1000", "--yield", "2000"} << 0 << 10
            << "10, 87倍,174000,"
            << "";
        QTest::newRow("halves of 2000 and 1000")
            << QStringList{"--periods", "10", "--bets", "1000", "--halves", "2000,1000"} << 0 << 10
            << "1, 1倍,2000,2000, 100000, 98000, 4900.00%"
            << "";
        // Yields must fit four digits, 0 to 9999, so 10000 is refused by its range.
        QTest::newRow("a yield beyond the lists' digits")
            << QStringList{"--yield", "10000"} << 2 << 0 << ""
            << "--yield “10000”：预期收益率应为 0 到 9999。";
        // --halves needs two values.
        QTest::newRow("one half only") << QStringList{"--halves", "100"} << 2 << 0 << ""
                                       << "用法：pentad-cli calc";
    }
    void plans() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(int, rows); // -1: some, fewer than asked for
        QFETCH(QString, line);
        QFETCH(QString, err);
        const CliRun run = runCli(QStringList{"calc"} + args);
        QCOMPARE(run.exitCode, exitCode);
        // Every string contains the empty string, so rows with an empty err do not check the error
        // output.
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        // One more than the plan rows because a header line comes first. Refused command lines
        // skip the count.
        if (rows >= 0 && exitCode != 2)
            QCOMPARE(lines.size(), rows + 1);
        // At least two plan rows and fewer than the 30 asked for.
        if (rows < 0)
            QVERIFY(lines.size() > 2 && lines.size() < 31);
        // filter keeps lines containing the text, so a prefix such as "10, 87倍,174000," has to
        // match exactly one row.
        QVERIFY2(line.isEmpty() || lines.filter(line).size() == 1, qPrintable(run.out));
    }
};

QTEST_GUILESS_MAIN(TestCliCalc)
#include "tst_cli_calc.moc"
