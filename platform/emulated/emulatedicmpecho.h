#pragma once

#include "platform/icmpecho.h"

#include <QHash>

#include <QList>
#include <QPair>
#include <QTimer>
#include <cerrno>

#include <optional>

namespace platform {

// Echo replies from tables. A scripted hop (address and TTL, TTL 0 for any) answers with its
// status, sender and round trip after its delay, or stays silent. Otherwise an address with a
// round trip answers Success from itself; queued answers go first. Anything else is silent:
// its time-out is reported at once (tests never wait for it). Records every request.
class EmulatedIcmpEcho final : public IcmpEcho {
public:
    struct Request {
        QHostAddress address;
        std::chrono::milliseconds timeout;
        int ttl;
    };
    struct Hop {
        int status = icmpstatus::Success;
        QHostAddress sender;
        int roundTripMs = 0;
        std::chrono::milliseconds delay{0};
        bool silent = false;
        // When not empty, the hop's requests take these round trips in turn, over and over (an
        // empty one: a time-out) instead of `roundTripMs`.
        QList<std::optional<int>> roundTrips;
        int turn = 0;
    };

    Start echo(const QHostAddress &address, std::chrono::milliseconds timeout, int ttl, Done done) override
    {
        requests.append({address, timeout, ttl});
        if (address.protocol() != QAbstractSocket::IPv4Protocol && address.protocol() != QAbstractSocket::IPv6Protocol)
            return {Stage::CreateFailed, EAFNOSUPPORT};
        if (createError)
            return {Stage::CreateFailed, createError};
        if (sendError)
            return {Stage::SendFailed, sendError};
        if (refuseAll)
            return {Stage::SendFailed, EPERM};

        std::optional<IcmpEchoReply> answer;
        std::chrono::milliseconds delay{0};
        const auto hop = hops.find({address.toString(), ttl});
        const auto anyTtl = hops.find({address.toString(), 0});
        if (hop != hops.end() || anyTtl != hops.end()) {
            Hop &script = hop != hops.end() ? *hop : *anyTtl;
            std::optional<int> roundTrip = script.roundTripMs;
            if (!script.roundTrips.isEmpty())
                roundTrip = script.roundTrips.at(script.turn++ % script.roundTrips.size());
            if (!script.silent && roundTrip) {
                answer = IcmpEchoReply{script.status, script.sender.isNull() ? address : script.sender, *roundTrip};
                delay = script.delay;
            }
        } else if (replies.contains(address)) {
            answer = IcmpEchoReply{icmpstatus::Success, address, replies.value(address)};
        }
        if (!queued.isEmpty()) {
            const std::optional<int> next = queued.takeFirst();
            answer =
                next ? std::optional<IcmpEchoReply>(IcmpEchoReply{icmpstatus::Success, address, *next}) : std::nullopt;
        }
        QTimer::singleShot(delay, [done = std::move(done), answer] { done(answer); });
        return {};
    }

    QHash<QPair<QString, int>, Hop> hops;
    QHash<QHostAddress, int> replies;
    // Answers for the next requests, in order, whatever their address; empty: a time-out.
    QList<std::optional<int>> queued;
    int createError = 0;
    int sendError = 0;
    bool refuseAll = false;
    QList<Request> requests;
};

} // namespace platform
