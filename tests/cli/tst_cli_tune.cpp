/*
 * Runs tune on one scheme over 80 imported draws and checks every variant row against compare runs
 * of the variant files it wrote. It also checks that --out copies the best variant. csvFields and
 * spanOf parse the output. The refusals each expect exit code 2, the bad option named on stderr,
 * and empty stdout.
 */
#include "cli_runner.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 80 draws 2013001 .. 2013080 spread over the space.
QByteArray drawLines() {
    QByteArray lines;
    for (int i = 0; i < 80; ++i) {
        // The line is space-separated. For example, i = 1 gives 7919 + 131 = 8050, so the line is
        // "2013002 08050".
        const int number = (i * 7919 + i * i * 131) % 100000;
        lines += QByteArray::number(2013001 + i) + ' ' +
                 QString("%1").arg(number, 5, 10, QLatin1Char('0')).toLatin1() + '\n';
    }
    return lines;
}

// Sums, a tolerant AC值, a tolerant history row and the vote.
const QByteArray kScheme =
    "title\r\ntxtSW:0123456789\r\ntxtSQ:0123456789\r\ntxtSB:0123456789\r\n"
    "txtSS:0123456789\r\ntxtSG:0123456789\r\n"
    "chkSSum:True\r\ntxtSSum:54321|12,14,16,18,19,20,21,22,23,24,25,27,30;\r\n"
    "chkSAC:True\r\nchkSACWrong:True\r\ntxtSAC:4,5,6,7,8,9\r\n"
    "chkSCLSZu:True\r\nchkSCLSZuWrong:True\r\ncmbSCLSZu:2\r\n"
    "chkSTotalWrong:True\r\ncmbSTotalWrong:0\r\n";

// The fields of a comma-separated line, quoted fields read as CSV does.
QStringList csvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes, a doubled quote stands for one quote, and commas do not split. For
        // example, a,"b,""c""",d gives a, then b,"c", then d.
        if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"')
            field += line[++i];
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted) {
            fields << field;
            field.clear();
        } else
            field += c;
    }
    // The last field is always added, so an empty line yields one empty field.
    return fields << field;
}

// The periods of a summary line "训练期数,40 期（2013021~2013060）".
QStringList spanOf(const QString& out, const QString& name) {
    const QRegularExpression line(name + QStringLiteral(",\\d+ 期（(\\d+)~(\\d+)）"));
    const QRegularExpressionMatch m = line.match(out);
    // Returns the first and last period, or an empty list when the line is absent.
    return m.hasMatch() ? QStringList{m.captured(1), m.captured(2)} : QStringList{};
}

} // namespace

