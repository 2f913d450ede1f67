#pragma once

#include "core/app/data_home.h"

#include <QStringList>

#include <optional>

namespace pentad::gui {

// The data home of a program of ours: --home DIR when the arguments give it, else the
// program's folder when writable, else the per-user folder. Takes --home out of `args`; a
// wrong option is told in a message box and gives nothing.
std::optional<app::DataPaths> dataPathsOf(QStringList& args);

} // namespace pentad::gui
