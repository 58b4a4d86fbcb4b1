#include "catalogue.h"

#include <QFile>
#include <QJsonDocument>

namespace devservices {
namespace {

QJsonValue fillBase(const QJsonValue &value, const QString &base)
{
    if (value.isString())
        return QString(value.toString()).replace(QLatin1String("{base}"), base);
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue item : value.toArray())
            array.append(fillBase(item, base));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = fillBase(it.value(), base);
        return object;
    }
    return value;
}

} // namespace

Catalogue::Catalogue()
{
    QFile file(QStringLiteral(":/devservices/catalogue.json"));
    if (file.open(QIODevice::ReadOnly))
        root_ = QJsonDocument::fromJson(file.readAll()).object();
    Q_ASSERT_X(!root_.isEmpty(), "Catalogue", "the built-in catalogue is missing or broken");
}

std::optional<QJsonObject> Catalogue::account(const QString &email) const
{
    for (const QJsonValue value : accounts())
        if (value.toObject().value("email").toString().compare(email, Qt::CaseInsensitive) == 0)
            return value.toObject();
    return std::nullopt;
}

std::optional<QJsonObject> Catalogue::account(int id) const
{
    for (const QJsonValue value : accounts())
        if (value.toObject().value("id").toInt() == id)
            return value.toObject();
    return std::nullopt;
}

std::optional<QJsonObject> Catalogue::discordUser(const QString &id) const
{
    for (const QJsonValue value : root_.value("discord_users").toArray())
        if (value.toObject().value("id").toString() == id)
            return value.toObject();
    return std::nullopt;
}

QJsonObject Catalogue::document(const QString &name, const QString &base) const
{
    return fillBase(root_.value(name), base).toObject();
}

bool Catalogue::removeRegion(const QString &name)
{
    QJsonObject document = root_.value("apps").toObject();
    QJsonArray apps = document.value("apps").toArray();
    bool removed = false;
    for (qsizetype i = 0; i < apps.size(); ++i) {
        QJsonObject app = apps.at(i).toObject();
        if (!app.contains("regions"))
            continue;
        QJsonArray regions = app.value("regions").toArray();
        for (qsizetype r = regions.size() - 1; r >= 0; --r)
            if (regions.at(r).toObject().value("name").toString() == name) {
                regions.removeAt(r);
                removed = true;
            }
        app.insert("regions", regions);
        apps.replace(i, app);
    }
    document.insert("apps", apps);
    root_.insert("apps", document);
    return removed;
}

bool Catalogue::removeFinalServers(const QString &game)
{
    QJsonObject document = root_.value("apps").toObject();
    QJsonArray apps = document.value("apps").toArray();
    bool found = false;
    for (qsizetype i = 0; i < apps.size(); ++i) {
        QJsonObject app = apps.at(i).toObject();
        if (app.value("name").toString() != game && QString::number(app.value("id").toInt()) != game)
            continue;
        found = true;
        app.insert("final_servers", QJsonArray());
        QJsonArray regions = app.value("regions").toArray();
        for (qsizetype r = 0; r < regions.size(); ++r) {
            QJsonObject region = regions.at(r).toObject();
            region.insert("final_servers", QJsonArray());
            regions.replace(r, region);
        }
        if (app.contains("regions"))
            app.insert("regions", regions);
        apps.replace(i, app);
    }
    document.insert("apps", apps);
    root_.insert("apps", document);
    return found;
}

} // namespace devservices
