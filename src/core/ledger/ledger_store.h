#pragma once

#include "core/ledger/ledger_record.h"
#include "core/store/store_opening.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pentad::store {
class SqliteConnection;
}

namespace pentad::ledger {

// The bet ledger: its own SQLite file (Data/ledger.db) beside the draws, so a restore of the
// draw history never touches it. Opened and checked like the draw store: a file that is not
// a database, fails SQLite's check, is not a ledger, was written by a newer version or holds
// a row the table would refuse is refused and left byte for byte. Every write binds its
// values and runs in one transaction; a copy of the file as it was before is staged first and
// put in place of the backup (ledger.db.bak) only once the write has committed.
class LedgerStore {
  public:
    LedgerStore();
    ~LedgerStore();
    LedgerStore(const LedgerStore&) = delete;
    LedgerStore& operator=(const LedgerStore&) = delete;

    // Opens the file, making it when it is missing or empty.
    store::StoreOpening open(const QString& path);
    void close();
    bool isOpen() const { return connection_ != nullptr; }
    const QString& path() const { return path_; }

    // Every record, by period and then in the order recorded.
    const std::vector<LedgerRecord>& records() const { return records_; }
    const LedgerRecord* record(qint64 id) const;

    // Adds the record as it is (its id is the file's to give); the id, or nothing with the
    // reason in `error`.
    std::optional<qint64> add(const LedgerRecord& record, QString* error);
    bool remove(qint64 id, QString* error);
    // Writes the settlements of the records they name, all in one write.
    bool settle(const std::vector<std::pair<qint64, Settlement>>& settlements, QString* error);

  private:
    // Runs `statements` in one transaction with the backup staged before and put in place
    // after the commit; they return the failure, if any. The records are read again.
    bool write(const std::function<std::optional<QString>(QSqlDatabase&)>& statements,
               QString* error);
    store::StoreOpening readRecords();

    std::unique_ptr<store::SqliteConnection> connection_;
    QString path_;
    std::vector<LedgerRecord> records_;
};

} // namespace pentad::ledger
