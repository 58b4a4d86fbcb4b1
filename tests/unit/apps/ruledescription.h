#pragma once

// One line per compiled rule, naming every field that differs from a new rule, so that tables of
// rule texts can state the whole outcome.

#include "apps/proxyrule.h"
#include "core/datacenter.h"

#include <QString>
#include <QStringList>

inline QString describeRanges(const std::vector<PortRange> &ranges)
{
    QStringList parts;
    for (const auto &range : ranges) {
        QString part =
            range.from == range.to ? QString::number(range.from) : QString("%1-%2").arg(range.from).arg(range.to);
        for (const auto port : range.except)
            part += "^" + QString::number(port);
        parts << part;
    }
    return parts.join(',');
}

inline QString describeRule(const ProxyRule &rule)
{
    static const char *const kinds[] = {"default",  "define",        "proxify",  "drop",        "pass",
                                        "redirect", "logconnection", "logerror", "forceregion", "unknown"};
    QStringList out;
    out << (rule.kind >= 0 && rule.kind <= 9 ? kinds[int(rule.kind)] : "?");
    const auto ipBits = rule.flags & (ProxyRule::Ipv4 | ProxyRule::Ipv6);
    if (ipBits == ProxyRule::Ipv4)
        out << "ipv4";
    else if (ipBits == ProxyRule::Ipv6)
        out << "ipv6";
    else if (ipBits == 0)
        out << "noip";
    if (rule.flags & ProxyRule::TransportGiven)
        out << (rule.transport == 6    ? "tcp"
                : rule.transport == 17 ? "udp"
                                       : "transport" + QString::number(rule.transport));
    if (rule.has_attribute(ProxyRule::Off))
        out << "[off]";
    if (rule.has_attribute(ProxyRule::Cdn))
        out << "[cdn]";
    if (rule.has_attribute(ProxyRule::Dns))
        out << "[dns]";
    if (rule.has_attribute(ProxyRule::Launcher))
        out << (rule.has_attribute(ProxyRule::LauncherEnabled) ? "[launcher enabled]" : "[launcher]");
    const auto &bridges = rule.bridge_routes;
    if (bridges.flags) {
        QString via = "via";
        if (bridges.flags & BridgeRoutes::TcpGiven)
            via += " tcp" + QString::number(bridges.tcp);
        if (bridges.flags & BridgeRoutes::UdpGiven)
            via += " udp" + QString::number(bridges.udp);
        if (bridges.flags & BridgeRoutes::IcmpGiven)
            via += " icmp" + QString::number(bridges.icmp);
        out << via;
    }
    if (!rule.file_patterns.empty()) {
        QStringList files;
        for (const auto &pattern : rule.file_patterns)
            files << QString::fromStdWString(pattern.text());
        out << "file=[" + files.join('|') + "]";
    }
    if (rule.domain_names) {
        QStringList names;
        for (const auto &name : *rule.domain_names)
            names << QString::fromStdString(name);
        out << "domain=[" + names.join('|') + "]";
    }
    if (rule.remote_ranges)
        out << "remote_ip";
    if (rule.flags & ProxyRule::AllDatacenters)
        out << "dc=all";
    if (!rule.datacenters.empty()) {
        QStringList ids;
        for (const auto &dc : rule.datacenters)
            ids << QString::number(dc->id);
        out << "dc=" + ids.join(',');
    }
    if (!rule.remote_ports.empty())
        out << "rport=" + describeRanges(rule.remote_ports);
    if (rule.local_ports)
        out << "lport=" + describeRanges(*rule.local_ports);
    if (rule.duration)
        out << "duration=" + QString::number(*rule.duration);
    if (rule.server_name)
        out << "name=" + QString::fromStdString(*rule.server_name);
    if (rule.server_alias)
        out << "alias=" + QString::fromStdString(*rule.server_alias);
    if (rule.route_options) {
        const auto &o = *rule.route_options;
        QStringList routes;
        if (o.set_bits & RouteOptions::TcpBridgesGiven)
            routes << "tcp_bridges=" + QString::number(o.tcp_bridges);
        if (o.set_bits & RouteOptions::UdpBridgesGiven)
            routes << "udp_bridges=" + QString::number(o.udp_bridges);
        if (o.set_bits & RouteOptions::TcpConnectionRoutesGiven)
            routes << QString("tcp_connection=%1+%2").arg(o.tcp_connection_tcp_routes).arg(o.tcp_connection_udp_routes);
        if (o.set_bits & RouteOptions::UdpConnectionRoutesGiven)
            routes << QString("udp_connection=%1+%2").arg(o.udp_connection_tcp_routes).arg(o.udp_connection_udp_routes);
        if (o.icmp_bridges)
            routes << "icmp_bridges=" + QString::number(*o.icmp_bridges);
        if (o.semi_auto_fs)
            routes << QString("semi_auto_fs=") + (*o.semi_auto_fs ? "true" : "false");
        out << "routes(" + routes.join(' ') + ")";
    }
    if (rule.redirection)
        out << QString::fromStdString(rule.redirection->first + "->" + rule.redirection->second);
    if (rule.errors) {
        for (const auto &error : *rule.errors)
            out << "error=" + QString::fromStdString(error);
    }
    return out.join(' ');
}

inline QString describeRules(const ProxyRuleList &rules)
{
    QStringList out;
    for (const auto &rule : rules)
        out << describeRule(*rule);
    return out.join(" / ");
}
