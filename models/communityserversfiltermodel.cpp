#include "communityserversfiltermodel.h"

CommunityServersFilterModel::CommunityServersFilterModel(QObject *parent) : QSortFilterProxyModel(parent) {}
