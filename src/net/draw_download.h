#pragma once

#include "core/app/draw_sources.h"
#include "core/store/draw_import.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace pentad::store {
class DrawStore;
}

namespace pentad::net {

// How a download ended: an answer arrived, or it cannot come.
struct DownloadOutcome {
    // Nothing when the answer was not stored: the connection failed, the answer was too
    // large, or the store refused the write.
    std::optional<store::ImportReport> report;
    QString error;                         // why then
    std::optional<QString> offeredVersion; // a service's newest program version
};

// "连接服务器失败，请稍后重试。", with "原因：…。" when the reason is known.
QString connectionFailed(const QString& reason = QString());

// One download of new draws: asks the source and asks again until a whole answer arrives (a
// service's carries the marker line, the feed's is any answer), then stores its new draws.
// A connection that fails (refused, no such host) ends it at once, and so does an answer
// past store::kMaxAnswerBytes, which is not read further. Each request is bounded in time;
// the bound of the whole download is the caller's, who aborts it.
class DrawDownload : public QObject {
    Q_OBJECT
  public:
    DrawDownload(store::DrawStore& store, QObject* parent);
    ~DrawDownload() override;

    // Starts asking; false with the reason when the address is not a web address.
    bool start(app::DrawSource source, const QString& address, QString* error);
    void abort();
    bool isRunning() const { return running_; }
    // The address asked, after start.
    const QString& request() const { return request_; }

    // The pause before asking again, and the bound of one request.
    void setPacing(int retryMs, int requestTimeoutMs);

  Q_SIGNALS:
    void finished(const pentad::net::DownloadOutcome& outcome);

  private:
    void ask();
    void replied();
    // Ends the download without an answer.
    void fail(const QString& error);

    store::DrawStore& store_;
    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QTimer retry_;
    app::DrawSource source_ = app::DrawSource::Server1;
    QString request_;
    bool running_ = false;
    int requestTimeoutMs_ = 8000;
};

} // namespace pentad::net
