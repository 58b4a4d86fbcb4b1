// The local services program stopped and started again under a running client that relays the
// stand-in game: while the services are away the game's connections through their bridges are
// refused and the window is told so; once they are back, the client relays the game again
// without a restart of its own.

#include "controllers/logincontroller.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/filewait.h"
#include "tests/support/ownnetwork.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>

#include "tests/support/testgroup.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The services program as scripts/run.sh starts it, on `port` with `folder`.
class ServicesProgram {
public:
    ServicesProgram(const QString &folder, quint16 port) : folder_(folder), port_(port) {}
    ~ServicesProgram() { stop(); }

    bool start(QString *why)
    {
        out_.clear();
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->start(QStringLiteral(QUORVAN_DEVSERVICES),
                        {QStringLiteral("--folder"), folder_, QStringLiteral("--port"), QString::number(port_)});
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && process_->state() != QProcess::NotRunning) {
            process_->waitForReadyRead(200);
            out_ += QString::fromUtf8(process_->readAll());
            if (out_.contains(QLatin1String("Quorvan local services on")))
                return true;
        }
        *why = QStringLiteral("the services did not start:\n") + out_;
        return false;
    }

    void stop()
    {
        if (!process_ || process_->state() == QProcess::NotRunning)
            return;
        process_->terminate();
        if (!process_->waitForFinished(15000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }

    quint16 port() const { return port_; }

    QString output()
    {
        if (process_)
            out_ += QString::fromUtf8(process_->readAll());
        return out_;
    }

private:
    QString folder_;
    quint16 port_;
    std::unique_ptr<QProcess> process_;
    QString out_;
};

// Another local user's program (uid 65534) listening on the given ports of every IPv4 address
// while the services are away, so that a bridge's kept port is taken when they come back; it
// counts the connections it accepts and the bytes it is sent. With `servicesPort` it holds the
// services' own port too, where it cannot answer as they do: it closes what it accepts there,
// uncounted. Made by fork() so that the child makes only system calls.
class Squatter {
public:
    ~Squatter() { stop(); }

    // False, with why in `why` (the step, the port, the errno, and what holds the port), when the
    // program could not take every port (and `servicesPort`, when not 0).
    bool start(const std::vector<int> &ports, QString *why, int servicesPort = 0)
    {
        int up[2], down[2];
        if (::pipe2(up, O_CLOEXEC) != 0) {
            *why = QStringLiteral("pipe2: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (::pipe2(down, O_CLOEXEC) != 0) {
            *why = QStringLiteral("pipe2: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            ::close(up[0]);
            ::close(up[1]);
            return false;
        }
        constexpr int Most = 64;
        int count = std::min<int>(int(ports.size()), Most);
        int wanted[Most];
        std::copy(ports.begin(), ports.begin() + count, wanted);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(up[0]);
            ::close(down[1]);
            // What went wrong, for the parent to tell: the step, the port, the errno.
            const auto fail = [&](Step step, int port) {
                const Failure failure{step, port, errno};
                (void)!::write(up[1], &failure, sizeof failure);
                ::_exit(1);
            };
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                fail(Step::ChangeUser, 0);
            pollfd fds[1 + 2 * Most + 256];
            int listeners = 0;
            fds[0] = {down[0], POLLIN, 0};
            const int reuse = 1;
            // The port is taken as any server takes its own: the connections the stopped
            // services had to the client may linger in TIME_WAIT on it, depending on which side
            // closed first, and those do not keep a listener off it.
            // `mayStayBusy`: a kept bridge port that another socket holds all the while is left
            // to it, as a squatter would have to; the round needs one of them at least.
            const auto take = [&](int family, int port, bool optional, bool mayStayBusy = false) {
                const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (fd < 0) {
                    if (optional && errno == EAFNOSUPPORT)
                        return;
                    fail(Step::Socket, port);
                }
                if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0)
                    fail(Step::Option, port);
                int bound = -1;
                if (family == AF_INET) {
                    sockaddr_in any{};
                    any.sin_family = AF_INET;
                    any.sin_port = htons(static_cast<std::uint16_t>(port));
                    bound = ::bind(fd, reinterpret_cast<sockaddr *>(&any), sizeof any);
                } else {
                    // The bridges' IPv6 addresses too, where a client may route.
                    if (::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &reuse, sizeof reuse) != 0)
                        fail(Step::Option, port);
                    sockaddr_in6 any6{};
                    any6.sin6_family = AF_INET6;
                    any6.sin6_port = htons(static_cast<std::uint16_t>(port));
                    bound = ::bind(fd, reinterpret_cast<sockaddr *>(&any6), sizeof any6);
                    // A network without IPv6 has no address to take.
                    if (bound != 0 && optional && errno == EADDRNOTAVAIL) {
                        ::close(fd);
                        return;
                    }
                }
                if (bound != 0 && mayStayBusy && errno == EADDRINUSE) {
                    ::close(fd);
                    return;
                }
                if (bound != 0)
                    fail(family == AF_INET ? Step::Bind4 : Step::Bind6, port);
                if (::listen(fd, 64) != 0)
                    fail(Step::Listen, port);
                fds[1 + listeners++] = {fd, POLLIN, 0};
            };
            for (int i = 0; i < count; ++i) {
                take(AF_INET, wanted[i], false, true);
                take(AF_INET6, wanted[i], true, true);
            }
            if (listeners == 0 && count > 0) {
                errno = EADDRINUSE;
                fail(Step::Bind4, wanted[0]);
            }
            int services = -1;
            if (servicesPort > 0) {
                take(AF_INET, servicesPort, false);
                services = fds[listeners].fd;
            }
            std::int64_t figures[2] = {0, 0}; // accepted, bytes
            int open = 1 + listeners;
            const Failure ready{Step::Ready, 0, 0};
            if (::write(up[1], &ready, sizeof ready) != sizeof ready)
                ::_exit(4);
            for (;;) {
                if (::poll(fds, nfds_t(open), -1) < 0)
                    continue;
                if (fds[0].revents)
                    break;
                for (int i = 1; i < open; ++i) {
                    if (!fds[i].revents)
                        continue;
                    if (fds[i].fd == services) {
                        const int peer = ::accept4(services, nullptr, nullptr, 0);
                        if (peer >= 0)
                            ::close(peer);
                        continue;
                    }
                    if (i <= listeners) {
                        const int peer = ::accept4(fds[i].fd, nullptr, nullptr, SOCK_NONBLOCK);
                        if (peer >= 0 && open < int(std::size(fds))) {
                            ++figures[0];
                            fds[open++] = {peer, POLLIN, 0};
                        }
                        continue;
                    }
                    char buffer[4096];
                    const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                    if (n > 0)
                        figures[1] += n;
                    else if (n == 0 || errno != EAGAIN)
                        fds[i] = {-1, 0, 0};
                }
            }
            // What came in before the word to stop counts too: on a busy machine the client's
            // connection and the stop can reach this program in one turn.
            for (int i = 1; i <= listeners; ++i) {
                if (fds[i].fd == services)
                    continue;
                for (int peer; (peer = ::accept4(fds[i].fd, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
                    ++figures[0];
                    if (open < int(std::size(fds)))
                        fds[open++] = {peer, POLLIN, 0};
                }
            }
            for (int i = 1 + listeners; i < open; ++i) {
                char buffer[4096];
                for (ssize_t n; fds[i].fd >= 0 && (n = ::read(fds[i].fd, buffer, sizeof buffer)) > 0;)
                    figures[1] += n;
            }
            if (::write(up[1], figures, sizeof figures) != sizeof figures)
                ::_exit(5);
            ::_exit(0);
        }
        const int forkError = errno;
        ::close(up[1]);
        ::close(down[0]);
        report_ = up[0];
        control_ = down[1];
        if (pid_ < 0) {
            *why = QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(std::strerror(forkError)));
            return false;
        }
        Failure told{};
        const ssize_t got = ::read(report_, &told, sizeof told);
        if (got == sizeof told && told.step == Step::Ready)
            return true;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        if (got != sizeof told) {
            *why = QStringLiteral("the squatter ended without a word (wait status %1)").arg(status);
            return false;
        }
        static const char *const steps[] = {
            "ready",           "change to user 65534", "make a socket for", "set an option on the socket for",
            "bind 0.0.0.0 on", "bind [::] on",         "listen on"};
        *why = QStringLiteral("the squatter could not %1 port %2: %3")
                   .arg(QLatin1String(steps[int(told.step)]))
                   .arg(told.port)
                   .arg(QString::fromLocal8Bit(std::strerror(told.error)));
        if (told.port > 0) {
            // What holds the port, as the machine shows it.
            QProcess ss;
            ss.setProcessChannelMode(QProcess::MergedChannels);
            const QStringList arguments{QStringLiteral("-tanpe"), QStringLiteral("( sport = :%1 )").arg(told.port)};
            ss.start(QStringLiteral("ss"), arguments);
            const bool ran = ss.waitForFinished(10000);
            *why += QStringLiteral("\n$ ss %1 '%2'\n").arg(arguments[0], arguments[1])
                    + (ran ? QString::fromLocal8Bit(ss.readAll()) : ss.errorString());
        }
        return false;
    }

    // Ends the program: how many connections it accepted and how many bytes it was sent.
    std::pair<std::int64_t, std::int64_t> stop()
    {
        std::int64_t figures[2] = {-1, -1};
        if (pid_ <= 0)
            return {figures[0], figures[1]};
        ::close(control_);
        if (::read(report_, figures, sizeof figures) != sizeof figures)
            figures[0] = figures[1] = -1;
        ::close(report_);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return {figures[0], figures[1]};
    }

private:
    enum class Step : int { Ready, ChangeUser, Socket, Option, Bind4, Bind6, Listen };
    struct Failure {
        Step step;
        int port;
        int error;
    };

    pid_t pid_ = -1;
    int report_ = -1;
    int control_ = -1;
};

// Whether a listener could take `port` of every IPv4 address now, as the squatter takes it.
bool bindable(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int reuse = 1;
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool bound = ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == 0
                       && ::bind(fd, reinterpret_cast<sockaddr *>(&any), sizeof any) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return bound;
}

// A connection to whichever IPv4 address listens on each of `ports` (as the machine's table of
// TCP sockets shows them), kept in `connected`; false, with why, when one cannot be made.
bool connectToListeners(const std::vector<int> &ports, std::vector<int> *connected, QString *why)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly)) {
        *why = table.fileName() + QStringLiteral(": ") + table.errorString();
        return false;
    }
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const int port : ports) {
        bool found = false;
        for (const QByteArray &line : lines) {
            // "sl local_address rem_address st ...": "0100007F:1F90 00000000:0000 0A" listens.
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 4 || fields[3] != "0A")
                continue;
            const QList<QByteArray> local = fields[1].split(':');
            bool ok = false;
            if (local.size() != 2 || local[1].toInt(&ok, 16) != port || !ok)
                continue;
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = static_cast<in_addr_t>(local[0].toUInt(nullptr, 16));
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
                *why = QStringLiteral("cannot connect to port %1: %2")
                           .arg(port)
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
                if (fd >= 0)
                    ::close(fd);
                return false;
            }
            connected->push_back(fd);
            found = true;
            break;
        }
        if (!found) {
            *why = QStringLiteral("nothing listens on port %1 in %2").arg(port).arg(table.fileName());
            return false;
        }
    }
    return true;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestServicesRestart : public QObject {
    Q_OBJECT

    struct Round {
        bool echoed = false;
        QString report;
    };

    // The stand-in game for a few rounds: true when every echo came back.
    Round play(const QProcessEnvironment &environment, int rounds)
    {
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(QStringLiteral(QUORVAN_SOURCE_DIR "/scripts/demo-game.sh"),
                   {"--rounds", QString::number(rounds), "--interval-ms", "50"});
        if (!game.waitForStarted(10000))
            return {false, game.errorString()};
        game.waitForFinished(60000);
        const QString out = QString::fromUtf8(game.readAll());
        return {game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0
                    && out.contains(QLatin1String("every echo received")),
                out};
    }

private Q_SLOTS:
    // Three times away and back: on the kept ports; with the ports file damaged meanwhile; and
    // with another user's program on every kept port, which gets nothing of the game's while
    // the client, signed in before, finds the bridges where they moved.
    void theClientRelaysAgainOnceTheServicesAreBack()
    {
        TempDataDir home;
        const QString dataHome = home.path() + QStringLiteral("/data");
        const QString folder = dataHome + QStringLiteral("/quorvan-devservices");
        QVERIFY(QDir().mkpath(folder));
        QString error;
        // A saved sign-in, signed with the key the services keep in their folder.
        devservices::TokenIssuer tokens;
        QVERIFY2(tokens.open(folder, &error), qPrintable(error));
        const QDir data = home.dataDirectory();
        QVERIFY(data.mkpath(QStringLiteral(".")));
        {
            DiskStorage store;
            QVERIFY2(store.open(data, error), qPrintable(error));
            const QString token = tokens.issue(1001, QStringLiteral("demo@quorvan.test"));
            QVERIFY(store.user.jwt_token.set_value(LoginController::protect_token(token)));
            QVERIFY(store.state.general_onboarding_state.set_value(2));
            QSqlQuery query(store.database());
            QVERIFY(query.exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)")));
            QVERIFY(query.exec(
                QStringLiteral("INSERT INTO apps VALUES (4, 'automatic_fs', 'true'), (4, 'enabled', 'true')")));
        }

        const quint16 port = freePort();
        ServicesProgram services(folder, port);
        QVERIFY2(services.start(&error), qPrintable(error));
        // The demo game servers' addresses are fixed: another checkout's run may hold them, and
        // the game would then talk to servers that come and go with that run.
        QVERIFY2(!services.output().contains(QLatin1String("Game server not started")), qPrintable(services.output()));

        QProcessEnvironment environment = home.environment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        ProcessRunner client(environment);
        const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
        QVERIFY2(client.start({"--logging", "--dev", "--dont-ignore-127", "--ws", address, "--eventservice", address}),
                 qPrintable(client.process().errorString()));
        const QString log = data.filePath(QStringLiteral("client.log"));
        QTRY_VERIFY2_WITH_TIMEOUT(readFileText(log).contains(QLatin1String("Proxy is now running")),
                                  qPrintable(readFileText(log).right(3000)), 90000);

        // As the default run's test does, the game starts once the signed-in client has also
        // fetched its games' icons: on a loaded machine its first connection otherwise met a
        // start that had not settled and was closed, which is not what this test is about.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(home.path() + QStringLiteral("/cache/Quorvan/quorvan_client_base_icons/app4.png")),
            30000);

        QProcessEnvironment gameEnvironment = home.environment();
        gameEnvironment.insert(QStringLiteral("QUORVAN_BUILD_DIR"), QStringLiteral(QUORVAN_BUILD_DIR));
        Round round = play(gameEnvironment, 3);
        QVERIFY2(round.echoed, qPrintable(round.report + readFileText(log).right(3000)));
        QTRY_VERIFY_WITH_TIMEOUT(readFileText(log).contains(QLatin1String("Created the first bridge for process")),
                                 20000);

        for (const QString &meanwhile : {QString(), QStringLiteral("damaged"), QStringLiteral("squatter"),
                                         QStringLiteral("squatter on the services' port")}) {
            if (meanwhile.startsWith(QLatin1String("squatter"))) {
                if (const std::optional<std::string> refused = anotherUserRefused()) {
                    qWarning("Another user's program needs leave to change users (%s): left out", refused->c_str());
                    break;
                }
            }
            awayAndBack(services, gameEnvironment, log, folder, meanwhile);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(client.process().state() == QProcess::Running);

        const ProcessRunner::Result result = client.stop(std::chrono::seconds(30));
        QVERIFY(!result.crashed && !result.timedOut);
        QCOMPARE(result.exitCode, 0);
    }

private:
    void awayAndBack(ServicesProgram &services, const QProcessEnvironment &gameEnvironment, const QString &log,
                     const QString &folder, const QString &meanwhile)
    {
        QString error;
        const QString portsFile = folder + QStringLiteral("/bridge-ports.json");
        std::vector<int> ports;
        std::vector<int> lingering;
        const auto closeLingering = qScopeGuard([&] {
            for (const int fd : lingering)
                ::close(fd);
        });
        if (meanwhile.startsWith(QLatin1String("squatter"))) {
            QFile kept(portsFile);
            QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(portsFile + QStringLiteral(": ") + kept.errorString()));
            for (const QJsonValue port : QJsonDocument::fromJson(kept.readAll()).object())
                ports.push_back(port.toInt());
            QVERIFY(!ports.empty());
            // The worst timing, every time: a connection to each kept port while the services
            // stop, which they close first, so that their side stays in TIME_WAIT on the port.
            QVERIFY2(connectToListeners(ports, &lingering, &error), qPrintable(error));
        }
        // Away: the bridges refuse, and the window says so.
        services.stop();
        for (const int fd : std::exchange(lingering, {}))
            ::close(fd);
        const qsizetype logged = readFileText(log).size();
        Round round = play(gameEnvironment, 1);
        QVERIFY2(!round.echoed, qPrintable(round.report));
        QTRY_VERIFY2_WITH_TIMEOUT(readFileText(log).contains(QLatin1String("Error: Connection not optimized - "))
                                      && readFileText(log).mid(logged).contains(QLatin1String("] Rejected: ")),
                                  qPrintable(readFileText(log).right(3000)), 20000);

        Squatter squatter;
        if (meanwhile.startsWith(QLatin1String("squatter"))) {
            const bool servicesPortToo = meanwhile != QLatin1String("squatter");
            // The services' port of a moment ago can still be another socket's for a while (a
            // client's port in passing), which no table shows once a message is written.
            if (servicesPortToo)
                QTRY_VERIFY2_WITH_TIMEOUT(bindable(services.port()),
                                          qPrintable(QStringLiteral("port %1 stays taken: %2")
                                                         .arg(services.port())
                                                         .arg(QString::fromLocal8Bit(std::strerror(errno)))),
                                          5000);
            QVERIFY2(squatter.start(ports, &error, servicesPortToo ? services.port() : 0), qPrintable(error));
            if (servicesPortToo) {
                // Whoever holds the services' address now is not who they were: the kept
                // bridges' ports, its too, are told nothing while it holds both.
                // A game's connection may first meet the services' port, which sends the client
                // looking for moved bridges: the game plays again until the client has met a kept
                // port and refused it, while the squatter still holds them.
                const auto refused = [&] {
                    return readFileText(log).mid(logged).contains(QLatin1String("belongs to user 65534"));
                };
                for (int attempt = 0; attempt < 5 && !refused(); ++attempt) {
                    round = play(gameEnvironment, 1);
                    QVERIFY2(!round.echoed, qPrintable(round.report));
                    QTest::qWaitFor(refused, 2000);
                }
                QVERIFY2(refused(), qPrintable(readFileText(log).right(3000)));
                const auto [accepted, bytes] = squatter.stop();
                QVERIFY2(
                    bytes == 0,
                    qPrintable(
                        QStringLiteral("the squatter was sent %1 bytes over %2 connections").arg(bytes).arg(accepted)));
                QVERIFY2(accepted > 0, qPrintable(readFileText(log).right(3000)));
            }
        } else if (meanwhile == QLatin1String("damaged")) {
            QFile kept(portsFile);
            QVERIFY2(kept.open(QIODevice::WriteOnly | QIODevice::Truncate),
                     qPrintable(portsFile + QStringLiteral(": ") + kept.errorString()));
            kept.write("{\"101\": 4");
        }

        // Back: the game is relayed again, the client untouched; through the same bridges, or
        // through those that moved once the client found them. The services come back on the
        // port the client knows, which a client's port in passing (another program's, on a busy
        // machine) can hold for a while: then they wait for it and try again.
        const auto startAgain = [&] {
            QElapsedTimer waited;
            waited.start();
            while (!services.start(&error)) {
                if (!error.contains(QLatin1String("already in use")) || waited.elapsed() > 15000)
                    return false;
                QTest::qWaitFor([&] { return bindable(services.port()); }, 5000);
            }
            return true;
        };
        QVERIFY2(startAgain(), qPrintable(error));
        QVERIFY2(!services.output().contains(QLatin1String("Bridge not started")), qPrintable(services.output()));
        if (meanwhile.isEmpty() || meanwhile == QLatin1String("squatter on the services' port")) {
            round = play(gameEnvironment, 3);
        } else {
            QVERIFY2(services.output().contains(meanwhile == QLatin1String("squatter")
                                                    ? QLatin1String(" is taken, moved to ")
                                                    : QLatin1String(" cannot be read (")),
                     qPrintable(services.output()));
            // The game's first connection may meet the old port, which sends the client looking;
            // a game whose echo does not come gives up within 10 s.
            round = {};
            for (int attempt = 0; attempt < 5 && !round.echoed; ++attempt)
                round = play(gameEnvironment, 3);
            QTRY_VERIFY2_WITH_TIMEOUT(readFileText(log).mid(logged).contains(QLatin1String("[Network] Bridge ")),
                                      qPrintable(readFileText(log).right(3000)), 10000);
        }
        QVERIFY2(round.echoed, qPrintable(round.report + readFileText(log).right(3000) + services.output()));
        if (meanwhile == QLatin1String("squatter")) {
            const auto [accepted, bytes] = squatter.stop();
            // The client did meet the squatter, and told it nothing.
            QVERIFY2(accepted > 0, qPrintable(readFileText(log).right(3000)));
            QCOMPARE(bytes, std::int64_t(0));
        }
    }
};

// The squatter takes the bridges' kept ports, which in the machine's own network any other
// program's connection may hold meanwhile: the test runs in a network of its own.
QUORVAN_TEST_FUNCTION(tst_servicesrestart, (runInOwnNetwork<::testgroup::runOn<QCoreApplication, TestServicesRestart>>))
#include "tst_servicesrestart.moc"
