#include "requesttracker.h"

#include "core/log.h"

#include <QNetworkReply>

RequestTracker::RequestTracker(QNetworkReply *reply, std::string name)
    : QObject(reply), name_(std::move(name)), reply_(reply), logging_(Log::isCreated())
{
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] { setState(Connecting); });
    connect(reply, &QNetworkReply::encrypted, this, [this] { setState(TlsEstablished); });
    connect(reply, &QNetworkReply::requestSent, this, [this] { setState(RequestSent); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { setState(HeadersReceived); });
    connect(reply, &QNetworkReply::downloadProgress, this, &RequestTracker::onDownloadProgress);
    // Decided once: a tracker made while logging is off never formats a line.
    if (logging_)
        connect(this, &RequestTracker::stateChanged, this, &RequestTracker::logState, Qt::DirectConnection);
}

const char *RequestTracker::stateName(State state)
{
    switch (state) {
    case None: return "none";
    case Connecting: return "connecting";
    case TlsEstablished: return "tls_established";
    case RequestSent: return "request_sent";
    case HeadersReceived: return "headers_received";
    case ResponseStarted: return "response_started";
    case ResponseReceived: return "response_received";
    }
    return "unknown";
}

void RequestTracker::setState(State state)
{
    if (state <= state_)
        return;
    state_ = state;
    Q_EMIT stateChanged(state);
}

void RequestTracker::logState()
{
    log_debug_fmt(boost::format("[%1%] state: %2% (%3% / %4% B)") % name_ % stateName(state_) % bytesReceived_
                  % bytesTotal_);
}

void RequestTracker::onDownloadProgress(qint64 received, qint64 total)
{
    // Qt closes every failed exchange with a report of nothing received; that report tells
    // nothing about how far the exchange got.
    if (received == 0 && reply_->error() != QNetworkReply::NoError)
        return;
    const qint64 previous = bytesReceived_;
    bytesReceived_ = received;
    bytesTotal_ = total;
    if (total > 0 && received == total) {
        setState(ResponseReceived);
    } else if (previous == 0) {
        setState(ResponseStarted);
    } else if (logging_) {
        logState();
    }
}

void RequestTracker::appendSummary(Properties &properties) const
{
    properties.emplace_back("state", stateName(state_));
    properties.emplace_back("bytes_received", std::to_string(bytesReceived_));
    properties.emplace_back("bytes_tot", std::to_string(bytesTotal_));
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        properties.emplace_back("http_status", std::to_string(status.toInt()));
    if (reply_->error() != QNetworkReply::NoError) {
        properties.emplace_back("error", std::to_string(static_cast<int>(reply_->error())));
        properties.emplace_back("error_str", reply_->errorString().toStdString());
    }
}
