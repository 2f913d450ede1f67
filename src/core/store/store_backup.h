#pragma once

#include <QSqlDatabase>
#include <QString>

// The store's one backup, Data/draws.db.bak: the store as it was before the last write that
// happened, offered when the store is refused as damaged.
namespace pentad::store {

QString backupPathOf(const QString& storePath);

// Where restoring keeps the file it replaces, so nothing is lost: Data/draws.db.damaged for
// the first, then Data/draws.db.damaged.2, .3 and so on; an earlier one is never replaced.
QString keptPathOf(const QString& storePath, int number = 1);

// The backup of one write: a copy of the store made before the write and put in place of the
// backup only once the write has committed. A write that fails leaves the backup as it was.
class StagedBackup {
  public:
    explicit StagedBackup(const QString& storePath);
    // Removes the copy unless it was moved in.
    ~StagedBackup();
    StagedBackup(const StagedBackup&) = delete;
    StagedBackup& operator=(const StagedBackup&) = delete;

    // Copies the open database (a consistent copy, through VACUUM INTO) beside the backup.
    // False with the message in `error`; nothing of it is left behind then.
    bool stage(const QSqlDatabase& db, QString* error);
    // After the write committed: the copy replaces the backup in one step. Should even that
    // fail, the older backup stays, which still holds a state before a write.
    void moveIn();

  private:
    QString storePath_;
    QString staged_;
};

// Whether a store that opens cleanly may be replaced by its backup. Only the user's explicit
// wish replaces it; a refused (damaged) store is replaced either way.
enum class HealthyStore { Keep, Replace };

struct RestoreResult {
    bool ok = false;
    bool storeOpens = false; // nothing done: the store opens cleanly and was to be kept
    QString message;         // what was done and what each file now holds, or why nothing was
};

// Puts the backup in place of the store (which must be closed). The backup is checked like
// any store first; the file it replaces is kept at the next free keptPathOf(). A store that
// another program holds or that cannot be reached is not replaced.
RestoreResult restoreBackup(const QString& storePath, HealthyStore healthy = HealthyStore::Keep);

} // namespace pentad::store
