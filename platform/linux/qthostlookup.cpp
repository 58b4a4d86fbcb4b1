#include "platform/hostlookup.h"

#include <QHostInfo>

namespace platform {
namespace {

class QtHostLookup final : public HostLookup {
public:
    int lookup(const QString &name, QObject *context, Done done) override
    {
        return QHostInfo::lookupHost(name, context, [done = std::move(done)](const QHostInfo &info) {
            Result result;
            result.addresses = info.addresses();
            result.hostName = info.hostName();
            result.failed = info.error() != QHostInfo::NoError;
            result.errorString = info.errorString();
            done(result);
        });
    }
    void abort(int id) override { QHostInfo::abortHostLookup(id); }
};

} // namespace

std::shared_ptr<HostLookup> DefaultBacking<HostLookup>::create()
{
    return std::make_shared<QtHostLookup>();
}

} // namespace platform
