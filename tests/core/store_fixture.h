#pragma once

#include "core/store/draw_store.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

#include <vector>

// Draws of whole years for store tests: every period of each year from 001 to `last`,
// with a number derived from the period so each draw is distinct.
inline std::vector<pentad::store::Draw> drawsOfYear(int year, int last) {
    std::vector<pentad::store::Draw> draws;
    for (int seq = 1; seq <= last; ++seq) {
        const int period = year * 1000 + seq;
        draws.push_back(pentad::store::makeDraw(
            period, static_cast<int>((static_cast<long long>(period) * 7919) % 100000)));
    }
    return draws;
}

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

// A store of our own holding `draws`.
inline bool makeStore(const QString& path, const std::vector<pentad::store::Draw>& draws) {
    pentad::store::DrawStore store;
    return store.open(path, nullptr) && store.insert(draws, nullptr);
}

// Damages the schema page: its table count reads 0, so the file looks like an empty
// database to anything that does not check it.
inline bool damageSchemaPage(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(103) && file.write("\0\0", 2) == 2;
}
