#pragma once

#include <QDir>

// The user's generic configuration location followed by "/Quorvan"; not created here.
QDir applicationDataDirectory();
// The user's generic cache location followed by "/Quorvan"; not created here. Downloaded
// files that can be fetched again live below it.
QDir applicationCacheDirectory();
