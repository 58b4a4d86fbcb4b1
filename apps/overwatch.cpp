#include "overwatch.h"

#include "sipmessage.h"

#include "core/log.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/format.hpp>

#include <algorithm>

namespace {

const char *const useSpecificDsProperty = "use_specific_ds";
const char *const specificDsAliasProperty = "specific_ds_alias";
constexpr std::uint16_t sipPort = 6250;

std::string dotted(std::uint32_t address)
{
    return boost::asio::ip::address_v4(address).to_string();
}

std::string_view asText(std::span<const std::uint8_t> payload)
{
    return {reinterpret_cast<const char *>(payload.data()), payload.size()};
}

// An RTP port: 1 to 65535 in decimal digits. A signed text ("-1" read as 65535) or any other is
// no port: the session is told once as an error and keeps no endpoint, rather than a frame's
// processing ending in a conversion exception.
std::optional<std::uint16_t> rtpPort(std::string_view text)
{
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

PacketVerdict &pass(PacketVerdict &verdict)
{
    verdict = PacketAction::Pass;
    return verdict;
}

} // namespace

Overwatch::Overwatch(const InitialApp &info, std::shared_ptr<Datacenters> datacenters, QObject *parent)
    : App(info, std::move(datacenters), parent)
{
    connect(this, &App::new_property_from_disk_created, this, &Overwatch::on_property_from_disk);
}

Overwatch::~Overwatch() = default;
Overwatch2::~Overwatch2() = default;

void Overwatch::on_property_from_disk(const QString &name, const QVariant &value)
{
    if (name == QLatin1String(useSpecificDsProperty)) {
        useSpecificDs_ = value.toBool();
    } else if (name == QLatin1String(specificDsAliasProperty)) {
        std::unique_lock lock(aliasLock_);
        specificDsAlias_ = value.toString();
    }
}

QString Overwatch::specific_ds_alias() const
{
    std::shared_lock lock(aliasLock_);
    return specificDsAlias_;
}

bool Overwatch::select_destination_server(int index)
{
    IpPrefixTree blocked;
    std::optional<std::string> chosen;
    int position = 0;
    if (const auto list = rules()) {
        for (const auto &rule : *list) {
            if (rule->kind != ProxyRule::ForceRegion)
                continue;
            const std::string alias = rule->server_alias.value_or(std::string());
            if (position++ == index) {
                if (alias.empty() && specific_ds_alias().isEmpty())
                    return true;
                if (!alias.empty())
                    chosen = alias;
                continue;
            }
            if (rule->remote_ranges)
                blocked.copy_from(*rule->remote_ranges);
        }
    }
    if (!chosen) {
        log_error_fmt(boost::format("No destination server at index %1% for application %2%") % index % id);
        return false;
    }
    {
        std::unique_lock lock(blockedRangesLock_);
        std::swap(blockedRanges_, blocked);
    }
    const QString alias = QString::fromStdString(*chosen);
    {
        std::unique_lock lock(aliasLock_);
        specificDsAlias_ = alias;
    }
    set_persistent_property(specificDsAliasProperty, alias, true);
    useSpecificDs_ = true;
    set_persistent_property(useSpecificDsProperty, true, true);
    return true;
}

void Overwatch::reset_specific_ds()
{
    IpPrefixTree empty;
    {
        std::unique_lock lock(blockedRangesLock_);
        std::swap(blockedRanges_, empty);
    }
    useSpecificDs_ = false;
    set_persistent_property(useSpecificDsProperty, false, true);
}

void Overwatch::reset()
{
    reset_specific_ds();
    App::reset();
}

bool Overwatch::claims_udp_flow(const ConnectionInfo &connection, std::uint8_t protocol) const
{
    if (protocol != 17)
        return false;
    std::shared_lock lock(blockedRangesLock_);
    return blockedRanges_.find(connection.dst_address);
}

void Overwatch::set_sip_clock(Clock clock)
{
    std::lock_guard lock(sessionsMutex_);
    sipClock_ = std::move(clock);
}

std::chrono::steady_clock::time_point Overwatch::sipNow() const
{
    return sipClock_ ? sipClock_() : std::chrono::steady_clock::now();
}

std::size_t Overwatch::session_count() const
{
    std::lock_guard lock(sessionsMutex_);
    return sessions_.size();
}

void Overwatch::expireSessions(std::chrono::steady_clock::time_point now)
{
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        if (now - it->second.last_active > sessionIdleLimit)
            it = sessions_.erase(it);
        else
            ++it;
    }
}

bool Overwatch::find_rtp_session(std::uint32_t address, std::uint16_t port) const
{
    for (const auto &[callId, session] : sessions_)
        if (session.rtp_address && session.rtp_port && *session.rtp_address == address && *session.rtp_port == port)
            return true;
    return false;
}

void Overwatch::register_rtp_session(VoiceChatSession &session, const SdpBody &body)
{
    const auto connection = body.connection();
    if (!connection)
        return;
    if (connection->net_type != "IN") {
        log_error("[Overwatch] Unsupported network type: " + std::string(connection->net_type));
        return;
    }
    if (connection->address_type != "IP4") {
        log_error("[Overwatch] Unsupported address type: " + std::string(connection->address_type));
        return;
    }
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address_v4(std::string(connection->connection_address), error);
    session.rtp_address = error ? 0u : address.to_uint();
    const auto portText = body.media_port();
    if (!portText)
        return;
    const auto port = rtpPort(*portText);
    if (!port) {
        log_error("Error: Bad RTP port: " + std::string(*portText));
        return;
    }
    session.rtp_port = *port;
    log_debug_fmt(boost::format("[Overwatch] Registered RTP-session with %1%:%2%") % dotted(*session.rtp_address)
                  % *port);
}

