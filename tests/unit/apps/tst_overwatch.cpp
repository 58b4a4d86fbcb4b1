// The games held to one destination server: the choice, the blocked ranges, and the voice-chat
// calls followed through SIP so that their media still passes.
#include "apps/overwatch.h"
#include "apps/sipmessage.h"
#include "gamerecord.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QTest>

#include <string>

using namespace std::chrono_literals;

namespace {

// The order of the statements gives the index for select_destination_server: 0 is A, 1 is B and 2
// is C. Each server has an IPv4 range of its own, and only A also has an IPv6 address.
const char *const threeServers = "forceregion { name: A; alias: a; remote_ip: 127.0.1.0/24, ::1/128; }\n"
                                 "forceregion { name: B; alias: b; remote_ip: 127.0.2.0/24; }\n"
                                 "forceregion { name: C; alias: c; remote_ip: 127.0.3.0/24; }\n";

// Protocol 17 is UDP, and a test that needs TCP passes 6. The local end is the same in every call,
// so flows differ only by remote address, port and protocol.
ConnectionInfo udpTo(const char *remote, std::uint16_t port, std::uint8_t protocol = 17)
{
    return ConnectionInfo(protocol, 50000, port, boost::asio::ip::make_address("127.0.0.1"),
                          boost::asio::ip::make_address(remote));
}

// The span only points into the text, which has to live as long as the span is used. The callers
// below use it within one filter call.
std::span<const std::uint8_t> bytes(const std::string &text)
{
    return {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()};
}

// A BYE is made from the same template, so it differs from the INVITE of its call by the method
// alone.
std::string invite(const std::string &callId, const std::string &method = "INVITE")
{
    return method + " sip:peer@127.0.0.5 SIP/2.0\r\nVia: x\r\nCall-ID: " + callId + "\r\n\r\n";
}

// The spaces around the Call-ID are intended: the id has to be trimmed, or no answer would match
// the call that its INVITE opened.
std::string response(const std::string &callId, int status, const std::string &body = std::string())
{
    return "SIP/2.0 " + std::to_string(status) + " Reason\r\nCall-ID:  " + callId + " \r\n\r\n" + body;
}

const std::string sdp = "v=0\r\nc=IN IP4 127.0.0.7\r\nm=audio 5004 RTP/AVP 0\r\n";

// "pass" for a handled packet, "-" for one left to the packet path.
QString verdictText(const PacketVerdict &verdict)
{
    if (!verdict)
        return "-";
    return *verdict == PacketAction::Pass ? "pass" : "drop";
}

} // namespace

class TestOverwatch : public QObject {
    Q_OBJECT

    QString out(Overwatch &game, const char *remote, std::uint16_t port, const std::string &payload)
    {
        // Starts empty, so a "-" means that the filter decided nothing.
        PacketVerdict verdict;
        return verdictText(game.filter_outbound(verdict, udpTo(remote, port), bytes(payload)));
    }
    QString in(Overwatch &game, const char *remote, std::uint16_t port, const std::string &payload)
    {
        PacketVerdict verdict;
        return verdictText(game.filter_inbound(verdict, udpTo(remote, port), bytes(payload)));
    }

private Q_SLOTS:
    void sipStartLines_data()
    {
        // The expected kind is "request" with the number of the method, 0 for INVITE and 2 for
        // BYE, or "response" with the status code. Everything else has to be "none".
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("kind");
        // clang-format off
        QTest::newRow("invite") << "INVITE sip:a@b SIP/2.0\r\n" << "request 0";
        QTest::newRow("bye") << "BYE sip:a@b SIP/2.0\r\n" << "request 2";
        QTest::newRow("sips uri") << "INVITE sips:a@b SIP/2.0\r\n" << "none";
        QTest::newRow("no version") << "INVITE sip:a@b HTTP/1.1\r\n" << "none";
        QTest::newRow("lower-case method") << "invite sip:a@b SIP/2.0\r\n" << "none";
        QTest::newRow("ok") << "SIP/2.0 200 OK\r\n" << "response 200";
        QTest::newRow("letters") << "SIP/2.0 abc OK\r\n" << "none";
        // Kept in 16 bits, 70000 would wrap to 4464 and look like a code. It has to be refused
        // instead.
        QTest::newRow("too large") << "SIP/2.0 70000 OK\r\n" << "none";
        QTest::newRow("no code") << "SIP/2.0 \r\n" << "none";
        QTest::newRow("empty") << "" << "none";
        // clang-format on
    }
    void sipStartLines()
    {
        QFETCH(QString, payload);
        QFETCH(QString, kind);
        const std::string text = payload.toStdString();
        const SipMessage message = SipMessage::parse(text);
        QString actual = "none";
        if (message.is_request())
            actual = QStringLiteral("request %1").arg(int(*message.method));
        else if (message.is_response())
            actual = QStringLiteral("response %1").arg(*message.status_code);
        QCOMPARE(actual, kind);
    }

