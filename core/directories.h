#pragma once

#include <QDir>

// The user's generic configuration location followed by "/Quorvan"; not created here.
QDir applicationDataDirectory();
// The user's generic cache location followed by "/Quorvan"; not created here. Downloaded
// files that can be fetched again live below it.
QDir applicationCacheDirectory();
// The folder the local services (devservices) keep their certificate, keys and the addresses of
// their probe stand-ins in by default: the user's generic data location followed by
// "/quorvan-devservices". Developer mode reads from it.
QDir devServicesDirectory();
