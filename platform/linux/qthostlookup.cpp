#include "platform/hostlookup.h"

#include <QHash>
#include <QHostInfo>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <atomic>

namespace platform {
namespace {

// Where one lookup's answer goes. QHostInfo keeps a functor given to lookupHost() until it has
// called it, so an aborted lookup would keep it (and what it holds) for ever; a slot named by
// text leaves QHostInfo nothing to keep, and this object goes with the abort, its context or
// the answer.
class LookupReceiver final : public QObject {
    Q_OBJECT

public:
    LookupReceiver(QObject *context, HostLookup::Done done) : QObject(context), done_(std::move(done)) {}
    std::atomic<int> id{-1};
    std::atomic<bool> aborted{false};

public Q_SLOTS:
    void finished(const QHostInfo &info)
    {
        // An answer that was already on its way when its lookup was aborted is not for this one.
        if (aborted || info.lookupId() != id)
            return;
        HostLookup::Result result;
        result.addresses = info.addresses();
        result.hostName = info.hostName();
        result.failed = info.error() != QHostInfo::NoError;
        result.errorString = info.errorString();
        const HostLookup::Done done = std::move(done_);
        deleteLater();
        done(result);
    }

private:
    HostLookup::Done done_;
};

class QtHostLookup final : public HostLookup {
public:
    int lookup(const QString &name, QObject *context, Done done) override
    {
        // Made in the caller's thread, the context's (the interface's promise): it answers there.
        auto *receiver = new LookupReceiver(context, std::move(done));
        const int id = QHostInfo::lookupHost(name, receiver, SLOT(finished(QHostInfo)));
        receiver->id = id;
        QMutexLocker lock(&mutex_);
        pending_.removeIf([](const auto &entry) { return entry.value().isNull(); });
        pending_.insert(id, receiver);
        return id;
    }
    void abort(int id) override
    {
        QHostInfo::abortHostLookup(id);
        QPointer<LookupReceiver> receiver;
        {
            QMutexLocker lock(&mutex_);
            receiver = pending_.take(id);
        }
        if (!receiver)
            return;
        receiver->aborted = true;
        if (receiver->thread() == QThread::currentThread())
            delete receiver.data();
        else
            receiver->deleteLater();
    }

private:
    QMutex mutex_;
    QHash<int, QPointer<LookupReceiver>> pending_;
};

} // namespace

std::shared_ptr<HostLookup> DefaultBacking<HostLookup>::create()
{
    return std::make_shared<QtHostLookup>();
}

} // namespace platform

#include "qthostlookup.moc"
