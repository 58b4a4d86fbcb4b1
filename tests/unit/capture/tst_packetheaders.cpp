#include "capture/addressconversions.h"
#include "capture/ipheaderview.h"
#include "capture/macaddress.h"
#include "capture/packetdump.h"
#include "capture/packetheaders.h"
#include "capture/parsepacket.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <random>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
Q_DECLARE_METATYPE(Bytes)

namespace {

// RFC 1071 the plain way: big-endian 16-bit words, a padding zero, end-around carries.
std::uint16_t referenceSum(const Bytes &data, std::uint32_t sum = 0)
{
    for (std::size_t i = 0; i < data.size(); i += 2) {
        const std::uint32_t word = (std::uint32_t(data[i]) << 8) | (i + 1 < data.size() ? data[i + 1] : 0);
        sum += word;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(sum);
}

// A checksum field's value as the wire shows it (big-endian).
std::uint16_t wire16(const std::uint8_t *p)
{
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::uint16_t wireChecksum(std::uint16_t stored)
{
    std::uint8_t bytes[2];
    std::memcpy(bytes, &stored, 2);
    return wire16(bytes);
}

void put16(Bytes &b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}

void putAddress(Bytes &b, std::size_t at, const char *text)
{
    if (std::strchr(text, ':'))
        QVERIFY(::inet_pton(AF_INET6, text, b.data() + at) == 1);
    else
        QVERIFY(::inet_pton(AF_INET, text, b.data() + at) == 1);
}

// An Ethernet frame carrying IPv4 with a TCP or UDP header and payload.
Bytes ipv4Frame(std::uint8_t protocol, std::size_t payload, std::size_t tcpOptions = 0)
{
    const std::size_t transport = protocol == ProtocolTcp ? 20 + tcpOptions : 8;
    Bytes f(14 + 20 + transport + payload, 0);
    put16(f, 12, EtherTypeIpv4);
    std::uint8_t *ip = f.data() + 14;
    ip[0] = 0x45;
    put16(f, 14 + 2, static_cast<std::uint16_t>(20 + transport + payload));
    put16(f, 14 + 4, 0x1234);
    ip[8] = 64;
    ip[9] = protocol;
    putAddress(f, 14 + 12, "192.0.2.10");
    putAddress(f, 14 + 16, "198.51.100.7");
    put16(f, 34, 50000);
    put16(f, 36, 7777);
    if (protocol == ProtocolTcp) {
        f[34 + 12] = static_cast<std::uint8_t>(((20 + tcpOptions) / 4) << 4);
        f[34 + 13] = TcpSyn | TcpAck;
        put16(f, 34 + 14, 64240);
    } else {
        put16(f, 34 + 4, static_cast<std::uint16_t>(8 + payload));
    }
    for (std::size_t i = 0; i < payload; ++i)
        f[34 + transport + i] = static_cast<std::uint8_t>(i * 7 + 3);
    return f;
}

// An Ethernet frame carrying IPv6 with the given extension headers (each 8 bytes: next
// header, length 0) before a TCP or UDP header.
Bytes ipv6Frame(std::uint8_t protocol, std::size_t payload, const std::vector<std::uint8_t> &extensions = {})
{
    const std::size_t transport = protocol == ProtocolTcp ? 20 : 8;
    const std::size_t ext = extensions.size() * 8;
    Bytes f(14 + 40 + ext + transport + payload, 0);
    put16(f, 12, EtherTypeIpv6);
    f[14] = 0x60;
    put16(f, 14 + 4, static_cast<std::uint16_t>(ext + transport + payload));
    f[14 + 6] = extensions.empty() ? protocol : extensions[0];
    f[14 + 7] = 64;
    putAddress(f, 14 + 8, "2001:db8::10");
    putAddress(f, 14 + 24, "2001:db8:1::7");
    for (std::size_t i = 0; i < extensions.size(); ++i)
        f[54 + i * 8] = i + 1 < extensions.size() ? extensions[i + 1] : protocol;
    const std::size_t t = 54 + ext;
    put16(f, t, 50000);
    put16(f, t + 2, 7777);
    if (protocol == ProtocolTcp)
        f[t + 12] = 0x50;
    else
        put16(f, t + 4, static_cast<std::uint16_t>(8 + payload));
    for (std::size_t i = 0; i < payload; ++i)
        f[t + transport + i] = static_cast<std::uint8_t>(i * 5 + 1);
    return f;
}

// Verifies a transport checksum the way a receiver does: pseudo header plus segment sum to
// all ones.
bool transportChecksumValid(const Bytes &frame, std::size_t transportAt, std::uint8_t protocol)
{
    Bytes pseudo;
    std::size_t length;
    if (wire16(frame.data() + 12) == EtherTypeIpv4) {
        length = wire16(frame.data() + 16) - (frame[14] & 0x0F) * 4;
        pseudo.assign(frame.begin() + 26, frame.begin() + 34);
        pseudo.insert(pseudo.end(), {0, protocol, std::uint8_t(length >> 8), std::uint8_t(length)});
    } else {
        length = 14 + 40 + wire16(frame.data() + 18) - transportAt;
        pseudo.assign(frame.begin() + 22, frame.begin() + 54);
        pseudo.insert(pseudo.end(), {0, 0, std::uint8_t(length >> 8), std::uint8_t(length), 0, 0, 0, protocol});
    }
    Bytes segment(frame.begin() + transportAt, frame.begin() + transportAt + length);
    return referenceSum(segment, referenceSum(pseudo)) == 0xFFFF;
}

} // namespace

class TestPacketHeaders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The wide and vector sums against the plain RFC 1071 walk, over lengths and alignments
    // that reach every tail of the vector loop.
    void checksumsAgreeWithTheWordByWordSum()
    {
        std::mt19937 random(1071);
        std::vector<std::uint8_t> buffer(2100);
        for (auto &byte : buffer)
            byte = static_cast<std::uint8_t>(random());
        const auto plain = [](const std::uint8_t *p, std::size_t length, std::uint32_t start) {
            std::uint64_t sum = start;
            for (std::size_t i = 0; i + 1 < length; i += 2) {
                std::uint16_t word;
                std::memcpy(&word, p + i, 2);
                sum += word;
            }
            if (length & 1) {
                const std::uint8_t last[2] = {p[length - 1], 0};
                std::uint16_t word;
                std::memcpy(&word, last, 2);
                sum += word;
            }
            while (sum >> 16)
                sum = (sum & 0xFFFF) + (sum >> 16);
            return static_cast<std::uint16_t>(~sum);
        };
        for (std::size_t offset = 0; offset < 4; ++offset) {
            for (std::size_t length = 0; length < 2048; length += (length < 200 ? 1 : 37)) {
                const std::uint32_t start = static_cast<std::uint32_t>(random());
                QCOMPARE(internet_checksum(buffer.data() + offset, int(length), start),
                         plain(buffer.data() + offset, length, start));
            }
        }
    }

    void checksumAgreesWithReference_data()
    {
        QTest::addColumn<Bytes>("data");
        QTest::addColumn<std::uint32_t>("start");
        QTest::addColumn<int>("expected"); // wire value, -1: only compare with the reference
        // RFC 1071's worked example: the sum is 0xddf2.
        QTest::newRow("rfc1071") << Bytes{0x00, 0x01, 0xf2, 0x03, 0xf4, 0xf5, 0xf6, 0xf7} << 0u << 0x220d;
        // The odd last byte is the high-order byte of a word whose low byte is 0.
        QTest::newRow("odd length") << Bytes{0x00, 0x01, 0xf2, 0x03, 0xf4, 0xf5, 0xf6} << 0u << 0x2304;
        QTest::newRow("one byte") << Bytes{0xAB} << 0u << 0x54FF;
        QTest::newRow("empty") << Bytes{} << 0u << 0xFFFF;
        QTest::newRow("all ones") << Bytes{0xFF, 0xFF, 0xFF, 0xFF} << 0u << 0x0000;
        std::mt19937 random(12);
        for (std::size_t length : {3u, 5u, 7u, 9u, 15u, 64u, 1499u, 1500u, 65535u}) {
            Bytes data(length);
            for (auto &b : data)
                b = static_cast<std::uint8_t>(random());
            QTest::addRow("random %zu", length) << data << std::uint32_t(random() & 0xFFFFF) << -1;
        }
    }

    void checksumAgreesWithReference()
    {
        QFETCH(Bytes, data);
        QFETCH(std::uint32_t, start);
        QFETCH(int, expected);
        // The start sum is added as it lies in memory, like every word of the buffer.
        std::uint8_t startBytes[4];
        std::memcpy(startBytes, &start, 4);
        const std::uint32_t wireStart = wire16(startBytes) + wire16(startBytes + 2);
        const std::uint16_t reference = static_cast<std::uint16_t>(~referenceSum(data, wireStart));
        const std::uint16_t sixteen = wireChecksum(internet_checksum(data.data(), int(data.size()), start));
        const std::uint16_t thirtyTwo = wireChecksum(internet_checksum32(data.data(), data.size(), start));
        QCOMPARE(sixteen, reference);
        QCOMPARE(thirtyTwo, reference);
        if (expected >= 0)
            QCOMPARE(int(sixteen), expected);
    }

    void negativeLengthSumsNothing()
    {
        const std::uint8_t data[2] = {0x12, 0x34};
        QCOMPARE(internet_checksum(data, -5, 0), std::uint16_t(0xFFFF));
    }

    void ipv4HeaderChecksum()
    {
        // A published example header whose checksum is 0xb861.
        Bytes header{0x45, 0x00, 0x00, 0x73, 0x00, 0x00, 0x40, 0x00, 0x40, 0x11,
                     0xAA, 0xAA, 0xc0, 0xa8, 0x00, 0x01, 0xc0, 0xa8, 0x00, 0xc7};
        ipv4_update_header_checksum(header.data());
        QCOMPARE(wire16(header.data() + 10), std::uint16_t(0xb861));
    }

    void transportChecksums_data()
    {
        QTest::addColumn<Bytes>("frame");
        QTest::addColumn<int>("protocol");
        QTest::newRow("ipv4 tcp") << ipv4Frame(ProtocolTcp, 100) << int(ProtocolTcp);
        QTest::newRow("ipv4 tcp odd payload, options") << ipv4Frame(ProtocolTcp, 33, 4) << int(ProtocolTcp);
        QTest::newRow("ipv4 udp odd payload") << ipv4Frame(ProtocolUdp, 17) << int(ProtocolUdp);
        QTest::newRow("ipv4 udp empty") << ipv4Frame(ProtocolUdp, 0) << int(ProtocolUdp);
        QTest::newRow("ipv6 tcp") << ipv6Frame(ProtocolTcp, 64) << int(ProtocolTcp);
        QTest::newRow("ipv6 udp odd payload") << ipv6Frame(ProtocolUdp, 1001) << int(ProtocolUdp);
        // The pseudo header's length counts only from the upper-layer header.
        QTest::newRow("ipv6 udp behind hop-by-hop") << ipv6Frame(ProtocolUdp, 21, {0}) << int(ProtocolUdp);
        QTest::newRow("ipv6 tcp behind routing, options") << ipv6Frame(ProtocolTcp, 10, {43, 60}) << int(ProtocolTcp);
    }

    void transportChecksums()
    {
        QFETCH(Bytes, frame);
        QFETCH(int, protocol);
        ParsedFrame parsed = parse_frame(frame.data(), frame.size());
        QCOMPARE(parsed.status, ParsedFrame::Status::Ok);
        QVERIFY(parsed.transport);
        const std::size_t at = std::size_t(parsed.transport - frame.data());
        std::uint8_t *field = parsed.transport + (protocol == ProtocolTcp ? 16 : 6);
        field[0] = 0xDE;
        field[1] = 0xAD;
        if (parsed.ip.ipv4) {
            if (protocol == ProtocolTcp)
                ipv4_update_tcp_checksums(parsed.ip.ipv4, parsed.transport);
            else
                ipv4_update_udp_checksum(parsed.ip.ipv4, parsed.transport);
        } else {
            if (protocol == ProtocolTcp)
                ipv6_update_tcp_checksum(parsed.ip.ipv6, parsed.transport);
            else
                ipv6_update_udp_checksum(parsed.ip.ipv6, parsed.transport);
        }
        QVERIFY(transportChecksumValid(frame, at, std::uint8_t(protocol)));
        // The TCP form also renews the IPv4 header's checksum.
        if (parsed.ip.ipv4 && protocol == ProtocolTcp)
            QCOMPARE(referenceSum(Bytes(frame.begin() + 14, frame.begin() + 34)), std::uint16_t(0xFFFF));
    }

    void pseudoHeaderSumsMatchHandBuiltOnes()
    {
        Bytes frame = ipv6Frame(ProtocolUdp, 12);
        const std::uint8_t *ip = frame.data() + 14;
        Bytes pseudo(ip + 8, ip + 40);
        pseudo.insert(pseudo.end(), {0, 0, 0, 20, 0, 0, 0, 17});
        QCOMPARE(ones_complement_fold(ipv6_pseudo_header_sum(ip + 8, ip + 24, 17, 20)),
                 internet_checksum32(pseudo.data(), pseudo.size(), 0));
        Bytes v4 = ipv4Frame(ProtocolUdp, 4);
        Bytes pseudo4(v4.begin() + 26, v4.begin() + 34);
        pseudo4.insert(pseudo4.end(), {0, 17, 0, 12});
        QCOMPARE(ones_complement_fold(ipv4_pseudo_header_sum(v4.data() + 14, 12)),
                 internet_checksum(pseudo4.data(), int(pseudo4.size()), 0));
    }

    // A UDP checksum that computes to zero goes out as all ones: zero means "no checksum".
    void udpZeroChecksumIsSentAsOnes()
    {
        for (bool v6 : {false, true}) {
            Bytes frame = v6 ? ipv6Frame(ProtocolUdp, 2) : ipv4Frame(ProtocolUdp, 2);
            const std::size_t udpAt = v6 ? 54 : 34;
            std::uint8_t *udp = frame.data() + udpAt;
            // Choose the payload word that makes the whole sum all ones.
            frame[udpAt + 8] = frame[udpAt + 9] = 0;
            if (v6)
                ipv6_update_udp_checksum(frame.data() + 14, udp);
            else
                ipv4_update_udp_checksum(frame.data() + 14, udp);
            const std::uint16_t partial = static_cast<std::uint16_t>(~wire16(udp + 6));
            put16(frame, udpAt + 8, static_cast<std::uint16_t>(0xFFFF - partial));
            if (v6)
                ipv6_update_udp_checksum(frame.data() + 14, udp);
            else
                ipv4_update_udp_checksum(frame.data() + 14, udp);
            QCOMPARE(wire16(udp + 6), std::uint16_t(0xFFFF));
            QVERIFY(transportChecksumValid(frame, udpAt, ProtocolUdp));
        }
    }

    void fragmentFlags_data()
    {
        QTest::addColumn<int>("flagsAndOffset");
        QTest::addColumn<bool>("fragment");
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("offset");
        QTest::newRow("whole, DF") << 0x4000 << false << false << 0;
        QTest::newRow("offset 0, MF") << 0x2000 << true << true << 0;
        QTest::newRow("offset 185, MF") << (0x2000 | 185) << true << false << 1480;
        QTest::newRow("last fragment") << 185 << true << false << 1480;
    }

    void fragmentFlags()
    {
        QFETCH(int, flagsAndOffset);
        Bytes frame = ipv4Frame(ProtocolUdp, 8);
        put16(frame, 14 + 6, static_cast<std::uint16_t>(flagsAndOffset));
        const std::uint8_t *ip = frame.data() + 14;
        QTEST(ipv4_is_fragment(ip), "fragment");
        QTEST(ipv4_is_first_fragment(ip), "first");
        QTEST(ipv4_fragment_offset(ip), "offset");
    }

    void extensionHeaderWalk_data()
    {
        QTest::addColumn<Bytes>("packet");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("nextHeader");
        QTest::addColumn<int>("upperAt"); // -1: no pointer
        const auto packet = [](std::uint8_t first, std::size_t size) {
            Bytes p(size, 0);
            p[0] = 0x60;
            p[6] = first;
            return p;
        };
        QTest::newRow("bare 40 bytes") << packet(6, 40) << 40 << 6 << -1;
        QTest::newRow("udp at 40") << packet(17, 48) << 48 << 17 << 40;
        QTest::newRow("icmpv6") << packet(58, 48) << 48 << 58 << 40;
        QTest::newRow("no next header") << packet(59, 48) << 48 << 59 << 40;
        {
            Bytes p = packet(0, 64);
            p[40] = 17; // hop-by-hop, length 0
            QTest::newRow("hop-by-hop then udp") << p << 64 << 17 << 48;
            p[41] = 1; // 16 bytes long
            QTest::newRow("hop-by-hop of 16 then udp") << p << 64 << 17 << 56;
        }
        {
            Bytes p = packet(0, 80);
            p[40] = 43;
            p[48] = 60;
            p[56] = 6;
            QTest::newRow("hop-by-hop, routing, destination, tcp") << p << 80 << 6 << 64;
        }
        {
            Bytes p = packet(44, 64);
            p[40] = 17; // offset 0, more fragments
            p[43] = 1;
            QTest::newRow("first fragment") << p << 64 << 17 << 48;
            p[42] = 0x05; // offset 160 bytes
            p[43] = 0x01;
            QTest::newRow("later fragment") << p << 64 << 17 << -1;
        }
        {
            Bytes p = packet(0, 64);
            p[40] = 17;
            p[41] = 200; // runs far past the packet
            QTest::newRow("length past the packet") << p << 64 << 17 << -1;
            QTest::newRow("header cut below 4 bytes") << packet(0, 43) << 43 << 0 << -1;
        }
        {
            Bytes p = packet(43, 48);
            p[40] = 44;
            p[41] = 0;
            p[44] = 0xFF; // a routing header that points to a fragment header beyond the end
            QTest::newRow("fragment header beyond the end") << p << 48 << 44 << -1;
        }
    }

    void extensionHeaderWalk()
    {
        QFETCH(Bytes, packet);
        QFETCH(int, length);
        QFETCH(int, upperAt);
        const Ipv6UpperLayer upper = ipv6_find_fragment_header(packet.data(), length);
        QTEST(int(upper.next_header), "nextHeader");
        if (upperAt < 0)
            QVERIFY(upper.header == nullptr);
        else
            QCOMPARE(int(upper.header - packet.data()), upperAt);
    }

    // Headers that claim more than the frame holds, or less than their fixed part: the frame
    // is a misfit, to be passed on unchanged.
    void lyingFrames_data()
    {
        QTest::addColumn<Bytes>("frame");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("payload"); // -1: no transport header
        using S = ParsedFrame::Status;
        const Bytes tcp = ipv4Frame(ProtocolTcp, 10);
        const Bytes udp = ipv4Frame(ProtocolUdp, 10);
        const Bytes tcp6 = ipv6Frame(ProtocolTcp, 10);
        const Bytes udp6 = ipv6Frame(ProtocolUdp, 10);
        QTest::newRow("honest tcp") << tcp << int(S::Ok) << 10;
        QTest::newRow("honest udp6") << udp6 << int(S::Ok) << 10;
        QTest::newRow("short of ethernet") << Bytes(13, 0) << int(S::NotIp) << -1;
        {
            Bytes arp = tcp;
            put16(arp, 12, 0x0806);
            QTest::newRow("arp") << arp << int(S::NotIp) << -1;
        }
        QTest::newRow("cut ipv4 header") << Bytes(tcp.begin(), tcp.begin() + 30) << int(S::Misfit) << -1;
        {
            Bytes f = tcp;
            f[14] = 0x44;
            QTest::newRow("ihl 4") << f << int(S::Misfit) << -1;
            f[14] = 0x65;
            QTest::newRow("version 6 in an ipv4 frame") << f << int(S::Misfit) << -1;
            f = tcp;
            put16(f, 16, static_cast<std::uint16_t>(f.size() - 14 + 1));
            QTest::newRow("total length past the capture") << f << int(S::Misfit) << -1;
            put16(f, 16, 16);
            QTest::newRow("total length inside the header") << f << int(S::Misfit) << -1;
            f = tcp;
            f[34 + 12] = 0x40;
            QTest::newRow("tcp data offset 4") << f << int(S::Misfit) << -1;
            f[34 + 12] = 0xF0;
            QTest::newRow("tcp data offset past the packet") << f << int(S::Misfit) << -1;
            f = tcp;
            put16(f, 16, 20 + 12);
            f.resize(14 + 32);
            QTest::newRow("tcp header cut") << f << int(S::Misfit) << -1;
        }
        {
            Bytes f = tcp;
            f.resize(f.size() + 16, 0);
            QTest::newRow("ethernet padding") << f << int(S::Ok) << 10;
        }
        {
            Bytes f = udp;
            put16(f, 34 + 4, 19 + 8);
            QTest::newRow("udp length past the datagram") << f << int(S::Misfit) << -1;
            put16(f, 34 + 4, 5);
            QTest::newRow("udp length below 8") << f << int(S::Ok) << 0;
            put16(f, 34 + 4, 8 + 4);
            QTest::newRow("udp length short of the ip payload") << f << int(S::Ok) << 4;
            put16(f, 34 + 4, 8 + 3000);
            put16(f, 14 + 6, 0x2000);
            QTest::newRow("first fragment of a long datagram") << f << int(S::Ok) << 10;
            put16(f, 14 + 6, 0x2000 | 10);
            QTest::newRow("later fragment") << f << int(S::Ok) << -1;
        }
        {
            Bytes f = tcp6;
            put16(f, 18, static_cast<std::uint16_t>(f.size() - 54 + 1));
            QTest::newRow("ipv6 payload length past the capture") << f << int(S::Misfit) << -1;
            f = udp6;
            f[14] = 0x45;
            QTest::newRow("version 4 in an ipv6 frame") << f << int(S::Misfit) << -1;
            Bytes hop = ipv6Frame(ProtocolUdp, 10, {0});
            hop[54 + 1] = 100;
            QTest::newRow("extension header past the packet") << hop << int(S::Misfit) << -1;
            QTest::newRow("ipv6 cut header") << Bytes(tcp6.begin(), tcp6.begin() + 50) << int(S::Misfit) << -1;
        }
    }

    void lyingFrames()
    {
        QFETCH(Bytes, frame);
        QFETCH(int, payload);
        const Bytes before = frame;
        const ParsedFrame parsed = parse_frame(frame.data(), frame.size());
        QTEST(int(parsed.status), "status");
        QVERIFY(frame == before);
        if (payload < 0) {
            QVERIFY(parsed.transport == nullptr);
            return;
        }
        QVERIFY(parsed.transport);
        QCOMPARE(int(parsed.payload_length), payload);
        QVERIFY(parsed.payload + parsed.payload_length <= frame.data() + frame.size());
        // Every length an accessor derives now lies inside the frame.
        QVERIFY(parsed.ip_length <= frame.size() - 14);
    }

    void parsePacket_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<Bytes>("packet"); // no Ethernet header
        QTest::addColumn<int>("payload");  // -1: no connection
        const auto strip = [](Bytes f) { return Bytes(f.begin() + 14, f.end()); };
        const Bytes tcp = strip(ipv4Frame(ProtocolTcp, 30));
        const Bytes udp = strip(ipv4Frame(ProtocolUdp, 30));
        QTest::newRow("tcp") << SdkFamilyIpv4 << tcp << 30;
        QTest::newRow("udp") << SdkFamilyIpv4 << udp << 30;
        QTest::newRow("udp6 behind hop-by-hop") << SdkFamilyIpv6 << strip(ipv6Frame(ProtocolUdp, 9, {0})) << 9;
        QTest::newRow("ipv4 of 19 bytes") << SdkFamilyIpv4 << Bytes(tcp.begin(), tcp.begin() + 19) << -1;
        QTest::newRow("ipv6 of 39 bytes") << SdkFamilyIpv6 << Bytes(39, 0x60) << -1;
        QTest::newRow("tcp cut below 20") << SdkFamilyIpv4 << Bytes(tcp.begin(), tcp.begin() + 39) << -1;
        QTest::newRow("udp cut below 8") << SdkFamilyIpv4 << Bytes(udp.begin(), udp.begin() + 27) << -1;
        QTest::newRow("other family") << 10 << tcp << -1;
        {
            Bytes p = udp;
            put16(p, 20 + 4, 3);
            QTest::newRow("udp length below 8") << SdkFamilyIpv4 << p << 0;
            p = tcp;
            put16(p, 2, 30); // total length claims less than the headers
            QTest::newRow("total length below the headers") << SdkFamilyIpv4 << p << 0;
            p = tcp;
            QTest::newRow("capture shorter than total length")
                << SdkFamilyIpv4 << Bytes(p.begin(), p.begin() + 45) << 5;
            p = udp;
            put16(p, 6, 0x2000 | 3);
            QTest::newRow("later fragment") << SdkFamilyIpv4 << p << -1;
            p = udp;
            p[0] = 0x44;
            QTest::newRow("ihl 4") << SdkFamilyIpv4 << p << -1;
        }
    }

