#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

// A TLS certificate and key made by a test (ECDSA P-256, valid for a day), with the names, the
// kind and the issuer the test asks for: the local services' kind of certificate, a certificate
// authority, one for other names.
struct TestCertificate {
    struct Options {
        QString commonName = QStringLiteral("Quorvan test");
        QStringList dnsNames;
        QStringList ipAddresses;
        bool authority = false;
        // Signed by this one; self-signed without.
        const TestCertificate *issuer = nullptr;
    };

    static TestCertificate make(const Options &options);
    // A leaf for "localhost", 127.0.0.1 and ::1, like the local services'.
    static TestCertificate loopback();

    // The certificate in PEM, written to `path`.
    bool write(const QString &path) const;

    QSslCertificate certificate;
    QSslKey key;
    QByteArray pem;
};
