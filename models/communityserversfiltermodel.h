#pragma once

#include <QSortFilterProxyModel>

// A game's community servers as the community servers view filters and sorts them.
// Not final: QML creates it through a subclass of its own.
class CommunityServersFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit CommunityServersFilterModel(QObject *parent = nullptr);
};
