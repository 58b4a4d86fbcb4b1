// The client's start-up as a user waits for it: from starting the program to its interface
// loaded and its main window asked to show (the "RHI backend: " line, which the start-up writes
// right after the root component has loaded), on the offscreen platform with software drawing,
// in a fresh home each run. Prints the median and the fastest of five runs (wall clock: the
// start-up spends much of its time outside this process's threads), as built (every QML file
// compiled ahead of time) and with the compiled units set aside (QML_DISABLE_DISK_CACHE: the
// engine then parses and compiles the QML sources the program carries too, as it did before
// they were compiled at build), and the ratio of the two medians.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

std::optional<qint64> oneStart(bool aheadOfTime)
{
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    for (const char *sub : {"config", "cache", "lock", "runtime"})
        QDir(home.path()).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
    client.start(QStringLiteral(QUORVAN_CLIENT), {"--logging"});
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
                static_cast<double>(compiled->median) / static_cast<double>(std::max<qint64>(1, fromSource->median)));
    return 0;
}
