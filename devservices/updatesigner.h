#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace devservices {

// The key the local services sign installers with (ECDSA P-256, signatures over SHA-256 in
// DER). Its private half is kept in the folder (0600) and reused at every start, so that a client
// told to trust the public half, written beside the certificate, keeps trusting the installers
// after a restart of the services.
class UpdateSigner {
public:
    static constexpr const char *PublicKeyFileName = "update-public-key.pem";
    static constexpr const char *PrivateKeyFileName = "update-key.pem";

    UpdateSigner();
    ~UpdateSigner();

    // Reads the key kept in `folder`, or generates and keeps one when there is none (or it cannot
    // be read), and writes its public half there. False with `error` set on failure.
    bool open(const QString &folder, QString *error);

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
