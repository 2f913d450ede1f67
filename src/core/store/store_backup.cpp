/*
 * Keeps and restores the draw store's single backup. Around a write, stage() writes a consistent
 * copy of the open database to a side file with VACUUM INTO; after the write commits, moveIn()
 * puts that copy in place of the backup, and the destructor removes any copy left over.
 * restoreBackup copies the backup to another side file and opens it as a DrawStore to check it. It
 * then renames the current store aside to the first free kept path and moves the copy in, undoing
 * the first rename if the second fails. Its messages say what each file holds, read through
 * findStore and drawsHeld.
 */
#include "core/store/store_backup.h"

#include "core/store/draw_store.h"
#include "core/store/sql_failure.h"
#include "core/store/sqlite_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>

namespace pentad::store {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

RestoreResult notRestored(const QString& why) {
    // ok and storeOpens both false: nothing was done.
    return {false, false, QStringLiteral("无法恢复备份：%1").arg(why)};
}

// What an open store holds, for the messages of a restore.
QString drawsHeld(const DrawStore& store) {
    if (store.isEmpty())
        return QStringLiteral("没有开奖数据");
    return QStringLiteral("共 %1 期，最新第 %2 期")
        .arg(store.newestFirst().size())
        .arg(*store.newestPeriod());
}

// The store as a restore finds it.
struct StoreFinding {
    bool exists = false;
    bool opens = false;
    StoreStatus status = StoreStatus::Opened;
    QString message; // the refusal, when it does not open
    QString content; // what it holds, or why it cannot be read
};

StoreFinding findStore(const QString& path) {
    StoreFinding found;
    const QFileInfo info(path);
    found.exists = info.exists();
    if (!found.exists)
        return found;
    // Opening an empty file would create our table in it.
    if (info.isFile() && info.size() == 0) {
        // An empty file counts as damaged without being opened, so a restore replaces it.
        found.status = StoreStatus::Damaged;
        found.content = QStringLiteral("空文件");
        return found;
    }
    DrawStore store;
    const StoreOpening opening = store.open(path);
    found.opens = opening.ok();
    found.status = opening.status;
    found.message = opening.message;
    // A store that will not open is described by its finding instead of its contents.
    found.content =
        opening.ok() ? drawsHeld(store) : QStringLiteral("无法读取（%1）").arg(opening.finding);
    return found;
}

int firstFreeKeptNumber(const QString& storePath) {
    int number = 1;
    // E.g. with .damaged and .damaged.2 present this returns 3.
    while (QFileInfo::exists(keptPathOf(storePath, number)))
        ++number;
    return number;
}

// "较早保存的 … 未被改动。" for the kept files 1 .. last.
QString earlierKeptNote(const QString& storePath, int last) {
    const QString first = native(keptPathOf(storePath, 1));
    return last == 1 ? QStringLiteral("较早保存的 %1 未被改动。").arg(first)
                     : QStringLiteral("较早保存的 %1 至 %2 未被改动。")
                           .arg(first, native(keptPathOf(storePath, last)));
}

} // namespace

QString backupPathOf(const QString& storePath) {
    return storePath + QStringLiteral(".bak");
}

QString keptPathOf(const QString& storePath, int number) {
    const QString first = storePath + QStringLiteral(".damaged");
    // Numbers 1 and below share the suffix-free name; 2 gives "draws.db.damaged.2".
    return number <= 1 ? first : first + QStringLiteral(".%1").arg(number);
}

StagedBackup::StagedBackup(const QString& storePath)
    : storePath_(storePath), staged_(backupPathOf(storePath) + QStringLiteral(".new")) {}

StagedBackup::~StagedBackup() {
    removeSqliteFile(staged_);
}