struct Overwatch::SipTurn {
    std::unique_lock<std::mutex> lock;
    SipMessage message;
    std::string callId;
    std::chrono::steady_clock::time_point now;
};

std::optional<Overwatch::SipTurn> Overwatch::beginSipTurn(PacketVerdict &verdict, const ConnectionInfo &connection,
                                                          std::span<const std::uint8_t> payload, bool outbound)
{
    if (!use_specific_ds() || !connection.dst_address.is_v4())
        return std::nullopt;
    const char *const direction = outbound ? "Outbound" : "Inbound";
    const std::uint32_t remote = connection.dst_address.to_v4().to_uint();
    std::unique_lock lock(sessionsMutex_);
    if (find_rtp_session(remote, connection.dst_port)) {
        log_debug_fmt(boost::format("[Overwatch] %1% UDP-packet to %2%:%3% belongs to RTP-session") % direction
                      % dotted(remote) % connection.dst_port);
        pass(verdict);
        return std::nullopt;
    }
    if (outbound && connection.dst_port != sipPort)
        return std::nullopt;
    SipMessage message = SipMessage::parse(asText(payload));
    if (!message.is_sip())
        return std::nullopt;
    log_debug(std::string("[Overwatch] ") + direction + " SIP-message: " + std::string(message.first_line()));
    if (outbound ? message.is_response() : message.is_request()) {
        log_debug(outbound ? "[Overwatch] Not a SIP-request, ignore" : "[Overwatch] Not a SIP-response, ignore");
        pass(verdict);
        return std::nullopt;
    }
    std::string callId(message.header("Call-ID"));
    if (callId.empty()) {
        log_warning("[Overwatch] No Call-ID found in the SIP-message");
        pass(verdict);
        return std::nullopt;
    }
    const auto now = sipNow();
    expireSessions(now);
    return SipTurn{std::move(lock), std::move(message), std::move(callId), now};
}

PacketVerdict &Overwatch::filter_outbound(PacketVerdict &verdict, const ConnectionInfo &connection,
                                          std::span<const std::uint8_t> payload)
{
    std::optional<SipTurn> turn = beginSipTurn(verdict, connection, payload, true);
    if (!turn)
        return verdict;
    const auto &[lock, message, callId, now] = *turn;
    if (*message.method == SipMethod::INVITE) {
        auto it = sessions_.find(callId);
        if (it == sessions_.end()) {
            if (sessions_.size() >= maxSessions) {
                const auto oldest =
                    std::min_element(sessions_.begin(), sessions_.end(), [](const auto &a, const auto &b) {
                        return a.second.last_active < b.second.last_active;
                    });
                sessions_.erase(oldest);
            }
            it = sessions_.try_emplace(callId).first;
            it->second.peer_address = connection.dst_address;
            it->second.peer_port = connection.dst_port;
        }
        VoiceChatSession &session = it->second;
        session.last_active = now;
        if (session.state == VoiceChatSession::New) {
            log_debug_fmt(boost::format("[Overwatch] [Call #%1%] INVITE: Connection setup initiated") % callId);
            session.state = VoiceChatSession::InviteSent;
        } else {
            log_notice_fmt(boost::format("[Overwatch] [Call #%1%] INVITE: Duplicate, ignore") % callId);
        }
    } else if (*message.method == SipMethod::BYE) {
        const auto it = sessions_.find(callId);
        if (it == sessions_.end()) {
            log_notice_fmt(boost::format("[Overwatch] [Call #%1%] BYE: No associated session found") % callId);
        } else {
            it->second.state = VoiceChatSession::ByeSent;
            it->second.last_active = now;
            log_debug_fmt(boost::format("[Overwatch] [Call #%1%] BYE: connection terminate initiated") % callId);
        }
    }
    return pass(verdict);
}

PacketVerdict &Overwatch::filter_inbound(PacketVerdict &verdict, const ConnectionInfo &connection,
                                         std::span<const std::uint8_t> payload)
{
    std::optional<SipTurn> turn = beginSipTurn(verdict, connection, payload, false);
    if (!turn)
        return verdict;
    const auto &[lock, message, callId, now] = *turn;
    const auto it = sessions_.find(callId);
    if (it == sessions_.end() || it->second.peer_address != connection.dst_address
        || it->second.peer_port != connection.dst_port) {
        log_notice_fmt(
            boost::format("[Overwatch] [Call #%1%] No associated voice chat session found for inbound message")
            % callId);
        return verdict;
    }
    VoiceChatSession &session = it->second;
    session.last_active = now;
    const std::uint16_t status = *message.status_code;
    if (status == 200) {
        if (session.state == VoiceChatSession::InviteSent) {
            log_debug_fmt(boost::format("[Overwatch] [Call #%1%] 200 OK: INVITE is accepted by the remote peer")
                          % callId);
            session.state = VoiceChatSession::Established;
            register_rtp_session(session, SdpBody{message.body()});
        } else if (session.state == VoiceChatSession::ByeSent) {
            log_debug_fmt(boost::format("[Overwatch] [Call #%1%] 200 OK: BYE is accepted by the remote peer") % callId);
            sessions_.erase(it);
        }
    } else if (status == 403) {
        log_debug_fmt(boost::format("[Overwatch] [Call #%1%] Ignore error 403 (access token already used)") % callId);
    } else if (status >= 400 && status <= 699) {
        log_notice_fmt(boost::format("[Overwatch] [Call #%1%] Close due to bad response code (%2%)") % callId % status);
        sessions_.erase(it);
    }
    return pass(verdict);
}
