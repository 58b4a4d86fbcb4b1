#include "packetredirectionchooser.h"

#include "capture/packetredirectionmethod.h"

namespace {
const QString Auto = QStringLiteral("auto");
}

int PacketRedirectionChooser::configured() const
{
    const QString stored = inputs_.storedChoice ? inputs_.storedChoice() : Auto;
    QString text = stored;
    if (stored == Auto) {
        const QString remote = inputs_.remoteDefault ? inputs_.remoteDefault() : QString();
        text = remote;
    }
    return text == QLatin1String("winpkf") ? PacketRedirectionMethod::winpkf : PacketRedirectionMethod::nfsdk;
}

std::optional<int> PacketRedirectionChooser::choose(const std::function<void(int method)> &changed) const
{
    const auto available = [this](int method) { return inputs_.isAvailable && inputs_.isAvailable(method); };
    const int method = configured();
    if (available(method))
        return method;
    const int other =
        method == PacketRedirectionMethod::winpkf ? PacketRedirectionMethod::nfsdk : PacketRedirectionMethod::winpkf;
    if (!available(other))
        return std::nullopt;
    const QString stored = inputs_.storedChoice ? inputs_.storedChoice() : Auto;
    if (stored != Auto) {
        if (inputs_.storeChoice)
            inputs_.storeChoice(packet_redirection_method_name(other));
        if (changed)
            changed(other);
    }
    return other;
}

std::string PacketRedirectionChooser::shortEngineVersion(std::string fileVersion)
{
    if (fileVersion.size() >= 4 && fileVersion.compare(fileVersion.size() - 2, 2, ".0") == 0)
        fileVersion.resize(fileVersion.size() - 2);
    return fileVersion;
}
