#pragma once

#include <QList>
#include <QString>

// The outside hosts the probes and tests aim at, kept in one table so that tests and
// black-box runs can point every one of them at loopback.
namespace probetargets {

struct PublicResolver {
    QString address;
    QString address2;
    QString description;
    QString location;
};

struct Targets {
    // The name the DNS pinger asks for: a large public web site that every resolver knows.
    QString dnsPingDomain = QStringLiteral("www.wikipedia.org");
    // The host the connection scanner's ping test and route trace aim at: a public DNS
    // resolver's name.
    QString scannerHost = QStringLiteral("one.one.one.one");
    // The port DNS servers are asked on.
    quint16 dnsPort = 53;
    // What the DNS test measures the system's resolver against.
    QList<PublicResolver> publicResolvers = {
        {QStringLiteral("1.1.1.1"), QStringLiteral("1.0.0.1"), QStringLiteral("Cloudflare DNS"), QStringLiteral("Australia (APNIC)")},
        {QStringLiteral("8.8.8.8"), QStringLiteral("8.8.4.4"), QStringLiteral("Google Public DNS"), QStringLiteral("California (Google LLC)")},
        {QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220"), QStringLiteral("OpenDNS"), QStringLiteral("California (Cisco)")},
        {QStringLiteral("9.9.9.9"), QStringLiteral("149.112.112.112"), QStringLiteral("Quad9"), QStringLiteral("Berkeley")},
    };
};

const Targets &current();
// Replaces the table for the rest of the process (tests, scenario runs).
void set(const Targets &targets);

inline QString dnsPingDomain()
{
    return current().dnsPingDomain;
}

} // namespace probetargets
