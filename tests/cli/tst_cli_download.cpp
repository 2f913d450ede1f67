/*
 * Drives the download command against a LocalHttpServer whose canned answers come from
 * downloadAnswers(), each test in a fresh home holding 2013001..2013201. The table rows give an
 * answer name, the expected exit code, a text to find in the printed output and the store's last
 * draw afterwards, which shows whether anything was saved. "BASE" and "CLOSED" in the arguments
 * are replaced at run time with the server's address for that answer or an address that refuses
 * connections. Other tests check that an oversized answer is dropped without being saved and that
 * a settings file can name the source.
 */
#include "cli_runner.h"
#include "download_answers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A data home whose store holds 2013001-2013201, imported through pentad-cli.
void fillHome(const QTemporaryDir& home) {
    // Each line is a period and a five-digit string separated by a space; after the import the
    // last draw reads "2013201,1,2,3,4,5", the value rows expect when nothing is saved.
    QFile file(home.filePath("draws.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int seq = 1; seq <= 201; ++seq)
        file.write(QByteArray::number(2013000 + seq) + " 12345\n");
    file.close();
    // A failed check inside this void helper returns only from the helper, but QtTest still
    // records the failure against the running test.
    QCOMPARE(runCli({"--home", home.path(), "import", file.fileName()}).exitCode, 0);
}

QString lastDraw(const QTemporaryDir& home) {
    // Trimming first drops the final newline, so section('\n', -1) yields the last listed draw
    // rather than an empty string.
    return runCli({"--home", home.path(), "draws"}).out.trimmed().section('\n', -1);
}

} // namespace

class TestCliDownload : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void download_data() {
        QTest::addColumn<QStringList>("args"); // "BASE" stands for the server's base address
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("last");
        QTest::newRow("good answer")
            << QStringList{"--url", "BASE"} << "good" << 0 << "新增 3 期，跳过 0 期，拒绝 0 行"
            << "2013204,0,0,0,0,0";
        // With server 2 the request path appears in the printed text, its ItemNo5 being the last
        // stored period, 2013201.
        QTest::newRow("server 2") << QStringList{"--server", "2", "--url", "BASE"} << "good" << 0
                                  << "datadown5d2.asp?ItemNo5=2013201"
                                  << "2013204,0,0,0,0,0";
        QTest::newRow("periods already stored")
            << QStringList{"--url", "BASE"} << "stored" << 0 << "新增 1 期，跳过 2 期，拒绝 0 行"
            << "2013202,3,3,3,3,3";
        QTest::newRow("malformed line") << QStringList{"--url", "BASE"} << "malformed" << 1
                                        << "下载的数据有误，没有保存任何数据。"
                                        << "2013201,1,2,3,4,5";
        QTest::newRow("newer version") << QStringList{"--url", "BASE"} << "newer" << 0
                                       << "检测到新的程序版本：1.70 。请到主页下载。"
                                       << "2013202,4,0,7,1,9";
        QTest::newRow("text feed") << QStringList{"--server", "feed", "--url", "BASE"} << "feed.txt"
                                   << 0 << "新增 2 期，跳过 1 期，拒绝 0 行"
                                   << "2013203,1,2,3,4,5";
        QTest::newRow("time-out") << QStringList{"--url", "BASE", "--timeout", "1"} << "slow" << 1
                                  << "连接服务器失败，请稍后重试。"
                                  << "2013201,1,2,3,4,5";
        QTest::newRow("marker never arrives") << QStringList{"--url", "BASE", "--timeout", "1"}
                                              << "nomarker" << 1 << "连接服务器失败，请稍后重试。"
                                              << "2013201,1,2,3,4,5";
        QTest::newRow("lines in a pre block")
            << QStringList{"--url", "BASE"} << "pre" << 0 << "新增 2 期，跳过 0 期，拒绝 0 行"
            << "2013203,1,2,3,4,5";
        QTest::newRow("plain text answer")
            << QStringList{"--url", "BASE"} << "plain" << 0 << "新增 1 期，跳过 0 期，拒绝 0 行"
            << "2013202,4,0,7,1,9";
        QTest::newRow("connection refused") << QStringList{"--url", "CLOSED"} << "" << 1
                                            << "连接服务器失败，请稍后重试。原因：服务器拒绝连接"
                                            << "2013201,1,2,3,4,5";
        // Each rejected --timeout value, whether outside 1..600, negative or carrying a unit, must
        // exit 2 with a message quoting the value as given.
        for (const char* seconds : {"0", "601", "2147484", "4294968", "-5", "16s"})
            QTest::addRow("time limit %s", seconds)
                << QStringList{"--url", "BASE", "--timeout", seconds} << "good" << 2
                << QStringLiteral("--timeout 的值“%1”应为 1 到 600 的秒数。").arg(seconds)
                << "2013201,1,2,3,4,5";
        // An unknown server number is a wrong use: exit 2 with the usage.
        QTest::newRow("unknown server")
            << QStringList{"--server", "3"} << "good" << 2 << "用法：pentad-cli download"
            << "2013201,1,2,3,4,5";
    }
    void download() {
        QFETCH(QStringList, args);
        QFETCH(QString, answer);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        QFETCH(QString, last);
        // The server and home are created per row, so no row sees draws saved by another.
        LocalHttpServer server(downloadAnswers());
        QTemporaryDir home;
        fillHome(home);
        // replaceInStrings substitutes inside every argument, so "BASE" is replaced wherever it
        // occurs.
        args.replaceInStrings("BASE", server.base(answer));
        args.replaceInStrings("CLOSED", LocalHttpServer::closedAddress());
        const CliRun run = runCli(QStringList{"--home", home.path(), "download"} + args);
        QCOMPARE(run.exitCode, exitCode);
        // The expected text may be on either stream, so both are searched together.
        const QString printedAll = run.out + run.err;
        QVERIFY2(printedAll.contains(printed), qPrintable(printedAll));
        QCOMPARE(lastDraw(home), last);
    }

    void anAnswerPastItsBoundIsNotRead_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("its length announced") << "huge.txt";
        QTest::newRow("its length not announced") << "unsized.txt";
    }
    // Whether or not the answer announces its length, the run must fail with exit 1, report the 4
    // MB limit in a short message that does not echo the body, and leave the store at 2013201.
    void anAnswerPastItsBoundIsNotRead() {
        QFETCH(QString, answer);
        LocalHttpServer server(downloadAnswers());
        QTemporaryDir home;
        fillHome(home);
        const CliRun run = runCli(
            {"--home", home.path(), "download", "--server", "feed", "--url", server.base(answer)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("服务器的回答超过 4 MB"), qPrintable(run.err.left(300)));
        QVERIFY(run.err.size() < 200);
        QCOMPARE(lastDraw(home), QStringLiteral("2013201,1,2,3,4,5"));
    }

    // No --url or --server is given, so the source must come from Server1 in the [DataDown]
    // section of Data/Pentad.ini.
    void theSettingsFileNamesTheSource() {
        LocalHttpServer server(downloadAnswers());
        QTemporaryDir home;
        fillHome(home);
        QDir().mkpath(home.filePath("Data"));
        QFile ini(home.filePath("Data/Pentad.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[DataDown]\r\nServer1=" + server.base("stored").toUtf8() + "\r\n");
        ini.close();
        const CliRun run = runCli({"--home", home.path(), "download"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("新增 1 期"), qPrintable(run.out + run.err));
        // Exactly one request is made, for the period after the last stored one's listing key
        // 2013201, under the base path taken from the settings file.
        QCOMPARE(server.requests(),
                 QStringList{"/stored/cn/datadown/datadown5d2.asp?ItemNo5=2013201"});
    }
};

QTEST_GUILESS_MAIN(TestCliDownload)
#include "tst_cli_download.moc"