    void sipHeadersAndSdp()
    {
        // The two ids differ only in the case of the header name, and each lookup has to return
        // its own, so names are compared by case. Spaces around the colon are dropped, and
        // Call-IDX must not match by its beginning.
        const std::string text =
            "SIP/2.0 200 OK\r\ncall-id: lower\r\nCall-ID  :  abc \r\nCall-IDX: no\r\n\r\nv=0\r\nc=IN";
        const SipMessage message = SipMessage::parse(text);
        QCOMPARE(std::string(message.header("Call-ID")), std::string("abc"));
        QCOMPARE(std::string(message.header("call-id")), std::string("lower"));
        QVERIFY(message.header("Via").empty());
        QCOMPARE(std::string(message.body()), std::string("v=0\r\nc=IN"));
        LogCapture log;
        // The connection line stops after "IN", so there is no address type. The result is empty
        // and the reason is logged.
        QVERIFY(!SdpBody{message.body()}.connection());
        QVERIFY(log.contains("Error: No address type found", LogError));
        QVERIFY(!SdpBody{"v=0"}.media_port());
        QVERIFY(log.contains("Error: No media description found", LogError));
        const SdpBody body{sdp};
        QCOMPARE(std::string(body.connection()->connection_address), std::string("127.0.0.7"));
        QCOMPARE(std::string(*body.media_port()), std::string("5004"));
    }

    void destinationServerChoice()
    {
        Overwatch game(gameRecord(33, threeServers), nullptr, nullptr);
        game.set_static_fs(10);
        game.enable();
        QVERIFY(!game.claims_udp_flow(udpTo("127.0.1.5", 9000), 17));
        QVERIFY(game.select_destination_server(1));
        QVERIFY(game.use_specific_ds());
        QCOMPARE(game.specific_ds_alias(), QString("b"));
        QCOMPARE(game.property("specific_ds_alias").toString(), QString("b"));
        QVERIFY(game.claims_udp_flow(udpTo("127.0.1.5", 9000), 17));
        QVERIFY(game.claims_udp_flow(udpTo("127.0.3.5", 9000), 17));
        QVERIFY(!game.claims_udp_flow(udpTo("127.0.2.5", 9000), 17));
        QVERIFY(!game.claims_udp_flow(udpTo("127.0.1.5", 9000, 6), 6)); // TCP never
        QVERIFY(game.claims_udp_flow(udpTo("::1", 9000), 17));
        // An IPv4-mapped remote is looked up among the IPv6 ranges.
        QVERIFY(!game.claims_udp_flow(udpTo("::ffff:127.0.1.5", 9000), 17));

        // Choosing the same server again must not undo the choice or lose the claimed ranges.
        QVERIFY(game.select_destination_server(1)); // again: the same result
        QVERIFY(game.claims_udp_flow(udpTo("127.0.1.5", 9000), 17));

        LogCapture log;
        // The valid indexes are 0 to 2. A choice beyond them fails and leaves the earlier one as
        // it was, with its alias and its claimed ranges.
        QVERIFY(!game.select_destination_server(3));
        QVERIFY(log.contains("No destination server at index 3 for application 33", LogError));
        QCOMPARE(game.specific_ds_alias(), QString("b"));
        QVERIFY(game.claims_udp_flow(udpTo("127.0.3.5", 9000), 17));

        game.reset();
        QVERIFY(!game.use_specific_ds());
        QCOMPARE(game.specific_ds_alias(), QString("b")); // the alias stays
        QVERIFY(!game.claims_udp_flow(udpTo("127.0.1.5", 9000), 17));
        QVERIFY(!game.is_fs_defined());
    }

