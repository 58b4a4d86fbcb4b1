#pragma once

#include "devservices/devservices.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

class QTemporaryDir;

namespace localservices_detail {
// Made before the services, which keep their certificate and keys in it, and removed after them.
struct Folder {
    explicit Folder(const QString &folder);
    ~Folder();
    std::unique_ptr<QTemporaryDir> own;
    QString path;
};
} // namespace localservices_detail

// The local web services of one test (or one test program), in-process on loopback. start()
// starts them and points the relay engine (its web-service address and trusted certificate),
// the client's certificate trust and, when the application object exists, its event service at
// them; any request nobody expected fails the running test. resetEngineGlobals() forgets the
// engine's side: point again with pointAtThem() after it. The destructor puts the event-service
// address back.
class LocalServices : private localservices_detail::Folder, public devservices::DevServices {
public:
    // `folder` holds the services' certificate and keys; a temporary one when empty.
    explicit LocalServices(const QString &folder = QString());
    ~LocalServices() override;

    // Starts the services and points everything at them. False with the reason in `error`.
    bool start(QString *error);
    // Starts the services only: for a client in a child process, or a test of the trust itself.
    bool startOnly(QString *error);
    // Points the engine, the trust and the client at the running services (again).
    bool pointAtThem(QString *error);

    // "127.0.0.1:<port>", as the event-service option takes it.
    QString hostPort() const;

private:
    std::optional<std::string> previousEventService_;
};
