/*
 * Builds the messages shown for file failures: fileFailure joins action, native path and reason,
 * reasonOf turns a Qt file error into a Chinese reason, and byteSizeText formats a size for such
 * reasons.
 */
#include "core/text/file_message.h"

#include <QDir>

namespace pentad::text {

QString fileFailure(const QString& action, const QString& path, const QString& reason,
                    const QString& systemText) {
    QString message =
        action + QLatin1Char(' ') + QDir::toNativeSeparators(path) + QStringLiteral("：") + reason;
    // The system's text only follows the Chinese reason, in full-width brackets, and is never
    // shown alone.
    if (!systemText.isEmpty())
        message += QStringLiteral("（") + systemText + QStringLiteral("）");
    return message + QStringLiteral("。");
}

QString reasonOf(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ReadError: return QStringLiteral("读取时出错");
    case QFileDevice::WriteError: return QStringLiteral("写入时出错");
    case QFileDevice::ResourceError: return QStringLiteral("磁盘空间或系统资源不足");
    case QFileDevice::OpenError: return QStringLiteral("无法打开或创建文件");
    case QFileDevice::PermissionsError: return QStringLiteral("没有权限");
    case QFileDevice::RenameError: return QStringLiteral("无法用新文件替换原文件");
    case QFileDevice::RemoveError: return QStringLiteral("无法删除文件");
    case QFileDevice::CopyError: return QStringLiteral("无法复制文件");
    // These codes have no closer wording and fall through to the generic reason after the switch.
    case QFileDevice::AbortError:
    case QFileDevice::TimeOutError:
    case QFileDevice::PositionError:
    case QFileDevice::ResizeError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::FatalError:
    case QFileDevice::NoError: break;
    }
    return QStringLiteral("文件操作失败");
}

QString byteSizeText(qint64 bytes) {
    // Only exact multiples get a unit: 1048576 gives "1 MB", 2048 gives "2 KB", 1536 gives "1536
    // 字节".
    if (bytes >= (1 << 20) && bytes % (1 << 20) == 0)
        return QStringLiteral("%1 MB").arg(bytes >> 20);
    if (bytes >= (1 << 10) && bytes % (1 << 10) == 0)
        return QStringLiteral("%1 KB").arg(bytes >> 10);
    return QStringLiteral("%1 字节").arg(bytes);
}

} // namespace pentad::text
