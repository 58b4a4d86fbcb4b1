#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>

class GameRequestModel;
class QSortFilterProxyModel;
class WinpkFilterThread;

// QML singleton behind the request for a game the client does not know yet: while its capture
// switch is on, the packet thread's intercepted packets are counted by connection and process;
// the ticked rows become an encrypted zip with an HTML report and the processes' icons.
// GUI thread only.
class GameRequestController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter RESET resetFilter NOTIFY filterChanged)
    Q_PROPERTY(QObject *model READ model CONSTANT)
    Q_PROPERTY(QObject *sourceModel READ sourceModel CONSTANT)

public:
    using PacketThreadSource = std::function<std::shared_ptr<WinpkFilterThread>()>;

    explicit GameRequestController(QObject *parent = nullptr);
    ~GameRequestController() override;

    bool enabled() const;
    QString filter() const;
    QObject *model() const;
    QObject *sourceModel() const;
    GameRequestModel *requests() const { return model_; }

    // The packet thread that runs now, or null; asked at construction and by setEnabled. The
    // proxy announces each new thread through attachPacketThread.
    static void setPacketThreadSource(PacketThreadSource source);

    // Writes the ticked rows' report and their processes' icons into an AES-encrypted zip at
    // save_path; false, with a log line or dialog, when it could not. No file of a failed call
    // is left behind, and an existing file there stays unless the new archive was complete.
    Q_INVOKABLE bool saveZip(const QString &save_path, const QString &official_application_name,
                             const QString &unofficial_server_name);
    Q_INVOKABLE void loadMockedData();
    // The local path of a file URL as a save dialog returns it: escapes ("%23", "%20") decoded,
    // UNC and drive forms kept; empty for anything that is not a local file.
    Q_INVOKABLE QString localFilePath(const QUrl &url) const;

    // The whole HTML report of the ticked rows.
    QString writeReportHtml(const QDateTime &timestamp, const QString &officialName,
                            const QString &unofficialName) const;
    static QString portServiceName(std::uint16_t port);

    // The archive's password: ten lowercase letters that the receivers know, the build's setting
    // QUORVAN_GAME_REQUEST_PASSWORD. It is never logged; while it is empty no archive is written.
    QString archivePassword;

public Q_SLOTS:
    void setEnabled(bool val);
    void resetEnabled();
    void setFilter(const QString &val);
    void resetFilter();
    // Connects a packet thread about to start and hands it the capture switch.
    void attachPacketThread(std::shared_ptr<WinpkFilterThread> thread);

Q_SIGNALS:
    void enabledChanged(bool value);
    void filterChanged(QString value);

private:
    GameRequestModel *model_ = nullptr;
    QSortFilterProxyModel *proxy_ = nullptr;
};
