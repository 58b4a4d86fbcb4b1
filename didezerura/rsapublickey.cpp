#include "rsapublickey.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <vector>

namespace didezerura {

struct RsaPublicKey::Key {
    EVP_PKEY *pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

namespace {

std::string opensslErrorText(const char *what)
{
    std::string text = what;
    if (const unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += ": ";
        text += buffer;
    }
    ERR_clear_error();
    return text;
}

std::string base64(const unsigned char *data, std::size_t size)
{
    std::string out(4 * ((size + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(out.data()), data, static_cast<int>(size));
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

} // namespace

RsaPublicKey::RsaPublicKey(std::unique_ptr<Key> key, std::string pem) : key_(std::move(key)), pem_(std::move(pem)) {}

RsaPublicKey::~RsaPublicKey() = default;

std::shared_ptr<RsaPublicKey> RsaPublicKey::from_pem(std::string_view pem, Error &error)
{
    error = Error();
    // BIO_new_mem_buf takes an int, and a negative one means "up to the NUL".
    if (pem.size() > MaxPemSize) {
        error = Error("Cannot read the public key: the text is too long");
        return nullptr;
    }
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    if (!bio) {
        error = Error(opensslErrorText("Cannot read the public key"));
        return nullptr;
    }
    auto key = std::make_unique<Key>();
    key->pkey = PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    if (!key->pkey) {
        error = Error(opensslErrorText("Cannot read the public key"));
        return nullptr;
    }
    if (EVP_PKEY_get_base_id(key->pkey) != EVP_PKEY_RSA) {
        error = Error("The public key is not an RSA key");
        return nullptr;
    }
    // A smaller modulus can be factored, which would open every password encrypted for it.
    if (const int bits = EVP_PKEY_get_bits(key->pkey); bits < MinimumBits) {
        error = Error("The public key has " + std::to_string(bits) + " bits, fewer than the "
                      + std::to_string(MinimumBits) + " required");
        return nullptr;
    }
    return std::shared_ptr<RsaPublicKey>(new RsaPublicKey(std::move(key), std::string(pem)));
}

int RsaPublicKey::bits() const noexcept
{
    return EVP_PKEY_get_bits(key_->pkey);
}

Error RsaPublicKey::encrypt(std::string_view plain, std::string &out) const
{
    out.clear();
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key_->pkey, nullptr),
                                                                    &EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) <= 0
        || EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha256()) <= 0
        || EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha256()) <= 0)
        return Error(opensslErrorText("Cannot prepare the encryption"));

    // OAEP with SHA-256 leaves the modulus size less two digests and two bytes for the text
    // (from_pem refuses keys so small that nothing would be left).
    constexpr int overhead = 2 * 32 + 2;
    const int keySize = EVP_PKEY_get_size(key_->pkey);
    const std::size_t room = keySize > overhead ? static_cast<std::size_t>(keySize - overhead) : 0;
    if (plain.size() > room)
        return Error("The text is too long for the key (" + std::to_string(plain.size()) + " bytes, at most "
                     + std::to_string(room) + ")");

    const auto *input = reinterpret_cast<const unsigned char *>(plain.data());
    std::size_t size = 0;
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &size, input, plain.size()) <= 0)
        return Error(opensslErrorText("Cannot encrypt"));
    std::vector<unsigned char> cipher(size);
    if (EVP_PKEY_encrypt(ctx.get(), cipher.data(), &size, input, plain.size()) <= 0)
        return Error(opensslErrorText("Cannot encrypt"));
    out = base64(cipher.data(), size);
    return Error();
}

} // namespace didezerura
