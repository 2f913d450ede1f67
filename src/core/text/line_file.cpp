/*
 * Turns files into lines and back in the program's format. Reading goes through readFileBytes and
 * decodeText, then splits at any line end; writing encodes each line to GBK, ends it with CR LF
 * and hands the bytes to writeFileAtomically, which saves through QSaveFile.
 */
#include "core/text/line_file.h"

#include "core/text/file_message.h"
#include "core/text/file_read.h"
#include "core/text/gbk.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace pentad::text {

ReadLinesResult linesOfBytes(const QByteArray& bytes) {
    ReadLinesResult result;
    QString text = decodeText(bytes, &result.valid);
    // CR LF must become LF before lone CRs are replaced, or each CR LF would make two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    result.lines = text.split(QLatin1Char('\n'));
    // A final line end would leave an empty last item: "a\r\nb\r\n" gives ["a", "b"], and empty
    // bytes give no lines.
    if (!result.lines.isEmpty() && result.lines.last().isEmpty())
        result.lines.removeLast();
    return result;
}

std::optional<ReadLinesResult> readGbkLines(const QString& path, QString* error, qint64 maxBytes) {
    const auto bytes = readFileBytes(path, maxBytes, error);
    if (!bytes)
        return std::nullopt;
    return linesOfBytes(*bytes);
}

QByteArray joinCrLf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toGbk(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const auto fail = [&](const QString& reason, const QString& systemText) {
        if (error)
            *error = fileFailure(QStringLiteral("无法保存文件"), path, reason, systemText);
        return false;
    };
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return fail(
            QStringLiteral("无法创建文件夹 %1").arg(QDir::toNativeSeparators(info.absolutePath())),
            QString());
    // Unbuffered, so a failing write (a full disk) fails here: Qt 6.4 does not report a
    // buffer flush that fails in commit() and would put a short file in place of the old one.
    QSaveFile file(path);
    // A short write or a failed commit reports the file's error; QSaveFile discards its temporary
    // file unless commit succeeds.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !file.commit())
        return fail(reasonOf(file.error()), file.errorString());
    return true;
}

bool writeGbkLines(const QString& path, const QStringList& lines, QString* error) {
    return writeFileAtomically(path, joinCrLf(lines), error);
}

} // namespace pentad::text
