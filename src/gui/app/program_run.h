#pragma once

#include "core/app/data_home.h"

#include <memory>

namespace pentad::gui {

class TfrmFlash;
class TfrmMain;

// A run of the desktop program: the splash and the main window. The run owns both; the
// splash's fade only hides it, so nothing of the start outlives what it uses.
struct ProgramRun {
    std::unique_ptr<TfrmFlash> splash;
    std::unique_ptr<TfrmMain> window; // ends before the splash
    ProgramRun();
    ProgramRun(ProgramRun&&) noexcept;
    ~ProgramRun();
};

// The start of a run over the data home: the splash painted at once, the main window made
// and shown, the splash fading above it. `programDir` holds the splash picture.
ProgramRun startRun(const app::DataPaths& paths, const QString& programDir);

} // namespace pentad::gui
