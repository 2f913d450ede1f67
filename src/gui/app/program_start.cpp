/*
 * Routes detached program starts through a process-wide starter: a non-empty one set by
 * setProgramStarter takes the call, otherwise QProcess::startDetached starts the program in the
 * folder.
 */
#include "gui/app/program_start.h"

#include <QProcess>

namespace pentad::gui {

namespace {

ProgramStarter& starter() {
    static ProgramStarter s;
    return s;
}

} // namespace

bool startProgram(const QString& program, const QStringList& arguments, const QString& folder) {
    if (starter())
        return starter()(program, arguments, folder);
    return QProcess::startDetached(program, arguments, folder);
}

void setProgramStarter(ProgramStarter s) {
    starter() = std::move(s);
}

} // namespace pentad::gui
