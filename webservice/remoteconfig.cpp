#include "remoteconfig.h"

RemoteConfig::RemoteConfig(QObject *parent) : QObject(parent) {}
