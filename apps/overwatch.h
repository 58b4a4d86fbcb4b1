#pragma once

#include "app.h"

#include "capture/ipprefixtree.h"
#include "core/countable.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

struct SdpBody;

// A game that can be held to one of its destination servers (its "forceregion" rules): its
// outbound UDP to the other servers' ranges is dropped, while its voice chat (SIP signalling
// and the RTP media the SIP answers name) is let through.
class Overwatch : public App {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // One voice-chat call, by its SIP Call-ID.
    struct VoiceChatSession : Countable<VoiceChatSession> {
        enum State : std::int32_t { New, InviteSent, Established, ByeSent };

        State state = New;
        std::optional<std::uint32_t> rtp_address; // IPv4, host byte order
        std::optional<std::uint16_t> rtp_port;
        // Where the INVITE went: only answers from there belong to the call.
        boost::asio::ip::address peer_address;
        std::uint16_t peer_port = 0;
        std::chrono::steady_clock::time_point last_active;
    };

    // A call without a SIP message for this long is dropped at the next message.
    static constexpr std::chrono::minutes sessionIdleLimit{10};
    static constexpr std::size_t maxSessions = 64;

    Overwatch(const InitialApp &info, std::shared_ptr<Datacenters> datacenters, QObject *parent);
    ~Overwatch() override;

    bool select_destination_server(int index);
    void reset_specific_ds();
    bool use_specific_ds() const { return useSpecificDs_.load(); }
    QString specific_ds_alias() const;

    bool claims_udp_flow(const ConnectionInfo &connection, std::uint8_t protocol) const override;
    void reset() override;

    PacketVerdict &filter_outbound(PacketVerdict &verdict, const ConnectionInfo &connection,
                                   std::span<const std::uint8_t> payload) override;
    PacketVerdict &filter_inbound(PacketVerdict &verdict, const ConnectionInfo &connection,
                                  std::span<const std::uint8_t> payload) override;

    bool find_rtp_session(std::uint32_t address, std::uint16_t port) const;
    void register_rtp_session(VoiceChatSession &session, const SdpBody &body);
    std::size_t session_count() const;

    // For tests: the time source of the session expiry.
    void set_sip_clock(Clock clock);

private:
    void on_property_from_disk(const QString &name, const QVariant &value);
    std::chrono::steady_clock::time_point sipNow() const;
    // Drops calls idle for longer than the limit. Under sessionsMutex_.
    void expireSessions(std::chrono::steady_clock::time_point now);
    // A SIP message that one direction follows in its calls, with sessionsMutex_ held.
    struct SipTurn;
    // What both directions do first: a packet of an RTP session passes; a SIP message of the
    // direction's own kind (requests go out, responses come in) with a Call-ID is handed on, the
    // idle calls dropped; anything else is answered in `verdict` and nothing handed on.
    std::optional<SipTurn> beginSipTurn(PacketVerdict &verdict, const ConnectionInfo &connection,
                                        std::span<const std::uint8_t> payload, bool outbound);

    std::atomic<bool> useSpecificDs_{false};
    mutable std::shared_mutex aliasLock_;
    QString specificDsAlias_;
    mutable std::shared_mutex blockedRangesLock_;
    IpPrefixTree blockedRanges_;
    // Several threads of the packet path may offer packets at once.
    mutable std::mutex sessionsMutex_;
    std::unordered_map<std::string, VoiceChatSession> sessions_;
    Clock sipClock_;
};

// The same game's successor: the same behaviour under its own identity.
class Overwatch2 final : public Overwatch {
public:
    using Overwatch::Overwatch;
    ~Overwatch2() override;
};
