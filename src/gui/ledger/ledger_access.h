#pragma once

#include "core/ledger/ledger_entry.h"
#include "core/ledger/ledger_store.h"

#include <QObject>

class QWidget;

namespace pentad::app {
class AppSettings;
}
namespace pentad::store {
class DrawStore;
}

namespace pentad::gui {

// The bet ledger as the windows share it: opened when it is first needed (and made then when
// missing), settled whenever draws come in, written only through here so the windows that
// show it hear of every change. A ledger that is refused is told about and left alone; the
// rest of the program goes on without it.
class LedgerAccess : public QObject {
    Q_OBJECT
  public:
    LedgerAccess(QString path, app::AppSettings& settings, const store::DrawStore& draws,
                 QObject* parent);

    // At start: opens the ledger when its file exists and settles it.
    void openAtStart(QWidget* parent);
    // The open ledger, opened now when need be; nothing after telling why it cannot be.
    const ledger::LedgerStore* ledger(QWidget* parent);
    // Draws came in: settles the open ledger; a ledger not opened yet waits for its first use.
    void settle(QWidget* parent);

    // The prize per bet it settles with (the settings', 100,000 by default); a new one is
    // kept in the settings and settles every record again.
    int prize() const;
    void setPrize(int prize, QWidget* parent);

    // The request recorded, or nothing after telling why.
    std::optional<qint64> record(const ledger::RecordRequest& request, QWidget* parent);
    bool remove(qint64 id, QWidget* parent);

  Q_SIGNALS:
    // The records were written (recorded, removed or settled).
    void changed();

  private:
    bool open(QWidget* parent);

    QString path_;
    app::AppSettings& settings_;
    const store::DrawStore& draws_;
    ledger::LedgerStore ledger_;
};

} // namespace pentad::gui
