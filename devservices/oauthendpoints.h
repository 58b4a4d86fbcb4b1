#pragma once

#include "servicereply.h"
#include "servicerequest.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace devservices {

class Catalogue;
class DevServices;

// A small OAuth 2.0 authorisation server standing in for Discord's, for the authorisation-code
// flow of a desktop client:
//   GET  /oauth2/authorize  response_type=code, client_id, redirect_uri, scope, state,
//                           code_challenge, code_challenge_method=S256: sends the browser back
//                           to redirect_uri with a code (or an error) and the state
//   POST /oauth2/token      grant_type=authorization_code, code, redirect_uri, client_id,
//                           code_verifier: the access token as JSON
// PKCE (RFC 7636) is required, with S256 only: a code is exchanged only together with the
// verifier whose SHA-256 is the challenge of its authorisation.
// The redirect address must be a plain-HTTP address on loopback with the path "/callback". The
// browser's session belongs to one Discord user of the catalogue, which tests may choose.
class OAuthEndpoints {
public:
    explicit OAuthEndpoints(const Catalogue &catalogue);
    void install(DevServices &services);

    static constexpr const char *AuthorizePath = "/oauth2/authorize";
    static constexpr const char *TokenPath = "/oauth2/token";

    QStringList clientIds() const { return clientIds_; }
    void setClientIds(const QStringList &ids) { clientIds_ = ids; }
    // The Discord user who "is signed in in the browser" and so grants the next authorisations.
    void setSignedInUser(const QString &discordUserId) { user_ = discordUserId; }
    // The next authorisation is refused with this OAuth error code.
    void scriptDenial(const QString &error = QStringLiteral("access_denied")) { denial_ = error; }
    // Every authorisation from now on is refused with this OAuth error code (none: granted again),
    // as a user who declines on Discord's page sees it.
    void refuseAll(const QString &error) { standingDenial_ = error; }

    // An access token for a Discord user of the catalogue, as a completed authorisation would
    // give; for tests that do not walk through the browser steps.
    QString issueAccessToken(const QString &discordUserId);
    // The Discord user an access token of this server was issued for.
    std::optional<QJsonObject> userForAccessToken(const QString &token) const;

private:
    struct Grant {
        QString clientId;
        QString redirectUri;
        QString userId;
        QString codeChallenge;
        QDateTime expires;
    };

    ServiceReply authorize(const ServiceRequest &request);
    ServiceReply token(const ServiceRequest &request);

    const Catalogue &catalogue_;
    QStringList clientIds_;
    QString user_;
    QString denial_;
    QString standingDenial_;
    QHash<QString, Grant> codes_;
    QHash<QString, QString> accessTokens_; // token -> Discord user id
};

} // namespace devservices
