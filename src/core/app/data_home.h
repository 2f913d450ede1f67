#pragma once

#include <QString>
#include <QStringList>

// The data home: the folder below which the program keeps all its files, in `Data/`.
namespace pentad::app {

// The program's folder when it is writable and not the bin folder of an installation, else
// the per-user data folder (~/.local/share/pentad); a folder given with --home wins over both.
QString resolveDataHome(const QString& programDir, const QString& homeOption = QString());

// Whether the program runs from an installation: its folder is a bin folder beside
// share/pentad, whose files the program only reads.
bool runsInstalled(const QString& programDir);

// A file or folder shipped with the program (the draw history, the manual): `relative` beside
// the program (the build tree, an unpacked folder), else in share/pentad of the installation
// the program runs from; empty when neither exists.
QString findProgramFile(const QString& programDir, const QString& relative);

// Removes "--home DIR" (or "--home=DIR") from `args` and returns DIR, empty when absent.
// Sets `error` when the option is given without a folder or with a blank one.
QString takeHomeOption(QStringList& args, QString* error);

struct DataPaths {
    explicit DataPaths(const QString& home);

    QString home;           // without a trailing separator
    QString dataDir;        // home/Data
    QString settingsFile;   // Data/Pentad.ini
    QString drawsFile;      // Data/draws.db
    QString autoFilterFile; // Data/TFilter.aus
    QString filterDir;      // home/Filters: where the file dialogs of filter files open
    QString resultDir;      // home/Results: the same for result files
};

} // namespace pentad::app
