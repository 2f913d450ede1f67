#pragma once

#include "core/store/draw.h"
#include "core/store/store_opening.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace pentad::store {

class SqliteConnection;

enum class Order { NewestFirst, OldestFirst };

// The history of draws: an SQLite file with the table Lottery5, held in memory newest first.
// Every statement binds its values; writes run in one transaction each, and the file as it
// was before a write that committed is kept as its backup (store_backup.h).
class DrawStore {
  public:
    DrawStore();
    ~DrawStore();
    DrawStore(const DrawStore&) = delete;
    DrawStore& operator=(const DrawStore&) = delete;

    // Opens the file, creating it (and the table) only when it is missing or empty. Any
    // other file is checked before anything is written to it: one that is not a database,
    // fails SQLite's check, lacks our table or holds a row our table would refuse is refused
    // and left byte for byte as it was; so is a file another program keeps locked beyond a
    // bounded wait.
    StoreOpening open(const QString& path);
    // The same for callers that only show the message.
    bool open(const QString& path, QString* error);
    void close();
    bool isOpen() const { return connection_ != nullptr; }
    const QString& path() const { return path_; }

    // Rereads every draw from the file; a row that is not a draw fails the reload.
    bool reload(QString* error = nullptr);

    const std::vector<Draw>& newestFirst() const { return draws_; }
    bool isEmpty() const { return draws_.empty(); }
    std::optional<int> newestPeriod() const;
    // Every stored period as seven-digit text, oldest first (the lists of the range selectors).
    QStringList periodTextsOldestFirst() const;
    bool contains(int period) const { return indexOf(period).has_value(); }

    // Draws with from <= period <= to, in the order asked for.
    std::vector<Draw> range(int from, int to, Order order) const;
    // The newest n draws (fewer when the store holds fewer), newest first.
    std::span<const Draw> newest(std::size_t n) const;
    // Position of a period in the newest-first list.
    std::optional<std::size_t> indexOf(int period) const;
    // Up to n draws older than `period`, newest first (empty when the period is not stored).
    std::span<const Draw> olderThan(int period, std::size_t n) const;

    // Adds draws whose periods are not stored yet, in one transaction; all or nothing. The
    // backup is staged first (when it cannot be, nothing is written) and replaces the old
    // one only when the write committed.
    bool insert(const std::vector<Draw>& draws, QString* error);

    // Replaces the digits of a stored period in one transaction; false with the reason when
    // the period is not stored or the write fails.
    bool update(const Draw& draw, QString* error);

    // Removes a stored period's draw in one transaction, the same way.
    bool remove(int period, QString* error);

  private:
    StoreOpening connect();
    // Runs `statement` with `values` bound on the row of a stored period as one write;
    // `action` ("修改", "删除") names it in the messages.
    bool writeStoredRow(int period, const QString& action, const QString& statement,
                        const QVariantList& values, QString* error);
    // Runs `statements` as one backed-up transaction; they return the failure, if any.
    bool write(const std::function<std::optional<QString>(QSqlDatabase&)>& statements,
               QString* error);
    StoreOpening readDraws();

    std::unique_ptr<SqliteConnection> connection_;
    QString path_;
    std::vector<Draw> draws_; // newest first
};

} // namespace pentad::store
