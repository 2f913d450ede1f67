#include "gui/app/program_run.h"

#include "gui/app/tfrm_flash.h"
#include "gui/app/tfrm_main.h"

#include <QApplication>

namespace pentad::gui {

ProgramRun::ProgramRun() = default;
ProgramRun::ProgramRun(ProgramRun&&) noexcept = default;
ProgramRun::~ProgramRun() = default;

ProgramRun startRun(const app::DataPaths& paths, const QString& programDir) {
    ProgramRun run;
    run.splash = std::make_unique<TfrmFlash>(programDir + QStringLiteral("/Image/Flash.bmp"));
    run.splash->show();
    run.splash->repaint();
    QApplication::processEvents();
    run.window = std::make_unique<TfrmMain>(paths);
    // The fade runs from here, also while the first view asks something.
    run.splash->startFade();
    run.window->show();
    return run;
}

} // namespace pentad::gui
