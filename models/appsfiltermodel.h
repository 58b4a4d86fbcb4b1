#pragma once

#include <QHash>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

#include "models/appsmodel.h"

// The games list as a view filters and sorts it: search over names (and tags), category, game
// ping only, order by name or enabled first, and an index from initial letter to row for a jump
// bar. Not final: QML creates it through a subclass of its own.
class AppsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(
        bool gamePingOnly READ gamePingOnly WRITE setGamePingOnly RESET resetGamePingOnly NOTIFY gamePingOnlyChanged)
    Q_PROPERTY(bool filterSearchTags READ filterSearchTags WRITE setFilterSearchTags RESET resetFilterSearchTags NOTIFY
                   filterSearchTagsChanged)

public:
    // The games list's roles, reachable through the QML type's name (AppsModel.CreatedAt).
    enum Roles {
        Id = AppsModel::Id,
        Name = AppsModel::Name,
        Category = AppsModel::Category,
        Tags = AppsModel::Tags,
        Icon = AppsModel::Icon,
        CreatedAt = AppsModel::CreatedAt,
        Enabled = AppsModel::Enabled,
        GamePing = AppsModel::GamePing,
    };
    Q_ENUM(Roles)

    // Over the application's games list when there is one.
    explicit AppsFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *model) override;

    bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
    void setSortAscending(bool val);
    const QString &filter() const { return filter_; }
    void setFilter(const QString &text);
    const QString &category() const { return category_; }
    void setCategory(const QString &text);
    bool gamePingOnly() const { return gamePingOnly_; }
    bool filterSearchTags() const { return filterSearchTags_; }

    Q_INVOKABLE void loadMockedData();
    // Maps each upper-cased initial to the first row that shows it, in the order shown now.
    Q_INVOKABLE void updateAlphabeticalIndexes();
    // 0 for a letter without a row.
    Q_INVOKABLE int getAlphabeticalIndex(QChar letter) const;

Q_SIGNALS:
    void gamePingOnlyChanged(bool value);
    void filterSearchTagsChanged(bool value);
    void sortAscendingChanged(bool value);
    void filterChanged(QString value);
    void categoryChanged(QString value);

public Q_SLOTS:
    void setGamePingOnly(bool val);
    void resetGamePingOnly();
    void setFilterSearchTags(bool val);
    void resetFilterSearchTags();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QPointer<QObject> sourceConnections_;
    QString filter_;
    QString category_;
    bool filterSearchTags_ = true;
    bool gamePingOnly_ = false;
    QHash<QChar, int> alphabeticalIndex_;
};
