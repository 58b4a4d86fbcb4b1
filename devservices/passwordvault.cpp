#include "passwordvault.h"

#include "membio.h"
#include "privatefile.h"

#include <QCryptographicHash>
#include <QDir>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <vector>

namespace devservices {

struct PasswordVault::Key {
    EVP_PKEY *pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

namespace {

EVP_PKEY *readPrivateKey(const QByteArray &pem)
{
    BIO *bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    EVP_PKEY *key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    ERR_clear_error();
    if (key && EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    return key;
}

} // namespace

PasswordVault::PasswordVault() = default;
PasswordVault::~PasswordVault() = default;

bool PasswordVault::open(const QString &folder, QString *error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    file_ = QDir(folder).filePath(QStringLiteral("password-key.pem"));
    if (const auto pem = PrivateFile::read(file_)) {
        if (EVP_PKEY *pkey = readPrivateKey(*pem)) {
            key_ = std::make_unique<Key>();
            key_->pkey = pkey;
            return true;
        }
    }
    return rotate(error);
}

bool PasswordVault::rotate(QString *error)
{
    auto key = std::make_unique<Key>();
    key->pkey = EVP_RSA_gen(2048);
    if (!key->pkey) {
        if (error)
            *error = QStringLiteral("Cannot generate the password key");
        return false;
    }
    if (!file_.isEmpty()) {
        BIO *bio = BIO_new(BIO_s_mem());
        const bool encoded = bio && PEM_write_bio_PrivateKey(bio, key->pkey, nullptr, nullptr, 0, nullptr, nullptr);
        const QByteArray pem = encoded ? memoryBioContents(bio) : QByteArray();
        BIO_free(bio);
        if (!encoded || !PrivateFile::write(file_, pem, error))
            return false;
    }
    key_ = std::move(key);
    return true;
}

QByteArray PasswordVault::publicKeyPem() const
{
    if (!key_)
        return {};
    BIO *bio = BIO_new(BIO_s_mem());
    const bool encoded = bio && PEM_write_bio_PUBKEY(bio, key_->pkey);
    const QByteArray pem = encoded ? memoryBioContents(bio) : QByteArray();
    BIO_free(bio);
    return pem;
}

QString PasswordVault::keyId() const
{
    return QString::fromLatin1(QCryptographicHash::hash(publicKeyPem(), QCryptographicHash::Sha256).toHex().left(16));
}

std::optional<QByteArray> PasswordVault::decrypt(const QByteArray &base64) const
{
    if (!key_)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    const QByteArray &cipher = decoded.decoded;
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new(key_->pkey, nullptr);
    std::optional<QByteArray> plain;
    std::size_t size = 0;
    const auto *input = reinterpret_cast<const unsigned char *>(cipher.constData());
    if (ctx && EVP_PKEY_decrypt_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) > 0
        && EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) > 0 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha256()) > 0
        && EVP_PKEY_decrypt(ctx, nullptr, &size, input, static_cast<std::size_t>(cipher.size())) > 0) {
        std::vector<unsigned char> out(size);
        if (EVP_PKEY_decrypt(ctx, out.data(), &size, input, static_cast<std::size_t>(cipher.size())) > 0)
            plain = QByteArray(reinterpret_cast<const char *>(out.data()), static_cast<qsizetype>(size));
    }
    EVP_PKEY_CTX_free(ctx);
    ERR_clear_error();
    return plain;
}

} // namespace devservices
