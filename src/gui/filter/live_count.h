#pragma once

#include "core/filter/filter_request.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace pentad::gui {

// The count of a filter run made while the user edits: a change waits 200 ms for the next
// one, then the run goes to a worker thread. Each run belongs to a generation; a change
// starts a new one, the older run is cancelled through its progress callback, and only the
// run of the newest generation reports. The user never waits for a run.
class LiveCount : public QObject {
    Q_OBJECT
  public:
    // `request` builds the run from what the controls hold when the wait is over.
    using RequestMaker = std::function<pentad::filter::FilterRequest()>;
    LiveCount(RequestMaker request, QObject* parent);
    ~LiveCount() override;

    // Switching on counts at once; switching off cancels the run and clears the text.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Something the run reads changed: the pending count is outdated.
    void changed();
    // Starts the waiting run at once instead of after the pause.
    void flush();

  Q_SIGNALS:
    // The text for the count label: "实时：12345 注" (saying so when entries are skipped),
    // or why no run was made.
    void counted(const QString& text);

  private:
    void start();

    RequestMaker request_;
    QTimer pause_;
    bool enabled_ = false;
    // Shared with the running workers, which may end after this object.
    std::shared_ptr<std::atomic<int>> generation_ = std::make_shared<std::atomic<int>>(0);
};

// "实时：12345 注", and under it "（有无法识别的条目）" while a field holds entries the run
// skips, as 投注 would ask about.
QString liveCountText(qsizetype count, bool skipsEntries = false);

} // namespace pentad::gui
