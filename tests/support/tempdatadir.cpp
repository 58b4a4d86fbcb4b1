#include "tempdatadir.h"

TempDataDir::TempDataDir()
    : previousConfig_(qgetenv("XDG_CONFIG_HOME")), previousCache_(qgetenv("XDG_CACHE_HOME")),
      previousLock_(qgetenv("QUORVAN_LOCK_DIR")), previousRuntime_(qgetenv("XDG_RUNTIME_DIR"))
{
    QDir(path()).mkpath(QStringLiteral("config"));
    QDir(path()).mkpath(QStringLiteral("cache"));
    QDir(path()).mkpath(QStringLiteral("lock"));
    QDir(path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_CACHE_HOME", (path() + QStringLiteral("/cache")).toUtf8());
    qputenv("QUORVAN_LOCK_DIR", (path() + QStringLiteral("/lock")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (path() + QStringLiteral("/runtime")).toUtf8());
}

TempDataDir::~TempDataDir()
{
    auto restore = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("XDG_CONFIG_HOME", previousConfig_);
    restore("XDG_CACHE_HOME", previousCache_);
    restore("QUORVAN_LOCK_DIR", previousLock_);
    restore("XDG_RUNTIME_DIR", previousRuntime_);
}

QString TempDataDir::configHome() const
{
    return path() + QStringLiteral("/config");
}

QDir TempDataDir::dataDirectory() const
{
    return QDir(configHome() + QStringLiteral("/Quorvan"));
}

QProcessEnvironment TempDataDir::environment() const
{
    return QProcessEnvironment::systemEnvironment();
}
