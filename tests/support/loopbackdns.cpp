/*
 * Answers UDP datagrams on loopback with hand-built packets: DNS responses and 12-byte pongs. Both
 * classes work alike: readyRead drains the socket, each datagram is recorded, a reply is made from
 * the public settings of that moment, and a timer sends it after the delay. A second socket on a
 * port of its own serves for replies from a source the client did not ask.
 */
#include "loopbackdns.h"

#include <QNetworkDatagram>
#include <QTimer>

namespace {

// High byte first, as DNS wants it: 0x8180 becomes 81 80.
void putWord(QByteArray &bytes, quint16 value)
{
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value));
}

// The question of a query, name, type and class, or empty when it is cut.
QByteArray questionOf(const QByteArray &query)
{
    // The question starts after the 12-byte header. Each step skips a length byte and its label:
    // for "a.io" the position goes 12, 14, 17 and stops at the zero byte there, which gives a
    // question of 10 bytes.
    qsizetype at = 12;
    while (at < query.size() && query[at] != 0)
        at += 1 + static_cast<quint8>(query[at]);
    // Five bytes must remain: the closing zero, two of type and two of class. A label length
    // running past the end also lands here.
    if (at + 5 > query.size())
        return {};
    return query.mid(12, at + 5 - 12);
}

void putRecord(QByteArray &message, const QByteArray &name, quint16 type, const QByteArray &data)
{
    message.append(name);
    putWord(message, type);
    // Class IN, then a 32-bit lifetime of 60 seconds written as two words.
    putWord(message, 1);
    putWord(message, 0);
    putWord(message, 60);
    putWord(message, static_cast<quint16>(data.size()));
    message.append(data);
}

} // namespace

LoopbackDnsServer::LoopbackDnsServer(const QHostAddress &address, quint16 port, QObject *parent) : QObject(parent)
{
    socket_.bind(address, port);
    foreign_.bind(address, 0);
    connect(&socket_, &QUdpSocket::readyRead, this, &LoopbackDnsServer::onReadyRead);
}

QByteArray LoopbackDnsServer::respond(const QByteArray &query, Answer answer, quint32 ipv4)
{
    if (answer == Answer::Silence || query.size() < 12)
        return {};
    const QByteArray question = questionOf(query);
    // The query's ID comes back first, since the client matches a response by it.
    QByteArray message = query.left(2);
    putWord(message, answer == Answer::NameError ? 0x8183 : 0x8180);
    putWord(message, 1);
    // Six zero bytes fill up the 12-byte header, which still announces one question that does not
    // follow.
    if (answer == Answer::HeaderOnly)
        return message + QByteArray(6, '\0');
    const int answers = answer == Answer::CnameThenA || answer == Answer::CnameThenACompressed ? 2
                        : answer == Answer::NameError                                          ? 0
                                                                                               : 1;
    putWord(message, static_cast<quint16>(answers));
    putWord(message, 0);
    putWord(message, 0);
    message.append(question);

    // A compression pointer to offset 12, where the question's name begins.
    const QByteArray toQuestion("\xC0\x0C", 2);
    // The length is given because the name ends in a zero byte, which a plain literal conversion
    // would drop: 6 + 8 + 4 + 1 = 19.
    const QByteArray alias("\x05"
                           "alias"
                           "\x07"
                           "example"
                           "\x03"
                           "net"
                           "\x00",
                           19);
    QByteArray address4;
    // 0x7f000001 is split into 7f00 and 0001, that is 127.0.0.1.
    putWord(address4, static_cast<quint16>(ipv4 >> 16));
    putWord(address4, static_cast<quint16>(ipv4));
    switch (answer) {
    case Answer::A:
    case Answer::ForeignSender: putRecord(message, toQuestion, 1, address4); break;
    case Answer::Aaaa: putRecord(message, toQuestion, 28, QByteArray(15, '\0') + '\x01'); break;
    case Answer::CnameOnly: putRecord(message, toQuestion, 5, alias); break;
    // Cutting the four bytes of type and class off the question leaves the bare name.
    case Answer::CnameThenA:
        // Every name written out in full: no pointer anywhere.
        putRecord(message, question.left(question.size() - 4), 5, alias);
        putRecord(message, alias, 1, address4);
        break;
    case Answer::CnameThenACompressed: {
        // Has to be taken before the record is added. Its data starts after 12 bytes: pointer 2,
        // type 2, class 2, lifetime 4, length 2. With a 10-byte question the message holds 22
        // bytes, the alias sits at 34, and the pointer is 0xC022.
        const auto aliasAt = static_cast<quint16>(message.size() + 12);
        putRecord(message, toQuestion, 5, alias);
        QByteArray pointer;
        putWord(pointer, static_cast<quint16>(0xC000 | aliasAt));
        putRecord(message, pointer, 1, address4);
        break;
    }
    default: break;
    }
    return message;
}

void LoopbackDnsServer::onReadyRead()
{
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram();
        // Recorded before the answer is chosen, so a test sees the queries left in silence too.
        queries.append(datagram.data());
        const QByteArray response = respond(datagram.data(), answer, ipv4);
        if (response.isEmpty())
            continue;
        QUdpSocket *from = answer == Answer::ForeignSender ? &foreign_ : &socket_;
        const QHostAddress to = datagram.senderAddress();
        const quint16 toPort = static_cast<quint16>(datagram.senderPort());
        // The reply and its target are captured now, so changing the settings during the delay
        // does not alter it.
        QTimer::singleShot(delay, this, [from, response, to, toPort] { from->writeDatagram(response, to, toPort); });
    }
}

UdpPongPeer::UdpPongPeer(const QHostAddress &address, QObject *parent) : QObject(parent)
{
    socket_.bind(address, 0);
    other_.bind(address, 0);
    connect(&socket_, &QUdpSocket::readyRead, this, &UdpPongPeer::onReadyRead);
}

QByteArray UdpPongPeer::pong(quint8 sequence)
{
    // The explicit length keeps the zero bytes; the last byte is then replaced by the sequence.
    QByteArray bytes("\x01\x08\x00\x00\x05\x01\x01\x02\x05\x1E\x01\x00", 12);
    bytes[11] = static_cast<char>(sequence);
    return bytes;
}

void UdpPongPeer::onReadyRead()
{
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram();
        const QByteArray ping = datagram.data();
        pings.append(ping);
        // A `reply` function, when set, decides alone; otherwise a ping that is not 12 bytes long
        // gets no answer.
        const QByteArray answer = reply               ? reply(ping)
                                  : ping.size() == 12 ? pong(static_cast<quint8>(ping[11]))
                                                      : QByteArray();
        if (answer.isNull())
            continue;
        QUdpSocket *from = fromOtherPort ? &other_ : &socket_;
        const QHostAddress to = datagram.senderAddress();
        const quint16 toPort = static_cast<quint16>(datagram.senderPort());
        QTimer::singleShot(delay, this, [from, answer, to, toPort] { from->writeDatagram(answer, to, toPort); });
    }
}
