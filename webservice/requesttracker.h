#pragma once

#include <QObject>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QNetworkReply;

// Follows one reply and remembers how far the exchange got, so that a failed download can be
// reported with the stage at which it stopped. A child of the reply: it lives exactly as long.
class RequestTracker final : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)

public:
    enum State : std::int32_t {
        None = 0,
        Connecting = 1,
        TlsEstablished = 2,
        RequestSent = 3,
        HeadersReceived = 4,
        ResponseStarted = 5,
        ResponseReceived = 6,
    };
    Q_ENUM(State)

    using Properties = std::vector<std::pair<std::string, std::string>>;

    RequestTracker(QNetworkReply *reply, std::string name);

    State state() const { return state_; }
    // "none", "connecting", ..., "response_received"; "unknown" for any other value.
    static const char *stateName(State state);

    // Moves the state forward; an earlier or equal stage is ignored.
    void setState(State state);
    void logState();

    // Appends "state", "bytes_received", "bytes_tot", then "http_status" when the reply carries
    // one and "error" and "error_str" when it failed. Reads the reply, so it must still exist.
    void appendSummary(Properties &properties) const;

    qint64 bytesReceived() const { return bytesReceived_; }
    qint64 bytesTotal() const { return bytesTotal_; }

Q_SIGNALS:
    void stateChanged(RequestTracker::State state);

private:
    void onDownloadProgress(qint64 received, qint64 total);

    std::string name_;
    QNetworkReply *reply_;
    State state_ = None;
    qint64 bytesReceived_ = 0;
    qint64 bytesTotal_ = 0;
    bool logging_;
};
