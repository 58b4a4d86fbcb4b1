#pragma once

#include <QDateTime>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace devservices {

// The certificate and key the local services answer HTTPS with (ECDSA P-256, self-signed, valid
// for 30 days, for "localhost", 127.0.0.1 and ::1), kept in a folder so that a client can be told
// to trust it. A restart reuses them while they are valid, so that a client which trusts the
// certificate keeps working across restarts of the services.
class TlsIdentity {
public:
    // A certificate with less than this left is replaced at the next start.
    static constexpr int RenewDaysBefore = 7;

    // Reads the identity kept in `folder` when it is whole and valid at `now` for at least
    // RenewDaysBefore more days, else generates a new one. False with `error` set on failure.
    bool open(const QString &folder, QString *error, const QDateTime &now = QDateTime::currentDateTimeUtc());
    // Generates the identity and writes `certificate.pem` (0644) and `certificate-key.pem`
    // (0600) into `folder`. False with `error` set on failure.
    bool generate(const QString &folder, QString *error);

    const QSslCertificate &certificate() const { return certificate_; }
    const QSslKey &key() const { return key_; }
    QString certificateFile() const { return certificateFile_; }

private:
    bool reuse(const QString &folder, const QDateTime &now);

    QSslCertificate certificate_;
    QSslKey key_;
    QString certificateFile_;
};

} // namespace devservices