class TestCliTune : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QString scheme_;

    CliRun cli(const QStringList& args) {
        return runCli(QStringList{"--home", home_.path()} + args);
    }

  private Q_SLOTS:
    void initTestCase() {
        const QString draws = home_.filePath("in.txt");
        QFile f(draws);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(drawLines());
        f.close();
        // The draws must be imported before any tune run.
        QCOMPARE(cli({"import", draws}).exitCode, 0);
        scheme_ = home_.filePath("scheme.sfl");
        QFile s(scheme_);
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write(kScheme);
    }

    // Every figure of every row is what 方案对比 (a plain backtest of the row's scheme, with
    // the chance figures) gives over the same span; the best row is the file --out wrote.
    void everyRowIsWhatTheBacktestGives() {
        const QString variants = home_.filePath("variants");
        const QString best = home_.filePath("best.sfl");
        const CliRun run = cli({"tune", "--filter", scheme_, "--train-draws", "40", "--test-draws",
                                "20", "--budget", "40", "--knobs", "tolerance,vote,values:和值",
                                "--variants", variants, "--out", best});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n');
        QCOMPARE(csvFields(lines[0]).size(), 10);
        QCOMPARE(csvFields(lines[0])[5], QStringLiteral("未参与优化的 20 期 中奖率"));
        const QStringList training = spanOf(run.out, QStringLiteral("训练期数"));
        const QStringList heldOut = spanOf(run.out, QStringLiteral("检验期数"));
        // The 20 held-out draws are the newest, 2013061 to 2013080. The 40 training draws come
        // just before them, 2013021 to 2013060.
        QCOMPARE(training, QStringList({"2013021", "2013060"}));
        QCOMPARE(heldOut, QStringList({"2013061", "2013080"}));

        QList<QStringList> rows;
        // The rows run from the third line up to the first empty line.
        for (int i = 2; i < lines.size() && !lines[i].isEmpty(); ++i)
            rows << csvFields(lines[i]);
        QVERIFY(rows.size() >= 2);
        // The rows' schemes compared over a span, eight at a time: per row its line.
        const auto compared = [&](const QStringList& span) {
            QList<QStringList> lines;
            // Batches hold at most eight, because compare refuses nine schemes.
            for (qsizetype first = 0; first < rows.size(); first += 8) {
                QStringList args{"compare", "--from", span[0], "--to", span[1]};
                const QList<QStringList> chunk = rows.mid(first, 8);
                for (const QStringList& row : chunk)
                    args << "--filter" << QDir(variants).filePath(row[0] + ".sfl");
                // The extra 原方案 line is never read, since only chunk.size() rows are taken.
                if (chunk.size() == 1) // a comparison holds two schemes at least
                    args << "--filter" << QDir(variants).filePath("原方案.sfl");
                const QStringList out = cli(args).out.split('\n');
                for (qsizetype k = 0; k < chunk.size(); ++k)
                    lines << csvFields(out[k + 1]);
            }
            return lines;
        };
        const QList<QStringList> train = compared(training);
        const QList<QStringList> held = compared(heldOut);
        QCOMPARE(train.size(), rows.size());
        const int target =
            run.out.section(QStringLiteral("训练中奖至少 "), 1).section(' ', 0, 0).toInt();
        QVERIFY(target > 0);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QStringList& row = rows[i];
            // 达到目标 only where the backtest's training hits reach the target.
            QCOMPARE(row[2],
                     train[i][2].toInt() >= target ? QStringLiteral("是") : QStringLiteral("否"));
            QCOMPARE(row[3], train[i][3]); // 中奖率
            QCOMPARE(row[4], train[i][4]); // 平均注数
            // Columns 5 to 9 come from the held-out span. compare's columns 3, 4, 9, 10 and 11
            // match them.
            QCOMPARE(row[5], held[i][3]);
            QCOMPARE(row[6], held[i][4]);
            QCOMPARE(row[7], held[i][9]);  // 随机期望
            QCOMPARE(row[8], held[i][10]); // 倍率
            QCOMPARE(row[9], held[i][11]); // 显著性
        }
        // The best row's name runs from "最佳," to the end of that line, and its variant file must
        // match the --out file byte for byte.
        const QString bestRow = run.out.section(QStringLiteral("最佳,"), 1).section('\n', 0, 0);
        QFile written(best);
        QFile row(QDir(variants).filePath(bestRow + ".sfl"));
        QVERIFY(written.open(QIODevice::ReadOnly) && row.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), row.readAll());
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("target 0") << QStringList{"--target", "0"} << "--target “0”";
        QTest::newRow("target above 100") << QStringList{"--target", "101"} << "--target “101”";
        QTest::newRow("target not a number") << QStringList{"--target", "abc"} << "--target “abc”";
        QTest::newRow("ceiling below 0")
            << QStringList{"--lift-under", "-1"} << "--lift-under “-1”";
        QTest::newRow("both goals")
            << QStringList{"--target", "50", "--lift-under", "100"} << "用法：pentad-cli tune";
        QTest::newRow("budget 0") << QStringList{"--budget", "0"} << "--budget “0”";
        QTest::newRow("unknown knob") << QStringList{"--knobs", "speed"} << "--knobs “speed”";
        QTest::newRow("condition without values")
            << QStringList{"--knobs", "values:跨度"} << "--knobs “跨度”";
        QTest::newRow("every draw held out")
            << QStringList{"--test-draws", "80"} << "--test-draws “80”：检验期数应为 1 到 79。";
        QTest::newRow("training past the store")
            << QStringList{"--test-draws", "20", "--train-draws", "61"}
            << "--train-draws “61”：训练期数应为 1 到 60。";
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const CliRun run = cli(QStringList{"tune", "--filter", scheme_} + args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliTune)
#include "tst_cli_tune.moc"
