// The local services as a client of the web service meets them: HTTPS on loopback, recording,
// unexpected requests, scripted faults, their files and the OAuth endpoints.

#include "devservices/accountendpoints.h"
#include "devservices/bridgestandins.h"
#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "devservices/eventserviceendpoints.h"
#include "devservices/gameservers.h"
#include "devservices/oauthendpoints.h"
#include "devservices/passwordvault.h"
#include "devservices/tlsidentity.h"
#include "devservices/tokenissuer.h"
#include "devservices/updatesigner.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QtNetwork>

#include <QScopeGuard>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

using devservices::DevServices;
using devservices::Fault;

namespace {

struct Answer {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QUrl location;
};

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// A program of its own (made by fork(), which then makes only system calls) with `count`
// connections to the services that never send a byte; it tells how many the services closed.
class SilentPeers {
public:
    ~SilentPeers()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (report_ >= 0)
            ::close(report_);
    }

    bool start(quint16 port, int count)
    {
        int up[2];
        if (::pipe2(up, O_CLOEXEC) != 0)
            return false;
        std::vector<pollfd> fds;
        fds.reserve(std::size_t(count));
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(up[0]);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            for (int i = 0; i < count; ++i) {
                const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (fd < 0)
                    ::_exit(2);
                ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
                fds.push_back({fd, POLLIN | POLLRDHUP, 0});
            }
            int closed = 0;
            for (;;) {
                if (::write(up[1], &closed, sizeof closed) != sizeof closed)
                    ::_exit(0);
                if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0)
                    continue;
                for (pollfd &p : fds)
                    if (p.fd >= 0 && (p.revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR))) {
                        ::close(p.fd);
                        p.fd = -1;
                        ++closed;
                    }
            }
        }
        ::close(up[1]);
        report_ = up[0];
        ::fcntl(report_, F_SETFL, O_NONBLOCK);
        return pid_ > 0;
    }

    // How many of its connections the services closed, as last told.
    int givenUp()
    {
        for (int told; ::read(report_, &told, sizeof told) == sizeof told;)
            closed_ = told;
        return closed_;
    }

private:
    pid_t pid_ = -1;
    int report_ = -1;
    int closed_ = 0;
};

} // namespace

class TestDevServices : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<DevServices> services;
    QNetworkAccessManager network;

    Answer fetch(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body = {},
                 const QList<QPair<QByteArray, QByteArray>> &headers = {})
    {
        QNetworkRequest request(QUrl(services->baseUrl() + pathAndQuery));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(services->certificate());
        request.setSslConfiguration(tls);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(5000);
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        QNetworkReply *reply = network.sendCustomRequest(request, method, body);
        Answer answer;
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
            return answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.error = reply->error();
        answer.location = reply->header(QNetworkRequest::LocationHeader).toUrl();
        reply->deleteLater();
        return answer;
    }

    std::unique_ptr<DevServices> startServices(DevServices::Options options)
    {
        auto started = std::make_unique<DevServices>(std::move(options));
        QString error;
        if (!started->start(&error))
            qWarning() << error;
        return started;
    }

