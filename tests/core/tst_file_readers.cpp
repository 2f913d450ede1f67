/*
 * Runs every reader of a user-named file through two shared checks. Each must refuse a path that
 * is not a regular file, and each must refuse a file one byte over its own size limit, with the
 * same wording across readers. readerOf turns a row's kind into that reader's limit constant and a
 * lambda with a common signature, so each test body is written once and the _data functions only
 * list the kinds.
 */
#include "core/filter/filter_file.h"
#include "core/filter/result_file.h"
#include "core/store/draw_import.h"
#include "core/store/draw_store.h"
#include "core/text/ini_file.h"
#include "core/text/line_file.h"
#include "store_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pentad;

namespace {

// Every reader of a file the user names, by the kind of file it reads, with its limit.
struct Reader {
    // Size limit in bytes; the error message shows it as whole megabytes, limit >> 20.
    qint64 limit;
    std::function<bool(const QString& path, QString* error)> read;
};

// Any kind not matched below falls through to the line-file reader, which is where the "line file"
// row lands.
Reader readerOf(const QString& kind, const QString& storePath) {
    if (kind == "filter file")
        return {filter::kMaxFilterFileBytes, [](const QString& path, QString* error) {
                    filter::FilterState state;
                    return filter::openFilterFile(path, state, error);
                }};
    if (kind == "result file")
        return {filter::kMaxResultFileBytes, [](const QString& path, QString* error) {
                    return filter::readResultFile(path, error).has_value();
                }};
    if (kind == "draw file")
        return {store::kMaxDrawFileBytes, [storePath](const QString& path, QString* error) {
                    store::DrawStore store;
                    return store.open(storePath, error) &&
                           store::importDrawFile(store, path, error).has_value();
                }};
    if (kind == "settings file") // its reads fall back to defaults; a write must refuse
        return {text::kMaxSettingsFileBytes, [](const QString& path, QString* error) {
                    return text::IniFile(path).setValue("PSet", "Key", "1", error);
                }};
    return {text::kMaxLineFileBytes, [](const QString& path, QString* error) {
                return text::readGbkLines(path, error).has_value();
            }};
}

// The row tags must match the strings in readerOf exactly; a misspelt tag would quietly test the
// line-file reader instead.
void addReaderRows() {
    QTest::addColumn<QString>("kind");
    for (const char* kind :
         {"filter file", "result file", "draw file", "settings file", "line file"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace

class TestFileReaders : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void refuseWhatIsNotARegularFile_data() { addReaderRows(); }
    void refuseWhatIsNotARegularFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const Reader reader = readerOf(kind, dir.filePath("draws.db"));
        // /dev/zero is a character device that never ends and the temporary folder is a directory.
        // Both must be refused with the same message before any read, which ties the test to a
        // Unix file system.
        for (const QString& path : {QStringLiteral("/dev/zero"), dir.path()}) {
            QString error;
            QVERIFY(!reader.read(path, &error));
            QCOMPARE(error, "无法读取文件 " + path + "：这不是普通文件。");
        }
    }

    void stopAtTheirOwnLimit_data() { addReaderRows(); }
    void stopAtTheirOwnLimit() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const Reader reader = readerOf(kind, dir.filePath("draws.db"));
        const QString path = dir.filePath("big.txt");
        QFile big(path);
        // Resizing without writing leaves a sparse file, so it takes no disk space; a reader has
        // to refuse it from its size alone.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(reader.limit + 1)); // sparse
        big.close();
        QString error;
        QVERIFY(!reader.read(path, &error));
        QCOMPARE(
            error,
            QStringLiteral("无法读取文件 %1：文件超过 %2 MB。").arg(path).arg(reader.limit >> 20));
        // The file must keep its size, so the refusing settings write must not have truncated or
        // rewritten it.
        QCOMPARE(QFileInfo(path).size(), reader.limit + 1);
    }
};

QTEST_GUILESS_MAIN(TestFileReaders)
#include "tst_file_readers.moc"
