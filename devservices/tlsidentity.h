#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace devservices {

// The certificate and key the local services answer HTTPS with: made afresh at every start
// (ECDSA P-256, self-signed, valid for 30 days, for "localhost", 127.0.0.1 and ::1) and written
// to a folder so that a client can be told to trust it.
class TlsIdentity {
public:
    // Generates the identity and writes `certificate.pem` (0644) and `certificate-key.pem`
    // (0600) into `folder`. False with `error` set on failure.
    bool generate(const QString &folder, QString *error);

    const QSslCertificate &certificate() const { return certificate_; }
    const QSslKey &key() const { return key_; }
    QString certificateFile() const { return certificateFile_; }

private:
    QSslCertificate certificate_;
    QSslKey key_;
    QString certificateFile_;
};

} // namespace devservices
