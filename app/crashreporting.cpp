#include "crashreporting.h"

#include "core/protectedliteral.h"
#include "core/version.h"
#include "quorvanapp.h"
#include "savedemail.h"

#include "platform/crashpadclient.h"
#include "platform/crashreportdatabase.h"
#include "platform/privatepaths.h"

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<platform::CrashpadClient> g_client;
std::unique_ptr<platform::CrashReportDatabase> g_database;

constexpr std::chrono::milliseconds handlerStartWait{2500};

} // namespace

QString crashHandlerPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/handler");
}

std::map<std::string, std::string> crashAnnotations(const QString &email)
{
    std::map<std::string, std::string> annotations;
    annotations[QUORVAN_PROTECTED_LITERAL(0x5b2e91c4d7a3f018ULL, "product")] =
        QUORVAN_PROTECTED_LITERAL(0x1f6a0c83e5d94b27ULL, "Quorvan64");
    annotations[QUORVAN_PROTECTED_LITERAL(0xc3d81e5a7b0f2964ULL, "source")] = QUORVAN_PROTECTED_LITERAL(
        0x8e47b2d10c9a5f36ULL, "quorvan-desktop-client/linux-x86_64/qt-6.4/boost-1.74/gcc12/cmake");
    annotations[QUORVAN_PROTECTED_LITERAL(0x2a9f64c1e83d7b05ULL, "app_version_text")] = versionString();
    QuorvanApp *app = QuorvanApp::instance();
    annotations[QUORVAN_PROTECTED_LITERAL(0x74e0b59d2c1a8f63ULL, "engine_version_text")] =
        app ? app->engineVersion() : std::string();
    annotations[QUORVAN_PROTECTED_LITERAL(0xd61c3a8f4e9b2075ULL, "deployment")] =
        QUORVAN_PROTECTED_LITERAL(0x39b7e2046fa1c8d5ULL, "prod");
    if (!email.isEmpty())
        annotations[QUORVAN_PROTECTED_LITERAL(0x0f58d3b6a7c4e912ULL, "login_email")] = email.toStdString();
    return annotations;
}

bool setupCrashReporting(const QDir &dataDirectory, DiskStorage *storage)
{
    QString email;
    if (storage) {
        try {
            email = savedEmailForReports(storage);
        } catch (const std::exception &) {
            email.clear();
        }
    }
    const std::map<std::string, std::string> annotations = crashAnnotations(email);
    const std::vector<std::string> arguments = {"--no-rate-limit"};

    QDir databaseDir = dataDirectory;
    platform::makePrivateFolder(databaseDir.filePath(QStringLiteral("crashpad")));
    databaseDir.cd(QStringLiteral("crashpad"));
    const QString databasePath = QDir::toNativeSeparators(databaseDir.absolutePath());

    g_client = std::make_unique<platform::CrashpadClient>();
    g_database = platform::CrashReportDatabase::initialize(databasePath);
    if (!g_database || !g_database->settings())
        return false;
    g_database->settings()->setUploadsEnabled(true);

    // Reports are kept locally: the address is a loopback stand-in that the handler records
    // but never posts to.
    const std::string uploadAddress =
        QUORVAN_PROTECTED_LITERAL(0x6c2b8f1e9d47a503ULL, "https://127.0.0.1:10451/api/crashes/upload");
    if (!g_client->startHandler(crashHandlerPath(), databasePath, databasePath, uploadAddress, annotations, arguments,
                                false, true, {}))
        return false;
    return g_client->waitForHandlerStart(handlerStartWait);
}
