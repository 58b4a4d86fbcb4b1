#pragma once

#include "servicereply.h"
#include "servicerequest.h"
#include "tokenissuer.h"

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace devservices {

class DevServices;

// What the engine signs in with and what it then loads:
//   GET  /v1/auth/key           the public key for password encryption
//   POST /v1/auth/signin        password (encrypted), account token or Discord access token
//   GET  /v1/network, /v1/datacenters, /v1/apps, /v1/community-servers, /v1/webservices
// The data endpoints want the account token as "Authorization: Bearer ...".
class SignInEndpoints {
public:
    // The answer to an unknown e-mail or a wrong password.
    static constexpr const char *WrongCredentials = "Wrong e-mail or password.";
    // That answer in the language the sign-in names by its language code ("de", "zh_Hans"...),
    // as the client shows it; English for a language the services do not write.
    static QString wrongCredentials(const QString &language);

    explicit SignInEndpoints(DevServices &services);
    void install(DevServices &services);

    // The next `times` sign-ins are refused with `text` (an identifier or a message) and HTTP
    // `status` (401 or 403), whatever they carry.
    void scriptRefusal(const QString &text, int times = 1, int status = 401);
    // The web-service list: by default the services' own address alone.
    void setWebServices(const QList<QPair<QString, quint16>> &services);

private:
    ServiceReply key(const ServiceRequest &request) const;
    ServiceReply signIn(const ServiceRequest &request);
    ServiceReply document(const ServiceRequest &request, const QString &name) const;
    ServiceReply webServices(const ServiceRequest &request) const;
    std::optional<TokenIssuer::Claims> authorised(const ServiceRequest &request) const;

    DevServices &services_;
    struct Refusal {
        QString text;
        int times = 1;
        int status = 401;
    };
    QList<Refusal> refusals_;
    std::optional<QList<QPair<QString, quint16>>> webServices_;
};

} // namespace devservices
