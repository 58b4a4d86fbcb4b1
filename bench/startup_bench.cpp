// The client's start-up as a user waits for it: from starting the program to its interface
// loaded and its main window asked to show (the "RHI backend: " line, which the start-up writes
// right after the root component has loaded), on the offscreen platform with software drawing,
// in a fresh home each run. Prints the median and the fastest of five runs (wall clock: the
// start-up spends much of its time outside this process's threads), as built (every QML file
// compiled ahead of time) and with the compiled units set aside (QML_DISABLE_DISK_CACHE: the
// engine then parses and compiles the QML sources the program carries too, as it did before
// they were compiled at build), and the ratio of the two medians.
//
// Then five starts with a saved sign-in of the demo account at the local services (in this
// process), in one home ("--signed-in" runs these alone): to the first frame drawn with the home page on show (the
// "First frame of the home page drawn" line), and the client's resident memory once it has rested signed in for ten
// seconds, with their goals (below 1 s, below 150 MB).
//
// "--client PATH" times another build's client (to compare two builds interleaved, under the
// same load), "--keep-logs FOLDER" keeps each signed-in start's client.log there.
#include "controllers/logincontroller.h"
#include "devservices/devservices.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/tempdatadir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

QString g_client = QStringLiteral(QUORVAN_CLIENT);
QString g_keptLogs;
int g_keptCount = 0;

std::optional<qint64> oneStart(bool aheadOfTime)
{
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    for (const char *sub : {"config", "cache", "lock", "runtime"})
        QDir(home.path()).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(home.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("QUORVAN_LOCK_DIR", home.filePath("lock"));
    environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    if (aheadOfTime)
        environment.remove("QML_DISABLE_DISK_CACHE");
    else
        environment.insert("QML_DISABLE_DISK_CACHE", "1");
    const QString log = home.filePath("config/Quorvan/client.log");

    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    client.start(g_client, {"--logging"});
    if (!client.waitForStarted())
        return std::nullopt;
    std::optional<qint64> loaded;
    while (clock.elapsed() < 60000 && client.state() == QProcess::Running) {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("RHI backend: ")) {
            loaded = clock.elapsed();
            break;
        }
        QThread::msleep(2);
    }
    client.terminate();
    if (!client.waitForFinished(15000)) {
        client.kill();
        client.waitForFinished();
    }
    return loaded;
}

// The resident memory of process `pid`, in MiB (0 when it is gone).
double residentMiB(qint64 pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Lets the services in this process answer while waiting.
void serve(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

struct SignedIn {
    qint64 toHomeMs = 0;
    double restingMiB = 0;
};

// One start with the demo account's sign-in saved, as scripts/run.sh starts the client against
// the local services. The home is the same for every start, as a returning user's: the token is
// protected with a key this process takes once, in the first home it sees.
std::optional<SignedIn> oneSignedInStart(devservices::DevServices &services, const QString &servicesFolder,
                                         const TempDataDir &home)
{
    const QDir data = home.dataDirectory();
    if (!data.mkpath(QStringLiteral(".")))
        return std::nullopt;
    {
        DiskStorage store;
        QString error;
        if (!store.open(data, error)) {
            std::fprintf(stderr, "startup_bench: %s\n", qPrintable(error));
            return std::nullopt;
        }
        const QString token = services.tokens().issue(1001, QStringLiteral("demo@quorvan.test"));
        store.user.jwt_token.set_value(LoginController::protect_token(token));
        store.state.general_onboarding_state.set_value(2);
    }
    QProcessEnvironment environment = home.environment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.remove("QML_DISABLE_DISK_CACHE");
    const QString log = data.filePath(QStringLiteral("client.log"));
    QFile::remove(log);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(services.port());

    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    client.start(g_client, {"--logging", "--dev", "--dont-ignore-127", "--ws", address, "--eventservice", address,
                            "--trusted-certificate", servicesFolder + "/certificate.pem", "--update-public-key",
                            servicesFolder + "/update-public-key.pem"});
    if (!client.waitForStarted())
        return std::nullopt;
    std::optional<SignedIn> figures;
    while (clock.elapsed() < 60000 && client.state() == QProcess::Running) {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("First frame of the home page drawn")) {
            figures = SignedIn{clock.elapsed(), 0};
            break;
        }
        serve(2);
    }
    if (!figures) {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "startup_bench: the client's log ends with:\n%s\n",
                         file.readAll().right(3000).constData());
    } else {
        serve(10000);
        figures->restingMiB = residentMiB(client.processId());
    }
    if (!g_keptLogs.isEmpty())
        QFile::copy(log, QDir(g_keptLogs).filePath(QStringLiteral("signed-in-%1.log").arg(++g_keptCount)));
    client.terminate();
    for (int i = 0; i < 1500 && client.state() == QProcess::Running; ++i) {
        serve(10);
        client.waitForFinished(0);
    }
    if (client.state() == QProcess::Running) {
        client.kill();
        client.waitForFinished();
    }
    return figures;
}

} // namespace