    void voiceChatConversation()
    {
        Overwatch2 game(gameRecord(790, threeServers), nullptr, nullptr);
        QCOMPARE(out(game, "127.0.0.5", 6250, invite("c1")), QString("-")); // flag off: nothing handled
        // Choosing a server also switches on the SIP handling, without which the INVITE above was
        // left alone.
        QVERIFY(game.select_destination_server(0));

        LogCapture log;
        // SIP is followed on remote port 6250 but not on 5060. The next two packets fail for other
        // reasons: a sips address, and an IPv4-mapped remote.
        QCOMPARE(out(game, "127.0.0.5", 5060, invite("c1")), QString("-"));
        QCOMPARE(out(game, "127.0.0.5", 6250, "INVITE sips:a@b SIP/2.0\r\n"), QString("-"));
        QCOMPARE(out(game, "::ffff:127.0.0.5", 6250, invite("c1")), QString("-"));
        QCOMPARE(out(game, "127.0.0.5", 6250, invite("c1")), QString("pass"));
        QVERIFY(log.contains("[Overwatch] Outbound SIP-message: INVITE sip:peer@127.0.0.5 SIP/2.0", LogDebug));
        QVERIFY(log.contains("[Overwatch] [Call #c1] INVITE: Connection setup initiated", LogDebug));
        // A repeated INVITE still passes but opens no second call. One without a Call-ID passes as
        // well and is only logged.
        QCOMPARE(out(game, "127.0.0.5", 6250, invite("c1")), QString("pass"));
        QVERIFY(log.contains("[Overwatch] [Call #c1] INVITE: Duplicate, ignore", LogNotice));
        QCOMPARE(out(game, "127.0.0.5", 6250, "INVITE sip:a@b SIP/2.0\r\n\r\n"), QString("pass"));
        QVERIFY(log.contains("[Overwatch] No Call-ID found in the SIP-message", LogWarning));

        // An answer has to come from the address the INVITE went to. Otherwise the same Call-ID
        // does not help, and the packet is not handled.
        QCOMPARE(in(game, "127.0.0.6", 6250, response("c1", 200, sdp)), QString("-")); // not the INVITE's peer
        // A provisional answer passes and leaves the call waiting for its 200.
        QCOMPARE(in(game, "127.0.0.5", 6250, response("c1", 183)), QString("pass"));
        QCOMPARE(in(game, "127.0.0.5", 6250, response("c1", 200, sdp)), QString("pass"));
        QVERIFY(log.contains("[Overwatch] [Call #c1] 200 OK: INVITE is accepted by the remote peer", LogDebug));
        QVERIFY(log.contains("[Overwatch] Registered RTP-session with 127.0.0.7:5004", LogDebug));

        QCOMPARE(out(game, "127.0.0.7", 5004, "media"), QString("pass"));
        QVERIFY(log.contains("[Overwatch] Outbound UDP-packet to 127.0.0.7:5004 belongs to RTP-session", LogDebug));
        QCOMPARE(in(game, "127.0.0.7", 5004, "media"), QString("pass"));
        QCOMPARE(out(game, "127.0.0.7", 5005, "media"), QString("-"));
        QCOMPARE(in(game, "127.0.0.5", 6250, invite("c9")), QString("pass")); // a request inbound
        QVERIFY(log.contains("[Overwatch] Not a SIP-response, ignore", LogDebug));

        // The BYE alone does not end the call. The session is removed when the peer answers it
        // with 200.
        QCOMPARE(out(game, "127.0.0.5", 6250, invite("c1", "BYE")), QString("pass"));
        QVERIFY(log.contains("[Overwatch] [Call #c1] BYE: connection terminate initiated", LogDebug));
        // The same status code means something else here: after an INVITE it opens the media,
        // after a BYE it closes the call. This answer needs no body.
        QCOMPARE(in(game, "127.0.0.5", 6250, response("c1", 200)), QString("pass"));
        QVERIFY(log.contains("[Overwatch] [Call #c1] 200 OK: BYE is accepted by the remote peer", LogDebug));
        QCOMPARE(game.session_count(), std::size_t(0));
        // The media registration goes away with the call, so the packet that passed before is no
        // longer handled.
        QCOMPARE(out(game, "127.0.0.7", 5004, "media"), QString("-"));
        QCOMPARE(out(game, "127.0.0.5", 6250, invite("c1", "BYE")), QString("pass"));
        QVERIFY(log.contains("[Overwatch] [Call #c1] BYE: No associated session found", LogNotice));
    }

