#pragma once

#include <QFileDevice>
#include <QString>

// Messages about files the user can act on: which file, what failed in Chinese, and the
// system's own words after them (never those alone).
namespace pentad::text {

// "无法读取文件 /a/b.txt：磁盘空间不足（No space left on device）。"; `systemText` may be empty.
QString fileFailure(const QString& action, const QString& path, const QString& reason,
                    const QString& systemText = QString());

// What a failed file operation means, in Chinese.
QString reasonOf(QFileDevice::FileError error);

// A byte count for messages: "64 MB", "512 KB", "100 字节".
QString byteSizeText(qint64 bytes);

} // namespace pentad::text
