#pragma once

#include <QString>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Starts the out-of-process crash handler and lets it record this process's crashes: a fatal
// signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS) is handed to the handler,
// which writes a report with the annotations into the database, and then takes its default
// course. The handler ends when this process ends.
class CrashpadClient {
public:
    CrashpadClient();
    ~CrashpadClient();
    CrashpadClient(const CrashpadClient &) = delete;
    CrashpadClient &operator=(const CrashpadClient &) = delete;

    // False when the handler cannot be started; with asynchronous false it also waits for the
    // handler as waitForHandlerStart does. Annotations travel over the handler's private
    // channel, not its command line, so other users cannot read them from the process list.
    bool startHandler(const QString &handler, const QString &database, const QString &metrics, const std::string &url,
                      const std::map<std::string, std::string> &annotations, const std::vector<std::string> &arguments,
                      bool restartable, bool asynchronous, const std::vector<QString> &attachments);

    // True once the handler reported that it runs, false when it did not within the time-out
    // or ended first.
    bool waitForHandlerStart(std::chrono::milliseconds timeout);

private:
    int socket_ = -1;
    long pid_ = -1;
    bool started_ = false;
};

} // namespace platform
