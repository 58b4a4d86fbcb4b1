#include "crashreportdatabase.h"

#include "privatepaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

namespace platform {
namespace {

// Reports hold the user's e-mail and memory facts: only the user may read them.
constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::optional<QJsonObject> readSettings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

bool writeSettings(const QString &path, const QJsonObject &settings)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(privateFile);
    file.write(QJsonDocument(settings).toJson(QJsonDocument::Indented));
    return file.commit();
}

} // namespace

CrashReportDatabase::CrashReportDatabase(QString directory) : directory_(std::move(directory)) {}

std::unique_ptr<CrashReportDatabase> CrashReportDatabase::initialize(const QString &directory)
{
    QDir dir(directory);
    if (!makePrivateFolder(dir.absolutePath()) || !makePrivateFolder(dir.filePath(QLatin1String(reportsFolder))))
        return nullptr;

    std::unique_ptr<CrashReportDatabase> database(new CrashReportDatabase(dir.absolutePath()));
    const QString settingsPath = dir.filePath(QLatin1String(settingsFile));
    std::optional<QJsonObject> settings = readSettings(settingsPath);
    if (!settings || !settings->contains(QLatin1String("client_id"))) {
        // A damaged settings file is replaced: losing the upload choice beats losing reports.
        QJsonObject fresh;
        fresh.insert(QStringLiteral("client_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        fresh.insert(QStringLiteral("uploads_enabled"), false);
        if (writeSettings(settingsPath, fresh))
            settings = fresh;
        else
            settings.reset();
    }
    if (settings)
        database->settings_ = std::make_unique<Settings>(settingsPath);
    return database;
}

CrashReportDatabase::Settings *CrashReportDatabase::settings()
{
    return settings_.get();
}

QString CrashReportDatabase::reportsDirectory() const
{
    return QDir(directory_).filePath(QLatin1String(reportsFolder));
}

bool CrashReportDatabase::Settings::setUploadsEnabled(bool enabled)
{
    std::optional<QJsonObject> settings = readSettings(file_);
    if (!settings)
        return false;
    settings->insert(QStringLiteral("uploads_enabled"), enabled);
    return writeSettings(file_, *settings);
}

bool CrashReportDatabase::Settings::uploadsEnabled() const
{
    const std::optional<QJsonObject> settings = readSettings(file_);
    return settings && settings->value(QLatin1String("uploads_enabled")).toBool();
}

} // namespace platform
