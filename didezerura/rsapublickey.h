#pragma once

#include "error.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace didezerura {

// The web service's RSA public key, with which the engine encrypts passwords so that neither
// the wire nor the client's saved data holds one in the clear. Encryption is RSA-OAEP with
// SHA-256 (and MGF1 over SHA-256); the result is base64 text.
class RsaPublicKey {
public:
    static constexpr int MinimumBits = 2048;
    static constexpr std::size_t MaxPemSize = 64 * 1024;

    // Reads a PEM "PUBLIC KEY" (SubjectPublicKeyInfo). Null with `error` set when the text
    // holds no RSA public key, or one of fewer than MinimumBits bits.
    static std::shared_ptr<RsaPublicKey> from_pem(std::string_view pem, Error &error);

    ~RsaPublicKey();
    RsaPublicKey(const RsaPublicKey &) = delete;
    RsaPublicKey &operator=(const RsaPublicKey &) = delete;

    // Encrypts `plain` into base64 text in `out`. On failure `out` is left empty and the error
    // says why (a text longer than the key can carry, for one). Safe from any thread.
    Error encrypt(std::string_view plain, std::string &out) const;

    // The key as it was read, and its size in bits.
    const std::string &pem() const noexcept { return pem_; }
    int bits() const noexcept;

private:
    struct Key;
    explicit RsaPublicKey(std::unique_ptr<Key> key, std::string pem);

    std::unique_ptr<Key> key_;
    std::string pem_;
};

} // namespace didezerura