    void parsePacket()
    {
        QFETCH(int, family);
        QFETCH(Bytes, packet);
        QFETCH(int, payload);
        const auto sent = parse_packet(family, 1, packet.data(), packet.size());
        if (payload < 0) {
            QVERIFY(!sent);
            return;
        }
        QVERIFY(sent);
        QCOMPARE(int(sent->payload_size), payload);
        QCOMPARE(sent->connection.src_port, std::uint16_t(50000));
        QCOMPARE(sent->connection.dst_port, std::uint16_t(7777));
        QCOMPARE(sent->connection.dst_port_net, htons(7777));
        // A received packet tells the same flow from its destination.
        const auto received = parse_packet(family, 0, packet.data(), packet.size());
        QVERIFY(received);
        QCOMPARE(received->connection.src_port, std::uint16_t(7777));
        QCOMPARE(received->connection.dst_address, sent->connection.src_address);
    }

    void addressesOfTheView()
    {
        Bytes frame = ipv4Frame(ProtocolTcp, 0);
        IpHeaderView view = IpHeaderView::from_frame(frame.data());
        QCOMPARE(packet_ip_address(view, 1).to_string(), std::string("192.0.2.10"));
        QCOMPARE(packet_ip_address(view, 0).to_string(), std::string("198.51.100.7"));
        view.swap_addresses();
        QCOMPARE(packet_ip_address(view, 1).to_string(), std::string("198.51.100.7"));
        Bytes frame6 = ipv6Frame(ProtocolTcp, 0);
        IpHeaderView view6 = IpHeaderView::from_frame(frame6.data());
        view6.swap_addresses();
        QCOMPARE(packet_ip_address(view6, 2).to_string(), std::string("2001:db8::10"));
        QCOMPARE(packet_ip_address(IpHeaderView(), 1).to_string(), std::string("0.0.0.0"));
        QCOMPARE(IpHeaderView().tcp_payload_length(frame.data()), 0);
    }

