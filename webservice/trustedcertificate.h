#pragma once

#include <QSslCertificate>
#include <QString>

class CommandLineInterface;

// What the client trusts for its web services besides the system's: the local services' own
// certificate and update key, which are trusted only in developer mode ("dev") or when the
// command line names a file ("trusted-certificate", "update-public-key"). By default nothing is
// added.
//
// From a certificate file only leaf certificates that name nothing but loopback hosts are
// taken: such a certificate cannot sign others and matches no other host, so it is trusted for
// loopback hosts only. Every other certificate in the file is refused with a log line.
class TrustedCertificate {
public:
    // The file the command line names; else, in developer mode, the certificate that the local
    // services write into their default folder; else empty.
    static QString configuredFile(const CommandLineInterface &cli);
    // Where the local services keep their certificate when run without a folder.
    static QString devServicesCertificateFile();

    // Adds the file's acceptable certificates to Qt's default TLS configuration (each once,
    // replacing those of the previous call) and hands the file to the engine, which takes the
    // same ones. False, with an error logged, when the file holds none or the engine refuses it.
    static bool install(const QString &file);

    // Applies configuredFile() when there is one; true when there is none.
    static bool installConfigured(const CommandLineInterface &cli);

    // Empty when the certificate may be trusted: a leaf (basic constraints without CA) whose
    // names (alternative names and common names) are all "localhost" or loopback addresses;
    // otherwise why not.
    static QString refusal(const QSslCertificate &certificate);

    // The public half of the local services' update signing key in their default folder.
    static QString devServicesUpdateKeyFile();
    // The key file the command line names; else, in developer mode, the local services' one;
    // else empty.
    static QString configuredUpdateKeyFile(const CommandLineInterface &cli);
    // Trusts configuredUpdateKeyFile() for installers when there is one; true when there is none.
    static bool installConfiguredUpdateKey(const CommandLineInterface &cli);
};
