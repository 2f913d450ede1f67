/*
 * Tests for the history CSV shipped with the program. findProgramFile looks for the file in a data
 * folder beside the program folder or under share/pentad/data one level up. readBundledHistory
 * parses a file and yields nothing when the file is missing or holds no draws. bundledHistoryOffer
 * words the prompt to import the draws it read.
 */
#include "core/app/data_home.h"
#include "core/store/bundled_history.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad::store;

namespace {

// Creates missing parent folders, then writes the bytes. A failed QVERIFY here records the failure
// and returns from this helper only.
void writeFile(const QString& path, const QByteArray& content) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestBundledHistory : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The program folder is root/bin. The rows cover bin/data, share/pentad/data, both at once
    // (bin/data wins) and neither (an empty QString).
    void foundBesideTheProgramOrInTheInstallation_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("found");
        QTest::newRow("build tree")
            << QStringList{"bin/data/pl5_history.csv"} << "bin/data/pl5_history.csv";
        QTest::newRow("installed") << QStringList{"share/pentad/data/pl5_history.csv"}
                                   << "share/pentad/data/pl5_history.csv";
        QTest::newRow("beside the program first")
            << QStringList{"share/pentad/data/pl5_history.csv", "bin/data/pl5_history.csv"}
            << "bin/data/pl5_history.csv";
        QTest::newRow("none") << QStringList{} << "";
    }
    void foundBesideTheProgramOrInTheInstallation() {
        QFETCH(QStringList, files);
        QFETCH(QString, found);
        // Each listed file gets one draw line, so it is a real file at the expected path.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("bin"));
        for (const QString& file : files)
            writeFile(root.filePath(file), "2004001,9,2,8,8,2\n");
        QCOMPARE(pentad::app::findProgramFile(root.filePath("bin"), kBundledHistoryFile),
                 found.isEmpty() ? QString() : root.filePath(found));
    }

    void theShippedFileAndItsOffer() {
        // PENTAD_SOURCE_DIR points the test at the data folder of the source tree.
        const auto history =
            readBundledHistory(QStringLiteral(PENTAD_SOURCE_DIR "/data/pl5_history.csv"));
        QVERIFY(history);
        // The shipped file holds 7732 draws, and no line of it is rejected.
        QCOMPARE(history->parsed.draws.size(), std::size_t(7732));
        QVERIFY(history->parsed.rejected.empty());
        // The offer text names the first and last period of the file.
        QCOMPARE(bundledHistoryOffer(*history),
                 QStringLiteral("数据库中还没有开奖数据。是否导入随程序附带的历史开奖数据"
                                "（2004001 至 2026257 期）？"));
    }

    void aFileWithoutDrawsOffersNothing() {
        QTemporaryDir dir;
        // A file with only a header line has no draws, so no history is returned, just as for a
        // missing file.
        writeFile(dir.filePath("h.csv"), "period,d1,d2,d3,d4,d5\n");
        QVERIFY(!readBundledHistory(dir.filePath("h.csv")));
        QVERIFY(!readBundledHistory(dir.filePath("missing.csv")));
    }
};

QTEST_GUILESS_MAIN(TestBundledHistory)
#include "tst_bundled_history.moc"
