#pragma once

#include "platform/icmpecho.h"

#include <QHash>
#include <QList>
#include <QTimer>

namespace platform {

// Echo replies from a table: an address with a round trip answers with it, one without stays
// silent until its time-out (reported at once: tests never wait for it); queued answers go
// first. Records every request.
class EmulatedIcmpEcho final : public IcmpEcho {
public:
    struct Request {
        QHostAddress address;
        std::chrono::milliseconds timeout;
        int ttl;
    };

    bool echo(const QHostAddress &address, std::chrono::milliseconds timeout, int ttl, Done done) override
    {
        requests.append({address, timeout, ttl});
        if (refuseAll)
            return false;
        std::optional<int> answer = replies.contains(address) ? std::optional<int>(replies.value(address)) : std::nullopt;
        if (!queued.isEmpty())
            answer = queued.takeFirst();
        QTimer::singleShot(0, [done = std::move(done), answer] { done(answer); });
        return true;
    }

    QHash<QHostAddress, int> replies;
    // Answers for the next requests, in order, whatever their address; empty: a time-out.
    QList<std::optional<int>> queued;
    bool refuseAll = false;
    QList<Request> requests;
};

} // namespace platform
