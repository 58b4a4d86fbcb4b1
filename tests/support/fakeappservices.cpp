#include "fakeappservices.h"

#include "core/account.h"

FakeAppServices::FakeAppServices()
{
    AppServices::setInstance(this);
}

FakeAppServices::~FakeAppServices()
{
    if (AppServices::instance() == this)
        AppServices::setInstance(nullptr);
}

QString FakeAppServices::accountToken() const
{
    return account_ ? account_->token : QString();
}

std::optional<didezerura::QUORVAN_CONTINENT> FakeAppServices::finalServerContinent(std::uint32_t finalServerId) const
{
    const auto it = finalServerContinents_.find(finalServerId);
    if (it != finalServerContinents_.end())
        return it->second;
    if (const auto server = findFinalServer(finalServerId))
        return server->continent;
    return std::nullopt;
}

std::optional<FinalServerFacts> FakeAppServices::findFinalServer(std::uint32_t finalServerId) const
{
    for (const FinalServerFacts &server : finalServers)
        if (server.id == static_cast<std::int32_t>(finalServerId))
            return server;
    return std::nullopt;
}

std::optional<FinalServerFacts> FakeAppServices::findFinalServerByAlias(const std::string &alias) const
{
    for (const FinalServerFacts &server : finalServers)
        if (server.alias == alias)
            return server;
    return std::nullopt;
}

std::optional<FinalServerFacts> FakeAppServices::findFinalServerByName(const QString &name) const
{
    for (const FinalServerFacts &server : finalServers)
        if (server.name == name)
            return server;
    return std::nullopt;
}

void FakeAppServices::setLastSessionData(const SessionSummary &summary)
{
    lastSessions.append(summary);
}

bool FakeAppServices::startNetworkMap(QSharedPointer<InitialData> initialData)
{
    ++networkMapStarts;
    return onStartNetworkMap ? onStartNetworkMap(std::move(initialData)) : false;
}

DialogCallback *FakeAppServices::showError(const QString &title, const QString &text)
{
    errorsShown.append({title, text});
    return nullptr;
}
