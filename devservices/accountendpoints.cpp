/*
 * Answers the local services' requests for configuration, messages, alerts, statistics, updates
 * and password changes, and serves the pictures and pages they refer to. The constructor loads
 * default data from a built-in JSON resource, install() registers the routes, and the setters
 * replace what later requests see. Analytics, pre-login events and message reports that pass their
 * checks are kept in memory for a caller to inspect; alert read marks also go to a file, and a
 * changed password goes into the shared catalogue. Configuration and user messages hold "{base}"
 * in their addresses until withBase() fills it in for each reply.
 */
#include "accountendpoints.h"

#include "catalogue.h"
#include "devservices.h"
#include "tokenissuer.h"
#include "updatesigner.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <utility>

namespace devservices {
namespace {

// Gives an empty object both when the resource cannot be opened and when its JSON does not parse,
// so the constructor's one isEmpty() check covers both cases.
QJsonObject builtInData()
{
    QFile file(QStringLiteral(":/devservices/account.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A picture that cannot be opened gives empty bytes; its route is still registered and then
// answers with an empty body.
QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ServiceReply unauthorised()
{
    return ServiceReply::error(401, QStringLiteral("Not signed in"));
}

// A message whose picture is drawn per language lists those languages in "content_locales":
// its content's "{lang}" becomes the language asked in when there is a picture for it, English
// otherwise. The list itself is the services' own and not served. The client asks in the form
// "pt-BR"; the pictures are named "pt_BR".
QJsonArray inLanguage(const QJsonArray &messages, QString language)
{
    // The parameter is a copy, so it can be rewritten in place: "pt-BR" becomes "pt_BR", the
    // spelling used in the locale lists and the picture names.
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    QJsonArray answer;
    for (const QJsonValue &value : messages) {
        QJsonObject message = value.toObject();
        // take() reads the list and removes it in one step, which is what keeps it out of the
        // reply. It works on a copy, so the stored message keeps its list for the next request.
        const QJsonValue locales = message.take(QStringLiteral("content_locales"));
        // With a list of "en_US" and "pt_BR", asking in "pt-BR" gives "pt_BR" and asking in
        // "fr-FR" gives "en_US". A message without a list passes through with its content
        // unchanged.
        if (locales.isArray()) {
            const QString chosen = locales.toArray().contains(language) ? language : QStringLiteral("en_US");
            message.insert(
                QStringLiteral("content"),
                message.value(QStringLiteral("content")).toString().replace(QStringLiteral("{lang}"), chosen));
        }
        answer.append(message);
    }
    return answer;
}

} // namespace

AccountEndpoints::AccountEndpoints(DevServices &services) : services_(services)
{
    const QJsonObject data = builtInData();
    // Checked in debug builds only. In a release build, missing data leaves the three arrays below
    // empty, and the endpoints answer with empty lists.
    Q_ASSERT_X(!data.isEmpty(), "AccountEndpoints", "the built-in account data is missing or broken");
    // The configuration is stored in the shape of a whole reply, so its entries lie one level
    // deeper, under "data", than the messages and alerts do.
    remoteConfig_ = data.value("remote_config").toObject().value("data").toArray();
    userMessages_ = data.value("user_messages").toArray();
    alerts_ = data.value("alerts").toArray();
}

// The handlers capture this object, so it must outlive the services' use of them. The pictures go
// through addImage(), which registers on services_, so the argument has to be the object given to
// the constructor for all routes to end up in one place.
void AccountEndpoints::install(DevServices &services)
{
    services.addEndpoint("POST", AnalyticsPath, [this](const ServiceRequest &r) { return analyticsBatch(r); });
    services.addEndpoint("POST", PreLoginPath, [this](const ServiceRequest &r) { return preLoginEvent(r); });
    services.addEndpoint("GET", RemoteConfigPath, [this](const ServiceRequest &r) { return remoteConfig(r); });
    services.addEndpoint("GET", UserMessagesPath, [this](const ServiceRequest &r) { return userMessages(r); });
    services.addEndpoint("GET", StatsPath, [this](const ServiceRequest &r) { return stats(r); });
    services.addEndpoint("POST", MessagesReceivedPath,
                         [this](const ServiceRequest &r) { return messagesReport(r, receivedReports_); });
    services.addEndpoint("POST", MessagesShownPath,
                         [this](const ServiceRequest &r) { return messagesReport(r, shownReports_); });
    services.addEndpoint("GET", UpdateCheckPath, [this](const ServiceRequest &r) { return updateCheck(r); });
    services.addEndpoint("GET", AlertsPath, [this](const ServiceRequest &r) { return alerts(r); });
    services.addEndpoint("POST", AlertsReadPath, [this](const ServiceRequest &r) { return alertsRead(r); });
    services.addEndpoint("POST", PasswordPath, [this](const ServiceRequest &r) { return changePassword(r); });
    services.addEndpoint("POST", SsoPath, [this](const ServiceRequest &r) { return singleSignOn(r); });
    // The pictures without a language: the news' and the contracts'.
    for (const char *picture : {"welcome", "season"})
        addImage(QStringLiteral("/cdn-banners/%1.png").arg(QLatin1String(picture)),
                 resource(QStringLiteral(":/devservices/images/%1.png").arg(QLatin1String(picture))));
    // Each picture with words in every language it is drawn in (the English drawing has no
    // language in its name). The message's picture is square; the home page's banners are wide,
    // so the welcome has a wide drawing of its own there; the season's message shows its banner.
    const std::pair<const char *, const char *> drawn[] = {{"/cdn-banners/messages/welcome-", "welcome"},
                                                           {"/cdn-banners/welcome-", "welcome-banner"},
                                                           {"/cdn-banners/season-", "season"}};
    // Ten locales by three drawings make thirty routes. A language added here must also be named
    // in a message's "content_locales", offerTour()'s list included, or that message keeps showing
    // the English picture.
    for (const char *locale :
         {"en_US", "pt_BR", "es_ES", "ko_KR", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "de_DE", "ar_SA"}) {
        for (const auto &[path, picture] : drawn) {
            // For "welcome-banner", "en_US" reads welcome-banner.png and "de_DE" reads
            // welcome-banner_de_DE.png. The served path names the locale in both cases, as in
            // /cdn-banners/welcome-en_US.png.
            const QString name = QLatin1String(locale) == QLatin1String("en_US")
                                     ? QLatin1String(picture)
                                     : QStringLiteral("%1_%2").arg(QLatin1String(picture), QLatin1String(locale));
            addImage(QLatin1String(path) + QLatin1String(locale) + QStringLiteral(".png"),
                     resource(QStringLiteral(":/devservices/images/%1.png").arg(name)));
        }
    }
    // The site's and portal's pages that the sign-in screen opens in the browser.
    for (const char *page : {"/password/reset", "/register", "/login"}) {
        // Captures only the pointer, which stays valid because the pages are string literals;
        // names built at run time would have to be captured by value.
        services.addEndpoint("GET", page, [page](const ServiceRequest &) {
            return ServiceReply::text(QByteArray("<html><body><h1>Quorvan</h1><p>") + page + "</p></body></html>",
                                      "text/html; charset=utf-8");
        });
    }
    addImage(QStringLiteral("/v1/images/contracts/loopback-fibre.png"),
             resource(QStringLiteral(":/devservices/images/welcome.png")));
    // The web site's pages that the home page opens in the browser: the blog, its posts and the
    // knowledge base (and its article for a network that limits every way of discovering it).
    for (const char *path : {"/blog/", "/blog/season-3", "/blog/frankfurt", "/blog/welcome", "/knowledgebase",
                             "/knowledge-base/3", "/clientarea", "/affiliates", "/aff.php", "/supporttickets"}) {
        const QString title = QString::fromLatin1(path);
        services.addEndpoint("GET", title, [title](const ServiceRequest &) {
            return ServiceReply::text("<!doctype html><title>Quorvan " + title.toUtf8() + "</title><h1>"
                                          + title.toUtf8() + "</h1>",
                                      "text/html; charset=utf-8");
        });
    }
}

// A JSON document holds only an array or an object at its top, so the value travels in a
// one-element array: it is written as text, has "{base}" replaced at any depth, and is parsed and
// unwrapped again. Because the address is asked for on each call, the stored data never contains
// one.
QJsonValue AccountEndpoints::withBase(const QJsonValue &value) const
{
    // Every served address points back at these services.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    text.replace("{base}", services_.baseUrl().toUtf8());
    return QJsonDocument::fromJson(text).array().first();
}

// For handlers that need only a yes or no. Those that act on one account call verify() themselves,
// since they need the user id from the claims.
bool AccountEndpoints::signedIn(const ServiceRequest &request) const
{
    return services_.tokens().verify(request.bearerToken()).has_value();
}

// Used by the configuration and the update check, which are answered without a user's token.
bool AccountEndpoints::hasClientKey(const ServiceRequest &request) const
{
    return request.header(ClientKeyHeader) == ClientKey;
}

ServiceReply AccountEndpoints::analyticsBatch(const ServiceRequest &request)
{
    // A prefix test, so that a type with parameters, such as "application/json; charset=utf-8", is
    // accepted too.
    if (!request.header("Content-Type").startsWith("application/json"))
        return ServiceReply::error(400, QStringLiteral("Content-Type must be application/json"));
    const auto body = request.json();
    if (!body)
        return ServiceReply::error(400, QStringLiteral("The batch is not a JSON object"));
    // The token comes in the body rather than in a header, so the body has to parse before the
    // sender can be checked. A missing "identity" reads as an empty object and its fields as empty
    // strings.
    const QJsonObject identity = body->value("identity").toObject();
    if (!services_.tokens().verify(identity.value("authentication_token").toString()))
        return unauthorised();
    if (identity.value("authentication_session_id").toString().isEmpty())
        return ServiceReply::error(400, QStringLiteral("The batch names no session"));
    if (!body->value("app_events").isArray() || !body->value("app_events_common_props").isObject())
        return ServiceReply::error(400, QStringLiteral("The batch has no events or no common properties"));
    // Reached only once all checks have passed, so a refused batch leaves no trace in
    // analyticsBatches().
    batches_.append(*body);
    return ServiceReply::json(QJsonObject());
}

ServiceReply AccountEndpoints::preLoginEvent(const ServiceRequest &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    // A body that is not a JSON array is answered with the text "0" instead of an error reply, and
    // is not recorded.
    if (!document.isArray())
        return ServiceReply::text("0");
    // Recorded whatever answer setPreLoginAnswer() chose, so an event is still listed when the
    // client is told something other than "1".
    preLogin_.append(document.array());
    return ServiceReply::text(preLoginAnswer_);
}

ServiceReply AccountEndpoints::remoteConfig(const ServiceRequest &request) const
{
    if (!hasClientKey(request))
        return ServiceReply::error(403, QStringLiteral("Unknown client"));
    return ServiceReply::json(QJsonObject{{"data", withBase(remoteConfig_)}});
}

ServiceReply AccountEndpoints::userMessages(const ServiceRequest &request) const
{
    if (!signedIn(request))
        return unauthorised();
    const QString language = request.query.queryItemValue("lang");
    // A missing "lang" and an empty one both read as an empty string, and both are refused.
    if (language.isEmpty())
        return ServiceReply::error(400, QStringLiteral("No language"));
    return ServiceReply::json(QJsonObject{{"data", withBase(inLanguage(userMessages_, language))}});
}

ServiceReply AccountEndpoints::stats(const ServiceRequest &request) const
{
    if (!signedIn(request))
        return unauthorised();
    // Sent exactly as set: unlike the configuration and the messages, the statistics do not pass
    // through withBase(), so a "{base}" in them would reach the client as it stands.
    return ServiceReply::json(stats_);
}

// Shared by the two report routes; the list passed in by install() decides whether a report counts
// as received or as shown. The shape is checked before the token, because the token lies inside
// the body: a report without an "items" array gets 400 even when its token is bad.
ServiceReply AccountEndpoints::messagesReport(const ServiceRequest &request, QList<QJsonObject> &reports)
{
    const auto body = request.json();
    if (!body || !body->value("items").isArray())
        return ServiceReply::error(400, QStringLiteral("The report has no items"));
    if (!services_.tokens().verify(body->value("session").toObject().value("authentication_token").toString()))
        return unauthorised();
    reports.append(*body);
    return ServiceReply::json(QJsonObject());
}

ServiceReply AccountEndpoints::updateCheck(const ServiceRequest &request) const
{
    if (!hasClientKey(request))
        return ServiceReply::error(403, QStringLiteral("Unknown client"));
    if (request.query.queryItemValue("version").isEmpty() || request.query.queryItemValue("nocache").isEmpty())
        return ServiceReply::error(400, QStringLiteral("No version or no nocache"));
    // Having no update is a normal answer, not an error: both keys are present in either case,
    // with null values here.
    if (!update_)
        return ServiceReply::json(QJsonObject{{"version", QJsonValue::Null}, {"package_url", QJsonValue::Null}});
    return ServiceReply::json(QJsonObject{{"version", update_->version}, {"package_url", packageUrl()}});
}

// The path must match the one publishUpdate() registers, since the update check hands this address
// to the client. Empty while no update is published.
QString AccountEndpoints::packageUrl() const
{
    return update_ ? services_.baseUrl() + QStringLiteral("/downloads/") + update_->fileName : QString();
}

void AccountEndpoints::publishUpdate(const QString &version, const QByteArray &package, const QString &fileName)
{
    // The signature is made once, from the package as given. tamperUpdate() relies on this: it
    // changes the package later and leaves the signature as it was.
    update_ = Update{version, fileName, package, sign(package)};
    const QString path = QStringLiteral("/downloads/") + fileName;
    // The handler reads update_ when a request comes and holds no copy of the package, so a
    // tampered or newly published one is served from the next request on.
    services_.addEndpoint("GET", path, [this](const ServiceRequest &) {
        return update_ ? ServiceReply::text(update_->package, "application/octet-stream")
                       : ServiceReply::error(404, QStringLiteral("No such file"));
    });
    services_.addEndpoint("GET", path + QStringLiteral(".sig"), [this](const ServiceRequest &) {
        return update_ ? ServiceReply::text(update_->signature, "application/octet-stream")
                       : ServiceReply::error(404, QStringLiteral("No such file"));
    });
}

void AccountEndpoints::tamperUpdate()
{
    // Changes the middle byte, index 4 of a 9-byte package. XOR with a nonzero value is certain to
    // alter it, and the size stays the same; a second call would restore the byte. Does nothing
    // without an update or with an empty package.
    if (update_ && !update_->package.isEmpty())
        update_->package[update_->package.size() / 2] =
            static_cast<char>(update_->package[update_->package.size() / 2] ^ 0x5a);
}

void AccountEndpoints::addImage(const QString &path, const QByteArray &bytes)
{
    // The bytes are captured by value, so the picture is served from memory and the caller's array
    // need not live on.
    services_.addEndpoint("GET", path,
                          [bytes](const ServiceRequest &) { return ServiceReply::text(bytes, "image/png"); });
}

ServiceReply AccountEndpoints::alerts(const ServiceRequest &request)
{
    const auto claims = services_.tokens().verify(request.bearerToken());
    if (!claims)
        return unauthorised();
    const QString user = QString::number(claims->userId);
    // Read from the file on each request, so forgetAlertReadMarks() takes effect at once. An
    // account without a mark reads as 0.
    const qint64 readUntil = storedReadMarks().value(user).toInteger();
    QJsonArray unread;
    for (const QJsonValue alert : alerts_) {
        // Strictly newer: with a mark of 100, an alert at 100 stays hidden and one at 160 is sent.
        if (alert.toObject().value("timestamp").toInteger() > readUntil)
            unread.append(alert);
    }
    // Handed out is not read: a toast the tour closed, or one never seen, must come again. The
    // client marks an alert read once its user closed it.
    return ServiceReply::json(QJsonObject{{"alerts", unread}});
}

ServiceReply AccountEndpoints::alertsRead(const ServiceRequest &request)
{
    const auto claims = services_.tokens().verify(request.bearerToken());
    if (!claims)
        return unauthorised();
    const auto body = request.json();
    if (!body || !body->value("timestamp").isDouble())
        return ServiceReply::error(400, QStringLiteral("No timestamp"));
    const qint64 seconds = body->value("timestamp").toInteger();
    // Logs each valid mark as it came, also one that does not move the account's stored mark.
    // After 160 and then 0, alertReadMarks() holds both while the file still says 160.
    readMarks_.append(seconds);
    // A client that starts afresh marks 0: the account's mark only moves forward.
    if (seconds > storedReadMarks().value(QString::number(claims->userId)).toInteger())
        storeReadMark(claims->userId, seconds);
    return ServiceReply::json(QJsonObject());
}

void AccountEndpoints::offerTour()
{
    // The welcome's picture, since it shows the window the tour walks through.
    const QJsonArray locales{"en_US", "pt_BR", "es_ES", "ko_KR", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "de_DE", "ar_SA"};
    // Appended on each call, so calling twice offers the tour twice under the same id.
    userMessages_.append(QJsonObject{{"id", 503},
                                     {"timestamp", 1767225600},
                                     {"type", "dialog"},
                                     {"content_type", "image_url"},
                                     {"content", "{base}/cdn-banners/messages/welcome-{lang}.png"},
                                     {"content_locales", locales},
                                     {"title", "Take the tour"},
                                     {"content_action", QJsonObject{{"type", "start_tutorial"}, {"tutorial", "main"}}},
                                     {"dismiss_action", QJsonObject{{"type", "no_action"}}}});
}

void AccountEndpoints::sayInAnAlert(const QString &content)
{
    // The text goes into the script as a JSON string, which is a script string as well.
    const QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{content}).toJson(QJsonDocument::Compact));
    // The new alert must be later than the existing ones, or accounts that have read those would
    // not get it. With the newest at 1000 it is stamped 1060, which an account marked up to 1000
    // still sees; with no alerts it is stamped 60.
    qint64 newest = 0;
    for (const QJsonValue alert : alerts_)
        newest = std::max(newest, alert.toObject().value("timestamp").toInteger());
    alerts_.append(QJsonObject{
        {"timestamp", newest + 60},
        {"script",
         QStringLiteral("(function () { alert.title = 'Maintenance'; alert.content = %1[0]; })").arg(literal)}});
}

void AccountEndpoints::loseMessagePictures()
{
    for (qsizetype i = 0; i < userMessages_.size(); ++i) {
        QJsonObject message = userMessages_[i].toObject();
        message.insert("content", "{base}/cdn-banners/messages/missing-{lang}.png");
        // The array hands out its elements as copies, so the changed message has to be put back.
        userMessages_[i] = message;
    }
}

QString AccountEndpoints::readMarksFile() const
{
    return QDir(services_.folder()).filePath(QStringLiteral("alert-read-marks.json"));
}

// A missing file, as before the first mark, gives an empty object. Keys are user ids written as
// text, since JSON keys are strings.
QJsonObject AccountEndpoints::storedReadMarks() const
{
    QFile file(readMarksFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A damaged file reads as no marks: the alerts show again, nothing worse.
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Sets the mark without comparing it to the old one; alertsRead() makes sure that it only moves
// forward. The whole file is read and rewritten so that the other accounts' marks are kept.
void AccountEndpoints::storeReadMark(int userId, qint64 seconds)
{
    QJsonObject marks = storedReadMarks();
    marks.insert(QString::number(userId), seconds);
    QSaveFile file(readMarksFile());
    // QSaveFile writes to a temporary file and replaces the real one only in commit(), so a
    // failure at any of these steps leaves the earlier marks in place. The failure is only logged.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(marks).toJson()) < 0 || !file.commit())
        qWarning("Local services: could not keep the alerts' read marks in %s: %s", qPrintable(readMarksFile()),
                 qPrintable(file.errorString()));
}

void AccountEndpoints::forgetAlertReadMarks()
{
    // A file that does not exist is no problem: the result is ignored, and no file already means
    // no marks. The log in readMarks_ is left alone.
    QFile::remove(readMarksFile());
}

// Empties only the in-memory logs. The read marks in the file stay, so alerts that an account has
// read do not come back.
void AccountEndpoints::clearReceived()
{
    batches_.clear();
    preLogin_.clear();
    receivedReports_.clear();
    shownReports_.clear();
    readMarks_.clear();
}

// The account is found by the token's user id, not by anything in the body. The current password
// is compared before the new one's length, so a wrong current password gets 403 even when the new
// one is too short.
ServiceReply AccountEndpoints::changePassword(const ServiceRequest &request)
{
    const auto claims = services_.tokens().verify(request.bearerToken());
    if (!claims)
        return unauthorised();
    const auto body = request.json();
    if (!body)
        return ServiceReply::error(400, QStringLiteral("The request is not a JSON object"));
    const QString current = body->value("oldPassword").toString();
    const QString next = body->value("newPassword").toString();
    QJsonArray accounts = services_.catalogue().accounts();
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        QJsonObject account = accounts[i].toObject();
        if (account.value("id").toInt() != claims->userId)
            continue;
        if (account.value("password").toString() != current)
            return ServiceReply::error(403, QStringLiteral("The current password is wrong."));
        // Counts QString's UTF-16 units: seven are refused, eight are accepted.
        if (next.size() < 8)
            return ServiceReply::error(400, QStringLiteral("The new password is too short."));
        account.insert("password", next);
        account.insert("requirePasswordChange", false);
        // account and accounts are both copies, so the change goes back into the array and the
        // array into the catalogue; without both steps the old password would remain.
        accounts[i] = account;
        services_.catalogue().set("accounts", accounts);
        return ServiceReply::json(QJsonObject(), 201);
    }
    // The token was valid, but the catalogue has no account with its user id.
    return unauthorised();
}

ServiceReply AccountEndpoints::singleSignOn(const ServiceRequest &request) const
{
    if (!services_.tokens().verify(request.bearerToken()))
        return unauthorised();
    // Fully decoded, so that "blog%2Fwelcome" becomes "blog/welcome" and the link ends in
    // "/blog/welcome". The slash is added below, so the path is expected without one in front.
    const QString path = request.query.queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
    return ServiceReply::json(QJsonObject{{"url", services_.baseUrl() + "/" + path}});
}

QByteArray AccountEndpoints::sign(const QByteArray &data) const
{
    return services_.updateSigner().sign(data);
}

} // namespace devservices
