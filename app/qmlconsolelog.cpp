#include "qmlconsolelog.h"

#include "quorvanapp.h"

#include <stdexcept>

void QmlConsoleLog::add_filter(const std::string &filter)
{
    if (started)
        throw std::logic_error("Filters cannot be set after log starts");
    filters.push_back(filter);
}

void QmlConsoleLog::write(int level, const std::string &text)
{
    started = true;
    if (!filters.empty()) {
        bool matched = false;
        for (const std::string &filter : filters) {
            if (text.find(filter) != std::string::npos) {
                matched = true;
                break;
            }
        }
        if (!matched)
            return;
    }

    const char *colour = level == LogError ? "red" : level == LogWarning ? "orange" : "";
    // Lines carry text from servers (banner addresses, configuration values): escape it so it
    // shows as text and cannot add markup of its own to the console.
    const QString line = QStringLiteral("<font color='%1'>[%2] %3</font>")
                             .arg(QLatin1String(colour), QLatin1String(log_level_name(level)),
                                  QString::fromStdString(text).toHtmlEscaped());
    if (QuorvanApp *app = QuorvanApp::instance())
        Q_EMIT app->newLogLine(line);
}
