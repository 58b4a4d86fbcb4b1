/*
 * Holds one object, created on first use and kept until the process ends, that converts
 * versionString() for QML.
 */
#include "buildinfo.h"

#include "core/version.h"

BuildInfo *BuildInfo::instance()
{
    static BuildInfo *const info = new BuildInfo;
    return info;
}

QString BuildInfo::getQuorvanVersion() const
{
    return QString::fromStdString(versionString());
}
