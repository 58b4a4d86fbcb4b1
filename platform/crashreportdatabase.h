#pragma once

#include <QString>

#include <memory>

namespace platform {

// The folder where crash reports are kept: "reports/" holds one JSON file per crash, written by
// the handler program; "settings.json" holds the database's settings.
class CrashReportDatabase {
public:
    class Settings {
    public:
        explicit Settings(QString file) : file_(std::move(file)) {}
        bool setUploadsEnabled(bool enabled);
        bool uploadsEnabled() const;

    private:
        QString file_;
    };

    // Creates what is missing; null when the folder cannot hold a database.
    static std::unique_ptr<CrashReportDatabase> initialize(const QString &directory);

    // Null when the settings cannot be read or written.
    Settings *settings();

    QString directory() const { return directory_; }
    QString reportsDirectory() const;

    static constexpr const char *reportsFolder = "reports";
    static constexpr const char *settingsFile = "settings.json";

private:
    explicit CrashReportDatabase(QString directory);

    QString directory_;
    std::unique_ptr<Settings> settings_;
};

} // namespace platform
