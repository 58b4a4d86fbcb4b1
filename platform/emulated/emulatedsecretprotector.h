/*
 * Turns text into a marked, reversed form and back, so that code using a protector can be tested
 * with predictable results. Both directions count the call, honour their own failure switch and
 * set the last error on success as well as on failure, all under one mutex.
 */
#pragma once

#include "../lasterror.h"
#include "../secretprotector.h"

#include <mutex>

namespace platform {

// A protector that tests drive: its protected form is the plain text reversed behind a marker
// (no secrecy at all), and it can be told to fail.
class EmulatedSecretProtector final : public SecretProtector {
public:
    std::optional<std::string> protect(std::string_view plain) override
    {
        std::lock_guard lock(mutex_);
        // Counted before the failure check, so failed attempts are included.
        ++protections_;
        if (failProtect_) {
            setLastError(ErrorAccessDenied);
            return std::nullopt;
        }
        // Clears an error left by an earlier call, which a caller might otherwise read after this
        // success.
        setLastError(ErrorSuccess);
        // For example, "abc" becomes "EMULATED:cba", and empty text becomes the marker alone.
        return std::string(Marker) + std::string(plain.rbegin(), plain.rend());
    }

    std::optional<std::string> unprotect(std::string_view protectedBytes) override
    {
        std::lock_guard lock(mutex_);
        ++unprotections_;
        // The array size includes the terminating null, hence the - 1: 10 - 1 = 9 characters.
        // Input shorter than that gives a shorter piece, which fails the comparison, so the later
        // substr() always starts within the input.
        if (failUnprotect_ || protectedBytes.substr(0, sizeof Marker - 1) != Marker) {
            setLastError(ErrorInvalidData);
            return std::nullopt;
        }
        setLastError(ErrorSuccess);
        const std::string_view body = protectedBytes.substr(sizeof Marker - 1);
        return std::string(body.rbegin(), body.rend());
    }

    void setFailProtect(bool fail)
    {
        std::lock_guard lock(mutex_);
        failProtect_ = fail;
    }
    void setFailUnprotect(bool fail)
    {
        std::lock_guard lock(mutex_);
        failUnprotect_ = fail;
    }
    int protections() const
    {
        std::lock_guard lock(mutex_);
        return protections_;
    }
    int unprotections() const
    {
        std::lock_guard lock(mutex_);
        return unprotections_;
    }

private:
    static constexpr char Marker[] = "EMULATED:";
    mutable std::mutex mutex_;
    bool failProtect_ = false;
    bool failUnprotect_ = false;
    int protections_ = 0;
    int unprotections_ = 0;
};

} // namespace platform
