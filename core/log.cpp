#include "log.h"

#include <mutex>

std::atomic<int> log_threshold{LogDebug};
std::vector<QString> qmlLoadWarnings;
std::atomic<bool> qmlRootLoaded{false};

namespace {

std::atomic<std::shared_ptr<Log>> &hub()
{
    static std::atomic<std::shared_ptr<Log>> instance;
    return instance;
}

// Set once the hub holds its log, which is never taken away. The packet paths ask several times
// per frame; a load of the hub itself takes its lock and a reference.
std::atomic<bool> hubCreated{false};

std::mutex qmlWarningsMutex;
QtMessageHandler previousQtHandler = nullptr;
thread_local int t_qtOutputFromLog = 0;

const std::string &enginePrefix()
{
    static const std::string prefix = "[libquorvan] ";
    return prefix;
}

void render(int level, const boost::format &format)
{
    if (level > log_threshold.load(std::memory_order_relaxed))
        return;
    std::string text;
    try {
        text = format.str();
    } catch (...) {
        return;
    }
    Log::write(level, text, false);
}

} // namespace

const char *log_level_name(int level)
{
    switch (level) {
    case LogError: return "Error";
    case LogWarning: return "Warning";
    case LogNotice: return "Notice";
    case LogInfo: return "Info ";
    case LogDebug: return "Debug";
    default: return "???";
    }
}

std::shared_ptr<Log> Log::create()
{
    if (auto existing = hub().load()) {
        Log::write(LogError, "Log has been already created", false);
        return existing;
    }
    auto log = std::shared_ptr<Log>(new Log);
    hub().store(log);
    hubCreated.store(true, std::memory_order_release);
    return log;
}

bool Log::isCreated()
{
    return hubCreated.load(std::memory_order_acquire);
}

void Log::addWriter(std::shared_ptr<Writer> writer)
{
    head_ = std::make_shared<Node>(Node{std::move(writer), head_});
}

void Log::write(int level, const std::string &text, bool flush)
{
    if (level > log_threshold.load(std::memory_order_relaxed))
        return;
    const std::shared_ptr<Log> log = hub().load();
    if (!log)
        return;
    try {
        for (Node *node = log->head_.get(); node; node = node->next.get()) {
            node->writer->write(level, text);
            if (flush)
                node->writer->flush();
        }
    } catch (...) {
        // A failing writer must not take the caller down; the rest of this line is lost.
    }
}

void log_error(const std::string &text, bool flush)
{
    Log::write(LogError, text, flush);
}
void log_warning(const std::string &text, bool flush)
{
    Log::write(LogWarning, text, flush);
}
void log_notice(const std::string &text, bool flush)
{
    Log::write(LogNotice, text, flush);
}
void log_info(const std::string &text, bool flush)
{
    Log::write(LogInfo, text, flush);
}
void log_debug(const std::string &text, bool flush)
{
    Log::write(LogDebug, text, flush);
}

void log_error_fmt(const boost::format &format)
{
    render(LogError, format);
}
void log_warning_fmt(const boost::format &format)
{
    render(LogWarning, format);
}
void log_notice_fmt(const boost::format &format)
{
    render(LogNotice, format);
}
void log_info_fmt(const boost::format &format)
{
    render(LogInfo, format);
}
void log_debug_fmt(const boost::format &format)
{
    render(LogDebug, format);
}

void engine_log_debug(const char *text)
{
    Log::write(LogDebug, enginePrefix() + (text ? text : ""), false);
}
void engine_log_warning(const char *text)
{
    Log::write(LogWarning, enginePrefix() + (text ? text : ""), false);
}
void engine_log_error(const char *text)
{
    Log::write(LogError, enginePrefix() + (text ? text : ""), false);
}

QtOutputFromLog::QtOutputFromLog()
{
    ++t_qtOutputFromLog;
}
QtOutputFromLog::~QtOutputFromLog()
{
    --t_qtOutputFromLog;
}
bool QtOutputFromLog::active()
{
    return t_qtOutputFromLog > 0;
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousQtHandler)
        previousQtHandler(type, context, message);

    int level = -1;
    switch (type) {
    case QtWarningMsg: level = LogWarning; break;
    case QtCriticalMsg:
    case QtFatalMsg: level = LogError; break;
    case QtInfoMsg: level = LogInfo; break;
    case QtDebugMsg: break;
    }
    if (level >= 0 && Log::isCreated() && !QtOutputFromLog::active()) {
        const QString line = QStringLiteral("%1:%2 %3: %4")
                                 .arg(QString::fromUtf8(context.file ? context.file : ""))
                                 .arg(context.line)
                                 .arg(QString::fromUtf8(context.function ? context.function : ""), message);
        Log::write(level, line.toStdString(), false);
    }

    if (!qmlRootLoaded.load() && type == QtWarningMsg
        && message != QLatin1String("QQmlApplicationEngine failed to load component")) {
        std::lock_guard lock(qmlWarningsMutex);
        qmlLoadWarnings.push_back(
            QStringLiteral("%1: %2").arg(QString::fromUtf8(context.function ? context.function : ""), message));
    }
}

void installQtMessageHandler()
{
    previousQtHandler = qInstallMessageHandler(&qtMessageHandler);
}
