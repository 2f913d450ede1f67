/*
 * Decides the data home and finds the files shipped with the program, telling an installation
 * apart by a ../share/pentad folder beside the program folder. takeHomeOption pulls --home out of
 * the arguments, and resolveDataHome turns that value, or else the program folder, into the home.
 * DataPaths then derives every path from that home.
 */
#include "core/app/data_home.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pentad::app {

namespace {
// The installation's share/pentad, seen from its bin folder.
const QString kInstalledShare = QStringLiteral("../share/pentad");
} // namespace

QString resolveDataHome(const QString& programDir, const QString& homeOption) {
    if (!homeOption.isEmpty())
        return QDir::cleanPath(QDir(homeOption).absolutePath());
    const QFileInfo program(programDir);
    // A writable program folder outside an installation keeps its data beside the program;
    // installations go to the per-user folder.
    if (program.isDir() && program.isWritable() && !runsInstalled(programDir))
        return QDir::cleanPath(program.absoluteFilePath());
    // Both programs share it, whatever their application names.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/pentad"));
}

bool runsInstalled(const QString& programDir) {
    return QFileInfo(QDir(programDir).absoluteFilePath(kInstalledShare)).isDir();
}

QString findProgramFile(const QString& programDir, const QString& relative) {
    const QDir program(programDir);
    for (const QString& path :
         {program.absoluteFilePath(relative),
          program.absoluteFilePath(kInstalledShare + QLatin1Char('/') + relative)}) {
        // The copy beside the program is tried first, so a build tree shadows an installed share
        // folder.
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return {};
}

QString takeHomeOption(QStringList& args, QString* error) {
    const QString option = QStringLiteral("--home");
    // Only the first --home is taken; any later one stays in args. E.g. {"app", "--home", "/x",
    // "-v"} returns "/x" and leaves {"app", "-v"}.
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString dir;
        if (args[i].startsWith(option + QLatin1Char('='))) {
            dir = args[i].mid(option.size() + 1);
            args.removeAt(i);
        } else if (args[i] == option) {
            if (i + 1 >= args.size()) {
                if (error)
                    *error = QStringLiteral("--home 需要一个文件夹");
                args.removeAt(i);
                return QString();
            }
            dir = args[i + 1];
            args.remove(i, 2);
        } else {
            continue;
        }
        // A blank folder would silently mean the program's own folder.
        if (dir.trimmed().isEmpty() && error)
            *error = QStringLiteral("--home 需要一个文件夹，“%1”不是文件夹名").arg(dir);
        return dir;
    }
    return QString();
}

// Each initializer uses members declared above it, so the fields must stay in this declaration
// order.
DataPaths::DataPaths(const QString& homeDir)
    : home(QDir::cleanPath(homeDir)), dataDir(home + QStringLiteral("/Data")),
      settingsFile(dataDir + QStringLiteral("/Pentad.ini")),
      drawsFile(dataDir + QStringLiteral("/draws.db")),
      autoFilterFile(dataDir + QStringLiteral("/TFilter.aus")),
      filterDir(home + QStringLiteral("/Filters")), resultDir(home + QStringLiteral("/Results")) {}

} // namespace pentad::app
