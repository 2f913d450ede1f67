/*
 * Maps a Qt Sql error from the SQLite driver onto a coarse kind the store acts on and onto a
 * Chinese reason for the user. Both read the error through primaryCode, so an extended code is
 * handled like its primary code.
 */
#include "core/store/sql_failure.h"

namespace pentad::store {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    kPerm = 3,
    kBusy = 5,
    kLocked = 6,
    kNoMem = 7,
    kReadOnly = 8,
    kIoErr = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kConstraint = 19,
    kAuth = 23,
    kNotADb = 26,
};

int primaryCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // The low byte of an extended code is its primary code, e.g. 261 keeps 5; a native code that
    // is empty or not a number gives -1, which matches no case.
    return ok ? code & 0xff : -1;
}

QString chineseReason(int code) {
    switch (code) {
    case kPerm:
    case kAuth: return QStringLiteral("没有访问权限");
    case kBusy:
    case kLocked: return QStringLiteral("文件正被其他程序使用");
    case kNoMem: return QStringLiteral("内存不足");
    case kReadOnly: return QStringLiteral("文件或所在文件夹是只读的");
    case kIoErr: return QStringLiteral("读写文件时出错");
    case kCorrupt: return QStringLiteral("数据库已损坏");
    case kFull: return QStringLiteral("磁盘已满");
    case kCantOpen: return QStringLiteral("无法打开文件");
    case kConstraint: return QStringLiteral("数据不符合开奖数据表的约束");
    case kNotADb: return QStringLiteral("这不是数据库文件");
    // Any code not listed, including -1, gets the generic reason.
    default: return QStringLiteral("数据库操作失败");
    }
}

} // namespace

SqlFailure classify(const QSqlError& error) {
    switch (primaryCode(error)) {
    case kBusy:
    case kLocked: return SqlFailure::Locked;
    case kCorrupt:
    case kNotADb: return SqlFailure::Damaged;
    default: return SqlFailure::Other;
    }
}

QString sqlReason(const QSqlError& error) {
    const QString reason = chineseReason(primaryCode(error));
    const QString words = error.text().trimmed();
    // SQLite's own words follow in full-width brackets, and are left out when blank.
    return words.isEmpty() ? reason : reason + QStringLiteral("（") + words + QStringLiteral("）");
}

} // namespace pentad::store