    void addressConversions()
    {
        std::string error;
        auto [null, nullOk] = to_ipv4(QHostAddress(), &error);
        QVERIFY(nullOk);
        QCOMPARE(null.to_string(), std::string("0.0.0.0"));
        auto [v4, v4Ok] = to_ipv4(QHostAddress("203.0.113.5"));
        QVERIFY(v4Ok);
        QCOMPARE(v4.to_string(), std::string("203.0.113.5"));
        auto [v6, v6Ok] = to_ipv4(QHostAddress("2001:db8::1"));
        QVERIFY(v6Ok && v6.is_v6());
        auto [any, anyOk] = to_ipv4(QHostAddress(QHostAddress::Any), &error);
        QVERIFY(!anyOk);
        QCOMPARE(error, std::string("Unknown type of source address"));

        QCOMPARE(to_qhost_address(v4), QHostAddress("203.0.113.5"));
        QCOMPARE(to_qhost_address(v6), QHostAddress("2001:db8::1"));

        sockaddr_storage storage{};
        reinterpret_cast<sockaddr_in *>(&storage)->sin_port = htons(99);
        QVERIFY(qhost_to_sockaddr(QHostAddress("203.0.113.5"), storage));
        const auto *in = reinterpret_cast<const sockaddr_in *>(&storage);
        QCOMPARE(in->sin_family, sa_family_t(AF_INET));
        QCOMPARE(in->sin_addr.s_addr, inet_addr("203.0.113.5"));
        QCOMPARE(in->sin_port, htons(99));
        QVERIFY(qhost_to_sockaddr(QHostAddress("::1"), storage));
        QCOMPARE(storage.ss_family, sa_family_t(AF_INET6));
        QVERIFY(!qhost_to_sockaddr(QHostAddress(), storage));

        QCOMPARE(ipv4_to_string(0xC0000201u), std::string("192.0.2.1"));
        QCOMPARE(ipv4_net_to_string(inet_addr("192.0.2.1")), std::string("192.0.2.1"));
    }

