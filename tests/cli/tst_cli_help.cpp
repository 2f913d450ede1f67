/*
 * Checks the usage and version output of both programs: pentad-cli through runCli, and the GUI
 * program started directly through QProcess with the PENTAD_CLI and PENTAD_GUI paths. usageEntries
 * parses the output of pentad-cli --help, and the rows of everyCommandHasHelp are built from it at
 * run time, so each usage entry becomes a case without the test naming commands. Help requests
 * must exit 0 with text only on standard output; wrong uses must exit 2 with an empty standard
 * output and the usage on standard error.
 */
#include "cli_runner.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Runs a program (pentad-cli or pentad) with arguments.
CliRun runProgram(const QString& program, const QStringList& args) {
    QProcess process;
    // Both streams are read only after the process ends and decoded as UTF-8.
    process.start(program, args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The first lines of the entries of pentad-cli's usage: "  report trend --view CODE ...".
QStringList usageEntries() {
    QStringList entries;
    for (const QString& line : runCli({"--help"}).out.split('\n'))
        if (line.startsWith("  ") && line.size() > 2 && !line[2].isSpace())
            entries << line;
    return entries;
}

} // namespace

// --help prints the usage on standard output and succeeds; a wrong use fails with 2 and the
// usage on standard error.
class TestCliHelp : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void versionAndHelpOfBothPrograms_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        const QString version = QStringLiteral(PENTAD_VERSION);
        QTest::newRow("pentad-cli --version")
            << PENTAD_CLI << QStringList{"--version"} << "pentad-cli " + version + "\n";
        QTest::newRow("pentad --version")
            << PENTAD_GUI << QStringList{"--version"} << "pentad " + version + "\n";
        QTest::newRow("pentad-cli --help") << PENTAD_CLI << QStringList{"--help"}
                                           << "用法：pentad-cli [--home DIR] COMMAND [ARGS]\n";
        // -h after --home asks for help even though the folder does not exist.
        QTest::newRow("pentad-cli -h with a home")
            << PENTAD_CLI << QStringList{"--home", "/nonexistent", "-h"}
            << "用法：pentad-cli [--home DIR] COMMAND [ARGS]\n";
        QTest::newRow("pentad --help")
            << PENTAD_GUI << QStringList{"--help"} << "用法：pentad [--home DIR]\n";
    }
    void versionAndHelpOfBothPrograms() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        const CliRun run = runProgram(program, args);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
        QCOMPARE(run.err, QString());
    }

    void theUsageNamesEveryCommand() {
        QStringList commands;
        for (const QString& entry : usageEntries())
            commands << entry.simplified().section(' ', 0, 0);
        for (const char* command : {"import", "draws", "download", "calc", "restore", "report",
                                    "print", "filter", "backtest", "check"})
            QVERIFY2(commands.contains(command), command);
    }

    // One row per entry of the usage, so a new command is covered by its usage line.
    void everyCommandHasHelp_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("entry");
        for (const QString& entry : usageEntries()) {
            QStringList words{entry.simplified().section(' ', 0, 0)};
            const QString second = entry.simplified().section(' ', 1, 1);
            // The second word is kept only when it is not an option, a bracket or an all-capitals
            // placeholder: "report trend --view CODE" gives "report trend", while an entry whose
            // second word is CODE keeps only its command.
            if (!second.isEmpty() && !second.startsWith('-') && !second.startsWith('[') &&
                second.toUpper() != second)
                words << second;
            // The row is named by its words, so a failing command is named in the log.
            QTest::newRow(qPrintable(words.join(' '))) << words << entry;
        }
    }
    void everyCommandHasHelp() {
        QFETCH(QStringList, words);
        QFETCH(QString, entry);
        const CliRun run = runCli(words + QStringList{"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(!run.err.contains("用法"), qPrintable(run.err));
        QVERIFY2(run.out.startsWith("用法：pentad-cli"), qPrintable(run.out));
        // The help must contain the entry line it came from, newline included.
        QVERIFY2(run.out.contains(entry + "\n"), qPrintable(run.out));
        // After other options too.
        QCOMPARE(runCli(words + QStringList{"--from", "2026001", "-h"}).out, run.out);
    }

    void aKindNamesOnlyItsEntry() {
        // Help for one kind lists only that kind's entry and its description.
        const CliRun trend = runCli({"report", "trend", "--help"});
        QCOMPARE(trend.exitCode, 0);
        QVERIFY(trend.out.contains("  report trend --view CODE"));
        QVERIFY(trend.out.contains("走势图"));
        QVERIFY(!trend.out.contains("report basic"));
        // Help for report lists every report kind but no other command.
        const CliRun report = runCli({"report", "--help"});
        QVERIFY(report.out.contains("report basic") && report.out.contains("report trend"));
        QVERIFY(!report.out.contains("  import"));
    }

    void aWrongUseFailsWithTheUsageOnStandardError_data() {
        QTest::addColumn<QStringList>("args");
        // Each row is a wrong use that must exit 2 with no standard output.
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"bogus"};
        QTest::newRow("unknown command asking for help") << QStringList{"bogus", "--help"};
        QTest::newRow("home without folder") << QStringList{"draws", "--home"};
        QTest::newRow("check without results") << QStringList{"check"};
        QTest::newRow("unknown option") << QStringList{"calc", "--bogus", "1"};
        QTest::newRow("import without file") << QStringList{"import"};
    }
    void aWrongUseFailsWithTheUsageOnStandardError() {
        QFETCH(QStringList, args);
        const CliRun run = runCli(args);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains("用法：pentad-cli"), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestCliHelp)
#include "tst_cli_help.moc"
