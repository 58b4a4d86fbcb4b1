#pragma once

#include "../secretprotector.h"

#include <array>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// AES-256-GCM under a per-user key: 32 random bytes in a file of mode 0600, made at the first
// protection. Protected form: "QVS1", a 12-byte nonce, the cipher text and the 16-byte tag.
class LinuxSecretProtector final : public SecretProtector {
public:
    // The key file; by default "quorvan-secrets/secret-protector.key" in the user's
    // configuration location ($XDG_CONFIG_HOME, else ~/.config).
    explicit LinuxSecretProtector(std::string keyFile = defaultKeyFile());

    static std::string defaultKeyFile();
    const std::string &keyFile() const { return keyFile_; }

    std::optional<std::string> protect(std::string_view plain) override;
    std::optional<std::string> unprotect(std::string_view protectedBytes) override;

private:
    using Key = std::array<unsigned char, 32>;
    // Reads the key, or makes it when `create` is set and there is none yet.
    std::optional<Key> key(bool create);

    std::string keyFile_;
    std::mutex mutex_;
    std::optional<Key> cached_;
};

} // namespace platform
