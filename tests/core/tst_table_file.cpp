/*
 * Checks how an analysis table is written to a file: the bytes produced, the result of a save,
 * what a failed save leaves behind, and the column width chosen from a heading's byte length. Each
 * test builds a small Table in place, with a temporary folder where files are needed.
 */
#include "core/analysis/table.h"
#include "core/analysis/table_file.h"
#include "file_size_limit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad::analysis;

class TestTableFile : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void bytesOfASmallTable() {
        Table table({{"期号"}, {"hidden"}, {"号码"}, {"说明"}});
        // A hidden column is left out of the output, both its heading and its cells.
        table.column(1).visible = false;
        const int r0 = table.addRow();
        table.setText(r0, 0, "2013201");
        table.setText(r0, 1, "never written");
        table.setText(r0, 2, "12345");
        table.setText(r0, 3, "say \"hi\", twice");
        table.addRow(); // an empty row still gives a line of empty fields
        // Each field is quoted with inner quotes doubled and followed by a comma, and each line
        // ends in CRLF; the headings appear as the encoded bytes of their text.
        QCOMPARE(tableFileBytes(table),
                 QByteArray("\"\xc6\xda\xba\xc5\",\"\xba\xc5\xc2\xeb\",\"\xcb\xb5\xc3\xf7\",\r\n"
                            "\"2013201\",\"12345\",\"say \"\"hi\"\", twice\",\r\n"
                            "\"\",\"\",\"\",\r\n"));
    }

    void savesAtomically() {
        QTemporaryDir dir;
        Table table({{"A"}});
        table.setText(table.addRow(), 0, "1");
        const QString path = dir.filePath("t.csv");
        QString error;
        QVERIFY(saveTableFile(table, path, &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds exactly the table's bytes once saveTableFile returns true.
        QCOMPARE(file.readAll(), QByteArray("\"A\",\r\n\"1\",\r\n"));
    }

    void failedSavesNameTheFileAndKeepTheOldOne_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("diskFull");
        // old.csv is a file, so a folder of that name can't be made to hold t.csv.
        QTest::newRow("folder is a file") << "old.csv/t.csv"
                                          << "无法创建文件夹" << false;
        // Saving onto an existing folder fails at the write.
        QTest::newRow("name is a folder") << "folder"
                                          << "写入时出错" << false;
        QTest::newRow("disk full") << "old.csv"
                                   << "写入时出错" << true;
    }
    void failedSavesNameTheFileAndKeepTheOldOne() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, diskFull);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString old = dir.filePath("old.csv");
        QVERIFY(saveTableFile(Table({{"old"}}), old, nullptr));
        Table table({{"A"}});
        table.setText(table.addRow(), 0, "1");
        const QString path = dir.filePath(name);
        QString error;
        {
            // RLIM_INFINITY lifts the limit for rows that fail for other reasons; a limit of zero
            // makes the write itself fail.
            const FileSizeLimit limit(diskFull ? 0 : RLIM_INFINITY);
            QVERIFY(!saveTableFile(table, path, &error));
        }
        QVERIFY2(error.startsWith("无法保存文件 " + path + "：" + reason), qPrintable(error));
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\"old\",\r\n"));
        // Only old.csv is listed as a file, still with its old content, so a failed save leaves no
        // partial or temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.csv"});
    }

    void widthsFromHeadingBytes_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("width"); // -1: unchanged
        QTest::newRow("2 bytes") << "期" << -1;
        // Widths are set only for headings of 3 to 12 bytes, where each CJK character counts as
        // two bytes; 2 and 13 bytes leave the width of 99 as it was.
        QTest::newRow("3 bytes") << "万位1" << 40; // 2+2+1 = 5 bytes
        QTest::newRow("abc") << "abc" << 26;
        QTest::newRow("4 bytes") << "期号" << 33;
        QTest::newRow("6 bytes") << "和值数" << 42;
        QTest::newRow("7 bytes") << "ABCDEFG" << 48;
        QTest::newRow("8 bytes") << "连号个数" << 54;
        QTest::newRow("9 bytes") << "123456789" << 60;
        QTest::newRow("10 bytes") << "大中小形态" << 74;
        QTest::newRow("11 bytes") << "12345678901" << 80;
        QTest::newRow("12 bytes") << "邻孤传号码表" << 85;
        QTest::newRow("13 bytes") << "1234567890123" << -1;
    }
    void widthsFromHeadingBytes() {
        QFETCH(QString, heading);
        QFETCH(int, width);
        // Every row starts at width 99, so an unchanged width can be told apart from a computed
        // one.
        Table table({{heading, 99}});
        FitColumnToHeading(table, 0);
        QCOMPARE(table.column(0).width, width < 0 ? 99 : width);
    }
};

QTEST_GUILESS_MAIN(TestTableFile)
#include "tst_table_file.moc"
