/*
 * Runs one download of draw data through Qt's network manager. start builds the request address
 * from the source, the address and the store's newest period, accepts only an http or https URL,
 * and calls ask, which issues a GET. replied chooses one of three ends. A request that reached no
 * server fails at once. A failed or unmarked answer restarts the single-shot retry timer, which
 * calls ask again. A usable answer is parsed and stored. fail and a stored answer both emit
 * finished with a DownloadOutcome; retries emit nothing. abort stops the reply and the timer, and
 * start and the destructor call it first.
 */
#include "net/draw_download.h"

#include "core/store/download_answer.h"
#include "core/store/draw_store.h"
#include "core/text/file_message.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace pentad::net {

namespace {

// What a failed connection means, in Chinese.
QString connectionReason(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("服务器拒绝连接");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("找不到服务器");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("服务器断开了连接");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("无法建立安全连接");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("无法通过代理服务器连接");
    default: return QStringLiteral("网络连接出错");
    }
}

// A request that reached no server: no page came back, and the request did not merely run
// out of time (that one is asked again).
bool reachedNoServer(const QNetworkReply& reply) {
    // Timeouts and cancellations are excluded, so they take the retry path. Any HTTP status means
    // a server answered, even with an error page.
    const auto error = reply.error();
    return error != QNetworkReply::NoError && error != QNetworkReply::OperationCanceledError &&
           error != QNetworkReply::TimeoutError &&
           !reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

QString answerTooLarge() {
    return QStringLiteral("服务器的回答超过 %1，不是开奖数据，已停止接收。")
        .arg(text::byteSizeText(store::kMaxAnswerBytes));
}

} // namespace

QString connectionFailed(const QString& reason) {
    const QString message = QStringLiteral("连接服务器失败，请稍后重试。");
    // Example: the reason "找不到服务器（…）" gives the fixed sentence followed by "原因：找不到服务器（…）。".
    return reason.isEmpty() ? message : message + QStringLiteral("原因：%1。").arg(reason);
}

DrawDownload::DrawDownload(store::DrawStore& store, QObject* parent)
    : QObject(parent), store_(store), network_(new QNetworkAccessManager(this)) {
    // Single-shot: replied restarts the timer after each unusable answer, so there is one pause
    // per retry.
    retry_.setSingleShot(true);
    retry_.setInterval(1000);
    connect(&retry_, &QTimer::timeout, this, &DrawDownload::ask);
}

DrawDownload::~DrawDownload() {
    // Aborting on destruction disconnects the reply, so it can no longer call back into this
    // object.
    abort();
}

void DrawDownload::setPacing(int retryMs, int requestTimeoutMs) {
    retry_.setInterval(retryMs);
    requestTimeoutMs_ = requestTimeoutMs;
}

bool DrawDownload::start(app::DrawSource source, const QString& address, QString* error) {
    // Any previous download is cancelled first, so each object has at most one reply outstanding.
    abort();
    source_ = source;
    if (address.isEmpty()) { // an empty address turns its source off
        if (error)
            *error = QStringLiteral("%1没有下载地址，已停用；请在“软件设置”中填写。")
                         .arg(app::sourceCaption(source));
        return false;
    }
    // The address depends on the store's newest period, so it is rebuilt on every start.
    request_ = app::requestAddress(source, address, store_.newestPeriod());
    // StrictMode rejects malformed addresses instead of repairing them.
    const QUrl url(request_, QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https"))) {
        if (error)
            *error = QStringLiteral("下载地址“%1”不是有效的网址，请检查设置文件。").arg(request_);
        return false;
    }
    running_ = true;
    ask();
    return true;
}

void DrawDownload::abort() {
    running_ = false;
    retry_.stop();
    if (reply_) {
        // Disconnect before abort: aborting makes the reply emit finished, which would otherwise
        // reach replied.
        reply_->disconnect(this);
        reply_->abort();
        // deleteLater rather than delete, because abort can run inside the reply's own signal
        // (downloadProgress calls fail, which calls abort).
        reply_->deleteLater();
    }
}

void DrawDownload::ask() {
    QNetworkRequest request{QUrl(request_)};
    // The transfer timeout cancels the request when no data moves for requestTimeoutMs_.
    request.setTransferTimeout(requestTimeoutMs_);
    // reply_ is a QPointer, so it reads null once the reply object has been deleted.
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::finished, this, &DrawDownload::replied);
    // An answer announced or grown past the bound is not read any further.
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // total is the announced size, or -1 when unknown and so never over; received grows as
        // bytes arrive, so either one can trip the bound.
        if (received > store::kMaxAnswerBytes || total > store::kMaxAnswerBytes)
            fail(answerTooLarge());
    });
}

void DrawDownload::fail(const QString& error) {
    abort();
    DownloadOutcome outcome;
    outcome.error = error;
    Q_EMIT finished(outcome);
}

void DrawDownload::replied() {
    QNetworkReply* reply = reply_;
    // Deletion waits until this slot returns, so reply stays usable below.
    reply->deleteLater();
    if (reachedNoServer(*reply)) {
        fail(connectionFailed(QStringLiteral("%1（%2）")
                                  .arg(connectionReason(reply->error()), reply->errorString())));
        return;
    }
    const bool answered = reply->error() == QNetworkReply::NoError;
    // Error replies are not read; they count as no answer and are retried below. The whole body is
    // checked against the bound again.
    const QByteArray bytes = answered ? reply->readAll() : QByteArray();
    if (bytes.size() > store::kMaxAnswerBytes) {
        fail(answerTooLarge());
        return;
    }
    const QString text =
        store::answerText(bytes, reply->header(QNetworkRequest::ContentTypeHeader).toString());
    const bool service = app::isService(source_);
    // Example: a service answer without the marker line is asked again, while a feed answer with
    // any text is stored. running_ stays true while retrying.
    if (!answered || (service && !store::hasAnswerMarker(text))) {
        retry_.start();
        return;
    }
    running_ = false;
    const store::DownloadAnswer answer =
        service ? store::parseServiceAnswer(text) : store::parseFeedAnswer(text);
    DownloadOutcome outcome;
    outcome.offeredVersion = answer.offeredVersion;
    // storeAnswer leaves report empty and fills error when the store refuses. offeredVersion is
    // passed on either way.
    outcome.report = store::storeAnswer(store_, answer, &outcome.error);
    Q_EMIT finished(outcome);
}

} // namespace pentad::net
