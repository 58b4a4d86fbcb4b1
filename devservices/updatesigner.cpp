#include "updatesigner.h"

#include <QDir>
#include <QFile>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace devservices {

void UpdateSigner::KeyDeleter::operator()(EVP_PKEY *key) const
{
    EVP_PKEY_free(key);
}

UpdateSigner::UpdateSigner() = default;
UpdateSigner::~UpdateSigner() = default;

bool UpdateSigner::generate(const QString &folder, QString *error)
{
    auto fail = [&](const QString &text) {
        ERR_clear_error();
        if (error)
            *error = text;
        return false;
    };
    key_.reset(EVP_EC_gen("P-256"));
    if (!key_)
        return fail(QStringLiteral("Cannot generate the update signing key"));

    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || !PEM_write_bio_PUBKEY(bio.get(), key_.get()))
        return fail(QStringLiteral("Cannot encode the update signing key"));
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    publicKeyPem_ = QByteArray(data, static_cast<qsizetype>(size));

    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create the folder %1").arg(folder));
    publicKeyFile_ = QDir(folder).filePath(QLatin1String(PublicKeyFileName));
    QFile file(publicKeyFile_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(publicKeyPem_) != publicKeyPem_.size())
        return fail(QStringLiteral("Cannot write %1: %2").arg(publicKeyFile_, file.errorString()));
    return true;
}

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
