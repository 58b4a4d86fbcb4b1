#include "../nativeentrypoints.h"

namespace platform {
namespace {

// None of these entry points exists here: every caller takes its fall-back path.
class LinuxNativeEntryPoints final : public NativeEntryPoints {
public:
    SetThreadErrorModeFn setThreadErrorMode() override { return {}; }
    NtQuerySystemInformationFn ntQuerySystemInformation() override { return {}; }
    NtSetSystemInformationFn ntSetSystemInformation() override { return {}; }
    DnsFlushResolverCacheFn dnsFlushResolverCache() override { return {}; }
    NsiSetAllParametersFn nsiSetAllParameters() override { return {}; }
};

} // namespace

std::shared_ptr<NativeEntryPoints> DefaultBacking<NativeEntryPoints>::create()
{
    return std::make_shared<LinuxNativeEntryPoints>();
}

} // namespace platform
