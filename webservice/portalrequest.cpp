#include "portalrequest.h"

#include "core/log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

PortalRequest::PortalRequest(QNetworkAccessManager *network, QUrl portal, TokenSource token, QObject *parent)
    : QObject(parent), network_(network), portal_(std::move(portal)), token_(std::move(token))
{
}

PortalRequest::~PortalRequest()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

bool PortalRequest::isPortalPath(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//"))
           && !path.contains(QLatin1Char('@')) && !path.contains(QLatin1Char('\\'));
}

bool PortalRequest::open(const QString &method, const QString &path)
{
    if (readyState_ != 0) {
        log_warning("A portal request is opened only once");
        return false;
    }
    if (method.compare(QLatin1String("POST"), Qt::CaseInsensitive) != 0) {
        log_warning("A portal request only posts");
        return false;
    }
    if (!isPortalPath(path) || !portal_.isValid()) {
        log_warning("Not a portal path: the request is not sent");
        return false;
    }
    const QUrl address = portal_.resolved(QUrl(path, QUrl::StrictMode));
    // Belt and braces: whatever the path, the address stays on the portal.
    if (!address.isValid() || address.scheme() != portal_.scheme() || address.host() != portal_.host()
        || address.port() != portal_.port() || !address.userInfo().isEmpty()) {
        log_warning("Not a portal path: the request is not sent");
        return false;
    }
    address_ = address;
    readyState_ = 1;
    Q_EMIT readyStateChanged();
    return true;
}

void PortalRequest::setRequestHeader(const QString &name, const QString &value)
{
    if (name.compare(QLatin1String("accept"), Qt::CaseInsensitive) == 0)
        accept_ = value.toUtf8();
}

bool PortalRequest::send()
{
    if (readyState_ != 1 || !network_)
        return false;
    QNetworkRequest request(address_);
    if (!accept_.isEmpty())
        request.setRawHeader("Accept", accept_);
    const QString token = token_ ? token_() : QString();
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // The token is for the portal alone: a redirect is never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    reply_ = network_->post(request, QByteArray());
    connect(reply_, &QNetworkReply::finished, this, &PortalRequest::finish);
    readyState_ = 2;
    Q_EMIT readyStateChanged();
    return true;
}

void PortalRequest::abort()
{
    if (readyState_ == 4)
        return;
    aborted_ = true;
    if (reply_) {
        reply_->abort(); // finishes through finish()
        return;
    }
    readyState_ = 4;
    status_ = 0;
    Q_EMIT readyStateChanged();
    Q_EMIT done();
}

void PortalRequest::finish()
{
    QNetworkReply *reply = reply_;
    if (!reply)
        return;
    reply_ = nullptr;
    reply->deleteLater();
    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    readyState_ = 4;
    if (aborted_) {
        status_ = 0;
    } else if (code.isValid()) {
        status_ = code.toInt();
        responseText_ = QString::fromUtf8(reply->readAll());
    } else {
        status_ = 0;
        log_warning("The portal could not be reached: " + reply->errorString().toStdString());
        Q_EMIT readyStateChanged();
        Q_EMIT error();
        return;
    }
    Q_EMIT readyStateChanged();
    Q_EMIT done();
}
