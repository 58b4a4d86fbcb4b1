#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <chrono>
#include <optional>

// Receives the alerts that the web service pushes through the engine. The engine calls
// on_alert_received on its I/O thread; the alert is handled on the GUI thread by the
// application's receiver once the main screen is shown, and queued until then. An alert is a
// script that decides from the user's facts what to show; it runs in a fresh script engine
// with no extensions, under a watchdog, and what it yields is shown as plain text. An alert
// counts as read once the user closed its toast, not once it was handed over.
class AlertsReceiver final : public QObject {
    Q_OBJECT

public:
    // What a script yielded: an error, or a title and a content (either may be empty).
    struct Evaluation {
        QString error;
        QString content;
        QString title;
    };

    explicit AlertsReceiver(QObject *parent = nullptr);

    // Installed by the engine host as the engine's alert callback. `timestamp` is in seconds
    // since 1970; `script` is UTF-8 of `length` bytes, lent for the call.
    static void on_alert_received(long long timestamp, const char *script, unsigned long long length);

    // Alerts that arrived while no receiver was ready, oldest first. GUI thread only.
    static QList<QPair<long long, QString>> &pending();

    void onMainScreenShown();
    void handleAlert(const QString &script, long long timestamp);
    Evaluation evaluateAlert(const QString &script) const;

    // A script still running after this long is interrupted and counts as failed.
    static void setWatchdogTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds watchdogTimeout();

    // The alert shown last was read (ErrorInterface::alertRead): the services hear that every
    // alert up to its time is, and a later start does not show it again.
    void onAlertRead();

    bool ready = false;
    std::optional<QDateTime> lastAlertTime;
    // The time of the alert whose toast shows (the newest shown), and up to which the user read.
    std::optional<QDateTime> shownAlertTime;
    std::optional<QDateTime> readUntil;
};
