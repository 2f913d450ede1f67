#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs pentad-cli with arguments and collects its exit code and output.
struct CliRun {
    int exitCode;
    QString out;
    QString err;
};

inline CliRun runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(PENTAD_CLI), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Imports draw lines ("2013001,1,2,3,4,5") into the data home; true when pentad-cli took them.
inline bool importDraws(const QString& home, const QByteArray& lines) {
    const QString file = home + QStringLiteral("/draws-to-import.csv");
    QFile in(file);
    if (!in.open(QIODevice::WriteOnly) || in.write(lines) != lines.size())
        return false;
    in.close();
    return runCli({QStringLiteral("--home"), home, QStringLiteral("import"), file}).exitCode == 0;
}