    void macAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // What the address holds afterwards: on a failure, the parts read before the bad one.
        QTest::addColumn<QString>("stored");
        QTest::newRow("lower") << "0a:1b:2c:3d:4e:5f" << true << "0A:1B:2C:3D:4E:5F";
        QTest::newRow("upper") << "0A:1B:2C:3D:4E:5F" << true << "0A:1B:2C:3D:4E:5F";
        QTest::newRow("a part wider than a byte keeps its low byte")
            << "10a:1b:2c:3d:4e:5f" << true << "0A:1B:2C:3D:4E:5F";
        QTest::newRow("five parts") << "0a:1b:2c:3d:4e" << false << "00:00:00:00:00:00";
        QTest::newRow("seven parts") << "0a:1b:2c:3d:4e:5f:6a" << false << "00:00:00:00:00:00";
        QTest::newRow("empty part") << "0a:1b::3d:4e:5f" << false << "0A:1B:00:00:00:00";
        QTest::newRow("not hex") << "0a:1b:2c:3d:4e:zz" << false << "0A:1B:2C:3D:4E:00";
    }

    void macAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        MacAddress mac;
        QTEST(MacAddress::fromString(text, mac), "ok");
        QCOMPARE(mac.toString(), stored.toStdString());
    }

    void macAddressText()
    {
        MacAddress mac;
        QVERIFY(!mac.isSet());
        mac.bytes[5] = 1;
        QVERIFY(mac.isSet());
        QCOMPARE(macToString(mac), std::string("00:00:00:00:00:01"));
    }

    void frameDumps()
    {
        LogCapture log;
        Bytes frame = ipv4Frame(ProtocolTcp, 5, 4);
        std::uint8_t *tcp = frame.data() + 34;
        tcp[20] = 2;
        tcp[21] = 4;
        tcp[22] = 5;
        tcp[23] = 180;
        put16(frame, 34 + 4, 0);
        frame[34 + 7] = 9; // sequence 9
        frame[34 + 16] = 0x01;
        frame[34 + 17] = 0x02;
        const IpHeaderView view = IpHeaderView::from_frame(frame.data());
        log_tcp_frame("out", view, tcp);
        Bytes udp6 = ipv6Frame(ProtocolUdp, 3);
        log_udp_frame("in", IpHeaderView::from_frame(udp6.data()), udp6.data() + 54);
        log_tcp_frame("ip only", view, nullptr);
        log_tcp_frame("none", IpHeaderView(), tcp);
        const QStringList lines = log.texts();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("[Proxy] out: [SYN ACK] SRC=192.0.2.10:50000  DST=198.51.100.7:7777  SEQ=9  "
                                          "ACK=0  WS=64240  PS=5  CHK=513  OPTIONS={ 0x2 0x4 0x5 0xb4 }"));
        QCOMPARE(lines[1],
                 QStringLiteral("[Proxy] in: SRC=[2001:db8::10]:50000  DST=[2001:db8:1::7]:7777  PS=3  CHK=0"));
        QCOMPARE(lines[2], QStringLiteral("[Proxy] ip only: SRC=192.0.2.10  DST=198.51.100.7  ID=4660  FRAG=0  MF=0"));
    }
};

QUORVAN_TEST_GUILESS(tst_packetheaders, TestPacketHeaders)
#include "tst_packetheaders.moc"
