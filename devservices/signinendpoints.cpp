#include "signinendpoints.h"

#include "catalogue.h"
#include "devservices.h"
#include "oauthendpoints.h"
#include "passwordvault.h"

#include "didezerura/autherrors.h"

#include <QFile>
#include <QHash>
#include <QUuid>

namespace devservices {
namespace {

ServiceReply refused(const QString &text, int status = 401)
{
    return ServiceReply::json(QJsonObject{{"error", text}}, status);
}

} // namespace

QString SignInEndpoints::wrongCredentials(const QString &language)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("pt"), QStringLiteral("E-mail ou senha incorretos.")},
        {QStringLiteral("es"), QStringLiteral("Correo electrónico o contraseña incorrectos.")},
        {QStringLiteral("ko"), QStringLiteral("이메일 또는 비밀번호가 올바르지 않습니다.")},
        {QStringLiteral("vi"), QStringLiteral("Email hoặc mật khẩu không đúng.")},
        {QStringLiteral("ru"), QStringLiteral("Неверный адрес электронной почты или пароль.")},
        {QStringLiteral("zh_Hans"), QStringLiteral("电子邮件或密码错误。")},
        {QStringLiteral("zh_Hant"), QStringLiteral("電子郵件或密碼錯誤。")},
        {QStringLiteral("de"), QStringLiteral("Falsche E-Mail-Adresse oder falsches Passwort.")},
        {QStringLiteral("ar"), QStringLiteral("البريد الإلكتروني أو كلمة المرور غير صحيحة.")},
    };
    return texts.value(language, QString::fromLatin1(WrongCredentials));
}

SignInEndpoints::SignInEndpoints(DevServices &services) : services_(services) {}

void SignInEndpoints::install(DevServices &services)
{
    services.addEndpoint("GET", "/v1/auth/key", [this](const ServiceRequest &r) { return key(r); });
    services.addEndpoint("POST", "/v1/auth/signin", [this](const ServiceRequest &r) { return signIn(r); });
    services.addEndpoint("GET", "/v1/network", [this](const ServiceRequest &r) { return document(r, "network"); });
    services.addEndpoint("GET", "/v1/datacenters",
                         [this](const ServiceRequest &r) { return document(r, "datacenters"); });
    services.addEndpoint("GET", "/v1/apps", [this](const ServiceRequest &r) { return document(r, "apps"); });
    services.addEndpoint("GET", "/v1/community-servers",
                         [this](const ServiceRequest &r) { return document(r, "community_servers"); });
    services.addEndpoint("GET", "/v1/webservices", [this](const ServiceRequest &r) { return webServices(r); });
    // The community servers' pictures and their provider's logo that the catalogue names.
    const std::pair<const char *, const char *> pictures[] = {{"/v1/images/community/5001.png", "community-realm.png"},
                                                              {"/v1/images/community/5002.png", "community-arena.png"},
                                                              {"/v1/images/providers/loophost.png", "app.png"}};
    for (const auto &[path, file] : pictures) {
        QFile picture(QStringLiteral(":/devservices/images/") + QLatin1String(file));
        const QByteArray bytes = picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
        services.addEndpoint("GET", path,
                             [bytes](const ServiceRequest &) { return ServiceReply::text(bytes, "image/png"); });
    }
}

void SignInEndpoints::scriptRefusal(const QString &text, int times, int status)
{
    refusals_.append({text, times, status});
}

void SignInEndpoints::setWebServices(const QList<QPair<QString, quint16>> &services)
{
    webServices_ = services;
}

ServiceReply SignInEndpoints::key(const ServiceRequest &) const
{
    return ServiceReply::json(QJsonObject{{"key_id", services_.passwords().keyId()},
                                          {"public_key", QString::fromLatin1(services_.passwords().publicKeyPem())}});
}

