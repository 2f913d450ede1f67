#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a whole file the user picked, within a limit. A device, a pipe or a folder is
// refused (a device reports size 0 and would read for ever), and so is a file longer than
// the limit, even one whose size the system reports wrongly.
namespace pentad::text {

std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxBytes,
                                        QString* error = nullptr);

} // namespace pentad::text
