// The crash handler: started by the client with one end of a socket pair, it waits for the
// client's crash message and writes a report into the crash database. It ends when the client
// closes its end (the client exited or died).

#include "../crashreportdatabase.h"
#include "crashprotocol.h"
#include "posixio.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>
#include <QUuid>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace proto = platform::crashprotocol;

struct Options {
    QString database;
    QString metrics;
    QString url;
    bool rateLimit = true;
    int fd = -1;
    QJsonObject annotations;
};

bool startsWith(const char *arg, const char *prefix, QString *value)
{
    const std::size_t length = std::strlen(prefix);
    if (std::strncmp(arg, prefix, length) != 0)
        return false;
    *value = QString::fromLocal8Bit(arg + length);
    return true;
}

bool parse(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        QString value;
        if (startsWith(argv[i], "--database=", &options.database)
            || startsWith(argv[i], "--metrics-dir=", &options.metrics) || startsWith(argv[i], "--url=", &options.url)) {
            continue;
        }
        if (std::strcmp(argv[i], "--no-rate-limit") == 0) {
            options.rateLimit = false;
        } else if (startsWith(argv[i], proto::clientFdArgument, &value)) {
            bool ok = false;
            options.fd = value.toInt(&ok);
            if (!ok)
                return false;
        } else if (startsWith(argv[i], "--annotation=", &value)) {
            const qsizetype equals = value.indexOf(QLatin1Char('='));
            if (equals <= 0)
                return false;
            options.annotations.insert(value.left(equals), value.mid(equals + 1));
        } else {
            std::fprintf(stderr, "handler: unknown argument %s\n", argv[i]);
            return false;
        }
    }
    return !options.database.isEmpty() && options.fd >= 0;
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    case SIGTRAP: return "SIGTRAP";
    case SIGSYS: return "SIGSYS";
    default: return "unknown";
    }
}

struct Mapping {
    quint64 start, end, offset;
    QString path;
};

// Read while the client still waits in its signal handler, so its mappings are still there.
std::vector<Mapping> readMappings(int pid)
{
    std::vector<Mapping> mappings;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return mappings;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || !fields[1].contains('x'))
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        if (range.size() != 2)
            continue;
        mappings.push_back({range[0].toULongLong(nullptr, 16), range[1].toULongLong(nullptr, 16),
                            fields[2].toULongLong(nullptr, 16), QString::fromLocal8Bit(fields[5])});
    }
    return mappings;
}

QString describeFrame(quint64 address, const std::vector<Mapping> &mappings)
{
    for (const Mapping &m : mappings) {
        if (address >= m.start && address < m.end)
            return QStringLiteral("%1+0x%2").arg(m.path, QString::number(address - m.start + m.offset, 16));
    }
    return QStringLiteral("0x%1").arg(QString::number(address, 16));
}

bool writeReport(const Options &options, platform::CrashReportDatabase &database, const proto::CrashMessage &crash)
{
    const std::vector<Mapping> mappings = readMappings(crash.pid);
    QJsonArray frames;
    for (std::uint32_t i = 0; i < crash.frameCount && i < static_cast<std::uint32_t>(proto::maxFrames); ++i)
        frames.append(describeFrame(crash.frames[i], mappings));

    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject report;
    report.insert(QStringLiteral("id"), id);
    report.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    report.insert(QStringLiteral("pid"), crash.pid);
    report.insert(QStringLiteral("tid"), crash.tid);
    report.insert(QStringLiteral("signal"), crash.signal);
    report.insert(QStringLiteral("signal_name"), QString::fromLatin1(signalName(crash.signal)));
    report.insert(QStringLiteral("code"), crash.code);
    report.insert(QStringLiteral("address"), QStringLiteral("0x%1").arg(QString::number(crash.address, 16)));
    report.insert(QStringLiteral("executable"), QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(crash.pid)));
    report.insert(QStringLiteral("frames"), frames);
    report.insert(QStringLiteral("annotations"), options.annotations);
    report.insert(QStringLiteral("upload_url"), options.url);
    report.insert(QStringLiteral("uploads_enabled"), database.settings() && database.settings()->uploadsEnabled());
    report.insert(QStringLiteral("rate_limited"), options.rateLimit);
    report.insert(QStringLiteral("uploaded"), false);

    QSaveFile file(QDir(database.reportsDirectory()).filePath(id + QStringLiteral(".json")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(report).toJson(QJsonDocument::Indented));
    return file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: handler --database=DIR --initial-client-fd=N [--metrics-dir=DIR] [--url=URL] "
                             "[--annotation=KEY=VALUE]... [--no-rate-limit]\n");
        return 2;
    }

    QByteArray configuration(64 * 1024, Qt::Uninitialized);
    const ssize_t got = platform::posixio::retryOnEintr(
        [&] { return ::recv(options.fd, configuration.data(), static_cast<size_t>(configuration.size()), 0); });
    if (got <= 0)
        return 1;
    configuration.truncate(got);
    const QJsonDocument annotations = QJsonDocument::fromJson(configuration);
    if (!annotations.isObject())
        return 1;
    const QJsonObject received = annotations.object();
    for (auto it = received.begin(); it != received.end(); ++it)
        options.annotations.insert(it.key(), it.value());

    std::unique_ptr<platform::CrashReportDatabase> database =
        platform::CrashReportDatabase::initialize(options.database);
    if (!database)
        return 1;

    if (::send(options.fd, &proto::ready, 1, MSG_NOSIGNAL) != 1)
        return 1;

    for (;;) {
        proto::CrashMessage crash{};
        const ssize_t size =
            platform::posixio::retryOnEintr([&] { return ::recv(options.fd, &crash, sizeof crash, 0); });
        if (size <= 0)
            return 0;
        if (size != static_cast<ssize_t>(sizeof crash) || crash.magic != proto::crashMagic)
            continue;
        if (!writeReport(options, *database, crash))
            std::fprintf(stderr, "handler: cannot write the crash report into %s\n",
                         qPrintable(database->reportsDirectory()));
        [[maybe_unused]] const auto sent = ::send(options.fd, &proto::written, 1, MSG_NOSIGNAL);
    }
}
