/*
 * Runs the web services inside the test process and directs the client and the relay engine to
 * them. start() is startOnly() followed by pointAtThem(), which needs the address and port of
 * services already running. What pointAtThem() replaces in the command line is remembered for the
 * destructor.
 */
#include "localservices.h"

#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "didezerura/didezerura.h"
#include "webservice/trustedcertificate.h"

#include <QTemporaryDir>
#include <QTest>

namespace localservices_detail {

Folder::Folder(const QString &folder) : path(folder)
{
    // With a caller's folder `own` stays null, so nothing is removed at the end and startOnly()
    // skips its validity check.
    if (path.isEmpty()) {
        own = std::make_unique<QTemporaryDir>();
        path = own->path();
    }
}

Folder::~Folder() = default;

} // namespace localservices_detail

LocalServices::LocalServices(const QString &folder)
    : localservices_detail::Folder(folder), devservices::DevServices(devservices::DevServices::Options{Folder::path})
{
    connect(this, &devservices::DevServices::unexpectedRequest, this,
            [](const QString &what) { QTest::qFail(qPrintable("Unexpected request: " + what), __FILE__, __LINE__); });
}

LocalServices::~LocalServices()
{
    // Nothing was saved unless pointAtThem() got as far as the option, and the application object
    // may be gone by now.
    if (AppServices *app = AppServices::instance(); previousEventService_ && app && app->commandLine())
        app->commandLine()->eventservice = *previousEventService_;
}

bool LocalServices::start(QString *error)
{
    return startOnly(error) && pointAtThem(error);
}

bool LocalServices::startOnly(QString *error)
{
    if (own && !own->isValid()) {
        *error = QStringLiteral("no temporary folder for the local services");
        return false;
    }
    return devservices::DevServices::start(error);
}

bool LocalServices::pointAtThem(QString *error)
{
    // The array below holds a bare pointer into these bytes, so they need a name that outlives the
    // call.
    const QByteArray host = address().toString().toLatin1();
    const char *hosts[] = {host.constData()};
    const std::uint16_t ports[] = {port()};
    if (const int result = didezerura::quorvan_set_webservice_addresses(hosts, ports, 1); result != 0) {
        *error = QStringLiteral("the engine refused the local services' address: %1").arg(result);
        return false;
    }
    // The client's TLS configuration and the engine's trusted certificate.
    if (!TrustedCertificate::install(certificateFile())) {
        *error = QStringLiteral("cannot trust ") + certificateFile();
        return false;
    }
    // The event service (and a logout's last analytics batch) goes to these services too.
    if (AppServices *app = AppServices::instance(); app && app->commandLine()) {
        std::string &option = app->commandLine()->eventservice;
        // Only the first call saves the option. A repeated call would otherwise save these
        // services' own address, and the destructor would put that back.
        if (!previousEventService_)
            previousEventService_ = option;
        option = hostPort().toStdString();
    }
    return true;
}

QString LocalServices::hostPort() const
{
    return QStringLiteral("%1:%2").arg(address().toString()).arg(port());
}
