#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

// The network manager of the web-service requests. One logical request goes to the endpoints
// in turn until one answers: each attempt may stand still for 5 s, a pass over the list is
// followed by a pause (1, 2, 4, 8, 8 ... s) and the whole request has 30 s. The owner builds the
// request (headers included) and gives only the path; `finished` reports each logical request
// exactly once, with the reply that ended it, which the receiver then owns. A reply whose body
// passes `maximum_reply_bytes` is aborted and ends the request at once; a redirect is followed
// only within the same origin, as requests carry the client's key or the user's token.
//
// GUI thread only: the layer holds no lock.
class WsNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    // The durations of the retry scheme; tests run it on a scaled clock.
    struct Timing {
        std::chrono::milliseconds attempt{5000};   // an attempt during which no data moves is aborted
        std::chrono::milliseconds pauseUnit{1000}; // a pause of d seconds lasts d units
        std::chrono::milliseconds budget{30000};   // from get() or post() to the end
        // Every duration multiplied by `factor`.
        static Timing scaled(double factor);
    };

    // A reply that never touched the network: what the owner gets when the budget ran out
    // while no attempt was in flight.
    class ErrorNetworkReply final : public QNetworkReply {
    public:
        ErrorNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                          QNetworkReply::NetworkError error, const QString &errorText, QObject *parent);
        ~ErrorNetworkReply() override;

        void abort() override;

    protected:
        qint64 readData(char *data, qint64 maxSize) override;
        qint64 writeData(const char *data, qint64 size) override;
    };

    // The base URL "https://host:port" of an endpoint; an IPv6 host comes in brackets. Empty
    // when the host is not a valid host name or address.
    static QString baseUrl(const std::string &host, quint16 port);

    // `name` tags every log line ("[name] ..."); it must outlive the manager (a string constant).
    // The endpoints start as a copy of the application's web-service list.
    WsNetworkAccessManager(const char *name, QObject *parent = nullptr);
    ~WsNetworkAccessManager() override;

    // Throw std::logic_error "WS Endpoints not defined" when there is no endpoint; nothing is
    // sent and no signal follows then.
    void get(const QNetworkRequest &request, const QString &path);
    void post(const QNetworkRequest &request, const QString &path, const QByteArray &body);

    const char *const name;
    // Set right after construction, before the first request.
    bool retries_disabled = false;
    // Base URLs ("https://host:port", no trailing slash), tried in this order.
    std::vector<QString> endpoints;
    Timing timing;
    qint64 maximum_reply_bytes;

Q_SIGNALS:
    // Once per logical request, after its record is gone. Hides the base class's signal, which
    // fires once per attempt.
    void finished(QNetworkReply *reply);
    // Once per attempt, right after it was issued; the reply still belongs to the layer.
    void replyCreated(QNetworkReply *reply);

private:
    struct PendingRequest;

    void check_endpoints() const;
    PendingRequest *make_request(const QNetworkRequest &request, const QString &path, std::optional<QByteArray> body);
    void send(PendingRequest *request);
    void on_finished(QNetworkReply *reply);
    void on_timeout(PendingRequest *request);
    void release_request(PendingRequest *request);

    std::map<PendingRequest *, std::unique_ptr<PendingRequest>> pending_;
    std::map<QNetworkReply *, PendingRequest *> replies_;
};
