#pragma once

#include <QString>
#include <QStringList>

// --help of pentad-cli and of its commands.

// Whether the arguments ask for help: "--help" or "-h" among them.
bool asksForHelp(const QStringList& args);

// The heading of `usage` and its lines about one command: `words` are the command and,
// when given, its kind or subcommand ("report", "trend"). An entry of the usage is a line
// indented by two spaces with the lines indented deeper below it. A kind the usage does not
// name gives every entry of the command; an unknown command gives nothing.
QString commandUsage(const QString& usage, const QStringList& words);
