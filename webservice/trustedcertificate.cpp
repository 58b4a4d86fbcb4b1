#include "trustedcertificate.h"

#include "core/commandlineinterface.h"
#include "core/directories.h"
#include "core/log.h"
#include "didezerura/didezerura.h"
#include "webservice/appupdater.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificateExtension>
#include <QSslConfiguration>

namespace {

// Only the name itself: a name under "localhost" may still be looked up in the DNS.
bool isLoopbackName(const QString &name)
{
    if (name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(name) && address.isLoopback();
}

// Whether a common name could match some host: host names and wildcards are made of these.
bool couldNameAHost(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('*')
              || c == QLatin1Char(':') || c == QLatin1Char('_')))
            return false;
    return true;
}

} // namespace

QString TrustedCertificate::devServicesCertificateFile()
{
    return devServicesDirectory().filePath(QStringLiteral("certificate.pem"));
}

QString TrustedCertificate::devServicesUpdateKeyFile()
{
    return devServicesDirectory().filePath(QStringLiteral("update-public-key.pem"));
}

QString TrustedCertificate::configuredFile(const CommandLineInterface &cli)
{
    if (!cli.trusted_certificate.empty())
        return QString::fromStdString(cli.trusted_certificate);
    if (CommandLineInterface::has(cli::dev))
        return devServicesCertificateFile();
    return {};
}

QString TrustedCertificate::configuredUpdateKeyFile(const CommandLineInterface &cli)
{
    if (!cli.update_public_key.empty())
        return QString::fromStdString(cli.update_public_key);
    if (CommandLineInterface::has(cli::dev))
        return devServicesUpdateKeyFile();
    return {};
}

QString TrustedCertificate::refusal(const QSslCertificate &certificate)
{
    if (certificate.isNull())
        return QStringLiteral("not a certificate");
    bool leaf = false;
    for (const QSslCertificateExtension &extension : certificate.extensions())
        if (extension.name() == QLatin1String("basicConstraints"))
            leaf = !extension.value().toMap().value(QStringLiteral("ca")).toBool();
    if (!leaf)
        return QStringLiteral("not a leaf certificate (a certificate authority, or no basic constraints)");

    const auto alternatives = certificate.subjectAlternativeNames();
    for (auto it = alternatives.cbegin(); it != alternatives.cend(); ++it)
        if (it.key() != QSsl::EmailEntry && !isLoopbackName(it.value()))
            return QStringLiteral("it names %1, not a loopback host").arg(it.value());
    bool named = !alternatives.isEmpty();
    for (const QString &name : certificate.subjectInfo(QSslCertificate::CommonName)) {
        if (isLoopbackName(name))
            named = true;
        else if (couldNameAHost(name))
            return QStringLiteral("it names %1, not a loopback host").arg(name);
    }
    if (!named)
        return QStringLiteral("it names no host");
    return {};
}

bool TrustedCertificate::install(const QString &file)
{
    QList<QSslCertificate> certificates;
    for (const QSslCertificate &certificate : QSslCertificate::fromPath(file, QSsl::Pem)) {
        const QString why = refusal(certificate);
        if (why.isEmpty())
            certificates.append(certificate);
        else
            log_error_fmt(boost::format("Not trusting the certificate \"%1%\" in %2%: %3%")
                          % certificate.subjectDisplayName() % file % why);
    }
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
    for (const QSslCertificate &certificate : std::as_const(certificates))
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

bool TrustedCertificate::installConfiguredUpdateKey(const CommandLineInterface &cli)
{
    const QString file = configuredUpdateKeyFile(cli);
    return file.isEmpty() || AppUpdater::trustPublisherKeyFile(file);
}
