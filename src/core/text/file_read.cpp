/*
 * Reads a whole file into memory under a size limit, turning each refusal into a fileFailure
 * message.
 */
#include "core/text/file_read.h"

#include "core/text/file_message.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace pentad::text {

std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxBytes, QString* error) {
    // Every refusal goes through here, so each one names the file under the same action; `error`
    // may be null.
    const auto fail = [&](const QString& reason, const QString& systemText = QString()) {
        if (error)
            *error = fileFailure(QStringLiteral("无法读取文件"), path, reason, systemText);
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("文件不存在"));
    if (!info.isFile())
        return fail(QStringLiteral("这不是普通文件"));
    // Built once, for both the reported size and the counted one.
    const QString tooLarge = QStringLiteral("文件超过 %1").arg(byteSizeText(maxBytes));
    // The reported size stops most oversize files before they are opened.
    if (info.size() > maxBytes)
        return fail(tooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(reasonOf(file.error()), file.errorString());
    // Read in pieces up to one byte past the limit: files under /proc report size 0.
    QByteArray bytes;
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const qint64 read = file.read(chunk.data(), chunk.size());
        if (read < 0)
            return fail(reasonOf(file.error()), file.errorString());
        // A read of zero bytes is the end of the file.
        if (read == 0)
            return bytes;
        bytes.append(chunk.data(), read);
        // Checked after each chunk, so at most one chunk past the limit is ever held.
        if (bytes.size() > maxBytes)
            return fail(tooLarge);
    }
}

} // namespace pentad::text
