#pragma once

#include "capture/connectioninfo.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct ProxyConnOwner;

// The connections seen while the game-request capture is on: one row per connection (protocol
// and both endpoints) with its owning process, when it was first seen and the packets each way,
// and a tick per row. Rows only accumulate; clear() drops them all. GUI thread only: the packet
// thread's reports arrive as queued calls.
class GameRequestModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(int numCheckedItems READ numCheckedItems NOTIFY numCheckedItemsChanged)

public:
    using ProxyConn = ConnectionInfo;

    struct Item {
        bool checked = false;
        std::uint32_t pid = 0;
        QString name;
        QString detected;
        std::uint64_t sentPackets = 0;
        std::uint64_t receivedPackets = 0;
        std::uint64_t sentBytes = 0;
        std::uint64_t receivedBytes = 0;
        int row = 0;
    };

    explicit GameRequestModel(QObject *parent = nullptr);

    int numCheckedItems() const { return numCheckedItems_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void clear();
    Q_INVOKABLE void loadMockedData() {}

    // Null for a row out of range. The item stays valid until clear(), the connection only
    // until the next row is added.
    const Item *itemAt(int row, const ProxyConn **connection = nullptr) const;

    // Whether intercepted packets are counted.
    bool captureEnabled = false;

public Q_SLOTS:
    void onOutboundPacket(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner, int payload_size);
    void onInboundPacket(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner, int payload_size);

Q_SIGNALS:
    void numCheckedItemsChanged(int value);

private:
    // The identity of a connection: protocol, both addresses (with the IPv6 scope) and ports.
    struct KeyHash {
        std::size_t operator()(const ProxyConn &conn) const noexcept;
    };
    struct KeyEqual {
        bool operator()(const ProxyConn &a, const ProxyConn &b) const noexcept;
    };

    Item &findOrAddItem(const ProxyConn &conn, const ProxyConnOwner &owner);
    void count(const ProxyConn &conn, const std::shared_ptr<ProxyConnOwner> &owner, int payloadSize, bool sent);

    int numCheckedItems_ = 0;
    QHash<int, QByteArray> roleNames_;
    std::vector<ProxyConn> rows_;
    std::unordered_map<ProxyConn, Item, KeyHash, KeyEqual> items_;
};