struct Figures {
    qint64 median = 0;
    qint64 fastest = 0;
};

std::optional<Figures> measure(bool aheadOfTime)
{
    std::vector<qint64> runs;
    for (int i = 0; i < 5; ++i) {
        const std::optional<qint64> ms = oneStart(aheadOfTime);
        if (!ms)
            return std::nullopt;
        runs.push_back(*ms);
    }
    std::sort(runs.begin(), runs.end());
    return Figures{runs[runs.size() / 2], runs.front()};
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // "--signed-in" measures the starts with a saved sign-in alone.
    const QStringList arguments = app.arguments();
    const bool signedInOnly = arguments.contains(QStringLiteral("--signed-in"));
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--client")); at > 0 && at + 1 < arguments.size())
        g_client = arguments.at(at + 1);
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--keep-logs")); at > 0 && at + 1 < arguments.size()) {
        g_keptLogs = arguments.at(at + 1);
        QDir().mkpath(g_keptLogs);
    }
    if (!signedInOnly) {
        const std::optional<Figures> compiled = measure(true);
        const std::optional<Figures> fromSource = measure(false);
        if (!compiled || !fromSource) {
            std::fprintf(stderr, "startup_bench: the client did not load its interface\n");
            return 1;
        }
        std::printf("startup_to_window_median_ms %lld\n", static_cast<long long>(compiled->median));
        std::printf("startup_to_window_fastest_ms %lld\n", static_cast<long long>(compiled->fastest));
        std::printf("startup_to_window_qml_from_source_median_ms %lld\n", static_cast<long long>(fromSource->median));
        std::printf("startup_to_window_qml_from_source_fastest_ms %lld\n", static_cast<long long>(fromSource->fastest));
        std::printf("startup_to_window_compiled_vs_source_ratio %.2f\n",
                    static_cast<double>(compiled->median)
                        / static_cast<double>(std::max<qint64>(1, fromSource->median)));
        std::fflush(stdout);
    }

    QTemporaryDir servicesFolder;
    devservices::DevServices services{{servicesFolder.path()}};
    QString error;
    if (!servicesFolder.isValid() || !services.start(&error)) {
        std::fprintf(stderr, "startup_bench: the local services did not start: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<qint64> toHome;
    std::vector<double> resting;
    const TempDataDir home;
    for (int i = 0; i < 5; ++i) {
        const std::optional<SignedIn> run = oneSignedInStart(services, servicesFolder.path(), home);
        if (!run) {
            std::fprintf(stderr, "startup_bench: the client did not show its home page signed in\n");
            return 1;
        }
        toHome.push_back(run->toHomeMs);
        resting.push_back(run->restingMiB);
    }
    std::sort(toHome.begin(), toHome.end());
    std::sort(resting.begin(), resting.end());
    const qint64 homeMedian = toHome[toHome.size() / 2];
    const double restingMedian = resting[resting.size() / 2];
    std::printf("startup_to_signed_in_home_median_ms %lld\n", static_cast<long long>(homeMedian));
    std::printf("startup_to_signed_in_home_fastest_ms %lld\n", static_cast<long long>(toHome.front()));
    std::printf("signed_in_idle_rss_median_mib %.1f\n", restingMedian);
    std::printf("goal.startup_to_signed_in_home_below_1000_ms %s\n", homeMedian < 1000 ? "pass" : "fail");
    std::printf("goal.signed_in_idle_rss_below_150_mb %s\n", restingMedian * 1.048576 < 150 ? "pass" : "fail");
    return 0;
}
