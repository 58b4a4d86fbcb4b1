#pragma once

#include "platform/hostlookup.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <chrono>

namespace platform {

// Lookups answered from tables after a delay: names from `table`, address texts from
// `reverse`; anything else fails with "Host not found". Records the names asked for.
class EmulatedHostLookup final : public HostLookup {
public:
    int lookup(const QString &name, QObject *context, Done done) override
    {
        asked.append(name);
        const int id = ++lastId_;
        Result result;
        if (table.contains(name)) {
            result.addresses = table.value(name);
            result.hostName = name;
        } else if (reverse.contains(name)) {
            result.addresses = {QHostAddress(name)};
            result.hostName = reverse.value(name);
        } else {
            result.failed = true;
            result.errorString = QStringLiteral("Host not found");
        }
        active_.insert(id);
        QTimer::singleShot(delay, context, [this, id, result, done = std::move(done)] {
            if (!active_.remove(id))
                return;
            done(result);
        });
        return id;
    }
    void abort(int id) override
    {
        if (active_.remove(id))
            aborted.append(id);
    }

    QHash<QString, QList<QHostAddress>> table;
    QHash<QString, QString> reverse;
    std::chrono::milliseconds delay{0};
    QStringList asked;
    QList<int> aborted;

private:
    int lastId_ = 0;
    QSet<int> active_;
};

} // namespace platform
