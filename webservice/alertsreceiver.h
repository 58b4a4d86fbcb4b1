#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <optional>

// Receives the alerts that the web service pushes through the engine. The engine calls
// on_alert_received on its I/O thread; the alert is handled on the GUI thread by the
// application's receiver once that is ready, and queued until then.
class AlertsReceiver final : public QObject {
    Q_OBJECT

public:
    explicit AlertsReceiver(QObject *parent = nullptr);

    // Installed by the engine host as the engine's alert callback. `timestamp` is in seconds
    // since 1970; `script` is UTF-8 of `length` bytes, lent for the call.
    static void on_alert_received(long long timestamp, const char *script, unsigned long long length);

    // Alerts that arrived while no receiver was ready, oldest first. GUI thread only.
    static QList<QPair<long long, QString>> &pending();

    void handleAlert(const QString &script, long long timestamp);

    bool ready = false;
    std::optional<QDateTime> lastAlertTime;
};
