#pragma once

#include "provider.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// Name to addresses through the system's resolver.
class HostLookup {
public:
    struct Result {
        QList<QHostAddress> addresses;
        // For a lookup of an address's text: the name it has, else the text itself.
        QString hostName;
        bool failed = false;
        QString errorString;
    };
    using Done = std::function<void(const Result &result)>;

    virtual ~HostLookup() = default;
    // Starts a lookup whose `done` runs on `context`'s thread unless `context` is gone or the
    // lookup was aborted; returns its id.
    virtual int lookup(const QString &name, QObject *context, Done done) = 0;
    virtual void abort(int id) = 0;
};

// QHostInfo.
template <>
struct DefaultBacking<HostLookup> {
    static std::shared_ptr<HostLookup> create();
};

} // namespace platform
