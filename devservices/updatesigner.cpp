/*
 * Signs data with an EC key that is kept as a private PEM file, with the public half in a second
 * file beside it. open() loads or makes the key, then derives the public text from whichever it
 * got, so the two files belong together. sign() works on the key that open() left in key_ and
 * returns an empty array without one.
 */
#include "updatesigner.h"

#include "membio.h"
#include "privatefile.h"

#include <QDir>
#include <QFile>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <optional>

namespace devservices {

// Defined here because the header only declares EVP_PKEY, without including OpenSSL.
void UpdateSigner::KeyDeleter::operator()(EVP_PKEY *key) const
{
    EVP_PKEY_free(key);
}

UpdateSigner::UpdateSigner() = default;
UpdateSigner::~UpdateSigner() = default;

bool UpdateSigner::open(const QString &folder, QString *error)
{
    auto fail = [&](const QString &text) {
        ERR_clear_error();
        if (error)
            *error = text;
        return false;
    };
    using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create the folder %1").arg(folder));
    const QString privateKeyFile = QDir(folder).filePath(QLatin1String(PrivateKeyFileName));
    // Dropped first, so that a second open() cannot go on with the key of an earlier folder.
    key_.reset();
    if (const std::optional<QByteArray> kept = PrivateFile::read(privateKeyFile)) {
        Bio in(BIO_new_mem_buf(kept->constData(), static_cast<int>(kept->size())), BIO_free);
        if (in)
            key_.reset(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr));
        // PEM text may hold a valid key of another type, such as RSA; it is replaced just like an
        // unreadable one.
        if (key_ && EVP_PKEY_get_base_id(key_.get()) != EVP_PKEY_EC)
            key_.reset();
        ERR_clear_error();
    }
    if (!key_) {
        key_.reset(EVP_EC_gen("P-256"));
        if (!key_)
            return fail(QStringLiteral("Cannot generate the update signing key"));
        Bio out(BIO_new(BIO_s_mem()), BIO_free);
        if (!out || !PEM_write_bio_PrivateKey(out.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr))
            return fail(QStringLiteral("Cannot encode the update signing key"));
        // An unsaved key would be lost at the next start, and clients told to trust it would then
        // refuse new signatures, so a failed write fails open().
        QString writeError;
        if (!PrivateFile::write(privateKeyFile, memoryBioContents(out.get()), &writeError))
            return fail(writeError);
    }

    Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || !PEM_write_bio_PUBKEY(bio.get(), key_.get()))
        return fail(QStringLiteral("Cannot encode the update signing key"));
    publicKeyPem_ = memoryBioContents(bio.get());

    publicKeyFile_ = QDir(folder).filePath(QLatin1String(PublicKeyFileName));
    // A client may be reading the file right now: it is rewritten only when it differs.
    QFile file(publicKeyFile_);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == publicKeyPem_)
        return true;
    // A file that was read but differs is still open, and QFile refuses to open twice.
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(publicKeyPem_) != publicKeyPem_.size())
        return fail(QStringLiteral("Cannot write %1: %2").arg(publicKeyFile_, file.errorString()));
    return true;
}

// The first EVP_DigestSign() call has no output buffer and yields the largest possible size; the
// second signs and sets the real one. DER drops leading zero bytes, so a P-256 signature takes at
// most 72 bytes and often 70 or 71, and the array is cut to fit.
QByteArray UpdateSigner::sign(const QByteArray &data) const
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key_ || !context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get()) != 1)
        return {};
    size_t size = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    if (EVP_DigestSign(context.get(), nullptr, &size, bytes, size_t(data.size())) != 1)
        return {};
    QByteArray signature(qsizetype(size), '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &size, bytes,
                       size_t(data.size()))
        != 1)
        return {};
    signature.resize(qsizetype(size));
    return signature;
}

} // namespace devservices
