#pragma once

#include "capture/packetredirectionmethod.h"
#include "proxy/protocolcontrolblocks.h"

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// The record the packet thread wrote for one accepted game connection, claimed for it: a record
// serves the one connection it was written for, and only soon after, unless the kernel held that
// connection for the relay before it ran out. Until the connection holds the claim (its close
// erases the record), letting it go erases the record.
class TcpRecordClaim {
public:
    // Why a connection was turned away, one line for the log.
    using Refused = std::function<void(const std::string &)>;

    // The record of the game at `peer` accepted by the listener at `local` (addresses as the
    // socket gives them), when it names the game, its rule and its owner and the connection is
    // the one it was written for: on WinpkFilter the recorded server at the recorded game
    // address, on the NetFilter SDK a socket of the recorded user. `swept` is when the stale
    // records were last forgotten, the caller's to keep.
    static std::optional<TcpRecordClaim> take(ProtocolControlBlocks &tables, PacketRedirectionMethod method,
                                              const boost::asio::ip::tcp::endpoint &peer,
                                              const boost::asio::ip::tcp::endpoint &local,
                                              std::chrono::steady_clock::time_point &swept, const Refused &refused);

    TcpRecordClaim(TcpRecordClaim &&other) noexcept;
    TcpRecordClaim &operator=(TcpRecordClaim &&) = delete;
    TcpRecordClaim(const TcpRecordClaim &) = delete;
    ~TcpRecordClaim();

    const TcpRecord &record() const { return record_; }
    const TcpRecordKey &key() const { return key_; }
    // A connection holds the record now; its close erases it.
    void hold() { held_ = true; }

    // Forgets the records no accept took within their lifetime; at most once a lifetime, from
    // `swept`. Under tcp_lock.
    static void forget_stale(ProtocolControlBlocks &tables, std::chrono::steady_clock::time_point now,
                             std::chrono::steady_clock::time_point &swept);

private:
    TcpRecordClaim(ProtocolControlBlocks &tables, TcpRecordKey key, TcpRecord record)
        : tables_(&tables), key_(key), record_(std::move(record))
    {
    }

    ProtocolControlBlocks *tables_;
    TcpRecordKey key_;
    TcpRecord record_;
    bool held_ = false;
};
