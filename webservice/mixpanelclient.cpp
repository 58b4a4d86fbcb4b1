#include "mixpanelclient.h"

#include "app/log.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
QMutex addressMutex;
QUrl &address()
{
    static QUrl url;
    return url;
}
} // namespace

void MixpanelClient::setPreLoginAddress(const QUrl &url)
{
    QMutexLocker lock(&addressMutex);
    address() = url;
}

QUrl MixpanelClient::preLoginAddress()
{
    QMutexLocker lock(&addressMutex);
    return address();
}

void MixpanelClient::send_pre_login_event(const std::string &name, const Properties &properties)
{
    bool sent = false;
    try {
        const QUrl url = preLoginAddress();
        if (url.isValid() && !url.isEmpty()) {
            QJsonObject props;
            for (const auto &[key, value] : properties)
                props.insert(QString::fromStdString(key), QString::fromStdString(value));
            QJsonObject event;
            event.insert(QStringLiteral("event"), QString::fromStdString(name));
            event.insert(QStringLiteral("properties"), props);
            const QByteArray body = QJsonDocument(QJsonArray{event}).toJson(QJsonDocument::Compact);

            QNetworkAccessManager manager;
            QNetworkRequest request(url);
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            request.setTransferTimeout(preLoginTimeoutMs);
            QNetworkReply *reply = manager.post(request, body);

            QEventLoop loop;
            QTimer limit;
            limit.setSingleShot(true);
            QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            limit.start(preLoginTimeoutMs);
            if (!reply->isFinished())
                loop.exec();

            if (reply->isFinished()) {
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                sent = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
            } else {
                reply->abort();
            }
            delete reply;
        }
    } catch (...) {
        sent = false;
    }
    if (sent)
        log_debug("[Analytics] pre-login send successful", true);
    else
        log_warning("[Analytics] pre-login send failed", true);
}
