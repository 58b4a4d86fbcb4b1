/*
 * Runs small DNS responders on a set of loopback addresses and describes them as JSON for the
 * program that probes them. Starting drops earlier sockets, settles on one port that works for UDP
 * and TCP on all the addresses, and then opens the IPv6 listener, which needs that port. Queries
 * from both transports go through the same stateless answer function, and the answered ones are
 * logged and signalled. The JSON takes its ports from the live listeners, so it has to be built
 * after a successful start.
 */
#include "probestandins.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtEndian>

#include <memory>
#include <optional>

namespace devservices {
namespace {

constexpr quint16 typeA = 1;
constexpr quint16 typeAaaa = 28;
constexpr quint16 classIn = 1;
// Six 16-bit fields: the id, the flags and four record counts. The first question starts right
// behind them.
constexpr int headerSize = 12;
// A query larger than this is no query the client sends.
constexpr qsizetype largestQuery = 512;

struct Question {
    QString name;
    quint16 type = 0;
    quint16 klass = 0;
    // Where the question ends in the query.
    qsizetype end = 0;
};

// Reads a big-endian value without a bounds check: callers must have made sure that at + 2 bytes
// exist.
quint16 read16(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(bytes.constData()) + at);
}

void append16(QByteArray &bytes, quint16 value)
{
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value & 0xFF));
}

// The first question of a query; the names of questions are never compressed.
std::optional<Question> firstQuestion(const QByteArray &query)
{
    // Bytes 4 and 5 hold the question count. The size test comes first so that reading them stays
    // inside the query.
    if (query.size() < headerSize || read16(query, 4) == 0)
        return std::nullopt;
    Question question;
    QStringList labels;
    qsizetype at = headerSize;
    while (true) {
        if (at >= query.size())
            return std::nullopt;
        const auto length = static_cast<unsigned char>(query.at(at));
        ++at;
        if (length == 0)
            break;
        // A length byte above 63 is no plain label; compression pointers, which start at 0xC0, are
        // refused here too.
        if (length > 63 || at + length > query.size())
            return std::nullopt;
        // Lower case makes the later name checks ignore case. The reply copies the question's raw
        // bytes, so the sender's own spelling survives there.
        labels.append(QString::fromLatin1(query.mid(at, length)).toLower());
        at += length;
    }
    if (at + 4 > query.size())
        return std::nullopt;
    question.name = labels.join(QLatin1Char('.'));
    question.type = read16(query, at);
    question.klass = read16(query, at + 2);
    question.end = at + 4;
    return question;
}

// Names that never leave the machine (RFC 6761).
bool isLocalName(const QString &name)
{
    // The dot in the suffix matters: "a.test" is local, "mytest" is not.
    return name == QLatin1String("localhost") || name.endsWith(QLatin1String(".localhost"))
           || name == QLatin1String("test") || name.endsWith(QLatin1String(".test"));
}

} // namespace

QList<ProbeStandIns::Resolver> ProbeStandIns::publicResolvers()
{
    return {
        {QStringLiteral("127.0.53.11"), QStringLiteral("127.0.53.12"), QStringLiteral("Loopback DNS One"),
         QStringLiteral("Loopback")},
        {QStringLiteral("127.0.53.21"), QStringLiteral("127.0.53.22"), QStringLiteral("Loopback DNS Two"),
         QStringLiteral("Loopback")},
        {QStringLiteral("127.0.53.31"), QStringLiteral("127.0.53.32"), QStringLiteral("Loopback DNS Three"),
         QStringLiteral("Loopback")},
        {QStringLiteral("127.0.53.41"), QStringLiteral("127.0.53.42"), QStringLiteral("Loopback DNS Four"),
         QStringLiteral("Loopback")},
    };
}

ProbeStandIns::ProbeStandIns(QObject *parent) : QObject(parent) {}

// The sockets have this object as their QObject parent and are deleted with it.
ProbeStandIns::~ProbeStandIns() = default;

// One system resolver and four pairs of public ones make nine addresses, thus nine UDP sockets and
// nine TCP servers after a successful start.
QStringList ProbeStandIns::addresses() const
{
    QStringList list{systemResolver()};
    for (const Resolver &resolver : publicResolvers())
        list << resolver.address << resolver.address2;
    return list;
}

bool ProbeStandIns::start(QString *error, quint16 preferredPort)
{
    closeAll();
    // Port 0 skips this try, since binding each socket to 0 would give them different ports.
    if (preferredPort != 0 && listenAll(preferredPort)) {
        listenIpv6Web();
        return true;
    }
    // Another port, taken from the first address and tried on the others; a port that one of
    // them already uses costs another try.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QUdpSocket probe;
        if (!probe.bind(QHostAddress(systemResolver()), 0))
            break;
        const quint16 port = probe.localPort();
        // The probe must let go of the port before listenAll() binds the same address and port
        // again.
        probe.close();
        if (listenAll(port)) {
            listenIpv6Web();
            return true;
        }
    }
    if (error)
        *error = QStringLiteral("No port is free on every resolver address (%1)")
                     .arg(addresses().join(QStringLiteral(", ")));
    return false;
}

