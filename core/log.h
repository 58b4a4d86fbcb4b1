#pragma once

#include <QString>
#include <QtGlobal>

#include <boost/format.hpp>

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Levels, the lower the more severe.
enum LogLevel : int {
    LogError = 0,
    LogWarning = 1,
    LogNotice = 2,
    LogInfo = 3,
    LogDebug = 4,
};

// "Error", "Warning", "Notice", "Info " (five characters like the others), "Debug"; "???" otherwise.
const char *log_level_name(int level);

// Lines above this level are dropped before they reach the hub. Nothing lowers it, so code that
// builds costly debug output compares it with LogDebug first.
extern std::atomic<int> log_threshold;

// The process-wide logging hub. It exists only when the command line asks for logging;
// without it every log call returns at once.
class Log {
public:
    class Writer {
    public:
        virtual ~Writer() = default;
        virtual void write(int level, const std::string &text) = 0;
        virtual void flush() {}
    };

    static std::shared_ptr<Log> create();
    static bool isCreated();
    // Writers are added during start-up only: the list is read without a lock afterwards.
    // The writer added last receives each line first.
    void addWriter(std::shared_ptr<Writer> writer);

    static void write(int level, const std::string &text, bool flush);

private:
    struct Node {
        std::shared_ptr<Writer> writer;
        std::shared_ptr<Node> next;
    };
    std::shared_ptr<Node> head_;
};

void log_error(const std::string &text, bool flush = false);
void log_warning(const std::string &text, bool flush = false);
void log_notice(const std::string &text, bool flush = false);
void log_info(const std::string &text, bool flush = false);
void log_debug(const std::string &text, bool flush = false);

// Positional formats ("%1%", "%2%", ...). A format that cannot be rendered logs nothing.
void log_error_fmt(const boost::format &format);
void log_warning_fmt(const boost::format &format);
void log_notice_fmt(const boost::format &format);
void log_info_fmt(const boost::format &format);
void log_debug_fmt(const boost::format &format);

// Lets a QString be bound to a positional format directly, as UTF-8.
inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << text.toStdString();
}

// The relay engine's log lines, prefixed "[libquorvan] ", into the hub; the engine host points
// the engine's log handlers at them (installEngineLogForwarders).
void engine_log_debug(const char *text);
void engine_log_warning(const char *text);
void engine_log_error(const char *text);

// The program's Qt message handler, and what it collects while the root component loads.
void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void installQtMessageHandler();
extern std::vector<QString> qmlLoadWarnings;
extern std::atomic<bool> qmlRootLoaded;

// Set while a writer hands a line to Qt's message functions on this thread, so that the
// program's handler does not feed the same line back into the hub a second time.
class QtOutputFromLog {
public:
    QtOutputFromLog();
    ~QtOutputFromLog();
    static bool active();
};
