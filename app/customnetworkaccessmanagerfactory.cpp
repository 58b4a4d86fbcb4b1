#include "customnetworkaccessmanagerfactory.h"

#include <QNetworkRequest>

CustomNetworkAccessManagerFactory::CustomNetworkAccessManager::CustomNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply *CustomNetworkAccessManagerFactory::CustomNetworkAccessManager::createRequest(
    Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    QNetworkRequest copy(request);
    copy.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A server that stops sending would otherwise leave the picture loading for ever.
    if (copy.transferTimeout() == 0)
        copy.setTransferTimeout(TransferTimeoutMs);
    return QNetworkAccessManager::createRequest(op, copy, outgoingData);
}

QNetworkAccessManager *CustomNetworkAccessManagerFactory::create(QObject *parent)
{
    return new CustomNetworkAccessManager(parent);
}