    void badAnswersCloseOrKeepTheCall()
    {
        Overwatch game(gameRecord(33, threeServers), nullptr, nullptr);
        QVERIFY(game.select_destination_server(2));
        LogCapture log;
        out(game, "127.0.0.5", 6250, invite("c2"));
        // A 403 is passed on and the call is kept, but a 486 closes it. That is why the later 200
        // finds no session and is not handled.
        QCOMPARE(in(game, "127.0.0.5", 6250, response("c2", 403)), QString("pass"));
        QCOMPARE(game.session_count(), std::size_t(1));
        QCOMPARE(in(game, "127.0.0.5", 6250, response("c2", 486)), QString("pass"));
        QVERIFY(log.contains("[Overwatch] [Call #c2] Close due to bad response code (486)", LogNotice));
        QCOMPARE(in(game, "127.0.0.5", 6250, response("c2", 200, sdp)), QString("-"));
        QVERIFY(log.contains("[Overwatch] [Call #c2] No associated voice chat session found for inbound message",
                             LogNotice));

        // An IPv6 media address is refused with an error in the log.
        out(game, "127.0.0.5", 6250, invite("c3"));
        in(game, "127.0.0.5", 6250, response("c3", 200, "c=IN IP6 ::1\r\nm=audio 5004 RTP/AVP 0\r\n"));
        QVERIFY(log.contains("[Overwatch] Unsupported address type: IP6", LogError));
        out(game, "127.0.0.5", 6250, invite("c4"));
        in(game, "127.0.0.5", 6250, response("c4", 200, "c=IN IP4 127.0.0.8\r\nm=audio 99999 RTP/AVP 0\r\n"));
        QVERIFY(log.contains("Error: Bad RTP port: 99999", LogError));
        // In 16 bits 99999 would become 34463, since 99999 - 65536 = 34463. A packet to that port
        // shows that the bad number registered nothing.
        QCOMPARE(out(game, "127.0.0.8", 34463, "media"), QString("-")); // no port wrapped into range
    }

    void idleAndSurplusCallsAreDropped()
    {
        Overwatch game(gameRecord(33, threeServers), nullptr, nullptr);
        QVERIFY(game.select_destination_server(0));
        auto now = std::chrono::steady_clock::time_point(1000h);
        // The clock reads the local variable by reference, so adding to it moves the time for the
        // game without any waiting.
        game.set_sip_clock([&now] { return now; });
        out(game, "127.0.0.5", 6250, invite("old"));
        // After eleven minutes without traffic the old call is dropped when the next INVITE
        // arrives, so one session is left and the late answer finds nothing.
        now += 11min;
        out(game, "127.0.0.5", 6250, invite("new"));
        QCOMPARE(game.session_count(), std::size_t(1));
        QCOMPARE(in(game, "127.0.0.5", 6250, response("old", 200, sdp)), QString("-"));

        // All these calls fall within 70 seconds, far less than the eleven minutes above, so it is
        // the limit on their number that has to remove some. The one second steps give each call a
        // different age.
        for (int i = 0; i < 70; ++i) {
            now += 1s;
            out(game, "127.0.0.5", 6250, invite("call" + std::to_string(i)));
        }
        QCOMPARE(game.session_count(), Overwatch::maxSessions);
        QCOMPARE(in(game, "127.0.0.5", 6250, response("call0", 486)), QString("-")); // the least recent went first
        // The newest call is still held, so its 486 is handled.
        QCOMPARE(in(game, "127.0.0.5", 6250, response("call69", 486)), QString("pass"));
    }
};

QUORVAN_FAKE_APP_TEST(tst_overwatch, TestOverwatch)
#include "tst_overwatch.moc"
