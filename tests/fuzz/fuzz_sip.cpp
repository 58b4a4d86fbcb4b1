// libFuzzer entry: a sequence of UDP packets between a game and several peers, through the SIP
// and SDP views and both voice-chat filters of a game held to one destination server. Each
// packet is one byte of framing (bit 0 inbound, bits 1-2 the peer, bit 3 the SIP port or another),
// one byte of length and the payload. Nothing may throw, crash or read past a payload.
#include "apps/overwatch.h"
#include "apps/sipmessage.h"
#include "core/initialdata.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace {

Overwatch &game()
{
    static Overwatch *instance = [] {
        InitialApp record;
        record.id = 33;
        record.displayName = QStringLiteral("Fuzzed game");
        record.rules = QStringLiteral("forceregion { name: A; alias: a; remote_ip: 127.0.1.0/24; }\n"
                                      "forceregion { name: B; alias: b; remote_ip: 127.0.2.0/24; }");
        auto *created = new Overwatch(record, nullptr, nullptr);
        if (!created->select_destination_server(0))
            std::abort();
        return created;
    }();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const boost::asio::ip::address peers[] = {
        boost::asio::ip::make_address("127.0.0.5"), boost::asio::ip::make_address("127.0.0.6"),
        boost::asio::ip::make_address("127.0.1.7"), boost::asio::ip::make_address("::ffff:127.0.0.5")};
    static const auto local = boost::asio::ip::make_address("127.0.0.1");
    Overwatch &target = game();

    std::size_t offset = 0;
    while (offset + 2 <= size) {
        const std::uint8_t framing = data[offset];
        const std::size_t length = std::min<std::size_t>(data[offset + 1], size - offset - 2);
        const std::span<const std::uint8_t> payload(data + offset + 2, length);
        offset += 2 + length;

        const std::string_view text(reinterpret_cast<const char *>(payload.data()), payload.size());
        const SipMessage message = SipMessage::parse(text);
        if (message.is_request() && message.is_response())
            std::abort();
        (void)message.header("Call-ID");
        const SdpBody body{message.body()};
        (void)body.connection();
        (void)body.media_port();

        const std::uint16_t port = (framing & 8) ? 6250 : static_cast<std::uint16_t>(5000 + (framing >> 4));
        const ConnectionInfo connection(17, 50000, port, local, peers[(framing >> 1) & 3]);
        PacketVerdict verdict;
        if (framing & 1)
            target.filter_inbound(verdict, connection, payload);
        else
            target.filter_outbound(verdict, connection, payload);
        if (verdict && *verdict != PacketAction::Pass)
            std::abort();
        (void)target.claims_udp_flow(connection, 17);
        if (target.session_count() > Overwatch::maxSessions)
            std::abort();
    }
    return 0;
}
