#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

struct Socket;

// An age as the views show it: "00:00:07", "2 days, 03:04:05".
std::string formatElapsedTime(std::int64_t seconds);

// The bridge routes of one relayed connection, one row per engine socket in the order they
// appeared; a closed route keeps its last figures and reads "Lost". GUI thread only.
class RoutesDetailsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum ModelRoles {
        Established = Qt::UserRole,
    };
    Q_ENUM(ModelRoles)

    explicit RoutesDetailsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE bool isRouteActive(int pos) const;
    Q_INVOKABLE QString getRouteName(int pos) const;
    Q_INVOKABLE QObject *getSamplesGenerator(int pos) const;

    void addRoute(std::shared_ptr<Socket> socket);
    // The application marked the socket closed: its row shows the figures of that moment.
    void onSocketClosed(const std::shared_ptr<Socket> &socket);
    // New figures for the open routes.
    void refresh();

    static QString routeProtocolText(const Socket &socket);
    // |latest - mean|, 0 without both.
    static int jitter(const Socket &socket);

private:
    struct Row {
        QString serverName;
        QString protocol;
        QString duration;
        quint64 bytesSent = 0;
        quint64 bytesReceived = 0;
        int jitter = 0;
        int avgPing = 0;
        int minPing = 0;
        int maxPing = 0;
        int lastPing = 0;
    };

    void updateRow(const Socket &socket, Row &row) const;

    QList<std::shared_ptr<Socket>> routes_;
    QList<Row> rows_;
};
