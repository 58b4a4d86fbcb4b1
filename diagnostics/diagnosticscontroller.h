#pragma once

#include "diagnosticserver.h"
#include "diagnosticssettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One line of the diagnostics log: when, which target, what.
class DiagnosticsLogLine final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString time READ time NOTIFY timeChanged)
    Q_PROPERTY(QString server READ server NOTIFY serverChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    DiagnosticsLogLine(const QString &message, const QString &server, QObject *parent);

    QString time() const { return time_; }
    QString server() const { return server_; }
    QString message() const { return message_; }
    void setTime(const QString &value);
    void setServer(const QString &value);
    void setMessage(const QString &value);

    // The log's form of a moment: two blanks between date and time.
    static QString formatTime(const QDateTime &time);

Q_SIGNALS:
    void timeChanged(QString value);
    void serverChanged(QString value);
    void messageChanged(QString value);

private:
    QString time_;
    QString server_;
    QString message_;
};

// QML singleton behind the real-time monitoring screen: the monitored targets, their common
// switch, the user's targets kept across runs, and the log of what the targets said.
class DiagnosticsController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(
        QString awsEndpoint READ awsEndpoint WRITE setAwsEndpoint RESET resetAwsEndpoint NOTIFY awsEndpointChanged)
    Q_PROPERTY(QList<DiagnosticsLogLine *> log READ log NOTIFY logChanged)
    // The host of the network analyzer's "Internet" entry (the probe targets' table).
    Q_PROPERTY(QString internetHost READ internetHost CONSTANT)

public:
    // The settings come from the source installed by the program (none: nothing is stored).
    explicit DiagnosticsController(QObject *parent = nullptr);
    DiagnosticsController(DiagnosticsSettings settings, QObject *parent);

    // Where the QML engine's instance finds its settings; called once the store is open.
    static void setSettingsSource(std::function<DiagnosticsSettings()> source);

    bool enabled() const { return enabled_; }
    QString awsEndpoint() const { return awsEndpoint_; }
    QList<DiagnosticsLogLine *> log() const { return log_; }
    // How many of the newest lines the log keeps.
    static constexpr int kMaxLogLines = 1000;
    static QString internetHost();

    Q_INVOKABLE QList<DiagnosticServer *> getServers() const { return servers_; }
    Q_INVOKABLE DiagnosticServer *addServer(QString host, QString ping_method, bool is_custom);
    Q_INVOKABLE bool removeServer(QString host);
    Q_INVOKABLE void removeAllServers();
    Q_INVOKABLE bool changeServerHost(QString host, QString new_host);

public Q_SLOTS:
    void setEnabled(bool val);
    void resetEnabled();
    void setAwsEndpoint(QString val);
    void resetAwsEndpoint();

Q_SIGNALS:
    void enabledChanged(bool value);
    void awsEndpointChanged(QString value);
    void logChanged(QList<DiagnosticsLogLine *> value);
    void logMessage(const DiagnosticsLogLine *line);

private:
    void loadServers();
    void saveServers();
    DiagnosticServer *createServer(const QString &host, const QString &method, bool is_custom);
    DiagnosticServer *serverByHost(const QString &host) const;
    void addLogLine(const QString &message, const QString &server);
    void startMonitoring();
    void stopMonitoring();
    QVariant readSetting(const QString &name) const;
    void writeSetting(const QString &name, const QVariant &value);

    DiagnosticsSettings settings_;
    QList<DiagnosticServer *> servers_;
    bool enabled_ = false;
    QString awsEndpoint_;
    QList<DiagnosticsLogLine *> log_;
};
