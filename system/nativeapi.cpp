#include "nativeapi.h"

#include <mutex>

namespace {
struct Resolved {
    std::once_flag once;
    platform::SetThreadErrorModeFn setThreadErrorMode;
    platform::NtQuerySystemInformationFn ntQuerySystemInformation;
    platform::DnsFlushResolverCacheFn dnsFlushResolverCache;
    platform::NsiSetAllParametersFn nsiSetAllParameters;
    platform::NtSetSystemInformationFn ntSetSystemInformation;
};

std::unique_ptr<Resolved> &resolved()
{
    static std::unique_ptr<Resolved> r = std::make_unique<Resolved>();
    return r;
}
} // namespace

NativeApi::NativeApi()
{
    Resolved &r = *resolved();
    std::call_once(r.once, [&r] {
        const auto entryPoints = platform::get<platform::NativeEntryPoints>();
        r.setThreadErrorMode = entryPoints->setThreadErrorMode();
        r.ntQuerySystemInformation = entryPoints->ntQuerySystemInformation();
        r.ntSetSystemInformation = entryPoints->ntSetSystemInformation();
        r.dnsFlushResolverCache = entryPoints->dnsFlushResolverCache();
        r.nsiSetAllParameters = entryPoints->nsiSetAllParameters();
    });
    SetThreadErrorMode = r.setThreadErrorMode;
    NtQuerySystemInformation = r.ntQuerySystemInformation;
    DnsFlushResolverCache = r.dnsFlushResolverCache;
    NsiSetAllParameters = r.nsiSetAllParameters;
    NtSetSystemInformation = r.ntSetSystemInformation;
}

void NativeApi::resetForTests()
{
    resolved() = std::make_unique<Resolved>();
}
