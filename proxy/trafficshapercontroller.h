#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class TrafficShaper;

// QML singleton behind the traffic shaper screen: the shaper's switch, slow-proxy option and
// speed limits in whole MB/s, and the list of programs that are never limited, which it keeps
// in the settings store and hands to the shaper as executable file names.
class TrafficShaperController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool throttleOnSlow READ throttleOnSlow WRITE setThrottleOnSlow RESET resetThrottleOnSlow NOTIFY
                   throttleOnSlowChanged)
    Q_PROPERTY(int downloadSpeed READ downloadSpeed WRITE setDownloadSpeed RESET resetDownloadSpeed NOTIFY
                   downloadSpeedChanged)
    Q_PROPERTY(int uploadSpeed READ uploadSpeed WRITE setUploadSpeed RESET resetUploadSpeed NOTIFY uploadSpeedChanged)
    Q_PROPERTY(QJsonArray exceptions READ exceptions NOTIFY exceptionsChanged)

public:
    // Speeds above this many MB/s do not fit a 32-bit limit in bytes per second.
    static constexpr int MaxSpeed = 4095;
    static const QStringList required_exception_keys;

    explicit TrafficShaperController(QObject *parent = nullptr);

    bool enabled() const;
    bool throttleOnSlow() const;
    int downloadSpeed() const;
    int uploadSpeed() const;
    // Each object with an empty "dummy" column for the view's table.
    QJsonArray exceptions() const;

public Q_SLOTS:
    void setEnabled(bool val);
    void resetEnabled();
    void setThrottleOnSlow(bool val);
    void resetThrottleOnSlow();
    void setDownloadSpeed(int val);
    void resetDownloadSpeed();
    void setUploadSpeed(int val);
    void resetUploadSpeed();

    void addException(const QJsonObject &exception);
    void removeException(int index);
    void clearExceptions();

Q_SIGNALS:
    void enabledChanged(bool value);
    void throttleOnSlowChanged(bool value);
    void downloadSpeedChanged(int value);
    void uploadSpeedChanged(int value);
    void exceptionsChanged(QJsonArray exceptions);

private Q_SLOTS:
    void applyExceptions();

private:
    static std::shared_ptr<TrafficShaper> shaper();
    // The speed in force after a change; negative speeds change nothing.
    void setSpeed(int direction, int val);
    void loadExceptions();
    void saveExceptions();
    void exceptionsEdited();

    QJsonArray exception_list;
};