private Q_SLOTS:
    void init()
    {
        services = startServices({folder.path()});
        QVERIFY(services->port() != 0);
        // Some network managers keep connections; a fresh one per test keeps them apart.
        network.clearConnectionCache();
    }

    void cleanup() { services.reset(); }

    // Each loopback bridge of the network gets a stand-in that the network document names by its
    // port and the route pings mark for real measuring; a bridge elsewhere keeps its figures.
    void bridgeStandInsTakeTheNetworksBridges()
    {
        devservices::Catalogue &catalogue = services->catalogue();
        QJsonObject network = catalogue.raw(QStringLiteral("network")).toObject();
        QJsonArray listed = network.value(QStringLiteral("bridges")).toArray();
        QVERIFY(listed.size() >= 2);
        QJsonObject first = listed.at(0).toObject();
        first.insert(QStringLiteral("ipv4"), QStringLiteral("192.0.2.1")); // not loopback: left alone
        listed.replace(0, first);
        network.insert(QStringLiteral("bridges"), listed);
        catalogue.set(QStringLiteral("network"), network);

        devservices::BridgeStandIns bridges;
        QStringList problems;
        int withIpv6 = 0;
        for (qsizetype i = 1; i < listed.size(); ++i)
            withIpv6 += listed.at(i).toObject().contains(QStringLiteral("ipv6")) ? 1 : 0;
        QVERIFY(withIpv6 > 0);
        QCOMPARE(bridges.start(catalogue, &problems), int(listed.size()) - 1 + withIpv6);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

        const QJsonArray served = catalogue.document(QStringLiteral("network"), services->baseUrl())
                                      .value(QStringLiteral("bridges"))
                                      .toArray();
        const QJsonArray pings = catalogue.document(QStringLiteral("route_pings"), services->baseUrl())
                                     .value(QStringLiteral("client_to_bridge"))
                                     .toArray();
        const auto probed = [&pings](int id) {
            for (const auto &entry : pings)
                if (entry.toObject().value(QStringLiteral("bridge")).toInt() == id)
                    return entry.toObject().value(QStringLiteral("probe")).toBool();
            return false;
        };
        QCOMPARE(served.at(0).toObject().value(QStringLiteral("tcp_port")), first.value(QStringLiteral("tcp_port")));
        QVERIFY(!probed(first.value(QStringLiteral("id")).toInt()));
        for (qsizetype i = 1; i < served.size(); ++i) {
            const QJsonObject bridge = served.at(i).toObject();
            const int id = bridge.value(QStringLiteral("id")).toInt();
            QVERIFY2(probed(id), qPrintable(QString::number(id)));
            for (const char *family : {"ipv4", "ipv6"}) {
                if (!bridge.contains(QLatin1String(family)))
                    continue;
                QTcpSocket socket;
                socket.connectToHost(QHostAddress(bridge.value(QLatin1String(family)).toString()),
                                     static_cast<quint16>(bridge.value(QStringLiteral("tcp_port")).toInt()));
                QVERIFY2(socket.waitForConnected(5000), qPrintable(QStringLiteral("%1 %2").arg(id).arg(family)));
            }
        }
        bridges.stop();
        QCOMPARE(bridges.standIns().size(), std::size_t(0));
    }

    // With a ports file each bridge takes its kept port again at the next start; one whose port
    // another program took moves to a fresh one, says so, and the file then keeps the new port.
    void bridgeStandInsKeepTheirPortsAcrossRestarts()
    {
        devservices::Catalogue &catalogue = services->catalogue();
        const QString file = folder.filePath(QStringLiteral("bridge-ports.json"));
        const auto portsServed = [&] {
            QMap<int, int> ports;
            for (const auto &bridge : catalogue.document(QStringLiteral("network"), services->baseUrl())
                                          .value(QStringLiteral("bridges"))
                                          .toArray())
                ports.insert(bridge.toObject().value(QStringLiteral("id")).toInt(),
                             bridge.toObject().value(QStringLiteral("tcp_port")).toInt());
            return ports;
        };
        QStringList problems;
        QMap<int, int> first;
        {
            devservices::BridgeStandIns bridges;
            QVERIFY(bridges.start(catalogue, &problems, file) > 1);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
            first = portsServed();
        }
        // Meanwhile another program took the first bridge's port.
        const int taken = first.first();
        QTcpServer squatter;
        const QJsonObject bridge = catalogue.raw(QStringLiteral("network"))
                                       .toObject()
                                       .value(QStringLiteral("bridges"))
                                       .toArray()
                                       .at(0)
                                       .toObject();
        QCOMPARE(bridge.value(QStringLiteral("id")).toInt(), first.firstKey());
        QVERIFY(squatter.listen(QHostAddress(bridge.value(QStringLiteral("ipv4")).toString()), quint16(taken)));

        devservices::BridgeStandIns bridges;
        QVERIFY(bridges.start(catalogue, &problems, file) > 1);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(QStringLiteral("port %1 is taken").arg(taken)),
                 qPrintable(problems.first()));
        QMap<int, int> second = portsServed();
        QVERIFY(second.value(first.firstKey()) != taken);
        const int moved = second.take(first.firstKey());
        first.remove(first.firstKey());
        QCOMPARE(second, first);
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(
            QJsonDocument::fromJson(kept.readAll()).object().value(QString::number(bridge.value("id").toInt())).toInt(),
            moved);
        kept.close();
        bridges.stop();

        // A damaged file is told, and replaced by one that keeps this start's ports.
        for (const QByteArray &damage : {QByteArray("{\"101\": 4"), QByteArray("[1, 2]")}) {
            QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
            kept.write(damage);
            kept.close();
            problems.clear();
            devservices::BridgeStandIns again;
            QVERIFY(again.start(catalogue, &problems, file) > 1);
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.first().contains(QStringLiteral("%1 cannot be read").arg(file)),
                     qPrintable(problems.first()));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(QJsonDocument::fromJson(kept.readAll()).object().size(), portsServed().size());
            kept.close();
        }
    }

    // A ports file that gives two bridges of one IPv6 loopback address the same port: every
    // bridge starts on both its addresses, the second on a port of its own, and a line says so.
    void clashingKeptPortsAreToldAndMoved()
    {
        devservices::Catalogue &catalogue = services->catalogue();
        const QString file = folder.filePath(QStringLiteral("bridge-ports.json"));
        QFile::remove(file);
        QStringList problems, notes;
        int all = 0;
        QMap<int, int> ports;
        {
            devservices::BridgeStandIns bridges;
            all = bridges.start(catalogue, &problems, file, &notes);
            QVERIFY2(problems.isEmpty() && notes.isEmpty(), qPrintable((problems + notes).join("; ")));
        }
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QJsonObject keptPorts = QJsonDocument::fromJson(kept.readAll()).object();
        kept.close();
        // The bridges that share ::1, in the network's order.
        QList<int> sharing;
        for (const auto &value : catalogue.raw(QStringLiteral("network")).toObject().value("bridges").toArray())
            if (value.toObject().value(QStringLiteral("ipv6")).toString() == QLatin1String("::1"))
                sharing << value.toObject().value(QStringLiteral("id")).toInt();
        QVERIFY2(sharing.size() >= 2, "the network has fewer than two bridges on ::1");
        const int port = keptPorts.value(QString::number(sharing[0])).toInt();
        keptPorts.insert(QString::number(sharing[1]), port);
        QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write(QJsonDocument(keptPorts).toJson());
        kept.close();

        devservices::BridgeStandIns bridges;
        const int started = bridges.start(catalogue, &problems, file, &notes);
        QVERIFY2(
            started == all && problems.isEmpty(),
            qPrintable(
                QStringLiteral("%1 of %2 listeners: %3").arg(started).arg(all).arg((problems + notes).join("; "))));
        QVERIFY2(notes.size() == 1 && notes.first().startsWith(QStringLiteral("bridge %1 on 127.0.0.").arg(sharing[1]))
                     && notes.first().contains(
                         QStringLiteral("port %1 is kept for bridge %2 too on ::1").arg(port).arg(sharing[0])),
                 qPrintable(notes.join("; ")));
        // Both served with their IPv6 address, on ports of their own.
        for (const auto &value :
             catalogue.document(QStringLiteral("network"), services->baseUrl()).value("bridges").toArray()) {
            const QJsonObject bridge = value.toObject();
            ports.insert(bridge.value(QStringLiteral("id")).toInt(), bridge.value(QStringLiteral("tcp_port")).toInt());
            if (sharing.mid(0, 2).contains(bridge.value(QStringLiteral("id")).toInt()))
                QVERIFY2(bridge.value(QStringLiteral("ipv6")).toString() == QLatin1String("::1"),
                         qPrintable(QString::fromUtf8(QJsonDocument(bridge).toJson())));
        }
        QCOMPARE(ports.value(sharing[0]), port);
        QVERIFY(ports.value(sharing[1]) != port && ports.value(sharing[1]) > 0);
    }

    void recordsWhatItReceives()
    {
        const QByteArray event = "{\"message\":\"Bad driver version\",\"session\":{}}";
        const Answer answer = fetch("POST", devservices::EventServiceEndpoints::ErrorPath, event,
                                    {{"Content-Type", "application/json"}, {"Accept", "application/json"}});
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body, QByteArray("{}"));

        const auto recorded = services->requests(devservices::EventServiceEndpoints::ErrorPath);
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded[0].request.method, QByteArray("POST"));
        QCOMPARE(recorded[0].request.header("accept"), QByteArray("application/json"));
        QCOMPARE(recorded[0].request.body, event);
        QCOMPARE(recorded[0].status, 200);
        QVERIFY(recorded[0].expected);
        QCOMPARE(services->events().received().size(), 1);

        // The event service wants JSON objects, sent as such.
        QCOMPARE(fetch("POST", devservices::EventServiceEndpoints::AppConnReportPath, "not json",
                       {{"Content-Type", "application/json"}})
                     .status,
                 400);
        QCOMPARE(fetch("POST", devservices::EventServiceEndpoints::UserPingsReportPath, "{}",
                       {{"Content-Type", "text/plain"}})
                     .status,
                 400);
        QVERIFY(services->unexpectedRequests().isEmpty());
    }

    void unexpectedRequestsAreReported()
    {
        QSignalSpy unexpected(services.get(), &DevServices::unexpectedRequest);
        QCOMPARE(fetch("GET", "/v1/nothing-here").status, 404);
        QCOMPARE(fetch("GET", "/oauth2/token").status, 404); // known path, wrong method
        QCOMPARE(unexpected.size(), 2);
        QCOMPARE(unexpected.first().first().toString(), QString("GET /v1/nothing-here"));
        QCOMPARE(services->unexpectedRequests().size(), 2);
    }

    void faults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::newRow("status") << int(Fault::Kind::Status) << 503 << int(QNetworkReply::ServiceUnavailableError);
        QTest::newRow("malformed") << int(Fault::Kind::MalformedJson) << 200 << int(QNetworkReply::NoError);
        QTest::newRow("closed") << int(Fault::Kind::Close) << 0 << int(QNetworkReply::RemoteHostClosedError);
        QTest::newRow("late") << int(Fault::Kind::Stall) << 200 << int(QNetworkReply::NoError);
    }

    void faults()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(int, error);
        Fault fault = Fault::statusCode(503);
        fault.kind = Fault::Kind(kind);
        fault.delay = std::chrono::milliseconds(200);
        // Qt's network access sends a request again when the connection closes without an
        // answer, so a dropped connection is scripted for every attempt.
        const bool dropped = fault.kind == Fault::Kind::Close;
        fault.times = dropped ? -1 : 1;
        services->addFault("/v1/auth/key", fault);

        const Answer faulty = fetch("GET", "/v1/auth/key");
        QVERIFY(!services->requests().isEmpty());
        QCOMPARE(services->requests().first().status, status);
        if (dropped)
            services->clearFaults();
        QCOMPARE(faulty.status, status);
        QCOMPARE(int(faulty.error), error);
        const bool json = QJsonDocument::fromJson(faulty.body).isObject();
        QCOMPARE(json, kind != int(Fault::Kind::MalformedJson) && kind != int(Fault::Kind::Close));
        // Used up (or cleared): the next request is answered normally.
        const Answer normal = fetch("GET", "/v1/auth/key");
        QCOMPARE(normal.status, 200);
        QVERIFY(QJsonDocument::fromJson(normal.body).object().contains("public_key"));
    }

    // The messages' pictures are drawn in every language of the language table: the services
    // answer with the one of the language asked in (as the client asks, "de-DE", or "pt_BR"), and
    // with the English one for a language they have no picture of.
    void messagePicturesSpeakTheLanguageAsked_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("picture");
        // clang-format off
        QTest::newRow("welcome, German") << 501 << "de-DE" << "/cdn-banners/messages/welcome-de_DE.png" << "welcome_de_DE";
        QTest::newRow("welcome, Arabic") << 501 << "ar-SA" << "/cdn-banners/messages/welcome-ar_SA.png" << "welcome_ar_SA";
        QTest::newRow("welcome, Korean") << 501 << "ko-KR" << "/cdn-banners/messages/welcome-ko_KR.png" << "welcome_ko_KR";
        QTest::newRow("welcome, English") << 501 << "en-US" << "/cdn-banners/messages/welcome-en_US.png" << "welcome";
        QTest::newRow("welcome, no picture of it") << 501 << "fr-FR" << "/cdn-banners/messages/welcome-en_US.png"
                                                   << "welcome";
        // The season's message shows the home page's banner of its language.
        QTest::newRow("season, Portuguese") << 502 << "pt_BR" << "/cdn-banners/season-pt_BR.png" << "season_pt_BR";
        // clang-format on
    }
    void messagePicturesSpeakTheLanguageAsked()
    {
        QFETCH(int, id);
        QFETCH(QString, lang);
        QFETCH(QString, path);
        QFETCH(QString, picture);
        const QString token = services->tokens().issue(1001, "demo@quorvan.test");
        const Answer answer = fetch("GET", QString(devservices::AccountEndpoints::UserMessagesPath) + "?lang=" + lang,
                                    {}, {{"Authorization", "Bearer " + token.toUtf8()}});
        QCOMPARE(answer.status, 200);
        QJsonObject message;
        for (const QJsonValue &value : QJsonDocument::fromJson(answer.body).object().value("data").toArray()) {
            if (value.toObject().value("id").toInt() == id)
                message = value.toObject();
        }
        QVERIFY(!message.isEmpty());
        QVERIFY(!message.contains("content_locales"));
        const QUrl content(message.value("content").toString());
        QCOMPARE(content.toString(QUrl::RemovePath), services->baseUrl());
        QCOMPARE(content.path(), path);

        QFile drawn(QString(":/devservices/images/%1.png").arg(picture));
        QVERIFY(drawn.open(QIODevice::ReadOnly));
        const QByteArray expected = drawn.readAll();
        QVERIFY(expected.startsWith("\x89PNG"));
        QCOMPARE(fetch("GET", content.path()).body, expected);
        // Each language's picture is a drawing of its own, not the English one again.
        QFile english(QString(":/devservices/images/%1.png").arg(picture.section('_', 0, 0)));
        QVERIFY(english.open(QIODevice::ReadOnly));
        QCOMPARE(english.readAll() == expected, !picture.contains('_'));
    }

    void stallsUntilTheClientGivesUp()
    {
        services->addFault("/v1/apps", Fault::stallForever());
        QNetworkRequest request(QUrl(services->baseUrl() + "/v1/apps"));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(services->certificate());
        request.setSslConfiguration(tls);
        // Long enough for the request to get there however busy the machine; then the answer
        // never comes.
        request.setTransferTimeout(1500);
        QNetworkReply *reply = network.get(request);
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QCOMPARE(services->requests("/v1/apps").size(), 1);
        QCOMPARE(services->requests("/v1/apps").value(0).status, 0);
        reply->deleteLater();
    }

    void aBurstOfBrokenHandshakesGivesTheirPlacesBack()
    {
        // Any local user's program: connections closed before the handshake, in the middle of
        // it, and after something that is not TLS at all, far more than the listener's queue
        // holds. Each gives its place back, and the requests after them are answered.
        const QByteArray partialHello = QByteArray::fromHex("16030100c8010000c40303") + QByteArray(32, '\x11');
        for (int round = 0; round < 3; ++round) {
            const int before = openDescriptors();
            std::vector<std::unique_ptr<QTcpSocket>> burst;
            for (int i = 0; i < 60; ++i) {
                auto socket = std::make_unique<QTcpSocket>();
                socket->connectToHost(QHostAddress::LocalHost, services->port());
                // The services run on this thread: they accept while it waits.
                QVERIFY2(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }, 5000),
                         qPrintable(QStringLiteral("round %1, connection %2 to port %3: %4")
                                        .arg(round)
                                        .arg(i)
                                        .arg(services->port())
                                        .arg(socket->errorString())));
                if (i % 3 == 1)
                    socket->write(partialHello);
                else if (i % 3 == 2)
                    socket->write("GET /v1/auth/key HTTP/1.1\r\nHost: localhost\r\n\r\n");
                socket->flush();
                burst.push_back(std::move(socket));
            }
            // The services take connections in the order they came: once they have turned away the
            // last one (plain HTTP where a handshake was due), they hold all the others in theirs.
            QTcpSocket &last = *burst.back();
            QVERIFY2(
                QTest::qWaitFor(
                    [&] { return last.state() == QAbstractSocket::UnconnectedState || last.bytesAvailable() > 0; },
                    5000),
                qPrintable(
                    QStringLiteral("round %1: the services never answered the burst's last connection").arg(round)));
            burst.clear();
            // Each gave back its descriptor too, not only its place: one kept would, a thousand
            // times over, close the services as surely.
            QTRY_VERIFY2_WITH_TIMEOUT(openDescriptors() <= before,
                                      qPrintable(QStringLiteral("round %1: %2 descriptors open, %3 before the burst")
                                                     .arg(round)
                                                     .arg(openDescriptors())
                                                     .arg(before)),
                                      10000);
            const Answer answer = fetch("GET", "/v1/auth/key");
            QVERIFY2(answer.error == QNetworkReply::NoError && answer.status == 200,
                     qPrintable(QStringLiteral("round %1: error %2, HTTP %3")
                                    .arg(round)
                                    .arg(int(answer.error))
                                    .arg(answer.status)));
        }
    }

    // Another user's program opens more connections than a desktop session's 1,024 open files
    // allow and never says a word: each is given up at the handshake's deadline, the listener
    // takes connections again once it has descriptors, and requests are answered.
    void silentConnectionsAreGivenUpAtTheHandshakeDeadline()
    {
        constexpr int Silent = 1100;
        DevServices::Options options{folder.path()};
        options.handshakeDeadline = std::chrono::milliseconds(400);
        services = startServices(options);
        QVERIFY(services->port() != 0);
        SilentPeers peers;
        QVERIFY2(peers.start(services->port(), Silent), "cannot start the silent connections' program");
        // The session's soft limit, for as long as the silent connections last.
        rlimit saved{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
        rlimit session = saved;
        session.rlim_cur = std::min<rlim_t>(1024, saved.rlim_max);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &session) == 0);
        const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &saved); });
        QVERIFY2(QTest::qWaitFor([&] { return peers.givenUp() == Silent; }, 90000),
                 qPrintable(QStringLiteral("%1 of %2 silent connections given up").arg(peers.givenUp()).arg(Silent)));
        const Answer answer = fetch("GET", "/v1/auth/key");
        QVERIFY2(answer.error == QNetworkReply::NoError && answer.status == 200,
                 qPrintable(QStringLiteral("error %1, HTTP %2").arg(int(answer.error)).arg(answer.status)));
    }

    void listensOnLoopbackOnlyAndCanStop()
    {
        DevServices wide({folder.path(), 0, QHostAddress::AnyIPv4});
        QString error;
        QVERIFY(!wide.start(&error));
        QVERIFY(error.contains("loopback"));
        DevServices noFolder({QString()});
        QVERIFY(!noFolder.start(&error));

        services->closeListener();
        const Answer refused = fetch("GET", "/v1/auth/key");
        QCOMPARE(refused.error, QNetworkReply::ConnectionRefusedError);
    }

    // An account sees an alert until its user closed it: handed out is not read (a toast the
    // tour closed comes again), while what the client marked read is kept in the folder, for
    // each account on its own, across restarts of the services on that folder; the services'
    // "show again" brings it back for all.
    void alertsShowUntilReadPerAccountAcrossRestarts()
    {
        services->account().forgetAlertReadMarks();
        const auto bearer = [&](int userId) {
            return "Bearer "
                   + services->tokens().issue(userId, QStringLiteral("user%1@quorvan.test").arg(userId)).toUtf8();
        };
        const auto markRead = [&](int userId, qint64 seconds) {
            const Answer mark = fetch("POST", devservices::AccountEndpoints::AlertsReadPath,
                                      QStringLiteral(R"({"timestamp": %1})").arg(seconds).toUtf8(),
                                      {{"Authorization", bearer(userId)}, {"Content-Type", "application/json"}});
            if (mark.status != 200)
                qWarning() << "marking read answered" << mark.status << mark.body;
        };
        // A client's start: it marks 0 (nothing read yet in this run), then fetches.
        const auto unread = [&](int userId) {
            markRead(userId, 0);
            const Answer answer =
                fetch("GET", devservices::AccountEndpoints::AlertsPath, {}, {{"Authorization", bearer(userId)}});
            if (answer.status != 200)
                qWarning() << "the alerts answered" << answer.status << answer.body;
            return QJsonDocument::fromJson(answer.body).object().value("alerts").toArray().size();
        };
        const qint64 alertTime = 1767225600;
        QCOMPARE(unread(1001), 1);
        QVERIFY2(unread(1001) == 1, "an alert handed out but never closed counts as read");
        markRead(1001, alertTime); // its user closed it
        QCOMPARE(unread(1002), 1);
        services = startServices({folder.path()});
        QCOMPARE(unread(1001), 0);
        QVERIFY2(unread(1002) == 1, "another account's mark counts for the one that never closed it");
        markRead(1002, alertTime);
        services = startServices({folder.path()});
        QVERIFY2(unread(1001) == 0 && unread(1002) == 0, "a mark is lost at the second restart");
        QCOMPARE(unread(1003), 1);
        services->account().forgetAlertReadMarks();
        QCOMPARE(unread(1001), 1);
        // A newer alert reaches the account that read the older one.
        services->account().setAlerts({QJsonObject{{"timestamp", alertTime}, {"script", "(function () {})"}},
                                       QJsonObject{{"timestamp", alertTime + 3600}, {"script", "(function () {})"}}});
        markRead(1001, alertTime);
        QCOMPARE(unread(1001), 1);
        markRead(1001, alertTime + 3600);
        QCOMPARE(unread(1001), 0);
    }

    void keepsItsCertificateAndKeysAcrossARestart()
    {
        const QSslCertificate certificate = services->certificate();
        QVERIFY(certificate.subjectAlternativeNames().values(QSsl::IpAddressEntry).contains("127.0.0.1"));
        QVERIFY(certificate.subjectAlternativeNames().values(QSsl::DnsEntry).contains("localhost"));
        for (const char *name : {"certificate-key.pem", "update-key.pem", "password-key.pem", "token-key.bin"}) {
            struct stat info {};
            QCOMPARE(::stat(QDir(folder.path()).filePath(name).toUtf8().constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, 0600u);
        }
        const QString keyId = services->passwords().keyId();
        const QString token = services->tokens().issue(1001, "demo@quorvan.test");
        const QByteArray updateKey = services->updateKey();
        const QByteArray signature = services->updateSigner().sign("installer");
        QVERIFY(!signature.isEmpty());

        services = startServices({folder.path()});
        QCOMPARE(services->passwords().keyId(), keyId);
        QVERIFY(services->tokens().verify(token));
        QCOMPARE(services->certificate(), certificate);
        QCOMPARE(services->updateKey(), updateKey);
        QFile publicKey(services->updateKeyFile());
        QVERIFY(publicKey.open(QIODevice::ReadOnly));
        QCOMPARE(publicKey.readAll(), updateKey);
        // The certificate still answers: a client that trusted it before the restart is served.
        QCOMPARE(
            fetch("POST", devservices::EventServiceEndpoints::ErrorPath, "{}", {{"Content-Type", "application/json"}})
                .status,
            200);

        // Two sign-ins of one user in one second get two tokens, both valid.
        const QDateTime second = QDateTime::currentDateTimeUtc();
        const QString first = services->tokens().issue(1001, "demo@quorvan.test", second);
        const QString again = services->tokens().issue(1001, "demo@quorvan.test", second);
        QVERIFY2(first != again, qPrintable(first));
        QVERIFY(services->tokens().verify(first));
        QVERIFY(services->tokens().verify(again));

        services->tokens().revokeAll();
        QVERIFY(!services->tokens().verify(token));
        QVERIFY(!services->tokens().verify(again));
        QVERIFY(!services->tokens().verify(token + "x"));
    }

    // What is kept is taken only whole and valid; anything else is made anew, and the services
    // still start.
    void replacesAnIdentityThatCannotServe_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("certificate missing") << "certificate.pem";
        QTest::newRow("certificate garbled") << "certificate.pem:garbage";
        QTest::newRow("key of another certificate") << "certificate-key.pem:other";
        QTest::newRow("update key garbled") << "update-key.pem:garbage";
    }

    void replacesAnIdentityThatCannotServe()
    {
        QFETCH(QString, damage);
        const QSslCertificate certificate = services->certificate();
        const QByteArray updateKey = services->updateKey();
        services.reset();
        const QString file = QDir(folder.path()).filePath(damage.section(':', 0, 0));
        const QString how = damage.section(':', 1);
        QFile::remove(file);
        if (how == "garbage") {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("-----BEGIN CERTIFICATE-----\nnot base64\n-----END CERTIFICATE-----\n");
        } else if (how == "other") {
            QTemporaryDir elsewhere;
            devservices::TlsIdentity other;
            QString error;
            QVERIFY2(other.open(elsewhere.path(), &error), qPrintable(error));
            QVERIFY(QFile::copy(QDir(elsewhere.path()).filePath("certificate-key.pem"), file));
        }

        services = startServices({folder.path()});
        QVERIFY(services->port() != 0);
        const bool updateKeyDamaged = damage.startsWith("update-key");
        QCOMPARE(services->certificate() == certificate, updateKeyDamaged);
        QCOMPARE(services->updateKey() == updateKey, !updateKeyDamaged);
        QCOMPARE(
            fetch("POST", devservices::EventServiceEndpoints::ErrorPath, "{}", {{"Content-Type", "application/json"}})
                .status,
            200);
    }

    void renewsACertificateNearItsEnd()
    {
        QTemporaryDir kept;
        devservices::TlsIdentity identity;
        QString error;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY2(identity.open(kept.path(), &error, now), qPrintable(error));
        const QSslCertificate first = identity.certificate();
        QVERIFY(first.expiryDate() > now.addDays(29));

        devservices::TlsIdentity again;
        const QDateTime shortlyBefore =
            first.expiryDate().addDays(-devservices::TlsIdentity::RenewDaysBefore).addSecs(-60);
        QVERIFY(again.open(kept.path(), &error, shortlyBefore));
        QCOMPARE(again.certificate(), first);

        devservices::TlsIdentity renewed;
        QVERIFY(renewed.open(kept.path(), &error, shortlyBefore.addSecs(120)));
        QVERIFY(renewed.certificate() != first);
        QCOMPARE(QSslCertificate::fromPath(renewed.certificateFile()).value(0), renewed.certificate());
    }

    void oauthAuthorisationCodeFlow()
    {
        const QString redirect = "http://127.0.0.1:17860/callback";
        // PKCE: the example pair of RFC 7636, appendix B.
        const QString verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
        const QString challenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";
        auto authorize = [&](const QString &clientId, const QString &redirectUri, const QString &method = "S256") {
            QUrlQuery query;
            query.addQueryItem("response_type", "code");
            query.addQueryItem("client_id", clientId);
            query.addQueryItem("redirect_uri", QString::fromLatin1(QUrl::toPercentEncoding(redirectUri)));
            query.addQueryItem("scope", "identify%20email");
            query.addQueryItem("state", "s7");
            if (!method.isEmpty()) {
                query.addQueryItem("code_challenge", challenge);
                query.addQueryItem("code_challenge_method", method);
            }
            return fetch("GET", QString(devservices::OAuthEndpoints::AuthorizePath) + "?"
                                    + query.toString(QUrl::FullyEncoded));
        };
        auto exchange = [&](const QString &code, const QString &clientId, const QString &codeVerifier = QString()) {
            QUrlQuery form;
            form.addQueryItem("grant_type", "authorization_code");
            form.addQueryItem("code", code);
            form.addQueryItem("redirect_uri", QString::fromLatin1(QUrl::toPercentEncoding(redirect)));
            form.addQueryItem("client_id", clientId);
            form.addQueryItem("code_verifier", codeVerifier.isNull() ? verifier : codeVerifier);
            return fetch("POST", devservices::OAuthEndpoints::TokenPath, form.toString(QUrl::FullyEncoded).toLatin1(),
                         {{"Content-Type", "application/x-www-form-urlencoded"}});
        };
        auto codeOf = [](const auto &answer) { return QUrlQuery(answer.location).queryItemValue("code"); };

        const Answer granted = authorize("quorvan-dev-client-1", redirect);
        QCOMPARE(granted.status, 302);
        QCOMPARE(granted.location.adjusted(QUrl::RemoveQuery).toString(), redirect);
        const QUrlQuery back(granted.location);
        QCOMPARE(back.queryItemValue("state"), QString("s7"));
        const QString code = back.queryItemValue("code");
        QVERIFY(!code.isEmpty());

        QCOMPARE(exchange(code, "quorvan-dev-client-2").status, 401); // another client's code
        const Answer again = authorize("quorvan-dev-client-1", redirect);
        const QString code2 = QUrlQuery(again.location).queryItemValue("code");
        const Answer token = exchange(code2, "quorvan-dev-client-1");
        QCOMPARE(token.status, 200);
        const QString accessToken = QJsonDocument::fromJson(token.body).object().value("access_token").toString();
        QCOMPARE(services->oauth().userForAccessToken(accessToken)->value("email").toString(),
                 QString("demo@quorvan.test"));
        QCOMPARE(exchange(code2, "quorvan-dev-client-1").status, 400); // a code works once

        // Without PKCE, or with a plain challenge, no code is handed out; a code is exchanged only
        // with the verifier of its challenge.
        for (const QString &method : {QString(""), QString("plain")}) {
            const auto refused = authorize("quorvan-dev-client-1", redirect, method);
            QCOMPARE(refused.status, 302);
            QCOMPARE(QUrlQuery(refused.location).queryItemValue("error"), QString("invalid_request"));
            QVERIFY(codeOf(refused).isEmpty());
        }
        QCOMPARE(exchange(codeOf(authorize("quorvan-dev-client-1", redirect)), "quorvan-dev-client-1",
                          verifier.left(42) + "A")
                     .status,
                 400);
        QCOMPARE(exchange(codeOf(authorize("quorvan-dev-client-1", redirect)), "quorvan-dev-client-1", "").status, 400);

        QCOMPARE(authorize("someone-else", redirect).status, 400);
        QCOMPARE(authorize("quorvan-dev-client-1", "https://127.0.0.1:17860/callback").status, 400);
        QCOMPARE(authorize("quorvan-dev-client-1", "http://192.0.2.1:17860/callback").status, 400);

        services->oauth().scriptDenial();
        const Answer denied = authorize("quorvan-dev-client-1", redirect);
        QCOMPARE(denied.status, 302);
        QCOMPARE(QUrlQuery(denied.location).queryItemValue("error"), QString("access_denied"));
        QVERIFY(services->unexpectedRequests().isEmpty());
    }

    void aTakenGameServerAddressNamesItsHolder()
    {
        // Another program on a demo server's address: the failure says which, as far as this
        // user may see it.
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost));
        const QJsonObject datacenters{
            {"datacenters", QJsonArray{QJsonObject{{"probe", QJsonObject{{"address", "127.0.0.1"},
                                                                         {"port", int(squatter.serverPort())}}}}}}};
        devservices::GameServers games;
        QStringList problems;
        QCOMPARE(games.start(datacenters, &problems), 0);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(QStringLiteral("(pid %1)").arg(QCoreApplication::applicationPid())),
                 qPrintable(problems.first()));
        const quint16 port = squatter.serverPort();
        squatter.close();
        QVERIFY(devservices::GameServers::holderOf(QHostAddress::LocalHost, port).isEmpty());
    }
};

QUORVAN_TEST_GUILESS(tst_devservices, TestDevServices)
#include "tst_devservices.moc"
