#include "trustedcertificate.h"

#include "core/commandlineinterface.h"
#include "core/log.h"
#include "didezerura/didezerura.h"

#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>

QString TrustedCertificate::devServicesCertificateFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("quorvan-devservices/certificate.pem"));
}

QString TrustedCertificate::configuredFile(const CommandLineInterface &cli)
{
    if (!cli.trusted_certificate.empty())
        return QString::fromStdString(cli.trusted_certificate);
    if (CommandLineInterface::has(cli::dev))
        return devServicesCertificateFile();
    return {};
}

bool TrustedCertificate::install(const QString &file)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(file, QSsl::Pem);
    if (certificates.isEmpty()) {
        log_error_fmt(boost::format("Cannot trust the certificate file %1%: it holds no certificate") % file);
        return false;
    }
    // The local services make a new certificate at every start, always for the same names: the
    // one trusted before is replaced, as a second anchor with the same subject would be picked
    // for the chain and fail it.
    static QList<QSslCertificate> installed;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = configuration.caCertificates();
    for (const QSslCertificate &certificate : std::as_const(installed))
        authorities.removeAll(certificate);
    for (const QSslCertificate &certificate : certificates)
        if (!authorities.contains(certificate))
            authorities.append(certificate);
    installed = certificates;
    configuration.setCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);

    const int result = didezerura::quorvan_set_trusted_certificate_file(QFile::encodeName(file).constData());
    if (result != 0) {
        log_error_fmt(boost::format("Cannot trust the certificate file %1%: %2%") % file
                      % didezerura::quorvan_get_error_string(result));
        return false;
    }
    log_info_fmt(boost::format("Trusting the web services' certificate in %1%") % file);
    return true;
}

bool TrustedCertificate::installConfigured(const CommandLineInterface &cli)
{
    const QString file = configuredFile(cli);
    return file.isEmpty() || install(file);
}
