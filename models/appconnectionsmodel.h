#pragma once

#include <QAbstractTableModel>
#include <QPersistentModelIndex>

class ConnectionsModel;

// The live connections of one game other than its main one, as a flat table read from the
// connections tree. QML sets the tree and the game, in either order.
// Not final: QML creates it through a subclass of its own.
class AppConnectionsModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(QObject *connectionsModel READ connectionsModel WRITE setConnectionsModel NOTIFY connectionsModelChanged)
    Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)

public:
    explicit AppConnectionsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QObject *connectionsModel() const;
    // Taken once; a second model is refused.
    void setConnectionsModel(QObject *model);
    int appId() const { return appId_; }

Q_SIGNALS:
    void appIdChanged(int value);
    void connectionsModelChanged(QObject *model);

public Q_SLOTS:
    void setAppId(int val);
    void resetAppId();

private:
    void selectGroup();
    QModelIndex findAppGroup(int first, int last) const;
    // Announced before the tree changes, so that the table's rows agree with the tree at every
    // step, and finished once it has.
    void onRowsAboutToBeInserted(const QModelIndex &parent, int first, int last);
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    // Top-level rows of the tree came or went: the game's row may have moved or gone.
    void followGroup();
    bool groupIsTheGame() const;

    ConnectionsModel *source_ = nullptr;
    bool connected_ = false;
    int appId_ = -1;
    int rowCount_ = 0;
    // Follows the game's row while rows before it come and go.
    QPersistentModelIndex group_;
    int pendingInsert_ = 0;
    int pendingRemove_ = 0;
};
