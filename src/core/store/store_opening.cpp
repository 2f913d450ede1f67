/*
 * Builds the refusal results of opening a store. refusedStore turns a status and a finding into
 * the user's message, naming the file with native separators; refusedForError picks that status
 * from an SQLite error through classify.
 */
#include "core/store/store_opening.h"

#include "core/store/sql_failure.h"

#include <QDir>

namespace pentad::store {

QString lockedMessage(const QString& path, const QString& noun) {
    return QStringLiteral("%1正被其他程序使用：%2，请稍后重试。")
        .arg(noun, QDir::toNativeSeparators(path));
}

StoreOpening refusedStore(StoreStatus status, const QString& path, const QString& finding,
                          const QString& noun) {
    const QString file = QDir::toNativeSeparators(path);
    QString message;
    switch (status) {
    // Opened leaves the message empty.
    case StoreStatus::Opened: break;
    case StoreStatus::Unavailable:
        message = QStringLiteral("无法打开%1 %2：%3。").arg(noun, file, finding);
        break;
    case StoreStatus::Locked: message = lockedMessage(path, noun); break;
    case StoreStatus::Damaged:
        message = QStringLiteral("%1 %2 已损坏：%3。文件未被改动。").arg(noun, file, finding);
        break;
    case StoreStatus::OddRow:
        message =
            QStringLiteral("%1 %2 中有不合规的记录：%3。文件未被改动。").arg(noun, file, finding);
        break;
    }
    // The finding alone is kept apart from the message so callers can quote it in texts of their
    // own.
    return {status, finding, message, false};
}

StoreOpening refusedForError(const QSqlError& error, const QString& path, const QString& noun) {
    switch (classify(error)) {
    case SqlFailure::Locked: return refusedStore(StoreStatus::Locked, path, sqlReason(error), noun);
    case SqlFailure::Damaged:
        return refusedStore(StoreStatus::Damaged, path, sqlReason(error), noun);
    // Errors that are neither locked nor damaged make the file unavailable.
    case SqlFailure::Other: break;
    }
    return refusedStore(StoreStatus::Unavailable, path, sqlReason(error), noun);
}

} // namespace pentad::store
