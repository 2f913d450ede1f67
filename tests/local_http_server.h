#pragma once

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <map>

// A small web server on 127.0.0.1 for the download tests. It runs on a thread of its own, so
// a test may wait for a child process while it serves. The first part of a request's path
// picks the answer: "/good/cn/datadown/..." gets the answer named "good"; an answer marked
// `never` keeps the request waiting until the server goes; an unknown name gets a 404.
// `closedAddress()` is a base address where nothing listens.
class LocalHttpServer {
  public:
    struct Answer {
        QByteArray body;
        bool never = false;
        QByteArray contentType = "text/html";
        bool unsized = false; // sent without Content-Length, ended by closing the connection
    };

    explicit LocalHttpServer(std::map<QString, Answer> answers) : answers_(std::move(answers)) {
        thread_.start();
        home_.moveToThread(&thread_);
        QMetaObject::invokeMethod(
            &home_, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~LocalHttpServer() {
        QMetaObject::invokeMethod(
            &home_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    // "http://127.0.0.1:PORT/NAME": the base address that gets the answer NAME.
    QString base(const QString& name) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(name);
    }
    // A base address on 127.0.0.1 where no server listens: a connection is refused at once.
    static QString closedAddress() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/closed").arg(port);
    }
    // The paths (with their queries) asked so far.
    QStringList requests() const {
        QMutexLocker lock(&mutex_);
        return requests_;
    }

  private:
    void listen() {
        server_ = new QTcpServer;
        server_->listen(QHostAddress::LocalHost, 0);
        port_ = server_->serverPort();
        QObject::connect(server_, &QTcpServer::newConnection, server_, [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { serve(socket); });
        });
    }

    void serve(QTcpSocket* socket) {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QString target = QString::fromLatin1(request.split(' ').value(1));
        {
            QMutexLocker lock(&mutex_);
            requests_ << target;
        }
        pending_.erase(socket);
        const auto answer = answers_.find(target.section(QLatin1Char('/'), 1, 1));
        if (answer != answers_.end() && answer->second.never)
            return;
        const bool found = answer != answers_.end();
        const QByteArray body = found ? answer->second.body : QByteArray("not here");
        const QByteArray type = found ? answer->second.contentType : QByteArray("text/html");
        const QByteArray length =
            found && answer->second.unsized
                ? QByteArray()
                : "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        socket->write(QByteArray(found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                      "Content-Type: " + type + "\r\nConnection: close\r\n" + length + "\r\n" +
                      body);
        socket->disconnectFromHost();
    }

    std::map<QString, Answer> answers_;
    QThread thread_;
    QObject home_;
    QTcpServer* server_ = nullptr;
    quint16 port_ = 0;
    std::map<QTcpSocket*, QByteArray> pending_;
    mutable QMutex mutex_;
    QStringList requests_;
};