// All or nothing: the first address that cannot be bound closes those already open, and port_ is
// set once the last one listens.
bool ProbeStandIns::listenAll(quint16 port)
{
    for (const QString &text : addresses()) {
        const QHostAddress address(text);
        auto *udp = new QUdpSocket(this);
        auto *tcp = new QTcpServer(this);
        // Both are listed before binding, so that closeAll() also deletes the pair that failed.
        udp_.append(udp);
        tcp_.append(tcp);
        if (!udp->bind(address, port) || !tcp->listen(address, port)) {
            closeAll();
            return false;
        }
        serve(udp);
        serve(tcp);
    }
    port_ = port;
    return true;
}

// The IPv6 test only connects: a completed handshake is the whole answer. On the resolvers' port
// when it is free on ::1, on another one otherwise; a machine without IPv6 loopback goes without.
void ProbeStandIns::listenIpv6Web()
{
    ipv6Web_ = new QTcpServer(this);
    // port_ must already be set here, which is why start() calls this after listenAll().
    if (!ipv6Web_->listen(QHostAddress::LocalHostIPv6, port_) && !ipv6Web_->listen(QHostAddress::LocalHostIPv6, 0)) {
        delete ipv6Web_;
        ipv6Web_ = nullptr;
        return;
    }
    connect(ipv6Web_, &QTcpServer::newConnection, this, [server = ipv6Web_] {
        // One signal can stand for several waiting connections, so the queue is emptied until it
        // yields null.
        while (QTcpSocket *client = server->nextPendingConnection()) {
            client->close();
            client->deleteLater();
        }
    });
}

quint16 ProbeStandIns::ipv6TestPort() const
{
    // Asks the listener itself, because its port differs from port_ when the fallback was taken.
    return ipv6Web_ ? ipv6Web_->serverPort() : 0;
}

// Brings the object back to its state before start(), except for the question log, which is kept.
// It also works when nothing is open.
void ProbeStandIns::closeAll()
{
    delete ipv6Web_;
    ipv6Web_ = nullptr;
    // qDeleteAll() leaves the dangling pointers in the lists, so the clear() calls below have to
    // follow.
    qDeleteAll(udp_);
    qDeleteAll(tcp_);
    udp_.clear();
    tcp_.clear();
    port_ = 0;
}

void ProbeStandIns::serve(QUdpSocket *socket)
{
    connect(socket, &QUdpSocket::readyRead, this, [this, socket] {
        while (socket->hasPendingDatagrams()) {
            // Longer datagrams are cut to this size before they are parsed.
            const QNetworkDatagram datagram = socket->receiveDatagram(largestQuery);
            // An empty answer means silence: nothing is sent and the question is not logged.
            const QByteArray reply = answer(datagram.data());
            if (reply.isEmpty())
                continue;
            note(socket->localAddress(), datagram.data());
            // A plain send: the answer leaves from the resolver's own address, as the client
            // matches it.
            socket->writeDatagram(reply, datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()));
        }
    });
}

// DNS over TCP: each message behind its length. The scanner's ping test only connects.
void ProbeStandIns::serve(QTcpServer *server)
{
    connect(server, &QTcpServer::newConnection, this, [this, server] {
        while (QTcpSocket *client = server->nextPendingConnection()) {
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            // Each connection gets its own buffer, kept alive by the lambda between signals,
            // because TCP may split a message or deliver several at once.
            connect(client, &QTcpSocket::readyRead, client, [this, client, buffer = std::make_shared<QByteArray>()] {
                QByteArray &pending = *buffer;
                pending.append(client->readAll());
                while (pending.size() >= 2) {
                    const quint16 length = read16(pending, 0);
                    // Checked before waiting for the body, so an oversized announcement ends the
                    // connection instead of filling the buffer.
                    if (length > largestQuery) {
                        client->abort();
                        return;
                    }
                    // A 34-byte query needs 36 bytes with its prefix; until then the partial data
                    // stays in the buffer for the next readyRead.
                    if (pending.size() < 2 + length)
                        return;
                    const QByteArray query = pending.mid(2, length);
                    pending.remove(0, 2 + length);
                    const QByteArray reply = answer(query);
                    if (reply.isEmpty()) {
                        client->abort();
                        return;
                    }
                    note(client->localAddress(), query);
                    QByteArray framed;
                    append16(framed, static_cast<quint16>(reply.size()));
                    client->write(framed + reply);
                }
            });
        }
    });
}

void ProbeStandIns::note(const QHostAddress &resolver, const QByteArray &query)
{
    const auto question = firstQuestion(query);
    const QString name = question ? question->name : QString();
    // Enough to tell which resolvers were asked what, without growing for as long as the
    // services run.
    if (questions_.size() >= 1000)
        questions_.removeFirst();
    questions_.append(resolver.toString() + QLatin1Char(' ') + name);
    Q_EMIT questionAnswered(resolver.toString(), name);
}

