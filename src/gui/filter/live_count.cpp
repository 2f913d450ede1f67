#include "gui/filter/live_count.h"

#include "core/filter/skipped_entries.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace pentad::gui {

namespace {

constexpr int kPauseMs = 200;

struct LiveRun {
    int generation = 0;
    QString text;
};

} // namespace

QString liveCountText(qsizetype count, bool skipsEntries) {
    // Counts are written as plain digits everywhere, as 过滤结果 and the printouts write them.
    const QString text = QStringLiteral("实时：%1 注").arg(count);
    // The note goes on a line of its own: the result column is narrow.
    return skipsEntries ? text + QStringLiteral("\n（有无法识别的条目）") : text;
}

LiveCount::LiveCount(RequestMaker request, QObject* parent)
    : QObject(parent), request_(std::move(request)) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &LiveCount::start);
}

LiveCount::~LiveCount() {
    ++*generation_; // a run still going stops at its next step
}

void LiveCount::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) {
        changed();
        flush(); // the first count needs no pause
    } else {
        pause_.stop();
        ++*generation_;
        Q_EMIT counted(QString());
    }
}

void LiveCount::changed() {
    if (!enabled_)
        return;
    ++*generation_; // the count on its way is outdated now
    pause_.start();
}

void LiveCount::flush() {
    if (pause_.isActive()) {
        pause_.stop();
        start();
    }
}

void LiveCount::start() {
    const int mine = ++*generation_;
    pentad::filter::FilterRequest request = request_();
    if (const QString refusal = pentad::filter::refusalOf(request); !refusal.isEmpty()) {
        Q_EMIT counted(QStringLiteral("实时：—"));
        return;
    }
    const bool skips = !pentad::filter::skippedConditions(request.state).empty();
    auto* watcher = new QFutureWatcher<LiveRun>(this);
    connect(watcher, &QFutureWatcher<LiveRun>::finished, this, [this, watcher] {
        const LiveRun run = watcher->result();
        watcher->deleteLater();
        if (run.generation == generation_->load())
            Q_EMIT counted(run.text);
    });
    watcher->setFuture(QtConcurrent::run(
        [request = std::move(request), generation = generation_, mine, skips]() -> LiveRun {
            const auto outcome = pentad::filter::runFilterRequest(
                request, [&generation, mine](int) { return generation->load() == mine; });
            if (outcome.run.cancelled)
                return {-1, {}};
            return {mine, liveCountText(static_cast<qsizetype>(outcome.run.results.size()), skips)};
        }));
}

} // namespace pentad::gui
