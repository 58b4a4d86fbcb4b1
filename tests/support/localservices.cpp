#include "localservices.h"

#include "core/commandlineinterface.h"
#include "core/appservices.h"
#include "devservices/devservices.h"
#include "didezerura/didezerura.h"
#include "webservice/trustedcertificate.h"

#include <QTest>

bool startLocalServicesForClient(devservices::DevServices &services, QObject *context, QString *error)
{
    if (!services.start(error))
        return false;
    QObject::connect(&services, &devservices::DevServices::unexpectedRequest, context,
                     [](const QString &what) { QTest::qFail(qPrintable("Unexpected request: " + what), __FILE__, __LINE__); });
    const std::string host = "127.0.0.1";
    const char *hosts[] = {host.c_str()};
    const std::uint16_t ports[] = {services.port()};
    if (didezerura::quorvan_set_webservice_addresses(hosts, ports, 1) != 0) {
        *error = QStringLiteral("the engine refused the local services' address");
        return false;
    }
    if (!TrustedCertificate::install(services.certificateFile())) {
        *error = QStringLiteral("cannot trust ") + services.certificateFile();
        return false;
    }
    // The event service (and a logout's last analytics batch) goes to these services too.
    if (AppServices *app = AppServices::instance(); app && app->commandLine())
        app->commandLine()->eventservice = QStringLiteral("127.0.0.1:%1").arg(services.port()).toStdString();
    return true;
}
