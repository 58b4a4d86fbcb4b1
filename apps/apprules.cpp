#include "apprules.h"

#include "parseproxyrules.h"

#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "core/log.h"

#include <boost/asio/ip/address.hpp>
#include <boost/format.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

void take_dns_redirection(std::uint32_t appId, const ProxyRule &rule, AppRules &result)
{
    if (!rule.redirection)
        return;
    const auto &[source, destination] = *rule.redirection;
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address(destination, error);
    if (error || !address.is_v4()) {
        log_error_fmt(boost::format("[App #%1%] Cannot parse DNS redirection rule: %2%") % appId % destination);
        return;
    }
    const auto bytes = address.to_v4().to_bytes();
    std::uint32_t networkOrder = 0;
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<unsigned char *>(&networkOrder));
    result.dns_redirections.push_back({source, networkOrder});
    log_debug_fmt(boost::format("[App #%1%] DNS redirection rule: %2% -> %3%") % appId % source % address.to_string());
}

} // namespace

AppRules parse_app_rules(std::uint32_t appId, const QString &text, std::shared_ptr<const Datacenters> datacenters)
{
    AppRules result;
    const bool verify = CommandLineInterface::has(cli::verifyProxyRulesFromWs);
    std::string report;

    auto rules = parse_proxy_rules(text, std::move(datacenters));
    for (const auto &rule : *rules) {
        switch (rule->kind) {
        case ProxyRule::Default:
            if (rule->route_options) {
                if (result.route_options)
                    throw std::logic_error("Allow only one default rule");
                result.route_options = std::move(rule->route_options);
                rule->route_options.reset();
                if (result.route_options->semi_auto_fs)
                    result.semi_auto_fs = result.route_options->semi_auto_fs;
            }
            break;
        case ProxyRule::Proxify:
            if (!(rule->flags & ProxyRule::TransportGiven) || rule->transport == 17)
                result.proxify_udp = true;
            break;
        case ProxyRule::Redirect:
            if (rule->has_attribute(ProxyRule::Dns))
                take_dns_redirection(appId, *rule, result);
            break;
        case ProxyRule::LogConnection: result.log_connection = true; break;
        case ProxyRule::LogError: result.log_error = true; break;
        default: break;
        }
        if (rule->errors && verify) {
            for (const std::string &error : *rule->errors) {
                log_error_fmt(boost::format("[App #%1%] Rule was not parsed or parsed incompletely: %2%") % appId
                              % error);
                report += error + "\r\n";
            }
            rule->errors.reset();
        }
        if (rule->has_attribute(ProxyRule::Launcher)) {
            result.launcher_rule = true;
            result.launcher_enabled = rule->has_attribute(ProxyRule::LauncherEnabled);
        }
        for (const WildcardPattern &pattern : rule->file_patterns)
            result.file_patterns.insert(pattern.text());
        if (rule->domain_names)
            for (const std::string &name : *rule->domain_names)
                result.domain_names.insert(name);
    }

    if (!report.empty()) {
        if (AppServices *services = AppServices::instance())
            services->showError(QStringLiteral("Verify proxy rules from WS"),
                                QStringLiteral("Error\r\nApp #") + QString::number(appId) + QStringLiteral("\r\n")
                                    + QString::fromStdString(report));
    }

    rules->erase(std::remove_if(rules->begin(), rules->end(),
                                [](const std::shared_ptr<ProxyRule> &rule) {
                                    return rule->kind == ProxyRule::Default || rule->kind == ProxyRule::Define
                                           || rule->kind == ProxyRule::Unknown || rule->has_attribute(ProxyRule::Off);
                                }),
                 rules->end());
    result.rules = std::move(rules);
    return result;
}
