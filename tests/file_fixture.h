#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

// Files as bytes, and SQLite files written as another tool would write them.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file of a folder with its bytes: "left as it was" means all of them.
inline QMap<QString, QByteArray> folderBytes(const QString& dir) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        files.insert(name, fileBytes(QDir(dir).filePath(name)));
    return files;
}

// Runs statements on a file through a connection of its own, as another tool would.
inline bool runSql(const QString& path, const QStringList& statements) {
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other-tool");
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString& statement : statements)
            ok = ok && QSqlQuery(db).exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase("other-tool");
    return ok;
}

// Damages the schema page of a store: its table count reads 0, so the file looks like an
// empty database to anything that does not check it.
inline bool damageSchemaPage(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(103) && file.write("\0\0", 2) == 2;
}
