#include "core/store/store_schema.h"

#include <QSqlRecord>

namespace pentad::store {

namespace {

const char* const kCreateTable = R"(CREATE TABLE Lottery5 (
    ItemNo INTEGER PRIMARY KEY CHECK (ItemNo BETWEEN 1000000 AND 9999999),
    WNo INTEGER NOT NULL CHECK (WNo BETWEEN 0 AND 9),
    QNo INTEGER NOT NULL CHECK (QNo BETWEEN 0 AND 9),
    BNo INTEGER NOT NULL CHECK (BNo BETWEEN 0 AND 9),
    SNo INTEGER NOT NULL CHECK (SNo BETWEEN 0 AND 9),
    GNo INTEGER NOT NULL CHECK (GNo BETWEEN 0 AND 9)))";

const QString kTable = QStringLiteral("Lottery5");

const QStringList kColumns = {QStringLiteral("ItemNo"), QStringLiteral("WNo"),
                              QStringLiteral("QNo"),    QStringLiteral("BNo"),
                              QStringLiteral("SNo"),    QStringLiteral("GNo")};

} // namespace

QStringList storeSchema() {
    return {QString::fromLatin1(kCreateTable)};
}

StoreOpening checkStoreTable(const QSqlDatabase& db, const QString& path) {
    const QSqlRecord record = db.record(kTable);
    if (record.isEmpty())
        return refusedStore(StoreStatus::Damaged, path,
                            QStringLiteral("数据库中没有开奖数据表 %1").arg(kTable));
    for (const QString& column : kColumns)
        if (record.indexOf(column) < 0)
            return refusedStore(StoreStatus::Damaged, path,
                                QStringLiteral("开奖数据表缺少列 %1").arg(column));
    // A column another program added (one that must be filled, say) would make every write
    // fail, so the table is not ours any more.
    for (int i = 0; i < record.count(); ++i)
        if (!kColumns.contains(record.fieldName(i), Qt::CaseInsensitive))
            return refusedStore(
                StoreStatus::Damaged, path,
                QStringLiteral("开奖数据表有不属于它的列 %1").arg(record.fieldName(i)));
    return {};
}

} // namespace pentad::store
