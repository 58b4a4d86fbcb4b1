#pragma once

#include "platform/icmpecho.h"

#include <QHash>
#include <QList>
#include <QTimer>

namespace platform {

// Echo replies from a table: an address with a round trip answers with it, one without stays
// silent until its time-out (reported at once: tests never wait for it). Records every request.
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
        const std::optional<int> answer = replies.contains(address) ? std::optional<int>(replies.value(address)) : std::nullopt;
        QTimer::singleShot(0, [done = std::move(done), answer] { done(answer); });
        return true;
    }

    QHash<QHostAddress, int> replies;
    bool refuseAll = false;
    QList<Request> requests;
};

} // namespace platform
