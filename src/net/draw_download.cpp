#include "net/draw_download.h"

#include "core/store/download_answer.h"
#include "core/store/draw_store.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace pentad::net {

DrawDownload::DrawDownload(store::DrawStore& store, QObject* parent)
    : QObject(parent), store_(store), network_(new QNetworkAccessManager(this)) {
    retry_.setSingleShot(true);
    retry_.setInterval(1000);
    connect(&retry_, &QTimer::timeout, this, &DrawDownload::ask);
}

DrawDownload::~DrawDownload() {
    abort();
}

void DrawDownload::setPacing(int retryMs, int requestTimeoutMs) {
    retry_.setInterval(retryMs);
    requestTimeoutMs_ = requestTimeoutMs;
}

bool DrawDownload::start(app::DrawSource source, const QString& address, QString* error) {
    abort();
    source_ = source;
    if (address.isEmpty()) { // an empty address turns its source off
        if (error)
            *error = QStringLiteral("%1没有下载地址，已停用；请在“软件设置”中填写。")
                         .arg(app::sourceCaption(source));
        return false;
    }
    request_ = app::requestAddress(source, address, store_.newestPeriod());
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
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void DrawDownload::ask() {
    QNetworkRequest request{QUrl(request_)};
    request.setTransferTimeout(requestTimeoutMs_);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::finished, this, &DrawDownload::replied);
}

void DrawDownload::replied() {
    QNetworkReply* reply = reply_;
    reply->deleteLater();
    const bool answered = reply->error() == QNetworkReply::NoError;
    const QString text = answered ? store::answerText(reply->readAll()) : QString();
    const bool service = app::isService(source_);
    if (!answered || (service && !store::hasAnswerMarker(text))) {
        retry_.start();
        return;
    }
    running_ = false;
    const store::DownloadAnswer answer =
        service ? store::parseServiceAnswer(text) : store::parseFeedAnswer(text);
    DownloadOutcome outcome;
    outcome.offeredVersion = answer.offeredVersion;
    outcome.report = store::storeAnswer(store_, answer, &outcome.error);
    Q_EMIT finished(outcome);
}

} // namespace pentad::net
