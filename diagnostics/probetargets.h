#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The outside hosts the probes and tests aim at, kept in one table so that tests and
// black-box runs can point every one of them at loopback.
namespace probetargets {

struct PublicResolver {
    QString address;
    QString address2;
    QString description;
    QString location;
};

// The speed-test service: its configuration, its two server lists, and the resources every
// server offers (templates filled with a server's host, and with a file size twice).
struct SpeedtestService {
    QString configUrl = QStringLiteral("https://127.0.0.1:44343/speedtest/config.xml");
    QString serverListUrls[2] = {QStringLiteral("https://127.0.0.1:44343/speedtest/servers.xml"),
                                 QStringLiteral("https://127.0.0.1:44343/speedtest/servers-static.xml")};
    QString latencyTemplate = QStringLiteral("http://%1/speedtest/latency.txt");
    QString downloadTemplate = QStringLiteral("http://%1/speedtest/random%2x%3.jpg");
    // The configuration's element that lists the servers not to use.
    QString ignoreTag = QStringLiteral("server-config");
    // Servers whose host begins with this are never used.
    QString excludedHostPrefix = QStringLiteral("excluded.");
    // "%1" and "%2" are filled with small numbers, so that requests do not all look alike.
    QString userAgentTemplate = QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) Quorvan/%1.%2");
};

struct Targets {
    // The name the DNS pinger asks for: a large public web site that every resolver knows.
    QString dnsPingDomain = QStringLiteral("www.wikipedia.org");
    // The host the connection scanner's ping test and route trace aim at: a public DNS
    // resolver's name.
    QString scannerHost = QStringLiteral("one.one.one.one");
    // The network analyzer's "Internet" entry: a large public web site that answers ICMP echo.
    QString internetHost = QStringLiteral("www.wikipedia.org");
    // The port DNS servers are asked on.
    quint16 dnsPort = 53;
    // The TCP port of the scanner's ping test.
    quint16 scannerTcpPort = 443;
    // Where the game page's IPv6 test connects (over IPv6 only): a web server reachable over both
    // families. No build dials an outside host by itself: the deployment names its public host,
    // developer mode the local services.
    QString ipv6TestHost = QStringLiteral("::1");
    quint16 ipv6TestPort = 80;
    // When not empty, the DNS test takes these as the system's resolvers instead of asking
    // the system.
    QStringList systemResolvers;
    // When not empty, the network analyzer's "Gateway" entry pings this address instead of
    // looking for the default gateway.
    QString gatewayHost;
    SpeedtestService speedtest;
    // What the DNS test measures the system's resolver against.
    QList<PublicResolver> publicResolvers = {
        {QStringLiteral("1.1.1.1"), QStringLiteral("1.0.0.1"), QStringLiteral("Cloudflare DNS"),
         QStringLiteral("Australia (APNIC)")},
        {QStringLiteral("8.8.8.8"), QStringLiteral("8.8.4.4"), QStringLiteral("Google Public DNS"),
         QStringLiteral("California (Google LLC)")},
        {QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220"), QStringLiteral("OpenDNS"),
         QStringLiteral("California (Cisco)")},
        {QStringLiteral("9.9.9.9"), QStringLiteral("149.112.112.112"), QStringLiteral("Quad9"),
         QStringLiteral("Berkeley")},
    };
};

// The product's targets; in developer mode (--dev) the local services' loopback stand-ins, as
// they write them into their folder, and the scenario's "probeTargets" over either.
const Targets &current();
// Replaces the table for the rest of the process (tests, scenario runs).
void set(const Targets &targets);

// The stand-ins developer mode uses while the local services have written none: the addresses
// and port the local services try first.
Targets developerTargets();
// The name of the file, in the local services' folder, that lists their stand-ins.
QString standInsFileName();
// Puts what a "probeTargets" object names over `targets`; keys left out keep their value.
void apply(const QJsonObject &section, Targets &targets);

inline QString dnsPingDomain()
{
    return current().dnsPingDomain;
}

} // namespace probetargets
