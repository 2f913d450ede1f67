/*
 * Exercises the text helpers: GBK encoding and decoding with an ok flag for bad bytes,
 * UTF-8-or-GBK detection, GBK line files written with CRLF and read with any line end, atomic
 * whole-file writes, size-limited reads whose errors name the path and the reason, and the
 * shortening of quoted text to kExcerptChars with an ellipsis. Each slot makes its own temporary
 * folder, so no two tests share a file.
 */
#include "core/text/excerpt.h"
#include "core/text/file_read.h"
#include "core/text/gbk.h"
#include "core/text/line_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pentad::text;

class TestTextFiles : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void gbkRoundTrip() {
        const QString title = QStringLiteral("青禾巧选排列5");
        const QByteArray bytes = toGbk(title);
        // The exact bytes pin the encoding, and decoding them must give back the same title with
        // ok set.
        QCOMPARE(bytes.toHex(), QByteArray("c7e0baccc7c9d1a1c5c5c1d035"));
        bool ok = false;
        QCOMPARE(fromGbk(bytes, &ok), title);
        QVERIFY(ok);
        // Each of the two Chinese characters takes two GBK bytes and the ASCII letter one, so 2 +
        // 2 + 1 = 5.
        QCOMPARE(gbkLength(QStringLiteral("号码A")), 5);
    }

    // Each row is a byte run that GBK does not allow: bytes that cannot start a character, a lead
    // byte with nothing after it, a lead followed by a second byte below 0x40, and 0x80 alone.
    void invalidGbkIsFlagged_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0xFF") << QByteArray("ab\xff\xff");
        QTest::newRow("lone lead byte at end") << QByteArray("ab\xc7");
        QTest::newRow("trail byte below 0x40") << QByteArray("\xc7\x20");
        QTest::newRow("0x80") << QByteArray("\x80");
    }
    void invalidGbkIsFlagged() {
        QFETCH(QByteArray, bytes);
        // ok starts true, so the check proves that fromGbk cleared it.
        bool ok = true;
        fromGbk(bytes, &ok);
        QVERIFY(!ok);
    }

    void decodesUtf8OrGbk() {
        bool ok = false;
        QCOMPARE(decodeText(QStringLiteral("青禾巧选").toUtf8(), &ok), QStringLiteral("青禾巧选"));
        QVERIFY(ok);
        // The same text as GBK bytes must also decode with ok set; bytes valid as neither encoding
        // leave ok false.
        QCOMPARE(decodeText(toGbk(QStringLiteral("青禾巧选")), &ok), QStringLiteral("青禾巧选"));
        QVERIFY(ok);
        decodeText("ab\xff\xff", &ok);
        QVERIFY(!ok);
    }

    void writesGbkWithCrLfAndReadsAnyLineEnd() {
        QTemporaryDir dir;
        // The sub folder does not exist in the fresh temporary folder, so the write has to create
        // it.
        const QString path = dir.filePath(QStringLiteral("sub/out.txt"));
        QVERIFY(writeGbkLines(path, {QStringLiteral("号码"), QStringLiteral("12345")}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every line, the last one included, ends with CRLF.
        QCOMPARE(file.readAll(), QByteArray("\xba\xc5\xc2\xeb\r\n12345\r\n"));
        file.close();

        QFile mixed(dir.filePath(QStringLiteral("mixed.txt")));
        QVERIFY(mixed.open(QIODevice::WriteOnly));
        // CRLF, LF, a lone CR and the end of the file each close a line, so the read gives four
        // lines.
        mixed.write("a\r\nb\nc\rd");
        mixed.close();
        const auto read = readGbkLines(mixed.fileName());
        QVERIFY(read);
        QCOMPARE(read->lines, (QStringList{"a", "b", "c", "d"}));
        QVERIFY(read->valid);
    }

    void atomicWriteReplacesWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QVERIFY(writeFileAtomically(path, QByteArray(1000, 'x')));
        // A shorter second write must leave no tail of the 1000 bytes before it.
        QVERIFY(writeFileAtomically(path, "short"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("short"));
        // Only the target file remains: no side file is left in the folder after either write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"f.txt"});
    }

    void unreadableFileReportsWhy() {
        QString error;
        QVERIFY(!readGbkLines(QStringLiteral("/nonexistent/file.txt"), &error));
        QCOMPARE(error, QStringLiteral("无法读取文件 /nonexistent/file.txt：文件不存在。"));
    }

    void readsUpToTheLimitAndNotAByteMore() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ten.txt"));
        QVERIFY(writeFileAtomically(path, "0123456789"));
        // The limit is inclusive: ten bytes fit a limit of 10, while a limit of 9 refuses the file
        // and the error names the limit in bytes.
        QCOMPARE(readFileBytes(path, 10), QByteArray("0123456789"));
        QString error;
        QVERIFY(!readFileBytes(path, 9, &error));
        QCOMPARE(error, QStringLiteral("无法读取文件 %1：文件超过 9 字节。").arg(path));
    }

    void aFileReportingSizeZeroStillStopsAtTheLimit() {
        // The size reported for this file is 0, so a check on the reported size alone would pass;
        // the read itself must stop at the limit.
        const QString path = QStringLiteral("/proc/self/status"); // size 0, a page of text
        QCOMPARE(QFileInfo(path).size(), 0);
        QVERIFY(readFileBytes(path, 1 << 20).value_or(QByteArray()).contains("Name:"));
        QString error;
        // 1 << 10 is 1024 bytes, which the error shows as 1 KB.
        QVERIFY(!readFileBytes(path, 1 << 10, &error));
        QVERIFY(error.endsWith(QStringLiteral("文件超过 1 KB。")));
    }

    void excerptsKeepQuotedTextShort_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString sixty(kExcerptChars, u'x');
        const QString pair = QStringLiteral("\U00020000"); // one character, two UTF-16 units
        QTest::newRow("short") << "2013001,1,2"
                               << "2013001,1,2";
        QTest::newRow("exactly the width") << sixty << sixty;
        QTest::newRow("one more") << sixty + "y" << sixty + "…";
        QTest::newRow("a megabyte") << QString(1 << 20, u'x') << sixty + "…";
        // Fifty-nine x's followed by a surrogate pair put the cut at kExcerptChars units between
        // the pair's two halves; the whole pair is dropped before the ellipsis rather than split.
        QTest::newRow("no half character")
            << sixty.left(kExcerptChars - 1) + pair + "z" << sixty.left(kExcerptChars - 1) + "…";
    }
    void excerptsKeepQuotedTextShort() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(excerpt(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestTextFiles)
#include "tst_text_files.moc"
