#include "appsfiltermodel.h"

AppsFilterModel::AppsFilterModel(QObject *parent) : QSortFilterProxyModel(parent) {}
