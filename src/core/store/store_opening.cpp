#include "core/store/store_opening.h"

#include "core/store/sql_failure.h"

#include <QDir>

namespace pentad::store {

QString lockedMessage(const QString& path) {
    return QStringLiteral("开奖数据文件正被其他程序使用：%1，请稍后重试。")
        .arg(QDir::toNativeSeparators(path));
}

StoreOpening refusedStore(StoreStatus status, const QString& path, const QString& finding) {
    const QString file = QDir::toNativeSeparators(path);
    QString message;
    switch (status) {
    case StoreStatus::Opened: break;
    case StoreStatus::Unavailable:
        message = QStringLiteral("无法打开开奖数据文件 %1：%2。").arg(file, finding);
        break;
    case StoreStatus::Locked: message = lockedMessage(path); break;
    case StoreStatus::Damaged:
        message = QStringLiteral("开奖数据文件 %1 已损坏：%2。文件未被改动。").arg(file, finding);
        break;
    case StoreStatus::OddRow:
        message = QStringLiteral("开奖数据文件 %1 中有不合规的记录：%2。文件未被改动。")
                      .arg(file, finding);
        break;
    }
    return {status, finding, message, false};
}

StoreOpening refusedForError(const QSqlError& error, const QString& path) {
    switch (classify(error)) {
    case SqlFailure::Locked: return refusedStore(StoreStatus::Locked, path, sqlReason(error));
    case SqlFailure::Damaged: return refusedStore(StoreStatus::Damaged, path, sqlReason(error));
    case SqlFailure::Other: break;
    }
    return refusedStore(StoreStatus::Unavailable, path, sqlReason(error));
}

} // namespace pentad::store
