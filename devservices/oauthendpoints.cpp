#include "oauthendpoints.h"

#include "catalogue.h"
#include "devservices.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace devservices {
namespace {

QString randomText()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + bytes.size()));
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

bool isLoopbackCallback(const QUrl &url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.path() != QLatin1String("/callback"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}

ServiceReply page(int status, const QString &text)
{
    return ServiceReply::text(text.toUtf8(), "text/plain; charset=utf-8", status);
}

ServiceReply back(QUrl redirect, const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query(redirect);
    for (const auto &[key, value] : items)
        if (!value.isEmpty())
            query.addQueryItem(key, value);
    redirect.setQuery(query);
    return ServiceReply::redirect(redirect);
}

} // namespace

OAuthEndpoints::OAuthEndpoints(const Catalogue &catalogue) : catalogue_(catalogue)
{
    const QJsonObject oauth = catalogue.raw(QStringLiteral("oauth")).toObject();
    for (const QJsonValue id : oauth.value("client_ids").toArray())
        clientIds_.append(id.toString());
    user_ = oauth.value("signed_in_user").toString();
}

void OAuthEndpoints::install(DevServices &services)
{
    services.addEndpoint("GET", AuthorizePath, [this](const ServiceRequest &r) { return authorize(r); });
    services.addEndpoint("POST", TokenPath, [this](const ServiceRequest &r) { return token(r); });
}

std::optional<QJsonObject> OAuthEndpoints::userForAccessToken(const QString &token) const
{
    const auto it = accessTokens_.constFind(token);
    if (token.isEmpty() || it == accessTokens_.constEnd())
        return std::nullopt;
    return catalogue_.discordUser(*it);
}

QString OAuthEndpoints::issueAccessToken(const QString &discordUserId)
{
    const QString token = randomText();
    accessTokens_.insert(token, discordUserId);
    return token;
}

ServiceReply OAuthEndpoints::authorize(const ServiceRequest &request)
{
    const QString clientId = request.query.queryItemValue("client_id", QUrl::FullyDecoded);
    const QUrl redirect(request.query.queryItemValue("redirect_uri", QUrl::FullyDecoded), QUrl::StrictMode);
    const QString state = request.query.queryItemValue("state", QUrl::FullyDecoded);
    // Without a known client and a safe redirect address the browser is not sent anywhere.
    if (!clientIds_.contains(clientId))
        return page(400, QStringLiteral("Unknown client_id."));
    if (!isLoopbackCallback(redirect))
        return page(400, QStringLiteral("redirect_uri must be http://<loopback>:<port>/callback."));
    if (request.query.queryItemValue("response_type") != QLatin1String("code"))
        return back(redirect, {{"error", "unsupported_response_type"}, {"state", state}});
    if (!denial_.isEmpty() || !standingDenial_.isEmpty()) {
        const QString error = denial_.isEmpty() ? standingDenial_ : std::exchange(denial_, QString());
        return back(redirect,
                    {{"error", error}, {"error_description", "The user refused the authorisation."}, {"state", state}});
    }
    const QString challenge = request.query.queryItemValue("code_challenge", QUrl::FullyDecoded);
    if (challenge.size() != 43 || request.query.queryItemValue("code_challenge_method") != QLatin1String("S256"))
        return back(redirect, {{"error", "invalid_request"},
                               {"error_description", "PKCE with code_challenge_method=S256 is required."},
                               {"state", state}});
    const QString code = randomText();
    codes_.insert(code,
                  {clientId, redirect.toString(), user_, challenge, QDateTime::currentDateTimeUtc().addSecs(600)});
    return back(redirect, {{"code", code}, {"state", state}});
}

ServiceReply OAuthEndpoints::token(const ServiceRequest &request)
{
    const QUrlQuery form = request.form();
    if (form.queryItemValue("grant_type") != QLatin1String("authorization_code"))
        return ServiceReply::error(400, QStringLiteral("unsupported_grant_type"));
    const QString code = form.queryItemValue("code", QUrl::FullyDecoded);
    // A code is good for one exchange only, whatever its outcome.
    const auto grant = codes_.take(code);
    QString clientId = form.queryItemValue("client_id", QUrl::FullyDecoded);
    const QByteArray basic = request.header("Authorization");
    if (clientId.isEmpty() && basic.startsWith("Basic "))
        clientId = QString::fromUtf8(QByteArray::fromBase64(basic.mid(6))).section(QLatin1Char(':'), 0, 0);
    if (code.isEmpty() || grant.clientId.isEmpty() || grant.expires < QDateTime::currentDateTimeUtc()
        || grant.redirectUri != QUrl(form.queryItemValue("redirect_uri", QUrl::FullyDecoded)).toString())
        return ServiceReply::error(400, QStringLiteral("invalid_grant"));
    if (clientId != grant.clientId)
        return ServiceReply::error(401, QStringLiteral("invalid_client"));
    const QByteArray verifier = form.queryItemValue("code_verifier", QUrl::FullyDecoded).toLatin1();
    const QByteArray computed = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    if (verifier.size() < 43 || verifier.size() > 128 || computed != grant.codeChallenge.toLatin1())
        return ServiceReply::error(400, QStringLiteral("invalid_grant"));
    const QString accessToken = randomText();
    accessTokens_.insert(accessToken, grant.userId);
    return ServiceReply::json(QJsonObject{{"access_token", accessToken},
                                          {"token_type", "Bearer"},
                                          {"expires_in", 604800},
                                          {"refresh_token", randomText()},
                                          {"scope", "identify email"}});
}

} // namespace devservices
