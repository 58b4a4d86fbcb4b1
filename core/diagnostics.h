#pragma once

#include "log.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <mutex>
#include <string>

// The remote diagnostics channel: a TCP connection to a diagnostics server that receives the
// log lines and tagged records. Its own thread and handshake join with the diagnostics work;
// this first form sends one line per record: the tag, a tab, the payload.
class Diagnostics final : public Log::Writer {
public:
    static std::shared_ptr<Diagnostics> instance();
    // True once instance() made the channel; senders that only report skip their work otherwise.
    static bool exists();
    ~Diagnostics() override;

    // "host:port"; missing parts take 127.0.0.1 and 10450. True when connected.
    bool connect(const std::string &hostPort);
    bool isConnected() const;

    void write(int level, const std::string &text) override;

    void send(const std::string &tag, const std::string &message);
    void send(const char *tag, const char *message);
    void send_json(const char *tag, const QJsonObject &value);
    void send_json(const char *tag, const QJsonArray &value);

    static constexpr quint16 defaultPort = 10450;

private:
    Diagnostics() = default;
    void sendLine(const std::string &tag, const std::string &payload);

    mutable std::mutex mutex_;
    int fd_ = -1;
};
