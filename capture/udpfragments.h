#pragma once

#include "connectioninfo.h"

#include "platform/ndisapi.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// An IPv4 datagram's fragments belong together by source, destination, protocol and
// identification (RFC 791), never by the identification alone.
struct FragmentKey {
    std::array<std::uint8_t, 4> source{};
    std::array<std::uint8_t, 4> destination{};
    std::uint8_t protocol = 0;
    std::uint16_t identification = 0;
    bool operator==(const FragmentKey &) const = default;

    // From a checked IPv4 header.
    static FragmentKey of(const std::uint8_t *ip);
};

struct FragmentKeyHash {
    std::size_t operator()(const FragmentKey &key) const noexcept;
};

// The fragmented UDP datagrams of the WinpkFilter path: which flow a datagram's later fragments
// (which carry no UDP header) belong to, and the gathering of a datagram whose fragments are
// reflected together. Fragments are placed by offset, so their arrival order does not matter;
// a datagram is complete when every byte up to its last fragment is there. Everything is
// bounded: datagrams and groups in count and age, a datagram to 65535 bytes and 64 fragments;
// overlapping fragments discard their datagram. One thread only.
class UdpFragments {
public:
    using Clock = std::chrono::steady_clock;
    struct Limits {
        std::size_t max_datagrams = 64;
        std::size_t max_groups = 256;
        std::size_t max_fragments = 64;
        std::chrono::milliseconds max_age{30000};
    };

    UdpFragments();
    explicit UdpFragments(Limits limits) : limits(limits) {}

    // --- Groups: the flow of a datagram, learnt from its first fragment ---
    void remember_group(const FragmentKey &key, const ConnectionInfo &connection, Clock::time_point now);
    const ConnectionInfo *find_group(const FragmentKey &key) const;
    void forget_group(const FragmentKey &key);
    std::size_t groups() const { return groups_.size(); }

    // --- Gathering ---
    enum class Gathered {
        Held,      // kept; the datagram is not complete yet
        Complete,  // take() hands it over
        Discarded, // the fragment contradicts its datagram (overlap, size) or the limits: the
                   // datagram and this fragment are gone
    };
    // `frame` holds a checked IPv4 fragment whose header starts at `ip`.
    Gathered add(const platform::ndis::IntermediateBuffer &frame, const std::uint8_t *ip, Clock::time_point now);

    struct Datagram {
        // The fragments' frames in offset order; the first holds the UDP header.
        std::vector<std::unique_ptr<platform::ndis::IntermediateBuffer>> frames;
        // The whole IP payload, UDP header first.
        std::vector<std::uint8_t> data;
    };
    std::optional<Datagram> take(const FragmentKey &key);
    void discard(const FragmentKey &key) { datagrams_.erase(key); }
    std::size_t pending() const { return datagrams_.size(); }

private:
    struct Piece {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::unique_ptr<platform::ndis::IntermediateBuffer> frame;
        std::size_t payload_at = 0; // offset of the IP payload inside the frame
    };
    struct Pending {
        Clock::time_point started;
        std::vector<Piece> pieces; // by offset
        std::optional<std::size_t> total;
    };
    struct Group {
        ConnectionInfo connection;
        Clock::time_point created;
    };
    void expire(Clock::time_point now);
    bool complete(const Pending &pending) const;

    Limits limits;
    std::unordered_map<FragmentKey, Pending, FragmentKeyHash> datagrams_;
    std::unordered_map<FragmentKey, Group, FragmentKeyHash> groups_;
};
