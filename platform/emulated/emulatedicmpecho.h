#pragma once

#include "platform/icmpecho.h"

#include <QHash>

#include <cerrno>
#include <QList>
#include <QPair>
#include <QTimer>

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
        const auto hop = hops.constFind({address.toString(), ttl});
        const auto anyTtl = hops.constFind({address.toString(), 0});
        if (hop != hops.constEnd() || anyTtl != hops.constEnd()) {
            const Hop &script = hop != hops.constEnd() ? *hop : *anyTtl;
            if (!script.silent) {
                answer = IcmpEchoReply{script.status, script.sender.isNull() ? address : script.sender,
                                       script.roundTripMs};
                delay = script.delay;
            }
        } else if (replies.contains(address)) {
            answer = IcmpEchoReply{icmpstatus::Success, address, replies.value(address)};
        }
        if (!queued.isEmpty()) {
            const std::optional<int> next = queued.takeFirst();
            answer = next ? std::optional<IcmpEchoReply>(IcmpEchoReply{icmpstatus::Success, address, *next}) : std::nullopt;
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
