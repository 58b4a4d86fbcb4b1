#pragma once

#include "provider.h"

#include <mutex>
#include <string>

namespace platform {

// What the client asks about the running system to decide which tweaks it offers: the
// product type and version as QSysInfo names them ("windows", "10") and the version numbers
// that QOperatingSystemVersion compares (Windows 8 is 6.2, Windows 10 is 10.0).
struct OsVersion {
    std::string productType = "windows";
    std::string productVersion = "10";
    int major = 10;
    int minor = 0;
    int micro = 19045;
};

// This machine runs no Windows: the facts are those of the system the client was built for,
// Windows 10 unless a test sets others.
class OsFacts final {
public:
    OsVersion version() const
    {
        std::lock_guard lock(mutex_);
        return version_;
    }
    void setVersion(OsVersion version)
    {
        std::lock_guard lock(mutex_);
        version_ = std::move(version);
    }
    // Windows 7 is 6.1, 8 is 6.2, 8.1 is 6.3, 10 and 11 are 10.0 (11 from build 22000).
    static OsVersion windows(const std::string &productVersion)
    {
        if (productVersion == "7")
            return {"windows", "7", 6, 1, 7601};
        if (productVersion == "8")
            return {"windows", "8", 6, 2, 9200};
        if (productVersion == "8.1")
            return {"windows", "8.1", 6, 3, 9600};
        if (productVersion == "11")
            return {"windows", "11", 10, 0, 22631};
        return {};
    }
    // Same system type and not older, as QOperatingSystemVersion's comparison answers it.
    bool isAtLeast(int major, int minor) const
    {
        const OsVersion v = version();
        return v.productType == "windows" && (v.major > major || (v.major == major && v.minor >= minor));
    }

private:
    mutable std::mutex mutex_;
    OsVersion version_;
};

template <>
struct DefaultBacking<OsFacts> {
    static std::shared_ptr<OsFacts> create() { return std::make_shared<OsFacts>(); }
};

} // namespace platform
