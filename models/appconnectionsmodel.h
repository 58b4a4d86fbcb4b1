#pragma once

#include <QAbstractListModel>

// The connections of one app for its page; QML creates one per view.
// Not final: QML creates it through a subclass of its own.
class AppConnectionsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit AppConnectionsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
