/*
 * Registers an image route for each catalogue app whose icon address starts with "{base}"; all of
 * them answer with one picture, read once at installation.
 */
#include "appicons.h"

#include "catalogue.h"
#include "devservices.h"

#include <QFile>
#include <QJsonArray>

namespace devservices {

void installAppIcons(DevServices &services)
{
    QFile file(QStringLiteral(":/devservices/images/app.png"));
    const QByteArray icon = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QString base = QStringLiteral("{base}");
    const QJsonValue apps = services.catalogue().raw(QStringLiteral("apps"));
    // The entry may be a bare list or an object holding the list under "apps"; other shapes give
    // an empty list and no routes.
    const QJsonArray list = apps.isArray() ? apps.toArray() : apps.toObject().value(QStringLiteral("apps")).toArray();
    for (const QJsonValue &app : list) {
        const QString url = app.toObject().value(QStringLiteral("icon_url")).toString();
        if (!url.startsWith(base))
            continue;
        services.addEndpoint("GET", url.mid(base.size()),
                             [icon](const ServiceRequest &) { return ServiceReply::text(icon, "image/png"); });
    }
}

} // namespace devservices
