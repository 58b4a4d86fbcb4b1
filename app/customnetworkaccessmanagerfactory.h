#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

#include <chrono>

// The network access of everything QML loads itself. Its managers never use HTTP/2: some
// servers and proxies the images come from answer it badly; a transfer that stalls fails, one
// that trickles on past its deadline is aborted, a reply larger than a picture of the image cache
// may be is aborted, and a redirect is followed only within the same origin.
class CustomNetworkAccessManagerFactory final : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr int TransferTimeoutMs = 30000;

    // From the request to the reply's end: a server that sends a byte now and then, which the
    // stall timeout never sees, ends by then (30 s unless set). For every manager, from any thread.
    static void setDeadline(std::chrono::milliseconds deadline);
    static std::chrono::milliseconds deadline();

    class CustomNetworkAccessManager final : public QNetworkAccessManager {
    public:
        explicit CustomNetworkAccessManager(QObject *parent);

    protected:
        QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;
    };

    // Called by the QML engine once per thread that loads network resources.
    QNetworkAccessManager *create(QObject *parent) override;
};
