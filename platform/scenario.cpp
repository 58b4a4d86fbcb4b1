#include "scenario.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace platform {

namespace {
std::mutex &journalMutex()
{
    static std::mutex m;
    return m;
}
} // namespace

Scenario::Scenario(QJsonObject root)
    : root_(std::move(root)), journal_(root_.value(QStringLiteral("journal")).toString())
{
}

const Scenario *Scenario::current()
{
    static const std::unique_ptr<Scenario> scenario = []() -> std::unique_ptr<Scenario> {
        const QString path = qEnvironmentVariable(environmentVariable);
        if (path.isEmpty())
            return nullptr;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot read the platform scenario " + path.toStdString() + ": "
                                     + file.errorString().toStdString());
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (!document.isObject())
            throw std::runtime_error("The platform scenario " + path.toStdString()
                                     + " is no JSON object: " + error.errorString().toStdString());
        return std::unique_ptr<Scenario>(new Scenario(document.object()));
    }();
    return scenario.get();
}

QJsonObject Scenario::section(const QString &name) const
{
    return root_.value(name).toObject();
}

void Scenario::record(const QJsonObject &entry) const
{
    if (journal_.isEmpty())
        return;
    std::lock_guard lock(journalMutex());
    QFile file(journal_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace platform
