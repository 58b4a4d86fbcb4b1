#include "platform/systemdns.h"

#include <QFile>

#include <cerrno>

namespace platform {
namespace {

class ResolvConfDnsServers final : public SystemDnsServers {
public:
    explicit ResolvConfDnsServers(QString path) : path_(std::move(path)) {}

    Answer servers() const override
    {
        Answer answer;
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            answer.error = file.error() == QFileDevice::OpenError ? ENOENT : EIO;
            return answer;
        }
        // A resolver configuration is a few lines; more than this is not one.
        const QByteArray text = file.read(256 * 1024);
        for (const QByteArray &raw : text.split('\n')) {
            const QByteArray line = raw.simplified();
            if (!line.startsWith("nameserver ") && !line.startsWith("nameserver\t"))
                continue;
            const QList<QByteArray> words = line.split(' ');
            if (words.size() >= 2)
                answer.servers.append(QString::fromLatin1(words.at(1)));
        }
        return answer;
    }

private:
    QString path_;
};

} // namespace

std::shared_ptr<SystemDnsServers> makeResolvConfDnsServers(const QString &path)
{
    return std::make_shared<ResolvConfDnsServers>(path);
}

std::shared_ptr<SystemDnsServers> DefaultBacking<SystemDnsServers>::create()
{
    return makeResolvConfDnsServers(QStringLiteral("/etc/resolv.conf"));
}

} // namespace platform
