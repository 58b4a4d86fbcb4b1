#pragma once

#include "platform/nativeentrypoints.h"

// System entry points that are looked up at run time because they are not present everywhere.
// Each may be empty; callers test it and take their fall-back path.
struct NativeApi {
    NativeApi();

    platform::SetThreadErrorModeFn SetThreadErrorMode;
    platform::NtQuerySystemInformationFn NtQuerySystemInformation;
    platform::DnsFlushResolverCacheFn DnsFlushResolverCache;
    platform::NsiSetAllParametersFn NsiSetAllParameters;
    platform::NtSetSystemInformationFn NtSetSystemInformation;

    // Forgets the addresses resolved so far; the next construction looks them up again.
    static void resetForTests();
};
