#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace devservices {

// The key the local services sign installers with: made afresh at every start, like their TLS
// certificate (ECDSA P-256, signatures over SHA-256 in DER). Only its public half is written,
// beside the certificate, for a client in developer mode to trust; the private half never
// leaves the process.
class UpdateSigner {
public:
    static constexpr const char *PublicKeyFileName = "update-public-key.pem";

    UpdateSigner();
    ~UpdateSigner();

    // Generates the key and writes the public half into `folder`. False with `error` set on
    // failure.
    bool generate(const QString &folder, QString *error);

    // The detached signature over `data`; empty on failure or before generate().
    QByteArray sign(const QByteArray &data) const;
    QByteArray publicKeyPem() const { return publicKeyPem_; }
    QString publicKeyFile() const { return publicKeyFile_; }

private:
    struct KeyDeleter {
        void operator()(EVP_PKEY *key) const;
    };
    std::unique_ptr<EVP_PKEY, KeyDeleter> key_;
    QByteArray publicKeyPem_;
    QString publicKeyFile_;
};

} // namespace devservices
