#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace devservices {

// The RSA key pair with which clients encrypt passwords for the sign-in (RSA-OAEP, SHA-256).
// The private key is kept in the services' folder (0600) and reused, so that passwords a
// client saved in encrypted form stay valid across restarts; a new folder means a new key.
class PasswordVault {
public:
    PasswordVault();
    ~PasswordVault();

    // Loads `password-key.pem` from `folder`, or makes and stores a new 2048-bit key.
    bool open(const QString &folder, QString *error);
    // Makes a new key (and stores it when a folder was opened): passwords encrypted before no
    // longer decrypt.
    bool rotate(QString *error = nullptr);

    QByteArray publicKeyPem() const;
    QString keyId() const;
    // The plain text of a base64 RSA-OAEP cipher text; nothing when it does not decrypt.
    std::optional<QByteArray> decrypt(const QByteArray &base64) const;

private:
    struct Key;
    std::unique_ptr<Key> key_;
    QString file_;
};

} // namespace devservices
