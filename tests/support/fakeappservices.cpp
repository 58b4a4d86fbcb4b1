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
    if (it == finalServerContinents_.end())
        return std::nullopt;
    return it->second;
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
