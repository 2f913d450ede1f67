/*
 * Wraps one LedgerStore behind lazy opening. Every public path that needs the ledger goes through
 * `open`, which returns at once when the ledger is open and otherwise tries the path, telling the
 * user of a failure. Writes go through `record`, `remove` and `settle`, and each emits `changed`
 * only when something was written, so listening windows reload just then.
 */
#include "gui/ledger/ledger_access.h"

#include "core/app/app_settings.h"
#include "core/ledger/settlement.h"
#include "core/store/draw_store.h"
#include "gui/widgets/prompt.h"

#include <QDateTime>
#include <QFileInfo>

namespace pentad::gui {

LedgerAccess::LedgerAccess(QString path, app::AppSettings& settings, const store::DrawStore& draws,
                           QObject* parent)
    : QObject(parent), path_(std::move(path)), settings_(settings), draws_(draws) {}

bool LedgerAccess::open(QWidget* parent) {
    // A failed open leaves the store closed, so the next call tries again.
    if (ledger_.isOpen())
        return true;
    const store::StoreOpening opening = ledger_.open(path_);
    if (!opening.ok())
        Prompt::info(parent, opening.message +
                                 QStringLiteral("\n投注记录暂不可用，程序的其他功能不受影响。"));
    return opening.ok();
}

void LedgerAccess::openAtStart(QWidget* parent) {
    // At start, a missing file is left alone until the ledger is first used.
    if (QFileInfo::exists(path_) && open(parent))
        settle(parent);
}

const ledger::LedgerStore* LedgerAccess::ledger(QWidget* parent) {
    return open(parent) ? &ledger_ : nullptr;
}

void LedgerAccess::settle(QWidget* parent) {
    // A ledger that was never opened is not settled.
    if (!ledger_.isOpen())
        return;
    QString error;
    const auto report = ledger::settleLedger(ledger_, draws_.newestFirst(), prize(), &error);
    if (!report)
        Prompt::info(parent, error);
    else if (report->changed > 0)
        Q_EMIT changed();
}

int LedgerAccess::prize() const {
    return ledger::ledgerPrize(settings_.prizePerBet());
}

void LedgerAccess::setPrize(int prize, QWidget* parent) {
    QString error;
    // Settling runs even when saving fails, using whatever prize the settings then return.
    if (!settings_.setPrizePerBet(prize, &error))
        Prompt::info(parent, error);
    settle(parent);
}

std::optional<qint64> LedgerAccess::record(const ledger::RecordRequest& request, QWidget* parent) {
    if (!open(parent))
        return std::nullopt;
    const ledger::RecordOutcome outcome = ledger::recordBets(ledger_, request, draws_.newestFirst(),
                                                             prize(), QDateTime::currentDateTime());
    // The outcome message is shown on success and on failure alike.
    Prompt::info(parent, outcome.message);
    if (outcome.id)
        Q_EMIT changed();
    return outcome.id;
}

bool LedgerAccess::remove(qint64 id, QWidget* parent) {
    QString error;
    if (!open(parent) || !ledger_.remove(id, &error)) {
        // A failed open was already told inside `open` and leaves `error` empty, so no second
        // prompt appears.
        if (!error.isEmpty())
            Prompt::info(parent, error);
        return false;
    }
    Q_EMIT changed();
    return true;
}

} // namespace pentad::gui
