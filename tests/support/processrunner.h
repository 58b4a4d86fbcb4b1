#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

// Runs the client's executable as a black box: its path comes from QUORVAN_EXECUTABLE, which
// the test registration sets. Every run is bounded; a child still running at destruction is
// terminated, then killed.
class ProcessRunner {
public:
    struct Result {
        int exitCode = -1;
        bool crashed = false;
        bool timedOut = false;
        QString out, err;
    };

    explicit ProcessRunner(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    ~ProcessRunner();

    static QString executable();

    // Runs to the end, or to the time-out.
    Result run(const QStringList &arguments, std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Starts and leaves running; stop() sends SIGTERM and waits for the exit.
    bool start(const QStringList &arguments);
    // Waits until the child handles SIGTERM: from then on it has passed its single-instance
    // check and ends cleanly on stop(). False when it ended first or the time ran out.
    bool waitUntilStoppable(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Sends SIGTERM once the child handles it (a child still starting would be killed by the
    // signal, which a user may do, a test must not), and waits for the exit.
    Result stop(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    QProcess &process() { return *process_; }
    // Run in the child before it executes the client, as a desktop's session sets it up (its
    // limits, say).
    void setChildSetUp(std::function<void()> setUp) { childSetUp_ = std::move(setUp); }

private:
    Result collect();
    QProcessEnvironment environment_;
    std::unique_ptr<QProcess> process_;
    std::function<void()> childSetUp_;
};
