/*
 * Runs the first-start offer of the shipped draw history. Every early return gives false, and true
 * comes only after the import succeeds.
 */
#include "gui/app/first_start.h"

#include "core/app/app_settings.h"
#include "core/app/data_home.h"
#include "core/store/bundled_history.h"
#include "core/store/draw_store.h"
#include "gui/widgets/prompt.h"

namespace pentad::gui {

bool offerBundledHistory(QWidget* parent, store::DrawStore& store, app::AppSettings& settings,
                         const QString& programDir) {
    if (!store.isOpen())
        return false;
    // A store that already has draws clears a remembered refusal, so the store becoming empty
    // later brings the offer back.
    if (!store.isEmpty()) {
        if (settings.bundledHistoryDeclined())
            settings.setBundledHistoryDeclined(false);
        return false;
    }
    if (settings.bundledHistoryDeclined())
        return false;
    const auto history =
        store::readBundledHistory(app::findProgramFile(programDir, store::kBundledHistoryFile));
    // When the shipped file is not found or cannot be read, nothing is offered and the refusal
    // flag is left as it was.
    if (!history)
        return false;
    if (!Prompt::confirm(parent, store::bundledHistoryOffer(*history))) {
        settings.setBundledHistoryDeclined(true);
        return false;
    }
    QString error;
    // A failed import is shown to the user; the refusal flag stays unset, so the offer returns on
    // the next start.
    if (!store::importParsedDraws(store, history->parsed, &error)) {
        Prompt::info(parent, error);
        return false;
    }
    return true;
}

} // namespace pentad::gui
