#include "tcprecordclaim.h"

#include "platform/openfiles.h"
#include "platform/socketowner.h"

#include <boost/format.hpp>

#include <unistd.h>

#include <cerrno>

namespace {

using boost::asio::ip::tcp;

boost::asio::ip::address without_v4_mapping(const boost::asio::ip::address &address)
{
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    return address;
}

// A copy of the record under `key` that may serve a connection now; stale ones go.
std::optional<TcpRecord> find_unclaimed(ProtocolControlBlocks &tables, const TcpRecordKey &key,
                                        std::chrono::steady_clock::time_point &swept)
{
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(tables.tcp_lock);
    TcpRecordClaim::forget_stale(tables, now, swept);
    const auto it = tables.tcp_records.find(key);
    if (it == tables.tcp_records.end() || it->second.claimed)
        return std::nullopt;
    if (!it->second.waiting_in_kernel && now - it->second.created > ProtocolControlBlocks::tcp_record_lifetime) {
        tables.tcp_records.erase(it);
        return std::nullopt;
    }
    return it->second;
}

// The reflected connections of WinpkFilter reach listeners on every address: only the recorded
// server at the recorded game address is let in.
bool is_recorded_server(const TcpRecord &record, const boost::asio::ip::address &peer, const tcp::endpoint &local)
{
    const boost::asio::ip::address server = record.connection.dst_address_v4.is_unspecified()
                                                ? without_v4_mapping(record.connection.dst_address)
                                                : record.connection.dst_address_v4;
    return peer == server && without_v4_mapping(local.address()) == without_v4_mapping(record.connection.src_address);
}

// Any local user may connect to the loopback listeners, from any port: the socket must be the
// game's own.
bool is_owners_socket(const TcpRecord &record, const tcp::endpoint &peer, const tcp::endpoint &local,
                      const TcpRecordClaim::Refused &refused)
{
    const std::uint32_t expected = record.owner_uid.value_or(static_cast<std::uint32_t>(::geteuid()));
    errno = 0;
    const std::optional<std::uint32_t> owner = platform::tcpSocketOwner(peer.data(), local.data());
    if (owner && *owner == expected)
        return true;
    // Out of descriptors the kernel cannot be asked: that is the cause, not another user.
    if (const std::string shortage = platform::descriptorShortage(errno); !owner && !shortage.empty()) {
        refused((boost::format("[Proxy] Cannot tell whose socket the peer at local port %1% is (%2%): not relayed")
                 % peer.port() % shortage)
                    .str());
        return false;
    }
    refused((boost::format("[Proxy] The peer at local port %1% belongs to user %2%, not to the game's user %3%: not "
                           "relayed")
             % peer.port() % (owner ? std::to_string(*owner) : std::string("unknown")) % expected)
                .str());
    return false;
}

} // namespace

std::optional<TcpRecordClaim> TcpRecordClaim::take(ProtocolControlBlocks &tables, PacketRedirectionMethod method,
                                                   const tcp::endpoint &peer, const tcp::endpoint &local,
                                                   std::chrono::steady_clock::time_point &swept, const Refused &refused)
{
    const boost::asio::ip::address peerAddress = without_v4_mapping(peer.address());
    const TcpRecordKey key{peerAddress.is_v4(), peer.port()};
    std::optional<TcpRecord> record = find_unclaimed(tables, key, swept);
    if (record && method == winpkf && !is_recorded_server(*record, peerAddress, local))
        record.reset();
    if (!record || !record->app || !record->rule || !record->owner) {
        refused((boost::format("[Proxy] No app, rule, or owner found for local port %1% and remote address %2%")
                 % peer.port() % peerAddress.to_string())
                    .str());
        return std::nullopt;
    }
    if (method == nfsdk && !is_owners_socket(*record, peer, local, refused))
        return std::nullopt;
    std::lock_guard lock(tables.tcp_lock);
    const auto it = tables.tcp_records.find(key);
    // The packet thread wrote the port's record anew meanwhile: it is not ours to take.
    if (it == tables.tcp_records.end() || it->second.claimed || it->second.created != record->created)
        return std::nullopt;
    it->second.claimed = true;
    return TcpRecordClaim(tables, key, std::move(*record));
}

TcpRecordClaim::TcpRecordClaim(TcpRecordClaim &&other) noexcept
    : tables_(other.tables_), key_(other.key_), record_(std::move(other.record_)), held_(other.held_)
{
    other.held_ = true;
}

TcpRecordClaim::~TcpRecordClaim()
{
    if (held_)
        return;
    std::lock_guard lock(tables_->tcp_lock);
    if (const auto it = tables_->tcp_records.find(key_); it != tables_->tcp_records.end() && it->second.claimed)
        tables_->tcp_records.erase(it);
}

void TcpRecordClaim::forget_stale(ProtocolControlBlocks &tables, std::chrono::steady_clock::time_point now,
                                  std::chrono::steady_clock::time_point &swept)
{
    if (now - swept < ProtocolControlBlocks::tcp_record_lifetime)
        return;
    swept = now;
    std::erase_if(tables.tcp_records, [&](const auto &entry) {
        return !entry.second.claimed && !entry.second.waiting_in_kernel
               && now - entry.second.created > ProtocolControlBlocks::tcp_record_lifetime;
    });
}
