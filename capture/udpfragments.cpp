#include "udpfragments.h"

#include "packetheaders.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t MaxIpv4Datagram = 65535;

} // namespace

UdpFragments::UdpFragments() : limits(Limits{}) {}

FragmentKey FragmentKey::of(const std::uint8_t *ip)
{
    FragmentKey key;
    std::memcpy(key.source.data(), ip + 12, 4);
    std::memcpy(key.destination.data(), ip + 16, 4);
    key.protocol = ipv4_protocol(ip);
    key.identification = ipv4_identification(ip);
    return key;
}

std::size_t FragmentKeyHash::operator()(const FragmentKey &key) const noexcept
{
    std::size_t seed = key.identification;
    boost::hash_range(seed, key.source.begin(), key.source.end());
    boost::hash_range(seed, key.destination.begin(), key.destination.end());
    boost::hash_combine(seed, key.protocol);
    return seed;
}

void UdpFragments::remember_group(const FragmentKey &key, const ConnectionInfo &connection, Clock::time_point now)
{
    expire(now);
    if (groups_.size() >= limits.max_groups && !groups_.count(key)) {
        const auto oldest = std::min_element(groups_.begin(), groups_.end(), [](const auto &a, const auto &b) {
            return a.second.created < b.second.created;
        });
        groups_.erase(oldest);
    }
    groups_[key] = Group{connection, now};
}

const ConnectionInfo *UdpFragments::find_group(const FragmentKey &key) const
{
    const auto found = groups_.find(key);
    return found == groups_.end() ? nullptr : &found->second.connection;
}

void UdpFragments::forget_group(const FragmentKey &key)
{
    groups_.erase(key);
}

void UdpFragments::expire(Clock::time_point now)
{
    const auto old = [&](Clock::time_point at) { return now - at > limits.max_age; };
    for (auto it = datagrams_.begin(); it != datagrams_.end();)
        it = old(it->second.started) ? datagrams_.erase(it) : std::next(it);
    for (auto it = groups_.begin(); it != groups_.end();)
        it = old(it->second.created) ? groups_.erase(it) : std::next(it);
}

bool UdpFragments::complete(const Pending &pending) const
{
    if (!pending.total)
        return false;
    std::size_t covered = 0;
    for (const Piece &piece : pending.pieces) {
        if (piece.offset != covered)
            return false;
        covered += piece.length;
    }
    return covered == *pending.total;
}

UdpFragments::Gathered UdpFragments::add(const platform::ndis::IntermediateBuffer &frame, const std::uint8_t *ip,
                                         Clock::time_point now)
{
    expire(now);
    const FragmentKey key = FragmentKey::of(ip);
    const std::size_t headerLength = static_cast<std::size_t>(ipv4_header_length(ip));
    const std::size_t offset = static_cast<std::size_t>(ipv4_fragment_offset(ip));
    const std::size_t length = static_cast<std::size_t>(ipv4_payload_length(ip));
    const bool last = !ipv4_more_fragments(ip);
    const std::size_t payloadAt = static_cast<std::size_t>(ip - frame.buffer) + headerLength;
    auto found = datagrams_.find(key);
    const auto discard = [&] {
        if (found != datagrams_.end())
            datagrams_.erase(found);
        return Gathered::Discarded;
    };
    // A fragment other than the last carries a multiple of 8 bytes; nothing ends beyond the
    // largest datagram; the first must hold the whole UDP header.
    if (offset + length + headerLength > MaxIpv4Datagram || (!last && (length == 0 || length % 8 != 0))
        || (offset == 0 && length < UdpHeaderLength) || payloadAt + length > frame.length)
        return discard();
    if (found == datagrams_.end()) {
        if (datagrams_.size() >= limits.max_datagrams) {
            const auto oldest =
                std::min_element(datagrams_.begin(), datagrams_.end(),
                                 [](const auto &a, const auto &b) { return a.second.started < b.second.started; });
            datagrams_.erase(oldest);
        }
        found = datagrams_.emplace(key, Pending{now, {}, std::nullopt}).first;
    }
    Pending &pending = found->second;
    if (last) {
        if (pending.total && *pending.total != offset + length)
            return discard();
        pending.total = offset + length;
    }
    auto at = std::lower_bound(pending.pieces.begin(), pending.pieces.end(), offset,
                               [](const Piece &piece, std::size_t value) { return piece.offset < value; });
    if (at != pending.pieces.end() && at->offset == offset && at->length == length)
        return Gathered::Held; // a copy of one already here
    const bool overlapsNext = at != pending.pieces.end() && offset + length > at->offset;
    const bool overlapsPrevious =
        at != pending.pieces.begin() && std::prev(at)->offset + std::prev(at)->length > offset;
    if (overlapsNext || overlapsPrevious || pending.pieces.size() >= limits.max_fragments
        || (pending.total && offset + length > *pending.total))
        return discard();
    if (pending.total)
        for (const Piece &piece : pending.pieces)
            if (piece.offset + piece.length > *pending.total)
                return discard();
    auto copy = std::make_unique<platform::ndis::IntermediateBuffer>();
    copy->device_flags = frame.device_flags;
    copy->length = frame.length;
    std::memcpy(copy->buffer, frame.buffer, frame.length);
    pending.pieces.insert(at, Piece{offset, length, std::move(copy), payloadAt});
    return complete(pending) ? Gathered::Complete : Gathered::Held;
}

std::optional<UdpFragments::Datagram> UdpFragments::take(const FragmentKey &key)
{
    const auto found = datagrams_.find(key);
    if (found == datagrams_.end() || !complete(found->second))
        return std::nullopt;
    Datagram datagram;
    datagram.data.reserve(*found->second.total);
    for (Piece &piece : found->second.pieces) {
        const std::uint8_t *payload = piece.frame->buffer + piece.payload_at;
        datagram.data.insert(datagram.data.end(), payload, payload + piece.length);
        datagram.frames.push_back(std::move(piece.frame));
    }
    datagrams_.erase(found);
    return datagram;
}
