#pragma once

#include <QString>

namespace devservices {
class DevServices;
}
class QObject;

// Starts the local web services and points the relay engine, the client's certificate trust
// and its event service at them; any request nobody expected fails the running test.
// False with the reason in error when a step fails.
bool startLocalServicesForClient(devservices::DevServices &services, QObject *context, QString *error);
