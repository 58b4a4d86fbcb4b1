#pragma once

#include "provider.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Protects small secrets (a saved password, an account token) for the current user, so that
// the bytes kept on disk are useless to anyone else and any change to them is noticed.
class SecretProtector {
public:
    virtual ~SecretProtector() = default;
    // The protected form of `plain`; empty on failure, with lastError() set.
    virtual std::optional<std::string> protect(std::string_view plain) = 0;
    // The plain bytes again; empty when they were not protected by this user's key or were
    // changed since (lastError() ErrorInvalidData), or on another failure.
    virtual std::optional<std::string> unprotect(std::string_view protectedBytes) = 0;
};

template <>
struct DefaultBacking<SecretProtector> {
    static std::shared_ptr<SecretProtector> create();
};

} // namespace platform
