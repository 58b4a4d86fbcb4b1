#pragma once

#include "networkinterfacesmodel.h"

#include <QAbstractListModel>

#include <memory>
#include <variant>
#include <vector>

// The game page's choice of connection under multi-internet: "All", then every interface in
// multi-internet use in the order it became so. Holds the interfaces weakly and drops a row
// when its interface goes away. GUI thread only.
class GamePageNetworkInterfacesModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // The all-interfaces marker (always 0), or an interface.
    using Entry = std::variant<int, std::weak_ptr<NetworkInterface>>;

    static constexpr int ConnectionNameRole = Qt::UserRole + 1;

    GamePageNetworkInterfacesModel(NetworkInterfacesModel *interfaces, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Valid until the rows change; null for a row out of range.
    const Entry *interfaceAt(int row) const;

private Q_SLOTS:
    void onInterfaceFound(std::shared_ptr<NetworkInterface> iface);
    void onInterfaceMultiInternetToggled(std::shared_ptr<NetworkInterface> iface);

private:
    int findInterfaceRow(const NetworkInterface &iface) const;
    void removeInterfaceRow(int row);
    void removeExpiredRows();

    std::vector<Entry> rows;
};
