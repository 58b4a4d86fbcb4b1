#pragma once

#include "log.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace boost::asio {
class io_context;
}

// One connection attempt of the diagnostics channel, seen from the GUI thread: `ended` comes
// once, queued, when the attempt is over; `cancel` cuts a blocked attempt short.
class DiagnosticsAttempt final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool isEnded() const { return ended_.load(); }
    void cancel();

Q_SIGNALS:
    void ended();

private:
    friend class Diagnostics;
    std::atomic<bool> ended_{false};
    std::atomic<bool> cancelled_{false};
    std::function<void()> interrupt_;
    std::mutex interruptLock_;
};

// The remote diagnostics channel: a TCP connection to a diagnostics server that receives every
// log line and tagged status records. After a greeting that names the protocol, records go out
// as `<length>|<ms>|<seq>|<tag>|<text>` from a sender thread of their own; producers only frame
// and queue (at most 512 waiting; a dropped record leaves a gap in the sequence numbers).
class Diagnostics final : public Log::Writer {
public:
    // How the attempt and the channel's failures are shown. `progress` blocks while the attempt
    // runs, returning when it emits `ended` (it may have ended already) or after it cancelled
    // the attempt; without one, connect() waits in an event loop of its own. `error` shows one
    // critical box (title, text) on the GUI thread.
    struct Dialogs {
        std::function<void(DiagnosticsAttempt *attempt)> progress;
        std::function<void(const QString &title, const QString &text)> error;
    };

    static std::shared_ptr<Diagnostics> instance();
    // A channel apart from the process-wide one, for tests and tools; exists() is unchanged.
    static std::shared_ptr<Diagnostics> create();
    // True once instance() made the channel; senders that only report skip their work otherwise.
    static bool exists();
    ~Diagnostics() override;

    static void setDialogs(Dialogs dialogs);

    // "host:port", split at the last colon; an empty host is "localhost", an empty port 10450.
    // GUI thread. True when connected.
    bool connect(const std::string &hostPort);
    bool isConnected() const { return connected_.load(); }

    void write(int level, const std::string &text) override;

    void send(const std::string &tag, const std::string &message);
    void send(const char *tag, const char *message);
    void send(const char *tag, const QString &message);
    void send_json(const char *tag, const QJsonObject &value);
    void send_json(const char *tag, const QJsonArray &value);

    static constexpr quint16 defaultPort = 10450;
    static constexpr std::size_t queueLimit = 512;
    // A connect or greeting that takes longer than this fails the attempt.
    static constexpr int attemptDeadlineMs = 10000;
    // The deadline of the next attempts; tests shorten it.
    static void setAttemptDeadline(std::chrono::milliseconds deadline);
    static std::chrono::milliseconds attemptDeadline();

    // Host and port of an address as connect() reads it.
    static std::pair<std::string, std::string> splitAddress(const std::string &hostPort);
    // Whether a greeting line (at most 32 bytes, LF included) names this protocol.
    static bool acceptsGreeting(const std::string &line);
    static const char *handshakeToken();

private:
    struct Channel;

    Diagnostics();
    void enqueue(const char *tag, const std::string &text);
    // With the queue full, uses up a sequence number and returns true, so that a record that
    // would be dropped costs no formatting.
    bool dropIfFull();
    void handshake(const std::string &host, const std::string &port, DiagnosticsAttempt *attempt, std::string *error);
    void send_loop();

    std::atomic<bool> connected_{false};
    bool active = false;
    std::deque<std::string> queue;
    std::atomic<std::size_t> queued_{0};
    std::mutex queue_mutex;
    std::condition_variable queue_cv;
    // Taken under queue_mutex for queued records (so they leave in order), and without it for
    // records dropped while the queue is full.
    std::atomic<std::uint64_t> next_seq{0};
    std::unique_ptr<boost::asio::io_context> io_context;
    std::thread sender_thread;
    std::unique_ptr<Channel> socket;
};

// The name of an application status as the "status" record carries it.
const char *app_status_name(int status);