bool StagedBackup::stage(const QSqlDatabase& db, QString* error) {
    // A copy left by an earlier run goes first, since VACUUM INTO will not write over an existing
    // non-empty file.
    removeSqliteFile(staged_);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(staged_);
    if (query.exec())
        return true;
    // A partly written copy is removed so a failed stage leaves nothing behind.
    removeSqliteFile(staged_);
    const QSqlError failed = query.lastError();
    if (!error)
        return false;
    // A locked store gets the shared locked message with its default noun.
    if (classify(failed) == SqlFailure::Locked)
        *error = lockedMessage(storePath_);
    else
        *error = QStringLiteral("写入前无法备份开奖数据文件 %1 到 %2：%3。开奖数据未被改动。")
                     .arg(native(storePath_), native(backupPathOf(storePath_)), sqlReason(failed));
    return false;
}

void StagedBackup::moveIn() {
    // A failed move is ignored: the older backup stays, and the destructor removes the copy.
    moveSqliteFile(staged_, backupPathOf(storePath_), nullptr);
}

RestoreResult restoreBackup(const QString& storePath, HealthyStore healthy) {
    const QString backup = backupPathOf(storePath);
    const QFileInfo backupInfo(backup);
    // A missing or empty backup is never copied over the store.
    if (!backupInfo.isFile() || backupInfo.size() == 0)
        return notRestored(QStringLiteral("没有可用的备份文件 %1。").arg(native(backup)));
    const StoreFinding store = findStore(storePath);
    // A store held by another program or out of reach is left alone; a damaged or odd store may be
    // replaced.
    if (store.status == StoreStatus::Locked || store.status == StoreStatus::Unavailable)
        return notRestored(store.message);
    // The copy is checked before anything is moved: a bad backup replaces nothing.
    const QString staged = storePath + QStringLiteral(".restore");
    removeSqliteFile(staged);
    if (!QFile::copy(backup, staged)) {
        removeSqliteFile(staged);
        return notRestored(QStringLiteral("无法复制备份文件 %1。").arg(native(backup)));
    }
    QString backupContent;
    {
        DrawStore check;
        const StoreOpening opening = check.open(staged);
        if (!opening.ok()) {
            // The checking store is closed before its file is removed.
            check.close();
            removeSqliteFile(staged);
            return notRestored(
                QStringLiteral("备份文件 %1 也不能使用：%2").arg(native(backup), opening.finding));
        }
        backupContent = drawsHeld(check);
    }
    // A healthy store is kept unless Replace was asked for; storeOpens tells the caller why
    // nothing happened.
    if (store.opens && healthy == HealthyStore::Keep) {
        removeSqliteFile(staged);
        return {false, true,
                QStringLiteral("没有恢复备份：开奖数据文件 %1 可以正常打开（%2），备份 %3 %4。")
                    .arg(native(storePath), store.content, native(backup), backupContent)};
    }
    const int keptNumber = firstFreeKeptNumber(storePath);
    const QString kept = keptPathOf(storePath, keptNumber);
    QString moveError;
    // Only a store that exists is renamed aside; a missing one is simply replaced.
    if (store.exists && !moveSqliteFile(storePath, kept, &moveError)) {
        removeSqliteFile(staged);
        return notRestored(QStringLiteral("无法把开奖数据文件 %1 改名保存（%2）。")
                               .arg(native(storePath), moveError));
    }
    if (!moveSqliteFile(staged, storePath, &moveError)) {
        if (store.exists)
            moveSqliteFile(kept, storePath, nullptr);
        removeSqliteFile(staged);
        return notRestored(
            QStringLiteral("无法替换开奖数据文件 %1（%2）。").arg(native(storePath), moveError));
    }
    QStringList lines{
        QStringLiteral("已用备份 %1 恢复开奖数据文件 %2。").arg(native(backup), native(storePath)),
        QStringLiteral("%1：%2。").arg(native(storePath), backupContent),
        QStringLiteral("%1：未改动，%2。").arg(native(backup), backupContent)};
    if (store.exists)
        lines << QStringLiteral("%1：原来的开奖数据文件，%2。").arg(native(kept), store.content);
    // A kept number above 1 means earlier kept files exist, and they are listed as untouched.
    if (keptNumber > 1)
        lines << earlierKeptNote(storePath, keptNumber - 1);
    return {true, false, lines.join(u'\n')};
}

} // namespace pentad::store
