#pragma once

#include <QString>

class CommandLineInterface;

// The one certificate the client trusts for its web services besides the system's: the local
// services' own, which is trusted only in developer mode ("dev") or when the command line names
// a certificate file ("trusted-certificate"). By default nothing is added.
class TrustedCertificate {
public:
    // The file the command line names; else, in developer mode, the certificate that the local
    // services write into their default folder; else empty.
    static QString configuredFile(const CommandLineInterface &cli);
    // Where the local services keep their certificate when run without a folder.
    static QString devServicesCertificateFile();

    // Adds the file's certificates to Qt's default TLS configuration (each once) and hands the
    // file to the engine. False, with an error logged, when the file holds no certificate or
    // the engine refuses it.
    static bool install(const QString &file);

    // Applies configuredFile() when there is one; true when there is none.
    static bool installConfigured(const CommandLineInterface &cli);
};