// Builds the reply from the query alone, without touching any object state, so both transports can
// share it.
QByteArray ProbeStandIns::answer(const QByteArray &query)
{
    const auto question = firstQuestion(query);
    // The top bit of byte 2 marks a response. Those get no answer, so two responders cannot keep
    // answering each other. Reading byte 2 is in bounds because firstQuestion() demands a full
    // header.
    if (!question || (static_cast<unsigned char>(query.at(2)) & 0x80) != 0)
        return {};
    const quint16 flags = read16(query, 2);
    const quint16 opcode = flags & 0x7800;
    quint16 rcode = 0;
    QByteArray data;
    if (opcode != 0) {
        rcode = 4; // not implemented
    } else if (!isLocalName(question->name)) {
        rcode = 3; // no such name: nothing outside exists here
    } else if (question->klass == classIn && question->type == typeA) {
        // fromRawData() does not copy; that works because the literal lives as long as the
        // program. A local name asked for another type or class matches neither branch and gets
        // rcode 0 with no record.
        data = QByteArray::fromRawData("\x7f\x00\x00\x01", 4);
    } else if (question->klass == classIn && question->type == typeAaaa) {
        data = QByteArray(16, '\0');
        data[15] = 1;
    }
    QByteArray reply = query.left(2);
    // Sets the response and recursion-available bits and hands back the opcode and the
    // recursion-desired bit. A query with flags 0x0100 gets 0x8180 for a local name and 0x8183 for
    // an unknown one.
    append16(reply, static_cast<quint16>(0x8000 | opcode | (flags & 0x0100) | 0x0080 | rcode));
    // The count is 1 even if the query held more questions, as just the first is copied below. Its
    // additional records are not returned either, hence the last zero count.
    append16(reply, 1);
    append16(reply, data.isEmpty() ? 0 : 1);
    append16(reply, 0);
    append16(reply, 0);
    reply.append(query.mid(headerSize, question->end - headerSize));
    if (!data.isEmpty()) {
        // Gives 0xC00C, a compression pointer to offset 12, where the copied question begins.
        append16(reply, 0xC000 | headerSize); // the question's name
        append16(reply, question->type);
        append16(reply, classIn);
        // The TTL has 32 bits: this is its upper half, the next line its lower one. An A record
        // adds 16 bytes in total, so the 34-byte example above gets a 50-byte reply.
        append16(reply, 0);
        append16(reply, 60); // TTL
        append16(reply, static_cast<quint16>(data.size()));
        reply.append(data);
    }
    return reply;
}

QJsonObject ProbeStandIns::probeTargets(const QString &servicesBase) const
{
    QJsonArray resolvers;
    for (const Resolver &resolver : publicResolvers())
        resolvers.append(QJsonObject{{QStringLiteral("address"), resolver.address},
                                     {QStringLiteral("address2"), resolver.address2},
                                     {QStringLiteral("description"), resolver.description},
                                     {QStringLiteral("location"), resolver.location}});
    return {
        {QStringLiteral("dnsPingDomain"), pingDomain()},
        {QStringLiteral("dnsPort"), int(port_)},
        {QStringLiteral("systemResolvers"), QJsonArray{systemResolver()}},
        {QStringLiteral("publicResolvers"), resolvers},
        // As in the product, the scanner's host is the first public resolver; it takes TCP too.
        {QStringLiteral("scannerHost"), publicResolvers().first().address},
        {QStringLiteral("scannerTcpPort"), int(port_)},
        {QStringLiteral("internetHost"), internetHost()},
        {QStringLiteral("gatewayHost"), gatewayHost()},
        // Without IPv6 loopback no port: the test then fails, as on a machine without IPv6.
        {QStringLiteral("ipv6TestHost"), ipv6Web_ ? QStringLiteral("::1") : QString()},
        {QStringLiteral("ipv6TestPort"), int(ipv6TestPort())},
        {QStringLiteral("speedtest"),
         QJsonObject{{QStringLiteral("configUrl"), servicesBase + QStringLiteral("/speedtest/config.xml")},
                     {QStringLiteral("serverListUrls"),
                      QJsonArray{servicesBase + QStringLiteral("/speedtest/servers.xml"),
                                 servicesBase + QStringLiteral("/speedtest/servers-static.xml")}}}},
    };
}

bool ProbeStandIns::writeProbeTargets(const QString &folder, const QString &servicesBase, QString *error) const
{
    QSaveFile file(QDir(folder).filePath(QStringLiteral("probe-targets.json")));
    if (file.open(QIODevice::WriteOnly)) {
        // The result of write() needs no check here: QSaveFile remembers a failed write and
        // commit() then returns false, leaving the earlier file in place.
        file.write(QJsonDocument(probeTargets(servicesBase)).toJson());
        if (file.commit())
            return true;
    }
    // Reached when opening failed as well as when committing did; errorString() tells which.
    if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString());
    return false;
}

} // namespace devservices
