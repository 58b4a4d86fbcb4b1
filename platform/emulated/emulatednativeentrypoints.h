/*
 * Hands out entry points from public fields that a test assigns; each getter copies its field
 * through one locked helper.
 */
#pragma once

#include "../nativeentrypoints.h"

#include <mutex>

namespace platform {

// A table of entry points that a test fills in; anything left unset answers absent.
class EmulatedNativeEntryPoints final : public NativeEntryPoints {
public:
    SetThreadErrorModeFn setThreadErrorMode() override { return read(setThreadErrorMode_); }
    NtQuerySystemInformationFn ntQuerySystemInformation() override { return read(ntQuerySystemInformation_); }
    NtSetSystemInformationFn ntSetSystemInformation() override { return read(ntSetSystemInformation_); }
    DnsFlushResolverCacheFn dnsFlushResolverCache() override { return read(dnsFlushResolverCache_); }
    NsiSetAllParametersFn nsiSetAllParameters() override { return read(nsiSetAllParameters_); }

    // Hold this while assigning a field if another thread may be asking. Release it before calling
    // a getter, which locks it again.
    std::mutex mutex;
    SetThreadErrorModeFn setThreadErrorMode_;
    NtQuerySystemInformationFn ntQuerySystemInformation_;
    NtSetSystemInformationFn ntSetSystemInformation_;
    DnsFlushResolverCacheFn dnsFlushResolverCache_;
    NsiSetAllParametersFn nsiSetAllParameters_;

private:
    // The copy is made before the lock is released, so the caller runs the entry point without
    // holding the mutex.
    template <class F>
    F read(const F &f)
    {
        std::lock_guard lock(mutex);
        return f;
    }
};

} // namespace platform
