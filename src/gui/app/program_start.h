#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace pentad::gui {

// Starts another program without waiting for it, in `folder`. Tests put a starter of their
// own in place; an empty one puts the real start back.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments,
                                          const QString& folder)>;

bool startProgram(const QString& program, const QStringList& arguments, const QString& folder);
void setProgramStarter(ProgramStarter starter);

} // namespace pentad::gui
