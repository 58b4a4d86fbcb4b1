#pragma once

#include <QSortFilterProxyModel>

// The games list as the library view filters and sorts it.
// Not final: QML creates it through a subclass of its own.
class AppsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit AppsFilterModel(QObject *parent = nullptr);
};