ServiceReply SignInEndpoints::signIn(const ServiceRequest &request)
{
    const auto body = request.json();
    if (!body)
        return ServiceReply::error(400, QStringLiteral("The sign-in request is not a JSON object"));
    if (body->value("hardware_id").toString().isEmpty())
        return ServiceReply::error(400, QStringLiteral("The sign-in request has no hardware_id"));

    if (!refusals_.isEmpty()) {
        const Refusal refusal = refusals_.first();
        if (--refusals_.first().times == 0)
            refusals_.removeFirst();
        return refused(refusal.text, refusal.status);
    }

    const Catalogue &catalogue = services_.catalogue();
    std::optional<QJsonObject> account;
    const QString method = body->value("method").toString();
    if (method == QLatin1String("password")) {
        const auto plain = services_.passwords().decrypt(body->value("password").toString().toLatin1());
        if (!plain)
            return refused(QString::fromLatin1(didezerura::auth_error::AuthenticationServerChanged));
        account = catalogue.account(body->value("email").toString());
        if (!account || account->value("password").toString() != QString::fromUtf8(*plain))
            return refused(wrongCredentials(body->value("language").toString()));
    } else if (method == QLatin1String("token")) {
        const auto claims = services_.tokens().verify(body->value("token").toString());
        if (claims)
            account = catalogue.account(claims->userId);
        if (!account)
            return refused(QString::fromLatin1(didezerura::auth_error::TokenNotFound));
    } else if (method == QLatin1String("discord")) {
        const auto user = services_.oauth().userForAccessToken(body->value("access_token").toString());
        if (!user)
            return refused(QString::fromLatin1(didezerura::auth_error::TokenNotFound));
        const QString email = user->value("email").toString();
        if (email.isEmpty())
            return refused(QString::fromLatin1(didezerura::auth_error::SocialAccountEmailRequired));
        account = catalogue.account(email);
        if (!account)
            return refused(QStringLiteral("No account uses the e-mail address of this Discord account."));
    } else {
        return ServiceReply::error(400, QStringLiteral("Unknown sign-in method"));
    }

    const QString status = account->value("status").toString();
    if (status == QLatin1String("not_approved"))
        return refused(QString::fromLatin1(didezerura::auth_error::EmailNotApproved));
    if (status == QLatin1String("confirmation_required"))
        return refused(QString::fromLatin1(didezerura::auth_error::EmailConfirmationRequired));

    const int userId = account->value("id").toInt();
    const QString email = account->value("email").toString();
    QJsonObject location = catalogue.location();
    location.insert("ip", request.peer.toString());
    QJsonObject user{{"id", userId},
                     {"email", email},
                     {"affiliateId", account->value("affiliateId").toInt()},
                     {"clientId", account->value("clientId").toInt()},
                     {"productName", account->value("productName").toString()}};
    for (const char *key : {"productType", "billingCycle"})
        if (const QString value = account->value(QLatin1String(key)).toString(); !value.isEmpty())
            user.insert(QLatin1String(key), value);
    if (const QJsonObject subscription = account->value("subscription").toObject(); !subscription.isEmpty())
        user.insert("subscription", subscription);
    else if (const QString origin = account->value("origin").toString(); !origin.isEmpty())
        user.insert("subscription", QJsonObject{{"origin", origin}});
    QJsonObject reply{
        {"session_id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {"user_id", userId},
        {"email", email},
        {"account", QJsonObject{{"token", services_.tokens().issue(userId, email)},
                                {"requirePasswordChange", account->value("requirePasswordChange").toBool()},
                                {"user", user}}},
        {"location", location},
        {"ping_rule", catalogue.pingRule()},
    };
    const QJsonObject contract = account->value("isp_contract").toObject();
    if (!contract.isEmpty()) {
        QString image = contract.value("image_url").toString();
        reply.insert("isp_contract",
                     QJsonObject{{"name", contract.value("name")},
                                 {"image_url", image.replace(QLatin1String("{base}"), services_.baseUrl())}});
    }
    return ServiceReply::json(reply);
}

std::optional<TokenIssuer::Claims> SignInEndpoints::authorised(const ServiceRequest &request) const
{
    return services_.tokens().verify(request.bearerToken());
}

ServiceReply SignInEndpoints::document(const ServiceRequest &request, const QString &name) const
{
    if (!authorised(request))
        return refused(QString::fromLatin1(didezerura::auth_error::TokenNotFound));
    return ServiceReply::json(services_.catalogue().document(name, services_.baseUrl()));
}

ServiceReply SignInEndpoints::webServices(const ServiceRequest &request) const
{
    if (!authorised(request))
        return refused(QString::fromLatin1(didezerura::auth_error::TokenNotFound));
    const QList<QPair<QString, quint16>> listed =
        webServices_.value_or(QList<QPair<QString, quint16>>{{services_.address().toString(), services_.port()}});
    QJsonArray list;
    for (const auto &[host, port] : listed)
        list.append(QJsonObject{{"host", host}, {"port", port}});
    return ServiceReply::json(QJsonObject{{"webservices", list}});
}

} // namespace devservices
