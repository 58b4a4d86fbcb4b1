#include "requestwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace didezerura::detail {
namespace {

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

std::string RequestWriter::sign_in(const StartupOptions &options, const std::string &encrypted_password)
{
    QJsonObject body;
    body.insert("email", q(options.email));
    if (std::holds_alternative<Password>(options.credentials)) {
        body.insert("method", "password");
        body.insert("password", q(encrypted_password));
    } else if (const auto *password = std::get_if<EncryptedPassword>(&options.credentials)) {
        body.insert("method", "password");
        body.insert("password", q(password->text));
    } else if (const auto *token = std::get_if<JwtToken>(&options.credentials)) {
        body.insert("method", "token");
        body.insert("token", q(token->text));
    } else if (const auto *discord = std::get_if<DiscordAccessToken>(&options.credentials)) {
        body.insert("method", "discord");
        body.insert("access_token", q(discord->text));
    }
    body.insert("hardware_id", q(options.hardware_id));
    body.insert("processor_id", q(options.processor_id));
    body.insert("language", q(options.language));
    body.insert("client_version", q(options.client_version));
    body.insert("os_version", q(options.os_version));
    body.insert("antivirus", q(options.antivirus));
    body.insert("firewall", q(options.firewall));
    body.insert("virtual_machine", options.virtual_machine);
    body.insert("is_mobile_isp", options.is_mobile_isp);
    if (options.server_branch_mode)
        body.insert("server_branch_mode", *options.server_branch_mode);
    QJsonArray branches;
    for (const auto &branch : options.server_branches)
        branches.append(q(branch));
    body.insert("server_branches", branches);
    body.insert("label", q(options.label));
    return QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace didezerura::detail
