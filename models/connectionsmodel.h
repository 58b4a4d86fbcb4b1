#pragma once

#include <QAbstractItemModel>

// The tree of proxied apps (top level) and their connections (children) for the connections
// page. Created by the start-up before the QML root loads.
class ConnectionsModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit ConnectionsModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
