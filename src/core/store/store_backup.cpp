#include "core/store/store_backup.h"

#include "core/store/draw_store.h"
#include "core/store/sql_failure.h"
#include "core/store/sqlite_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace pentad::store {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

RestoreResult notRestored(const QString& why) {
    return {false, QStringLiteral("无法恢复备份：%1").arg(why)};
}

} // namespace

QString backupPathOf(const QString& storePath) {
    return storePath + QStringLiteral(".bak");
}

QString keptPathOf(const QString& storePath) {
    return storePath + QStringLiteral(".damaged");
}

bool writeBackup(const QSqlDatabase& db, const QString& storePath, QString* error) {
    const QString backup = backupPathOf(storePath);
    const QString staged = backup + QStringLiteral(".new");
    removeSqliteFile(staged);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(staged);
    QString moveError;
    if (query.exec() && moveSqliteFile(staged, backup, &moveError))
        return true;
    removeSqliteFile(staged);
    const QSqlError failed = query.lastError();
    if (!error)
        return false;
    if (classify(failed) == SqlFailure::Locked)
        *error = lockedMessage(storePath);
    else
        *error = QStringLiteral("写入前无法备份开奖数据文件 %1 到 %2：%3。开奖数据未被改动。")
                     .arg(native(storePath), native(backup),
                          moveError.isEmpty()
                              ? sqlReason(failed)
                              : QStringLiteral("无法替换原来的备份（%1）").arg(moveError));
    return false;
}

RestoreResult restoreBackup(const QString& storePath) {
    const QString backup = backupPathOf(storePath);
    const QFileInfo backupInfo(backup);
    if (!backupInfo.isFile() || backupInfo.size() == 0)
        return notRestored(QStringLiteral("没有可用的备份文件 %1。").arg(native(backup)));
    // The copy is checked before anything is moved: a bad backup replaces nothing.
    const QString staged = storePath + QStringLiteral(".restore");
    removeSqliteFile(staged);
    if (!QFile::copy(backup, staged)) {
        removeSqliteFile(staged);
        return notRestored(QStringLiteral("无法复制备份文件 %1。").arg(native(backup)));
    }
    {
        DrawStore check;
        const StoreOpening opening = check.open(staged);
        if (!opening.ok()) {
            check.close();
            removeSqliteFile(staged);
            return notRestored(
                QStringLiteral("备份文件 %1 也不能使用：%2").arg(native(backup), opening.finding));
        }
    }
    const QString kept = keptPathOf(storePath);
    QString moveError;
    const bool storeExists = QFileInfo::exists(storePath);
    if (storeExists && !moveSqliteFile(storePath, kept, &moveError)) {
        removeSqliteFile(staged);
        return notRestored(QStringLiteral("无法把开奖数据文件 %1 改名保存（%2）。")
                               .arg(native(storePath), moveError));
    }
    if (!moveSqliteFile(staged, storePath, &moveError)) {
        if (storeExists)
            moveSqliteFile(kept, storePath, nullptr);
        removeSqliteFile(staged);
        return notRestored(
            QStringLiteral("无法替换开奖数据文件 %1（%2）。").arg(native(storePath), moveError));
    }
    QString message =
        QStringLiteral("已用备份 %1 恢复开奖数据文件 %2。").arg(native(backup), native(storePath));
    if (storeExists)
        message += QStringLiteral("原来的文件保存为 %1。").arg(native(kept));
    return {true, message};
}

} // namespace pentad::store
